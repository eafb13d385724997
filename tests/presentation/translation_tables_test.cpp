// The translation tables themselves, read as files: every language has every text, with the
// English text's placeholders, accelerators and line breaks, and leaves nothing in English that
// has a word of its own (same_as_english.txt lists what may stay). A regional table holds only
// texts that differ from its language's. Within each window, no two controls share a mnemonic in
// any language.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

const QString kTables = QStringLiteral(NASDOCK_TRANSLATIONS_DIR);

struct Message {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

using Table = std::map<QString, Message>;

Table ReadTable(const QString &fileName)
{
    QFile file(QDir(kTables).filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QXmlStreamReader xml(&file);
    Table table;
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == u"source") {
            table[id].source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            table[id].type = xml.attributes().value(QLatin1String("type")).toString();
            table[id].translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ": " << xml.errorString().toStdString();
    return table;
}

// What a text must keep from the English one: its placeholders in order of appearance (%1,
// %s, %C, %d; order may change only among numbered ones), accelerators and line breaks.
struct Shape {
    std::multiset<QString> placeholders;
    QStringList unnumbered; // %s %C %d in their order: filled by position
    int accelerators = 0;
    int lineBreaks = 0;
    bool operator==(const Shape &) const = default;
};

Shape ShapeOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|[sCd])"));
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)[^ &]"));
    Shape shape;
    for (const auto &match : placeholder.globalMatch(text)) {
        shape.placeholders.insert(match.captured());
        if (!match.captured(1).front().isDigit())
            shape.unnumbered << match.captured();
    }
    QString withoutDoubled = text;
    withoutDoubled.remove(QStringLiteral("&&"));
    shape.accelerators = int(withoutDoubled.count(accelerator));
    shape.lineBreaks = int(text.count(u'\n'));
    return shape;
}

std::string Describe(const Shape &shape)
{
    QStringList parts(shape.placeholders.begin(), shape.placeholders.end());
    return QStringLiteral("placeholders {%1}, order {%2}, %3 accelerators, %4 line breaks")
        .arg(parts.join(u' '), shape.unnumbered.join(u' '))
        .arg(shape.accelerators)
        .arg(shape.lineBreaks)
        .toStdString();
}

// id -> languages that may keep the English text ("*" for all).
std::map<QString, QStringList> SameAsEnglish()
{
    QFile file(QDir(kTables).filePath(QStringLiteral("same_as_english.txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QStringList> allowed;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString id = words.takeFirst();
        for (const QString &word : words) {
            if (word == u"*" || QRegularExpression(QStringLiteral("^[a-z]{2}$")).match(word).hasMatch())
                allowed[id] << word;
            else
                break; // the rest of the line says why
        }
    }
    return allowed;
}

QStringList TableFiles(const QString &pattern)
{
    return QDir(kTables).entryList({pattern}, QDir::Files, QDir::Name);
}

QString LanguageOf(const QString &fileName)
{
    return fileName.mid(8, fileName.size() - 8 - 3); // nasdock_<language>.ts
}

// The eight languages, and each regional table beside them.
TEST(TranslationTables, TheLanguagesAndRegionsAreThere)
{
    EXPECT_EQ(TableFiles(QStringLiteral("nasdock_??.ts")),
              QStringList({"nasdock_de.ts", "nasdock_en.ts", "nasdock_es.ts", "nasdock_fr.ts", "nasdock_it.ts",
                           "nasdock_nb.ts", "nasdock_nl.ts", "nasdock_nn.ts", "nasdock_sv.ts"}));
    EXPECT_EQ(TableFiles(QStringLiteral("nasdock_??_??.ts")),
              QStringList({"nasdock_de_CH.ts", "nasdock_es_MX.ts", "nasdock_fr_CA.ts"}));
}

TEST(TranslationTables, EveryLanguageTranslatesEveryTextInItsShape)
{
    const Table english = ReadTable(QStringLiteral("nasdock_en.ts"));
    ASSERT_GT(english.size(), 90u);
    const auto allowed = SameAsEnglish();
    for (const QString &file : TableFiles(QStringLiteral("nasdock_??.ts"))) {
        const QString language = LanguageOf(file);
        if (language == u"en")
            continue;
        const Table table = ReadTable(file);
        for (const auto &[id, message] : english) {
            SCOPED_TRACE((language + u' ' + id).toStdString());
            const auto it = table.find(id);
            ASSERT_NE(it, table.end()) << "missing";
            const Message &translated = it->second;
            EXPECT_EQ(translated.source, message.source) << "English text differs from the code's";
            EXPECT_TRUE(translated.type.isEmpty()) << "marked " << translated.type.toStdString();
            EXPECT_FALSE(translated.translation.trimmed().isEmpty()) << "empty";
            EXPECT_EQ(ShapeOf(translated.translation), ShapeOf(message.source))
                << Describe(ShapeOf(translated.translation)) << " where English has "
                << Describe(ShapeOf(message.source));
            if (translated.translation == message.source) {
                const QStringList languages = allowed.count(id) ? allowed.at(id) : QStringList();
                EXPECT_TRUE(languages.contains(u"*") || languages.contains(language))
                    << "left in English: \"" << message.source.toStdString()
                    << "\" (or allow it in same_as_english.txt)";
            }
        }
        for (const auto &[id, message] : table)
            EXPECT_TRUE(english.count(id) || message.type == u"vanished" || message.type == u"obsolete")
                << language.toStdString() << " " << id.toStdString() << ": not in the English table";
    }
}

TEST(TranslationTables, RegionalTablesHoldOnlyTheirDifferences)
{
    const Table english = ReadTable(QStringLiteral("nasdock_en.ts"));
    for (const QString &file : TableFiles(QStringLiteral("nasdock_??_??.ts"))) {
        const QString region = LanguageOf(file);
        const Table base = ReadTable(QStringLiteral("nasdock_%1.ts").arg(region.left(2)));
        const Table table = ReadTable(file);
        EXPECT_FALSE(table.empty()) << region.toStdString() << ": a region without differences needs no table";
        for (const auto &[id, message] : table) {
            SCOPED_TRACE((region + u' ' + id).toStdString());
            ASSERT_TRUE(english.count(id)) << "not in the English table";
            EXPECT_EQ(message.source, english.at(id).source);
            EXPECT_TRUE(message.type.isEmpty()) << "marked " << message.type.toStdString();
            EXPECT_NE(message.translation, base.at(id).translation) << "same as the language's table";
            EXPECT_EQ(ShapeOf(message.translation), ShapeOf(english.at(id).source))
                << Describe(ShapeOf(message.translation));
        }
    }
}

// The texts with a mnemonic, by the window that shows them: each inner list is one control, with
// the captions it shows by turns (Next reads Settings on the finish step); `reserved` are the
// letters Alt takes there for something else (Alt+W, the diagnostic page).
struct MnemonicWindow {
    const char *name;
    std::vector<QStringList> controls;
    QString reserved;
};

const std::vector<MnemonicWindow> &MnemonicWindows()
{
    static const std::vector<MnemonicWindow> windows{
        {"main window",
         {{"dlg102.refresh"},
          {"dlg102.help"},
          {"dlg102.back"},
          {"dlg102.next", "57347", "57356"},
          {"dlg102.cancel", "57357", "57355"},
          {"address.menu"},
          {"address.why"}},
         QStringLiteral("w")},
        {"add a shared folder",
         {{"dlg182.name"}, {"dlg182.volume"}, {"dlg182.letter"}, {"dlg182.public"}, {"dlg182.private"},
          {"dlg182.password"}, {"dlg182.confirm"}}},
        {"password", {{"dlg159.user"}, {"dlg159.password"}}},
        {"connection", {{"connectdlg.drive"}, {"connectdlg.folder"}}},
    };
    return windows;
}

// The mnemonic letter of a text, lower case; null when it has none.
QChar MnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// What clashes in one window of a language (id -> text): a letter two controls share, a reserved
// letter, a text without a mnemonic.
QStringList MnemonicClashes(const MnemonicWindow &window, const std::map<QString, QString> &texts)
{
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (const QChar letter : window.reserved)
        taken[letter] = QStringLiteral("a key of the window");
    for (const QStringList &control : window.controls) {
        std::map<QChar, QString> mine;
        for (const QString &id : control) {
            const QString text = texts.count(id) ? texts.at(id) : QString();
            const QChar letter = MnemonicOf(text);
            if (letter.isNull()) {
                clashes << QStringLiteral("%1 \"%2\" has no mnemonic").arg(id, text);
                continue;
            }
            if (const auto it = taken.find(letter); it != taken.end())
                clashes << QStringLiteral("%1 \"%2\" and %3 share %4").arg(id, text, it->second, letter);
            mine.emplace(letter, QStringLiteral("%1 \"%2\"").arg(id, text));
        }
        taken.insert(mine.begin(), mine.end());
    }
    return clashes;
}

TEST(TranslationTables, MnemonicsAreUniqueWithinTheirWindow)
{
    const Table english = ReadTable(QStringLiteral("nasdock_en.ts"));
    // Every text with a mnemonic is in a window of the list, so the check sees it.
    std::set<QString> listed;
    for (const MnemonicWindow &window : MnemonicWindows())
        for (const QStringList &control : window.controls)
            listed.insert(control.begin(), control.end());
    for (const auto &[id, message] : english)
        EXPECT_TRUE(MnemonicOf(message.source).isNull() || listed.count(id))
            << id.toStdString() << " \"" << message.source.toStdString() << "\" has a mnemonic but no window here";

    for (const QString &file : TableFiles(QStringLiteral("nasdock_*.ts"))) {
        const QString language = LanguageOf(file);
        // A regional table over its language's.
        std::map<QString, QString> texts;
        for (const QString &layer : QStringList{language.left(2), language}) {
            for (const auto &[id, message] : ReadTable(QStringLiteral("nasdock_%1.ts").arg(layer)))
                texts[id] = layer == u"en" ? message.source : message.translation;
        }
        for (const MnemonicWindow &window : MnemonicWindows()) {
            const QStringList clashes = MnemonicClashes(window, texts);
            EXPECT_TRUE(clashes.isEmpty()) << language.toStdString() << ", " << window.name << ": "
                                           << clashes.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The check itself catches what it is for.
TEST(TranslationTables, ShapeSeesPlaceholdersAcceleratorsAndLineBreaks)
{
    EXPECT_EQ(ShapeOf(QStringLiteral("%s auf %s (Corvantis) (%s)")),
              ShapeOf(QStringLiteral("%s on %s (Corvantis) (%s)")));
    EXPECT_EQ(ShapeOf(QStringLiteral("%2 von %1")), ShapeOf(QStringLiteral("%1 of %2")));
    EXPECT_EQ(ShapeOf(QStringLiteral("Q && A &Datei")), ShapeOf(QStringLiteral("&File")));
    const QString english = QStringLiteral("Shared folder %1 created.\n\nOK?");
    for (const char *wrong : {"Ordner %2 angelegt.\n\nOK?", "Ordner angelegt.\n\nOK?", "Ordner %1 angelegt.\nOK?",
                              "Ordner %1 angelegt. %d\n\nOK?", "Ordner %1 &angelegt.\n\nOK?"})
        EXPECT_NE(ShapeOf(QString::fromUtf8(wrong)), ShapeOf(english)) << wrong;
    EXPECT_NE(ShapeOf(QStringLiteral("%C: %s")), ShapeOf(QStringLiteral("%s: %C")))
        << "unnumbered ones keep their order";
}

TEST(TranslationTables, MnemonicCheckSeesSharedAndReservedLetters)
{
    const MnemonicWindow window{"test", {{"a"}, {"b", "c"}}, QStringLiteral("w")};
    EXPECT_TRUE(MnemonicClashes(window, {{"a", "&Next"}, {"b", "&Back"}, {"c", "&Settings"}}).isEmpty());
    EXPECT_TRUE(MnemonicClashes(window, {{"a", "&Next"}, {"b", "&Back"}, {"c", "&Back && forth"}}).isEmpty())
        << "one control may keep its letter";
    for (const auto &[b, c] : std::vector<std::pair<const char *, const char *>>{
             {"Back", "&Settings"}, {"&Back", "&next"}, {"&Weiter", "&Settings"}, {"Q && A", "&Settings"}})
        EXPECT_FALSE(MnemonicClashes(window, {{"a", "&Next"}, {"b", b}, {"c", c}}).isEmpty()) << b << " " << c;
}

} // namespace
