// The words agree, language by language: the program's texts, its help pages, the guides on the
// CD and the CD's start menu follow the language's glossary (nasdock/resources/glossary/), every
// text a guide or a help page quotes from the program is one of the program's texts word for word,
// the help page of the finish step names the items of the share tree's menus as that language's
// menus offer them, and the start menu names the guides by their titles.

#include "installed_language.h"

#include "presentation/help_page.h"
#include "presentation/rtf_reader.h"
#include "presentation/translations.h"
#include "shares/share_tree.h"

#include "core/texts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace nasdock {
namespace {

const QString kSource = QStringLiteral(NASDOCK_SOURCE_DIR);

// Every set of texts the program has: each language and each regional set.
const char *const kSets[] = {"en", "de", "de_CH", "es", "es_MX", "fr", "fr_CA", "it", "nl", "nb", "nn", "sv"};

QString ReadFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// ---- Glossaries

struct Term {
    QString written;
    QRegularExpression pattern;
};

// A replaced word as the glossary writes it (see the glossary README): a whole word, its first
// letter also capitalised, "*" for any word characters before or after, /.../ a regular expression.
Term MakeTerm(const QString &written)
{
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    if (written.size() > 2 && written.startsWith(u'/') && written.endsWith(u'/'))
        return {written, QRegularExpression(written.mid(1, written.size() - 2), unicode)};
    static const QString word = QStringLiteral("[\\p{L}\\p{N}-]");
    QString text = written;
    const bool anyBefore = text.startsWith(u'*');
    const bool anyAfter = text.endsWith(u'*');
    text.remove(u'*');
    QString first = QRegularExpression::escape(text.left(1));
    if (text.at(0).isLower())
        first = QStringLiteral("[%1%2]").arg(first, QRegularExpression::escape(text.left(1).toUpper()));
    QString rest = QRegularExpression::escape(text.mid(1));
    rest.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    const QString pattern = (anyBefore ? word + u'*' : QStringLiteral("(?<!%1)").arg(word)) + first + rest +
                            (anyAfter ? word + u'*' : QStringLiteral("(?!%1)").arg(word));
    return {written, QRegularExpression(pattern, unicode)};
}

struct Concept {
    QString name;
    QStringList ours;
    std::vector<Term> replaced;
};

struct Glossary {
    QString guides; // the folder of cd/guides/ written in this set's words, if any
    std::vector<Concept> concepts;

    QStringList Ours(const QString &name) const
    {
        for (const Concept &entry : concepts) {
            if (entry.name == name)
                return entry.ours;
        }
        return {};
    }
};

// Reads one glossary file into `glossary`, a concept of the same name replacing the one there.
void ReadGlossaryFile(const QString &path, Glossary &glossary, bool own)
{
    const QStringList lines = ReadFile(path).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("guides "))) {
            if (own)
                glossary.guides = line.mid(7).trimmed();
            continue;
        }
        // The concept ends at the first ": " outside its brackets.
        qsizetype colon = -1;
        for (qsizetype i = 0, depth = 0; i + 1 < line.size() && colon < 0; ++i) {
            depth += line.at(i) == u'(' ? 1 : line.at(i) == u')' ? -1 : 0;
            if (depth == 0 && line.at(i) == u':' && line.at(i + 1) == u' ')
                colon = i;
        }
        EXPECT_GT(colon, 0) << path.toStdString() << ": " << line.toStdString();
        if (colon <= 0)
            continue;
        Concept entry{line.left(colon), {}, {}};
        const QString rest = line.mid(colon + 2);
        const qsizetype equals = rest.indexOf(QStringLiteral(" = "));
        entry.ours = rest.left(equals).split(QStringLiteral("; "));
        if (equals >= 0) {
            for (const QString &written : rest.mid(equals + 3).split(QStringLiteral("; "))) {
                entry.replaced.push_back(MakeTerm(written));
                EXPECT_TRUE(entry.replaced.back().pattern.isValid())
                    << path.toStdString() << ": " << written.toStdString() << ": "
                    << entry.replaced.back().pattern.errorString().toStdString();
            }
        }
        const auto same = std::find_if(glossary.concepts.begin(), glossary.concepts.end(),
                                       [&](const Concept &other) { return other.name == entry.name; });
        if (same != glossary.concepts.end())
            *same = entry;
        else
            glossary.concepts.push_back(entry);
    }
}

// A set's glossary: its language's, with a regional file's words over it.
Glossary GlossaryOf(const QString &set)
{
    const QDir dir(kSource + QStringLiteral("/nasdock/resources/glossary"));
    Glossary glossary;
    const QString language = set.left(2);
    if (language != set)
        ReadGlossaryFile(dir.filePath(language + QStringLiteral(".txt")), glossary, false);
    if (dir.exists(set + QStringLiteral(".txt")))
        ReadGlossaryFile(dir.filePath(set + QStringLiteral(".txt")), glossary, true);
    return glossary;
}

// ---- The texts of a set

struct Source {
    QString where;
    QString text;
    QStringList quoted; // what it quotes from the program: labels in bold, texts in quotation marks
    QStringList headings;
};

// The ids of the program's texts, from the English table.
QStringList TextIds()
{
    QFile file(kSource + QStringLiteral("/nasdock/resources/translations/nasdock_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList ids;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"message")
            ids << xml.attributes().value(QLatin1String("id")).toString();
    }
    return ids;
}

// id -> text, as the set shows it (a mnemonic's marker is not seen).
std::map<QString, QString> TableOf(const QString &set)
{
    const test::InstalledLanguage language(set);
    std::map<QString, QString> table;
    for (const QString &id : TextIds())
        table[id] = WithoutMnemonic(qtTrId(id.toUtf8().constData()));
    return table;
}

// The help pages as the help window shows them; their bold runs outside headings are what they
// quote from the program (headings are coloured).
std::vector<Source> HelpPagesOf(const QString &set)
{
    std::vector<Source> pages;
    for (const int page : {kHelpPageDevices, kHelpPageDriveLetters, kHelpPageFinished, kHelpPageNotFound}) {
        const RtfDocument document = RtfReader::Read(LoadHelpPage(page, set));
        Source source{QStringLiteral("help page %1").arg(page), document.PlainText(), {}, {}};
        for (const RtfParagraph &paragraph : document.paragraphs) {
            for (const RtfRun &run : paragraph.runs) {
                if (run.format.bold && run.format.colour == -1 && !run.text.trimmed().isEmpty())
                    source.quoted << run.text.trimmed();
            }
        }
        pages.push_back(source);
    }
    return pages;
}

QStringList MenuTextsOf(const QString &set)
{
    const discmenu::MenuTexts texts = discmenu::TextsFor(QLocale(set));
    QStringList all(texts.entries.begin(), texts.entries.end());
    return all << texts.cannotLoad << texts.installReader << texts.title;
}

// A guide's text with what it quotes: **bold** labels and texts in the quotation marks of any of
// the languages, each within a paragraph.
Source GuideOf(const QString &folder, const QString &name)
{
    const QString path = QStringLiteral("cd/guides/%1/%2.txt").arg(folder, name);
    Source source{path, ReadFile(kSource + u'/' + path), {}, {}};
    static const QRegularExpression quote(
        QStringLiteral("\\*\\*(.+?)\\*\\*|„(.+?)“|«(.+?)»|‘(.+?)’|”(.+?)”|“(.+?)”|\"(.+?)\""));
    for (const QString &line : source.text.split(u'\n')) {
        if (line.startsWith(u'#')) {
            source.headings << line.mid(line.indexOf(u' ') + 1).trimmed();
            continue;
        }
        if (line.startsWith(QStringLiteral("    ")))
            continue; // a command, as written
        for (const auto &match : quote.globalMatch(line)) {
            for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
                if (match.capturedLength(i) > 0)
                    source.quoted << match.captured(i).trimmed();
            }
        }
    }
    return source;
}

QStringList GuideNames()
{
    return {QStringLiteral("Startguide"), QStringLiteral("Userbook")};
}

// Everything of a set the glossary governs.
std::vector<Source> TextsOf(const QString &set, const Glossary &glossary)
{
    std::vector<Source> sources;
    for (const auto &[id, text] : TableOf(set))
        sources.push_back({QStringLiteral("text %1").arg(id), text, {}, {}});
    for (const Source &page : HelpPagesOf(set))
        sources.push_back(page);
    for (const QString &text : MenuTextsOf(set))
        sources.push_back({QStringLiteral("CD start menu"), text, {}, {}});
    if (!glossary.guides.isEmpty()) {
        for (const QString &name : GuideNames())
            sources.push_back(GuideOf(glossary.guides, name));
    }
    return sources;
}

QString Around(const QString &text, qsizetype at, qsizetype length)
{
    const qsizetype from = std::max<qsizetype>(0, at - 40);
    return text.mid(from, at - from + length + 40).simplified();
}

TEST(Words, EveryTextFollowsItsLanguagesGlossary)
{
    for (const char *set : kSets) {
        const QString name = QString::fromLatin1(set);
        const Glossary glossary = GlossaryOf(name);
        ASSERT_FALSE(glossary.concepts.empty()) << set << ": no glossary";
        for (const Source &source : TextsOf(name, glossary)) {
            for (const Concept &entry : glossary.concepts) {
                for (const Term &term : entry.replaced) {
                    for (const auto &match : term.pattern.globalMatch(source.text)) {
                        ADD_FAILURE() << set << ", " << source.where.toStdString() << ": \""
                                      << match.captured().toStdString() << "\" where the glossary says \""
                                      << entry.ours.join(QStringLiteral("\", \"")).toStdString() << "\" ("
                                      << entry.name.toStdString() << "): …"
                                      << Around(source.text, match.capturedStart(), match.capturedLength())
                                             .toStdString()
                                      << "…";
                    }
                }
            }
        }
    }
}

// Whether a quote is a text of the table word for word: the whole text, or one of its sentences,
// with or without its closing full stop; a label with or without its colon.
bool IsTableText(const QString &quote, const std::map<QString, QString> &table)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    static const QRegularExpression closing(QStringLiteral("[\\s\\x{a0}\\x{202f}]*[.:]$"));
    for (const auto &[id, text] : table) {
        QStringList forms = text.split(sentenceEnd, Qt::SkipEmptyParts);
        forms << text;
        for (const QString &form : std::as_const(forms)) {
            if (form == quote || QString(form).remove(closing) == quote)
                return true;
        }
    }
    return false;
}

// What the program makes of a user's names: a folder's label ("Music (Z:)") and the name a copy
// takes beside a file of the same name ("Copy (1) of report.odt").
bool IsMadeName(const QString &quote)
{
    static const QRegularExpression made(QStringLiteral("^(?:.+ \\([A-Z]:\\)|Copy (?:\\(\\d+\\) )?of .+)$"));
    return made.match(quote).hasMatch();
}

TEST(Words, GuidesAndHelpPagesQuoteTheProgramWordForWord)
{
    for (const char *set : kSets) {
        const QString name = QString::fromLatin1(set);
        const Glossary glossary = GlossaryOf(name);
        const std::map<QString, QString> table = TableOf(name);
        const QStringList menu = MenuTextsOf(name);
        QStringList ours;
        for (const Concept &entry : glossary.concepts)
            ours << entry.ours;
        std::vector<Source> sources = HelpPagesOf(name);
        if (!glossary.guides.isEmpty()) {
            for (const QString &guide : GuideNames())
                sources.push_back(GuideOf(glossary.guides, guide));
        }
        for (const Source &source : sources) {
            for (const QString &quote : source.quoted) {
                if (IsTableText(quote, table) || menu.contains(quote) || source.headings.contains(quote) ||
                    ours.contains(quote) || IsMadeName(quote) || quote.contains(QStringLiteral("://")))
                    continue;
                ADD_FAILURE() << set << ", " << source.where.toStdString() << " quotes \"" << quote.toStdString()
                              << "\": not one of the program's texts (nor a start menu entry, a heading there or "
                                 "a word of the glossary)";
            }
        }
    }
}

// The items of the share tree's menus (a folder with and without a letter, the appliance) as the
// menus show them in the installed language, for the language of that name.
std::set<std::string> MenuItems(const QString &languageName)
{
    std::set<std::string> items;
    const std::pair<bool, bool> menus[] = {{true, false}, {true, true}, {false, false}};
    for (const auto &[isFolder, hasLetter] : menus) {
        for (const TreeMenuEntry &entry : ShareTreeMenu(isFolder, hasLetter, languageName)) {
            if (!entry.text.isEmpty())
                items.insert(entry.text.toStdString());
        }
    }
    return items;
}

TEST(Words, TheFinishStepsHelpNamesTheMenuItemsTheLanguageOffers)
{
    for (const char *set : kSets) {
        const QString name = QString::fromLatin1(set);
        std::set<std::string> offered;
        std::set<std::string> every;
        {
            const test::InstalledLanguage language(name);
            offered = MenuItems(QLocale::languageToString(QLocale(name).language()));
            every = MenuItems(QStringLiteral("English"));
        }
        std::set<std::string> named;
        for (const Source &page : HelpPagesOf(name)) {
            if (page.where.endsWith(QString::number(kHelpPageFinished))) {
                for (const QString &quote : page.quoted) {
                    if (every.count(quote.toStdString()))
                        named.insert(quote.toStdString());
                }
            }
        }
        EXPECT_EQ(named, offered) << set << ": help page " << kHelpPageFinished
                                  << " names other items than the folder's and the appliance's menus have";
    }
}

TEST(Words, TheStartMenuNamesTheGuidesByTheirTitles)
{
    for (const char *set : kSets) {
        const QString name = QString::fromLatin1(set);
        const Glossary glossary = GlossaryOf(name);
        const discmenu::MenuTexts texts = discmenu::TextsFor(QLocale(name));
        const QStringList quick = glossary.Ours(QStringLiteral("quick install guide"));
        const QStringList manual = glossary.Ours(QStringLiteral("user manual"));
        ASSERT_EQ(quick.size(), 1) << set;
        ASSERT_EQ(manual.size(), 1) << set;
        EXPECT_TRUE(texts.entries[1].contains(quick.front(), Qt::CaseInsensitive))
            << set << ": \"" << texts.entries[1].toStdString() << "\" for the " << quick.front().toStdString();
        EXPECT_TRUE(texts.entries[2].contains(manual.front(), Qt::CaseInsensitive))
            << set << ": \"" << texts.entries[2].toStdString() << "\" for the " << manual.front().toStdString();
        if (glossary.guides.isEmpty())
            continue;
        EXPECT_EQ(discmenu::LanguageFolder(QLocale(name)), glossary.guides) << set;
        const std::pair<QString, QString> titles[] = {{QStringLiteral("Startguide"), quick.front()},
                                                      {QStringLiteral("Userbook"), manual.front()}};
        for (const auto &[guide, title] : titles) {
            const Source source = GuideOf(glossary.guides, guide);
            ASSERT_FALSE(source.headings.isEmpty());
            EXPECT_EQ(source.headings.front().toLower(), title.toLower()) << source.where.toStdString();
        }
    }
}

// The command line follows the locale: each manual says so, and how a script gets English.
TEST(Words, TheManualsTellScriptsToSetTheCLocale)
{
    for (const QString &folder :
         QDir(kSource + QStringLiteral("/cd/guides")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        EXPECT_TRUE(GuideOf(folder, QStringLiteral("Userbook")).text.contains(QStringLiteral("`LC_ALL=C`")))
            << folder.toStdString();
    }
}

// The matching itself catches what it is for.
TEST(Words, ReplacedWordsMatchAsTheGlossaryWritesThem)
{
    const struct {
        const char *term;
        const char *text;
        bool matches;
    } cases[] = {
        {"Computer*", "dieser Computer ist", true},
        {"Computer*", "für Computern ohne", true},
        {"Computer*", "Rechner und Heimcomputer", false},
        {"*freigabe*", "die Freigabeinformationen", true},
        {"*freigabe*", "freigegebene Ordner", false},
        {"ordenador*", "Su ordenador y", true},
        {"ordenador*", "Ordenador del usuario", true},
        {"partage", "le dossier partagé", false},
        {"partage", "créer le partage.", true},
        {"Desktop*", "eine Desktop-Verknüpfung", true},
        {"netwerkschij*", "De netwerkschijven", true},
        {"netwerkschij*", "Netwerkschijf koppelen", true},
        {"equipo", "los equipos", false},
        {"Persönlichen Ordner", "in Ihrem persönlichen Ordner", false},
        {"/\\b(?:[Dd]en) Corvantis\\b(?! Manager|-)/", "öffnet den Corvantis Manager", false},
        {"/\\b(?:[Dd]en) Corvantis\\b(?! Manager|-)/", "schalten Sie den Corvantis aus", true},
    };
    for (const auto &c : cases) {
        const Term term = MakeTerm(QString::fromUtf8(c.term));
        EXPECT_EQ(term.pattern.match(QString::fromUtf8(c.text)).hasMatch(), c.matches)
            << c.term << " in " << c.text << " (" << term.pattern.pattern().toStdString() << ")";
    }
}

} // namespace
} // namespace nasdock
