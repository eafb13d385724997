/*
 * Turns a QLocale into what the menu shows and opens in that language: its strings, the folder of
 * its guides and its background picture. The three lookups are independent and share only constant
 * data, so they can be called in any order. Folder and picture are chosen by language alone, while
 * the strings also take the territory into account. TextsFor scans the table of UTF-16 literals
 * and FromSet copies the chosen row into QStrings, so the caller owns what it gets. Each lookup
 * falls back to English when the language has no case or row.
 */
#include "core/texts.h"

namespace discmenu {

namespace {

// One row of kSets. The rows are initialised by position, so a member that is added, removed or
// moved here has to be changed in every row in the same order.
struct TextSet {
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: the language's own set
    // Entry i belongs to control 1003 + i, since the dialog indexes by id - kInstall: entries[3]
    // is the text of 1006. A row with fewer than five literals still compiles and leaves null
    // pointers at its end.
    const char16_t *entries[5];
    const char16_t *cannotLoad;
    const char16_t *installReader;
    const char16_t *title;
};

// The regional sets that differ from their language's; the others (Swiss and Austrian German,
// Belgian and Swiss French, Swiss Italian, Flemish) read as their language does.
// clang-format off
const TextSet kSets[] = {
    {QLocale::English, QLocale::AnyTerritory,
     {u"Install Corvantis Quorvale", u"View Quick Install Guide", u"View User Manual",
      u"Install Acrobat Reader", u"Quit"},
     u"Can't load the program or file!", u"You may need to install Acrobat reader first.",
     u"KX Corvantis Setup Tool"},
    {QLocale::German, QLocale::AnyTerritory,
     {u"Corvantis Quorvale installieren", u"Kurzanleitung anzeigen", u"Benutzerhandbuch anzeigen",
      u"Acrobat Reader installieren", u"Beenden"},
     u"Das Programm oder die Datei kann nicht geladen werden.",
     u"Möglicherweise müssen Sie zuerst den Acrobat Reader installieren.",
     u"KX Corvantis-Einrichtungsprogramm"},
    {QLocale::Spanish, QLocale::AnyTerritory,
     {u"Instalar Corvantis Quorvale", u"Ver la guía de instalación rápida", u"Ver el manual del usuario",
      u"Instalar Acrobat Reader", u"Salir"},
     u"No se puede cargar el programa o el archivo.",
     u"Puede que tenga que instalar primero Acrobat Reader.",
     u"Herramienta de configuración de KX Corvantis"},
    {QLocale::Spanish, QLocale::Mexico,
     {u"Instalar Corvantis Quorvale", u"Ver la guía de instalación rápida", u"Ver el manual del usuario",
      u"Instalar Acrobat Reader", u"Salir"},
     u"No se pudo cargar el programa o el archivo.",
     u"Es posible que primero deba instalar Acrobat Reader.",
     u"Herramienta de configuración de KX Corvantis"},
    {QLocale::French, QLocale::AnyTerritory,
     {u"Installer Corvantis Quorvale", u"Afficher le guide rapide", u"Afficher le manuel d’utilisation",
      u"Installer Acrobat Reader", u"Quitter"},
     u"Impossible de charger le programme ou le fichier.",
     u"Vous devez peut-être d’abord installer Acrobat Reader.",
     u"Outil de configuration KX Corvantis"},
    {QLocale::French, QLocale::Canada,
     {u"Installer Corvantis Quorvale", u"Afficher le guide rapide", u"Afficher le manuel d’utilisation",
      u"Installer Acrobat Reader", u"Quitter"},
     u"Impossible de charger le logiciel ou le fichier.",
     u"Vous devrez peut-être d’abord installer Acrobat Reader.",
     u"Outil de configuration KX Corvantis"},
    {QLocale::Italian, QLocale::AnyTerritory,
     {u"Installa Corvantis Quorvale", u"Visualizza la guida rapida", u"Visualizza il manuale utente",
      u"Installa Acrobat Reader", u"Esci"},
     u"Impossibile caricare il programma o il file.",
     u"Potrebbe essere necessario installare prima Acrobat Reader.",
     u"Strumento di configurazione KX Corvantis"},
    {QLocale::Dutch, QLocale::AnyTerritory,
     {u"Corvantis Quorvale installeren", u"Snelstartgids bekijken", u"Gebruikershandleiding bekijken",
      u"Acrobat Reader installeren", u"Afsluiten"},
     u"Kan het programma of bestand niet laden.",
     u"Mogelijk moet u eerst Acrobat Reader installeren.",
     u"KX Corvantis-installatiehulp"},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory,
     {u"Installer Corvantis Quorvale", u"Vis hurtigveiledning", u"Vis brukerhåndbok",
      u"Installer Acrobat Reader", u"Avslutt"},
     u"Kan ikke laste inn programmet eller filen.",
     u"Du må kanskje installere Acrobat Reader først.",
     u"KX Corvantis-oppsettverktøy"},
    {QLocale::NorwegianNynorsk, QLocale::AnyTerritory,
     {u"Installer Corvantis Quorvale", u"Vis snøggrettleiing", u"Vis brukarhandbok",
      u"Installer Acrobat Reader", u"Avslutt"},
     u"Kan ikkje lasta inn programmet eller fila.",
     u"Du må kanskje installera Acrobat Reader først.",
     u"KX Corvantis-oppsettverktøy"},
    {QLocale::Swedish, QLocale::AnyTerritory,
     {u"Installera Corvantis Quorvale", u"Visa snabbguiden", u"Visa användarhandboken",
      u"Installera Acrobat Reader", u"Avsluta"},
     u"Det går inte att läsa in programmet eller filen.",
     u"Du kanske måste installera Acrobat Reader först.",
     u"KX Corvantis-installationsverktyg"},
};
// clang-format on

MenuTexts FromSet(const TextSet &set)
{
    MenuTexts texts;
    // The bound is the size of the destination, so TextSet::entries must hold at least as many
    // pointers as MenuTexts::entries. No length is passed: each literal is read up to its
    // terminating zero.
    for (size_t i = 0; i < texts.entries.size(); ++i)
        texts.entries[i] = QString::fromUtf16(set.entries[i]);
    texts.cannotLoad = QString::fromUtf16(set.cannotLoad);
    texts.installReader = QString::fromUtf16(set.installReader);
    texts.title = QString::fromUtf16(set.title);
    return texts;
}

} // namespace

// The territory is not looked at, so Swiss German gives "german" just as German does. The names
// are parts of paths on the CD and stay untranslated. This switch and kSets are separate lists: a
// language added to only one of them would pair its own texts with the English guides, or the
// reverse.
QString LanguageFolder(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::German: return QStringLiteral("german");
    case QLocale::Spanish: return QStringLiteral("spanish");
    case QLocale::French: return QStringLiteral("french");
    case QLocale::Italian: return QStringLiteral("italian");
    case QLocale::Dutch: return QStringLiteral("dutch");
    // Both written forms of Norwegian share one folder of guides, although each has its own row of
    // texts in kSets.
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return QStringLiteral("norwegian");
    case QLocale::Swedish: return QStringLiteral("swedish");
    default: return QStringLiteral("english");
    }
}

QString BackgroundPicture(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Spanish: return QStringLiteral(":/discmenu/background_es.png");
    case QLocale::French: return QStringLiteral(":/discmenu/background_fr.png");
    default: return QStringLiteral(":/discmenu/background.png");
    }
}

// One pass finds the best row. For Canadian French the general French row is remembered first,
// then the Canada row matches and is returned. For Belgian French no territory matches, so the
// loop ends and the remembered French row is used. For Japanese nothing is remembered and English
// is returned.
MenuTexts TextsFor(const QLocale &locale)
{
    // Points into the static table, so nothing has to be freed; null means that no general row of
    // the language was met.
    const TextSet *language = nullptr;
    for (const TextSet &set : kSets) {
        if (set.language != locale.language())
            continue;
        // An exact match ends the search at once, whether or not the general row has been seen.
        if (set.territory == locale.territory())
            return FromSet(set);
        // Only remembered, because a regional row that fits better may still follow. The order of
        // the rows within a language therefore does not matter.
        if (set.territory == QLocale::AnyTerritory)
            language = &set;
    }
    // The fallback is the row at index 0, so English has to stay first in kSets.
    return FromSet(language ? *language : kSets[0]);
}

} // namespace discmenu
