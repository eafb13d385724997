#pragma once

// Texts of nasdock are looked up by string id with qtTrId("57352"); the English source text sits in
// a //% comment beside each lookup. The compiled tables live in the resources as
// :/i18n/nasdock_<language>.qm (language: "en", "de", "de_CH", ...), built from
// nasdock/resources/translations/nasdock_<language>.ts (see nasdock/resources/README.md).
//
// A regional table ("de_CH", "fr_CA", ...) holds only the texts that differ from its language's
// table; Nynorsk ("nn") is a full table of its own that falls back to Bokmål ("nb"). Without an
// installed translator qtTrId returns the id itself, so the program installs its tables at
// start-up, also for English.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace nasdock {

// The languages whose texts and help pages serve `language`, the most special first and English
// last: "de_CH" gives de_CH, de, en; "nn" gives nn, nb, en; "en" and "" give en.
QStringList LanguageFallbacks(const QString &language);

// Loads the table for `language` into `translator`, or the English one when that language has
// none. Returns the language actually loaded, empty when not even English could be loaded.
// The caller installs the translator (QCoreApplication::installTranslator) and keeps it alive.
QString LoadTranslation(QTranslator &translator, const QString &language);

// The tables that serve `language` (LanguageFallbacks), each that exists, in the order to install
// them: English first, the most special last, since the translator installed last is asked first.
// A text missing from a regional table then comes from its language's table.
std::vector<std::unique_ptr<QTranslator>> LoadTranslations(const QString &language);

// Installs the tables of LoadTranslations into the application; they must outlive their use.
void InstallTranslations(const std::vector<std::unique_ptr<QTranslator>> &translators);

// A control's text as it reads without its mnemonic: "&Next" is "Next", "Q && A" is "Q & A".
// For the places that show such a text where no key can reach it (a tooltip, a terminal).
QString WithoutMnemonic(const QString &text);

} // namespace nasdock
