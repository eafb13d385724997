/*
 * Runs one administration command against one appliance from a terminal. RunAdminCommand checks
 * the arguments, searches the network, selects the appliance and hands the work to the admin
 * classes. Those call back into TerminalAdminView, which answers from the options or from a
 * CliInput and notes each failure in a flag that becomes the exit status. The selection, the
 * view's answers and any credentials must be in place before the operation starts.
 */
#include "cli/admin_commands.h"

#include "admin/admin_view.h"
#include "admin/operations_worker.h"
#include "admin/share_drives.h"
#include "cli/search_command.h"
#include "cli/terminal_text.h"
#include "presentation/translations.h"
#include "discovery/search.h"
#include "platform/network_drives.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace nasdock {

namespace {

// The last line of kAdminHelp promises these numbers, so the two change together.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsageError = 2;

const QString kAdminHelp =
    QStringLiteral("Usage:\n"
                   "  nasdock-cli add-share DEVICE NAME [--volume V] [--private] [--letter X] [--yes]\n"
                   "  nasdock-cli delete-share DEVICE NAME [--yes]\n"
                   "  nasdock-cli unique-name DEVICE [--yes]\n"
                   "  nasdock-cli push-language DEVICE\n"
                   "\n"
                   "Changes the Corvantis appliance DEVICE (its device name or IP address, as the search lists\n"
                   "it) through its web administration pages, as the window's commands do.\n"
                   "\n"
                   "Credentials are never taken from the command line. When the appliance asks for them, the\n"
                   "administrator user name and password are read from the terminal (the password without\n"
                   "echo) or, when standard input is not a terminal, as lines of standard input; a private\n"
                   "share's password and its confirmation follow in the same way.\n"
                   "\n"
                   "Options:\n"
                   "  --volume V  the volume of the new share (default: the first in sorted order)\n"
                   "  --private   a private share with a share password\n"
                   "  --letter X  map the new share to drive letter X\n"
                   "  --yes       answer Yes to every question\n"
                   "  -h, --help  show this help\n"
                   "\n"
                   "Exit status: 0 done, 1 failed or cancelled, 2 usage error.\n");

QString IconTag(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStringLiteral("info");
    case MessageIcon::Exclamation: return QStringLiteral("warning");
    case MessageIcon::Question:
    case MessageIcon::None: break;
    }
    return {};
}

// What add-share was given: an empty volume means the first one listed, an empty letter means no
// drive letter.
struct AddShareOptions {
    QString name;
    QString volume;
    bool privateAccess = false;
    QString letter;
};

// The window's views on a terminal.
class TerminalAdminView final : public AdminView {
public:
    // Keeps references, not copies, so the search result, the input and the streams must outlive
    // the view.
    TerminalAdminView(const LastSearch &lastSearch, NetworkDrives &drives, CliInput &input, bool yes, QTextStream &out,
                      QTextStream &err)
        : lastSearch_(lastSearch),
          drives_(drives),
          input_(input),
          yes_(yes),
          out_(out),
          err_(err)
    {
    }

    // Set by RunAdminCommand before the operation starts, and read back in AskNewShare.
    AddShareOptions addShare;
    // Filled for delete-share alone; it stays empty for the other commands.
    std::optional<SelectedShare> selectedShare;
    // Goes from false to true and is not reset here, so one failure anywhere in the operation is
    // enough for exit status 1.
    bool failed = false;
    // Names the messages may hold besides the appliances': the share named on the command line,
    // the volumes the appliance listed.
    QStringList names;

    void SetBusyAnimation(bool) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    void ShowErrorText(const QString &text) override
    {
        failed = true;
        err_ << Shown(text) << Qt::endl;
    }

    void ShowMessage(const QString &text, MessageIcon icon) override
    {
        // Only a warning counts as a failure and goes to the error stream; a message with another
        // icon is ordinary output and leaves the exit status alone.
        if (icon == MessageIcon::Exclamation) {
            failed = true;
            err_ << IconTag(icon) << ": " << Shown(text) << Qt::endl;
        } else {
            out_ << Shown(text) << Qt::endl;
        }
    }

    bool AskYesNo(const QString &text, MessageIcon) override
    {
        err_ << Shown(text) << Qt::endl;
        // Tested before the terminal check, so that --yes also works in scripts.
        if (yes_) {
            err_ << "(yes)" << Qt::endl;
            return true;
        }
        // No line is read here: piped lines are meant for the user name and passwords, and using
        // one up as an answer would shift all that follow.
        if (!input_.interactive()) {
            err_ << "(no: give --yes to answer Yes without a terminal)" << Qt::endl;
            failed = true;
            return false;
        }
        const std::optional<QString> answer = input_.ReadLine(QStringLiteral("[y/N] "));
        // Only y or yes agrees, in either case and with spaces around it: " Yes " is trimmed and
        // lowered to "yes". An empty line or the end of the input refuses, and a refusal makes the
        // command fail.
        const bool yes = answer && (answer->trimmed().toLower() == u"y" || answer->trimmed().toLower() == u"yes");
        if (!yes)
            failed = true;
        return yes;
    }

    // Reads the user name first and then the password, the order in which piped input must supply
    // them. An empty line is taken as an empty value; only the end of the input cancels.
    // RunAdminCommand also calls this directly for push-language.
    std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) override
    {
        err_ << Shown(prompt) << Qt::endl;
        //% "&User Name:"
        std::optional<QString> user = input_.ReadLine(WithoutMnemonic(qtTrId("dlg159.user")) + u' ');
        if (!user)
            return Cancelled();
        //% "&Password:"
        std::optional<SecretText> password = input_.ReadSecret(WithoutMnemonic(qtTrId("dlg159.password")) + u' ');
        if (!password)
            return Cancelled();
        return AdminCredentials{SecretText(*user), *password};
    }

    // Takes the answers from the command line and reads only a private share's passwords. Volume
    // and letter are checked before those, so a wrong option is reported before anything is typed.
    std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) override
    {
        // From here on Shown also escapes the volume names in messages.
        names << volumes;
        AddShareChoice choice;
        choice.shareName = addShare.name;
        // With no volumes listed, value(0) gives an empty text instead of failing.
        choice.volume = volumes.value(0);
        if (!addShare.volume.isEmpty()) {
            // Volumes are compared with case, so the option has to be written as the appliance
            // lists it. The letter below is raised to upper case first, so x finds X.
            if (!volumes.contains(addShare.volume)) {
                err_ << "nasdock-cli: the appliance has no volume '" << EscapeForTerminal(addShare.volume)
                     << "' (it has: " << EscapeForTerminal(volumes.join(QStringLiteral(", "))) << ")" << Qt::endl;
                return Cancelled();
            }
            choice.volume = addShare.volume;
        }
        choice.driveLetter = NoDriveLetterText();
        if (!addShare.letter.isEmpty()) {
            if (!freeLetters.contains(addShare.letter.toUpper())) {
                err_ << "nasdock-cli: drive letter " << addShare.letter
                     << " is not free (free: " << freeLetters.join(QStringLiteral(" ")) << ")" << Qt::endl;
                return Cancelled();
            }
            choice.driveLetter = addShare.letter.toUpper();
        }
        // The last field is the reverse of --private.
        AddShareInput input{choice.shareName, {}, {}, !addShare.privateAccess};
        if (addShare.privateAccess) {
            //% "S&hare Password:"
            const std::optional<SecretText> password = input_.ReadSecret(WithoutMnemonic(qtTrId("dlg182.password")) + u' ');
            //% "&Confirm Pasword:"
            const std::optional<SecretText> confirmation =
                password ? input_.ReadSecret(WithoutMnemonic(qtTrId("dlg182.confirm")) + u' ') : std::nullopt;
            // The confirmation is read only after a password, so this one test covers the end of
            // the input at either prompt.
            if (!confirmation)
                return Cancelled();
            input.password = *password;
            input.confirmation = *confirmation;
        }
        // A refused entry ends the command; it is not asked for a second time.
        if (const std::optional<QString> message = CheckNewShare(input)) {
            err_ << Shown(*message) << Qt::endl;
            return Cancelled();
        }
        choice.sharePassword = input.confirmation;
        return choice;
    }

    std::optional<SelectedShare> SelectedFolder() override { return selectedShare; }

    // Fetches the result anew, so the table shows the list as it stands now and not as the command
    // first found it.
    void RefreshDeviceView() override { out_ << FormatDeviceTable(lastSearch_.result()->deviceList); }

    void ShareListChanged() override {}

private:
    // A message on the terminal: the names of the appliances and shares in it escaped whole.
    QString Shown(const QString &text) const
    {
        // Gathered again for each message, because both the names and the device list can change
        // while the operation runs.
        QStringList all = names;
        // Held in a named variable through the loop, since a temporary in the loop's head can end
        // before the first pass.
        const LastSearch::Snapshot result = lastSearch_.result();
        for (const ApplianceInfo &record : result->deviceList)
            all << record.deviceName;
        return EscapeMessageForTerminal(text, all);
    }

    // Returns nullopt itself, which converts to any optional type, so the functions that ask can
    // fail and set the flag in one statement.
    std::nullopt_t Cancelled()
    {
        failed = true;
        return std::nullopt;
    }

    const LastSearch &lastSearch_;
    NetworkDrives &drives_;
    CliInput &input_;
    bool yes_;
    QTextStream &out_;
    QTextStream &err_;
};

// The letter that leads to a share of the appliance, if any: by its address, or by its name for a
// letter kept in the earlier form.
QChar LetterOf(const ApplianceInfo &record, const QString &shareName, NetworkDrives &drives)
{
    // Both forms are tried on one connection before the next is looked at, so the first connection
    // that matches by either form wins. Case is ignored in the whole path. The result is a null
    // character when no letter leads to the share.
    for (const DriveLetterEntry &entry : drives.Connections()) {
        for (const QString &server : {record.ipText, record.deviceName}) {
            if (entry.uncPath.compare(NetworkPath(server, shareName), Qt::CaseInsensitive) == 0)
                return entry.letter;
        }
    }
    return {};
}

// Bytes reserved for a line, not a limit: a longer line is still read whole.
constexpr size_t kLineRoom = 1024;

// Reads one line as local 8-bit text. A null result means the end of the input, while an empty
// line gives an empty text that is not null; ReadLine and ReadSecret rely on that difference.
QString ReadTerminalLine(bool echo)
{
    termios saved{};
    // The settings are read only when standard input is a terminal, so saved means something only
    // while this is true; restoring them below tests the same condition.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal && !echo) {
        // Only the copy is changed, so saved still holds what has to be put back.
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH throws away what was typed but not yet read, so earlier keystrokes do not end
        // up in the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    // Room for any password typed, so that growing leaves no copy of one behind.
    std::string line;
    line.reserve(kLineRoom);
    // An int, because EOF is negative: stored in a char it could be mistaken for the byte 255.
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
        // Set for a bare newline too, which tells an empty line from the end of the input. A last
        // line without a newline also counts: "abc" and then the end gives abc, and the next call
        // gives null.
        any = true;
        if (c == '\n')
            break;
        line.push_back(char(c));
    }
    if (terminal && !echo) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The Enter key was not echoed either, so the cursor is moved to the next line here.
        std::fputc('\n', stderr);
    }
    if (!any)
        return QString(); // null: end of input
    // Piped input may have CRLF line ends: "pw\r\n" arrives here as "pw\r" and leaves as "pw".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const QString text = QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
    // The buffer may hold a password. A plain memset just before the string's end could be dropped
    // by the compiler; explicit_bzero is not.
    explicit_bzero(line.data(), line.size());
    // Keeps an empty line from coming back null, which the callers would take for the end of the
    // input.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The prompt appears only when a person is there to read it, and on standard error, so that
// redirected output stays free of it.
std::optional<QString> TerminalInput::ReadLine(const QString &prompt)
{
    if (interactive()) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    const QString line = ReadTerminalLine(true);
    if (line.isNull())
        return std::nullopt;
    return line;
}

std::optional<SecretText> TerminalInput::ReadSecret(const QString &prompt)
{
    if (interactive()) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    // Not const, unlike the line in ReadLine, because WipeText changes it once the secret has been
    // made from it.
    QString line = ReadTerminalLine(false);
    if (line.isNull())
        return std::nullopt;
    SecretText secret(line);
    WipeText(line);
    return secret;
}

bool TerminalInput::interactive() const
{
    return isatty(STDIN_FILENO);
}

// RunAdminCommand runs any command it does not know by name as unique-name, so a caller asks here
// first. A new command needs an entry here and a branch there.
bool IsAdminCommand(const QString &command)
{
    return command == u"add-share" || command == u"delete-share" || command == u"unique-name" ||
           command == u"push-language";
}

// Checks the whole command line before the first network access, so a usage error never reaches an
// appliance.
int RunAdminCommand(const QStringList &arguments, AdminCliContext &context, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(0);
    QCommandLineParser parser;
    const QCommandLineOption volume(QStringLiteral("volume"), QString(), QStringLiteral("V"));
    const QCommandLineOption privateAccess(QStringLiteral("private"));
    const QCommandLineOption letter(QStringLiteral("letter"), QString(), QStringLiteral("X"));
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({yes, help});
    // The other commands do not know these options, so delete-share with --letter is a usage
    // error.
    if (command == u"add-share")
        parser.addOptions({volume, privateAccess, letter});
    // The parser takes the first entry for the program's name, so the command itself is not among
    // the positional arguments.
    if (!parser.parse(arguments)) {
        err << "nasdock-cli " << command << ": " << parser.errorText() << "\n\n" << kAdminHelp;
        return kExitUsageError;
    }
    // Comes before the arguments are counted, so --help works without a DEVICE.
    if (parser.isSet(help)) {
        out << kAdminHelp;
        return kExitDone;
    }
    const QStringList positional = parser.positionalArguments();
    const qsizetype wanted = (command == u"add-share" || command == u"delete-share") ? 2 : 1;
    if (positional.size() != wanted) {
        err << "nasdock-cli " << command << ": wrong number of arguments\n\n" << kAdminHelp;
        return kExitUsageError;
    }
    // Asked for only where the option was defined; the parser prints a warning about options it
    // does not know.
    const QString letterText = command == u"add-share" ? parser.value(letter) : QString();
    // Only the form is checked here. Whether the letter is free is decided in AskNewShare, once
    // the free letters are known.
    if (!letterText.isEmpty() && (letterText.size() != 1 || !letterText.at(0).isLetter())) {
        err << "nasdock-cli add-share: --letter takes one letter\n";
        return kExitUsageError;
    }

    DeviceRegistry registry;
    context.search.SearchAppliances(registry.lastSearch(), registry.credentials());
    // A copy. The index found below is used both in it and in the registry's own list, so nothing
    // may reorder that list in between.
    const std::vector<ApplianceInfo> deviceList = registry.lastSearch().result()->deviceList;
    int index = -1;
    // The first match ends the loop. When two appliances have the same name, the earlier one is
    // taken, and only the address reaches the other.
    for (size_t i = 0; i < deviceList.size() && index < 0; ++i) {
        if (SameText(deviceList[i].deviceName, positional[0]) || deviceList[i].ipText == positional[0])
            index = int(i);
    }
    if (index < 0) {
        err << "nasdock-cli: no appliance named '" << EscapeForTerminal(positional[0]) << "' was found\n";
        return kExitFailed;
    }
    // The operations are given the registry or its selection, not the index, so this must come
    // before them.
    registry.selection().SetSelectedIndex(index);

    // The reply file lives in a folder only this user can read, removed at the end.
    QTemporaryDir privateDir;
    if (!privateDir.isValid()) {
        err << "nasdock-cli: cannot make a private temporary folder\n";
        return kExitFailed;
    }
    TerminalAdminView view(registry.lastSearch(), context.networkDrives, context.input, parser.isSet(yes), out, err);
    // The share name for add-share and delete-share, nothing for the other two commands.
    view.names = positional.mid(1);
    // Declared after privateDir and so destroyed before it: the folder is still there for as long
    // as the fetcher lives.
    HttpFetcher fetcher(context.httpClient, privateDir.filePath(QStringLiteral("Corvantis.tmp")), view,
                        context.timeouts);

    if (command == u"push-language") {
        // The push never prompts; the window uses the pair the appliance last accepted. Here that
        // pair is asked for first, and only when a push may follow.
        if (context.languageName.compare(u"English", Qt::CaseInsensitive) != 0) {
            const std::optional<AdminCredentials> credentials =
                view.AskAdminCredentials(AdminPasswordPrompt(deviceList[size_t(index)].deviceName));
            if (!credentials)
                return kExitFailed;
            // The pair goes into the registry's list, because the push is given the registry's
            // parts and not these credentials. The local deviceList stays as it was.
            registry.lastSearch().UpdateDeviceList([&](std::vector<ApplianceInfo> &list) {
                list[size_t(index)].adminUser = credentials->user.Fitted(kCredentialBytes);
                list[size_t(index)].adminPassword = credentials->password.Fitted(kCredentialBytes);
            });
        }
        // Called for English as well; only the prompt above is skipped then.
        PushLanguage(
            registry.selection(), registry.credentials(),
            [&](quint32 ip) { return context.search.QueryStatus(ip, registry.lastSearch()); }, fetcher, view,
            context.languageName);
        return view.failed ? kExitFailed : kExitDone;
    }

    // The callbacks refer to the registry and the view, so both are declared earlier and live
    // longer.
    NetworkShareDrives shareDrives(
        context.networkDrives, context.shortcuts,
        [&] { RefreshMappedDrives(context.networkDrives, registry.driveTable()); },
        [&](const QString &text) { view.ShowErrorText(text); });
    AdminOperations operations(registry, fetcher, view, shareDrives);
    if (command == u"add-share") {
        // The values follow the field order of AddShareOptions, so reordering its fields would mix
        // them up here.
        view.addShare = {positional[1], parser.value(volume), parser.isSet(privateAccess), letterText};
        operations.OperationWorker(OperationCode::AddSharedFolder);
    } else if (command == u"delete-share") {
        // The folder by its name on the appliance, whatever characters that holds.
        const QString deviceName = deviceList[size_t(index)].deviceName;
        // Looked up before the operation starts. A null letter means the share is not mapped, and
        // both the view and shareDrives are told so.
        const QChar mappedLetter = LetterOf(deviceList[size_t(index)], positional[1], context.networkDrives);
        view.selectedShare = SelectedShare{positional[1], !mappedLetter.isNull()};
        shareDrives.SelectShare(mappedLetter, deviceName, positional[1]);
        operations.OperationWorker(OperationCode::DeleteSharedFolder);
    } else {
        operations.OperationWorker(OperationCode::SetUniqueDeviceName);
    }
    return view.failed ? kExitFailed : kExitDone;
}

} // namespace nasdock
