#pragma once

#include <QString>

namespace nasdock {

// The resource set of the texts and help pages for a locale id: the regional sets by their own
// code (2055 "de_CH", 3084 "fr_CA", 2068 "nn", ...), the eight languages the program speaks by
// their primary language id ("de", "nb", ...), English for any other. A regional set falls back
// to its language's texts (LanguageFallbacks in presentation/translations.h).
QString UiLanguageCode(quint32 lcid);

} // namespace nasdock
