/*
 * Runs the command-line functions in process against fake network, HTTP, drive and input objects,
 * and judges them by exit status and by the text left in two strings. A fake UDP object answers
 * with prepared appliances, ApplianceSearch collects them, and the command prints a table or JSON
 * to one stream and notes to the other. The escaping functions are tested alone with exact
 * strings, then through the search, share and administration commands with names full of control
 * characters. QTextStream buffers what it is given, so a stream must be flushed or destroyed
 * before its string is read.
 */
#include "cli/admin_commands.h"
#include "cli/search_command.h"
#include "cli/shares_command.h"
#include "cli/terminal_text.h"
#include "discovery/search.h"
#include "discovery_fakes.h"
#include "fakes.h"
#include "platform/network_shares.h"
#include "platform/shortcuts.h"
#include "platform_fakes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

#include <deque>

namespace nasdock {
namespace {

using namespace nasdock::testing;

struct CliFixture : ::testing::Test {
    // Both streams are local, so their destruction on return flushes them and the caller can read
    // the strings at once. The search is new for each run, but the fakes belong to the fixture: a
    // change a test makes to them lasts into its later runs.
    int Run(const QStringList &arguments)
    {
        output.clear();
        errors.clear();
        QTextStream out(&output);
        QTextStream err(&errors);
        ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(1));
        return RunSearchCommand(arguments, search, out, err);
    }

    // "Office" and "office" differ only in case and still count as a conflict, while the first
    // name stands alone. The tests index their results in the order given here, which is not the
    // order of the addresses.
    FakeUdp udp{NetworkOf({{Ipv4(192, 0, 2, 21), "KX-Corvantis", Mac(0x01)},
                           {Ipv4(192, 0, 2, 20), "Office", {0x02, 0x00, 0x00, 0x12, 0x34, 0xab}},
                           {Ipv4(192, 0, 2, 22), "office", Mac(0x02)}})};
    FakeResolver resolver;
    FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
    QString output;
    QString errors;
};

TEST_F(CliFixture, JsonListsEveryApplianceWithConflicts)
{
    ASSERT_EQ(Run({"search", "--json"}), kExitFound);
    const QJsonArray list = QJsonDocument::fromJson(output.toUtf8()).array();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject office = list.at(1).toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Comparing the
    // whole list makes an added or renamed field fail, not just a missing one.
    EXPECT_EQ(office.keys(), QStringList({"conflict", "deviceName", "ipText", "macAddress"}));
    EXPECT_EQ(office.value("deviceName").toString(), QStringLiteral("Office"));
    EXPECT_EQ(office.value("ipText").toString(), QStringLiteral("192.0.2.20"));
    EXPECT_EQ(office.value("macAddress").toString(), QStringLiteral("02-00-00-12-34-AB"));
    EXPECT_TRUE(office.value("conflict").toBool());
    EXPECT_EQ(list.at(0).toObject().value("deviceName").toString(), QStringLiteral("KX-Corvantis"));
    EXPECT_FALSE(list.at(0).toObject().value("conflict").toBool());
    EXPECT_TRUE(list.at(2).toObject().value("conflict").toBool());
}

TEST_F(CliFixture, TableShowsTheDeviceListColumns)
{
    ASSERT_EQ(Run({"search"}), kExitFound);
    // Skipping empty parts drops the piece after the final line break, which leaves the heading
    // and three devices. The same option on spaces below swallows the column padding, so the
    // checks do not depend on column widths.
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // Headings of two words come apart here, giving seven parts for four columns; the device row
    // has no spaces inside its values and gives four.
    EXPECT_EQ(lines[0].split(u' ', Qt::SkipEmptyParts),
              QStringList({"Device", "Name", "IP", "Address", "MAC", "Address", "Conflict"}));
    EXPECT_EQ(lines[2].split(u' ', Qt::SkipEmptyParts),
              QStringList({"Office", "192.0.2.20", "02-00-00-12-34-AB", "yes"}));
    EXPECT_EQ(lines[1].split(u' ', Qt::SkipEmptyParts).last(), QStringLiteral("no"));
}

TEST_F(CliFixture, ExitStatus)
{
    struct Case {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{"search", "--help"}, kExitFound},
        {{"search", "-h"}, kExitFound},
        {{"search", "--jsno"}, kExitUsage},
        {{"search", "extra"}, kExitUsage},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments.join(u' ').toStdString();
    // Has to come before the runs below, which do search and would leave exchanges behind.
    EXPECT_TRUE(udp.exchanges().empty()); // none of these searched

    // From here on nothing can be found. JSON mode still yields a list of no entries, whereas the
    // table mode leaves standard output empty, without even a heading, and puts its message on
    // standard error.
    local.addresses.clear();
    udp.sendSucceeds = false;
    EXPECT_EQ(Run({"search", "--json"}), kExitNotFound);
    EXPECT_EQ(QJsonDocument::fromJson(output.toUtf8()).array().size(), 0);
    EXPECT_EQ(Run({"search"}), kExitNotFound);
    EXPECT_TRUE(output.isEmpty());
    // Run clears both strings first, so this is the text of the last run alone.
    EXPECT_EQ(errors, QStringLiteral("Corvantis not found.\n"));
}

TEST(TerminalText, NonPrintableCharactersAreEscaped)
{
    struct Case {
        QString name;
        QString shown;
    };
    const QString longest = QString(63, u'n');
    const Case cases[] = {
        // Printable: as it is, whatever script, markup or punctuation.
        {QStringLiteral("Office"), QStringLiteral("Office")},
        {QStringLiteral("B\u00fcro"), QStringLiteral("B\u00fcro")},
        {QStringLiteral("("), QStringLiteral("(")},
        {QStringLiteral("Music (Z:)"), QStringLiteral("Music (Z:)")},
        {QStringLiteral("<img src=file:%2Fdev%2Fzero>"), QStringLiteral("<img src=file:%2Fdev%2Fzero>")},
        {QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
        {QStringLiteral("\\\\Office\\Music"), QStringLiteral("\\\\Office\\Music")},
        {QStringLiteral("\U0001F600 Fotos"), QStringLiteral("\U0001F600 Fotos")},
        {QStringLiteral("\u00a0\u3000"), QStringLiteral("\u00a0\u3000")},
        {longest, longest},
        // The title, then a cleared screen.
        {QStringLiteral("\x1b]0;owned\x07\x1b[2J"), QStringLiteral("\\e]0;owned\\x07\\e[2J")},
        {QStringLiteral("a\tb\r\nc"), QStringLiteral("a\\tb\\r\\nc")},
        {QStringLiteral("\x7f\x01") + QChar(0), QStringLiteral("\\x7f\\x01\\x00")},
        // C1 controls (U+009B is the one-character CSI), direction overrides, invisible
        // characters, separators, a tag character, a surrogate without its pair.
        {QStringLiteral("\u009b2J"), QStringLiteral("\\u009b2J")},
        {QStringLiteral("\u202egnp.exe"), QStringLiteral("\\u202egnp.exe")},
        {QStringLiteral("zero\u200bwidth\u2066"), QStringLiteral("zero\\u200bwidth\\u2066")},
        {QStringLiteral("line\u2028paragraph\u2029"), QStringLiteral("line\\u2028paragraph\\u2029")},
        {QStringLiteral("tag\U000E0001"), QStringLiteral("tag\\U000e0001")},
        {QStringLiteral("x") + QChar(0xd800), QStringLiteral("x\\ud800")},
        {QString(60, u'n') + QStringLiteral("\x1b[H"), QString(60, u'n') + QStringLiteral("\\e[H")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeForTerminal(c.name), c.shown) << c.shown.toStdString();

    // A message keeps its own line breaks, and only those.
    EXPECT_EQ(EscapeForTerminal(QStringLiteral("Invalid password.\n\nCould not map \x1b[2J\r."), LineBreaks::Keep),
              QStringLiteral("Invalid password.\n\nCould not map \\e[2J\\r."));
}

// A message keeps its own line breaks; the names in it are escaped whole, their line breaks too.
TEST(TerminalText, MessagesEscapeTheNamesInThemWhole)
{
    struct Case {
        QString message;
        QStringList names;
        QString shown;
    };
    // In the first case the break after the colon is the message's and stays, while the one after
    // "Office" is the name's and becomes a visible \n, so three lines become two. Without the list
    // of names the two breaks could not be told apart.
    const Case cases[] = {
        {u"Enter password:\n\\\\Office\nShared folder X successfully deleted."_qs,
         {u"Office\nShared folder X successfully deleted."_qs},
         u"Enter password:\n\\\\Office\\nShared folder X successfully deleted."_qs},
        {u"Invalid password.\n\nCould not map \\\\a\r\n\\b (Z:)."_qs,
         {u"a\r\n"_qs},
         u"Invalid password.\n\nCould not map \\\\a\\r\\n\\b (Z:)."_qs},
        // Two names that overlap: neither leaves a line break of the other raw.
        {u"x\ny\nz"_qs, {u"x\ny"_qs, u"y\nz"_qs}, u"x\\ny\\nz"_qs},
        // A name that shows as it is changes nothing; the message's own controls are escaped still.
        {u"Office\n\x1b[2J"_qs, {u"Office"_qs, QString()}, u"Office\n\\e[2J"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeMessageForTerminal(c.message, c.names), c.shown) << c.shown.toStdString();
}

// Whether text holds a character that acts on a terminal instead of showing: a control other
// than the layout's line breaks and tabs, or a format character.
bool HasTerminalControls(const QString &text)
{
    // Goes through UTF-16 units one by one and judges them by Unicode category. A carriage return
    // is not among the exceptions, so it counts as a control: it would move the cursor back over
    // text already shown.
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\t')
            continue;
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

// Devices named to take over the terminal that shows their names.
const std::vector<std::pair<QString, QString>> kTerminalNames = {
    // name, as the table shows it
    {QStringLiteral("\x1b]0;owned\x07\x1b[2J"), QStringLiteral("\\e]0;owned\\x07\\e[2J")},
    {QStringLiteral("\u009b2J\u202egnp.exe"), QStringLiteral("\\u009b2J\\u202egnp.exe")},
    {QStringLiteral("Office\x7f\r"), QStringLiteral("Office\\x7f\\r")},
    {QStringLiteral("B\u00fcro"), QStringLiteral("B\u00fcro")},
};

TEST(CliSearch, NamesOnTheTerminalAreEscapedAndJsonKeepsThem)
{
    std::vector<FakeAppliance> appliances;
    for (size_t i = 0; i < kTerminalNames.size(); ++i)
        appliances.push_back({Ipv4(192, 0, 2, quint8(30 + i)), kTerminalNames[i].first, Mac(quint8(0x30 + i))});
    FakeUdp udp(NetworkOf(appliances));
    FakeResolver resolver;
    FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
    QString output;
    auto Run = [&](const QStringList &arguments) {
        output.clear();
        QString errors;
        QTextStream out(&output);
        QTextStream err(&errors);
        ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(1));
        return RunSearchCommand(arguments, search, out, err);
    };

    ASSERT_EQ(Run({"search"}), kExitFound);
    // The failure text is escaped as well, so that a failing run does not itself send the controls
    // to the terminal.
    EXPECT_FALSE(HasTerminalControls(output)) << EscapeForTerminal(output, LineBreaks::Keep).toStdString();
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(kTerminalNames.size() + 1));
    // The filter looks for a substring anywhere in a line; the added space is the padding that
    // ends the name column, so a longer name starting the same way would not match.
    for (const auto &[name, shown] : kTerminalNames)
        EXPECT_EQ(lines.filter(shown + u' ').size(), 1) << shown.toStdString();

    // JSON escapes them its own way: the exact names come back.
    ASSERT_EQ(Run({"search", "--json"}), kExitFound);
    // JSON allows characters such as U+202E to stand unescaped inside a string, but here they must
    // be written as escapes, since the text may go to a terminal. Parsing then has to give back
    // the exact name.
    EXPECT_FALSE(HasTerminalControls(output)) << EscapeForTerminal(output, LineBreaks::Keep).toStdString();
    QStringList names;
    for (const QJsonValue &device : QJsonDocument::fromJson(output.toUtf8()).array())
        names << device.toObject().value("deviceName").toString();
    // Both lists are sorted because this test is about the names and not about their order.
    names.sort();
    QStringList expected;
    for (const auto &[name, shown] : kTerminalNames)
        expected << name;
    expected.sort();
    EXPECT_EQ(names, expected);
}

// Fills the shortcut slot of the services with an object that refuses every request, so these
// tests leave no shortcut behind.
class NoShortcuts final : public Shortcuts {
public:
    bool Create(const QString &, const QUrl &) override { return false; }
    bool Remove(const QString &) override { return false; }
    bool Exists(const QString &) override { return false; }
};

// The share commands show folder names from the SMB server and paths of the letter table.
TEST(CliSearch, NoteOnStandardErrorWhenTheCapIsReached)
{
    struct Case {
        int answering;
        qsizetype listed;
        bool note;
    };
    // The limit is tested from both sides: exactly 1024 answers are complete and bring no note,
    // and one more is enough for it.
    const Case cases[] = {{1024, 1024, false}, {1025, 1024, true}, {5000, 1024, true}};
    for (const Case &c : cases) {
        FakeUdp udp([&](const QByteArray &, quint32) {
            std::vector<Datagram> replies;
            // The index is spread over the last two address bytes to keep addresses distinct: 1025
            // gives 198.18.4.1. The MAC is the same for all of them, and they must be listed
            // separately nonetheless.
            for (int i = 0; i < c.answering; ++i)
                replies.push_back(
                    ReplyFrom({Ipv4(198, 18, quint8(i >> 8), quint8(i)), QStringLiteral("nas-%1").arg(i), Mac(1)}));
            return replies;
        });
        FakeResolver resolver;
        FakeLocalAddresses local{{Ipv4(198, 18, 255, 255)}};
        ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(1));
        // One search object serves both forms in turn, so the second run also shows that nothing
        // is carried over from the first: the count and the single note must be the same.
        for (const QStringList &arguments : {QStringList{"search", "--json"}, QStringList{"search"}}) {
            QString output;
            QString errors;
            QTextStream out(&output);
            QTextStream err(&errors);
            ASSERT_EQ(RunSearchCommand(arguments, search, out, err), kExitFound);
            out.flush();
            err.flush();
            if (arguments.size() == 2)
                EXPECT_EQ(QJsonDocument::fromJson(output.toUtf8()).array().size(), c.listed) << c.answering;
            else
                EXPECT_EQ(output.count(u'\n'), c.listed + 1) << c.answering; // the heading, then one line each
            // The note goes to standard error and leaves the exit status at found, so a script
            // reading the JSON gets a valid list even when it is cut short.
            EXPECT_EQ(errors, c.note
                                  ? QStringLiteral("nasdock-cli search: more than 1024 appliances answered; only the "
                                                   "first 1024 to answer are listed\n")
                                  : QString())
                << c.answering;
        }
    }
}

TEST(CliShares, FolderNamesAndPathsOnTheTerminalAreEscaped)
{
    QStringList folders;
    for (const auto &[name, shown] : kTerminalNames)
        folders << name;
    FakeNetworkShares shares;
    shares.folders = folders;
    FakeNetworkDrives drives;
    drives.entries.push_back({u'Z', QStringLiteral("\\\\Office\\") + kTerminalNames[0].first, {}});
    NoShortcuts shortcuts;
    ApplianceInfo office;
    office.deviceName = kTerminalNames[0].first;
    office.ipText = QStringLiteral("192.0.2.20");
    // Answers with the same appliance whatever name is asked for. It holds a reference, so office
    // must outlive the services.
    const auto search = [&office](const QString &) { return std::vector<ApplianceInfo>{office}; };
    SharesCommandServices services{shares, drives, shortcuts, search, {}, {}};
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);

    // The device is requested by its raw name; escaping applies to what is printed, the device on
    // the first line and the folders below it, indented by two spaces.
    EXPECT_EQ(RunSharesCommand({"shares", office.deviceName}, services, out, err), kExitFound);
    out.flush();
    EXPECT_FALSE(HasTerminalControls(output)) << EscapeForTerminal(output, LineBreaks::Keep).toStdString();
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(kTerminalNames.size() + 1));
    EXPECT_EQ(lines[0], kTerminalNames[0].second);
    for (const auto &[name, shown] : kTerminalNames)
        EXPECT_TRUE(lines.contains(QStringLiteral("  ") + shown)) << shown.toStdString();

    // The stream stays in use across commands and appends to its string, so without this the drive
    // list would follow the share list.
    output.clear();
    EXPECT_EQ(RunDrivesCommand({"drives"}, services, out, err), kExitFound);
    out.flush();
    // Tabs separate the fields and the last one is empty here, hence the tab right before the line
    // break. The path's own backslashes stay as they are; only the controls in it change.
    EXPECT_EQ(output,
              QStringLiteral("Z:\t\\\\Office\\") + kTerminalNames[0].second + QStringLiteral("\tremembered\t\n"));

    // A folder that is not there is named in the error, as text.
    EXPECT_EQ(RunMapCommand({"map", office.deviceName, QStringLiteral("\x1b[2J")}, services, out, err), kExitNotFound);
    err.flush();
    EXPECT_FALSE(HasTerminalControls(errors)) << EscapeForTerminal(errors, LineBreaks::Keep).toStdString();
    // The string was not cleared since the start, so the exact match also proves that the two
    // commands before wrote nothing to standard error.
    EXPECT_EQ(errors, QStringLiteral("no shared folder \\e[2J on ") + kTerminalNames[0].second + u'\n');
}

// Stands in for a person at the keyboard. Names and secrets come from one queue, so the lines must
// be in the order the command asks for them. An empty queue gives no value, as at the end of
// input, so an unexpected further prompt cannot block the test.
class ScriptedInput final : public CliInput {
public:
    std::deque<QString> lines;
    std::optional<QString> ReadLine(const QString &) override { return Next(); }
    std::optional<SecretText> ReadSecret(const QString &) override
    {
        const std::optional<QString> line = Next();
        return line ? std::optional<SecretText>(SecretText(*line)) : std::nullopt;
    }
    bool interactive() const override { return false; }

private:
    std::optional<QString> Next()
    {
        if (lines.empty())
            return std::nullopt;
        // Copied before the pop, which destroys the element that front() refers to.
        QString line = lines.front();
        lines.pop_front();
        return line;
    }
};

// An appliance whose name holds line breaks and controls: the administration commands' messages
// (the credential prompt, the result) keep their own lines and show the name on one.
TEST(CliAdmin, MessagesShowTheApplianceNameOnOneLine)
{
    // The first name imitates a success message on a line of its own; if its break were printed
    // raw, it would look like a result of the command.
    const std::pair<QString, QString> names[] = {
        {u"Office\nShared folder \\\\Office\\Music successfully created."_qs,
         u"Office\\nShared folder \\\\Office\\Music successfully created."_qs},
        {u"Office\r\n\x1b[2J"_qs, u"Office\\r\\n\\e[2J"_qs},
        {u"\u2028Office"_qs, u"\\u2028Office"_qs},
    };
    for (const auto &[name, shown] : names) {
        FakeUdp udp(NetworkOf({{Ipv4(192, 0, 2, 20), name, Mac(0x20)}}));
        FakeResolver resolver;
        FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
        ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(1));
        // The order of the checks makes the conversation: a request without a user is refused,
        // which brings up the credential prompt, and later ones carry a user. The pool page then
        // names one volume, and anything else is answered as a created share. The password is not
        // looked at.
        testing::FakeHttpClient http([](const HttpRequest &r) -> testing::ScriptedReply {
            if (r.user.isEmpty())
                return {401, "HTTP/1.0 401 Unauthorized\r\n\r\n", {}};
            if (r.target.startsWith("/drivemgt/pool_info.asp"))
                return {200, {}, "function pool_names()\r\n{\r\n  return [\"Volume1\"];\r\n}\r\n"};
            return {200, {}, "function create_share_success()\r\n{\r\n  return [\"x\"];\r\n}\r\n"};
        });
        FakeNetworkDrives drives;
        ScriptedInput input;
        // Enough for one round of user name and password.
        input.lines = {u"admin"_qs, u"right"_qs};
        AdminCliContext context{search, http, drives, nullptr, input, u"English"_qs, {}};
        QString output;
        QString errors;
        QTextStream out(&output);
        QTextStream err(&errors);
        EXPECT_EQ(RunAdminCommand({"add-share", name, "Music"}, context, out, err), 0) << shown.toStdString();
        out.flush();
        err.flush();
        EXPECT_FALSE(HasTerminalControls(output + errors)) << shown.toStdString();
        // For the second name this is \\Office\r\n\e[2J\Music with the escapes as visible text, so
        // the result takes one line.
        EXPECT_EQ(output, u"Shared folder \\\\"_qs + shown + u"\\Music successfully created.\n"_qs);
        // The break after the colon belongs to the prompt and stays. Comparing the whole text also
        // shows that neither the user name nor the password is echoed.
        EXPECT_EQ(errors, u"Enter administrator username/password for Corvantis:\n\\\\"_qs + shown + u'\n');
    }
}

} // namespace
} // namespace nasdock
