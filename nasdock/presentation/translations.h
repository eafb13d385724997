#pragma once

// Texts of nasdock are looked up by string id with qtTrId("57352"); the English source text sits in
// a //% comment beside each lookup. The compiled tables live in the resources as
// :/i18n/nasdock_<language>.qm (language: "en", "de", ...), built from
// nasdock/resources/translations/nasdock_<language>.ts (see nasdock/resources/README.md).
//
// Without an installed translator qtTrId returns the id itself, so the program installs one at
// start-up, also for English.

#include <QString>
#include <QTranslator>

namespace nasdock {

// Loads the table for `language` into `translator`, or the English one when that language has
// none. Returns the language actually loaded, empty when not even English could be loaded.
// The caller installs the translator (QCoreApplication::installTranslator) and keeps it alive.
QString LoadTranslation(QTranslator &translator, const QString &language);

} // namespace nasdock
