#pragma once

#include <QLocale>
#include <QString>

#include <array>

namespace discmenu {

// The menu's texts in one language: the five visible entries (1003 to 1007) and the strings of
// the message boxes.
struct MenuTexts {
    std::array<QString, 5> entries;
    QString cannotLoad;    // 102
    QString installReader; // 57352
    QString title;         // 57344, the caption of the message boxes
};

// The folder of the CD's guides for the user's language: "german", "spanish", "french",
// "italian", "dutch", "norwegian" (Bokmål and Nynorsk), "swedish", else "english".
QString LanguageFolder(const QLocale &locale);

// The background picture for the locale: Spanish and French have their own (the tagline under the
// product name is in their language), every other language shows the English one.
QString BackgroundPicture(const QLocale &locale);

// The texts of the regional set that fits the locale (Swiss German, Canadian French, Nynorsk, ...),
// else those of its language, else English.
MenuTexts TextsFor(const QLocale &locale);

} // namespace discmenu
