#pragma once

#include <QString>

namespace nasdock {

// The language code of the translation tables and help pages ("de", "en", ...) for a locale id:
// the eight languages the program speaks by their primary language id, English for any other.
QString UiLanguageCode(quint32 lcid);

} // namespace nasdock
