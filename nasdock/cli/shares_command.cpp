/*
 * Carries out the commands that list an appliance's folders, give one a drive letter, remove a
 * letter and show the letter table. Listing and mapping first turn DEVICE into a record, then
 * build a Listing, which runs the share tree without a window and leaves the folders as children
 * of one item. Mapping hands that tree to DriveMapping, with CliMappingView answering its
 * questions from the options, and afterwards reads the outcome from the registry's drive table.
 * Removing and showing letters work on services.drives directly. Each command parses through
 * ParseOrHelp before it touches the network or the drives.
 */
#include "cli/shares_command.h"

#include "cli/admin_commands.h"
#include "cli/search_command.h"
#include "cli/terminal_text.h"
#include "platform/network_drives.h"
#include "platform/network_shares.h"
#include "platform/shortcuts.h"
#include "platform/smb_url.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"
#include "shares/memory_tree_model.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QTextStream>
#include <QtEndian>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace nasdock {

namespace {

const QString kSharesHelp =
    QStringLiteral("Usage: nasdock-cli shares DEVICE\n"
                   "\n"
                   "Lists the shared folders of an appliance the way the share tree shows them: folders\n"
                   "this computer can open, \"config\" left out, a mapped folder with its drive letter,\n"
                   "each with the free and the total space of its disk where the appliance tells them.\n"
                   "DEVICE is a device name (found by a search) or an IPv4 address.\n");
const QString kMapHelp =
    QStringLiteral("Usage: nasdock-cli map DEVICE SHARE [--letter X] [--shortcut]\n"
                   "\n"
                   "Gives the shared folder SHARE of the appliance DEVICE a drive letter (a GVfs mount,\n"
                   "restored when nasdock starts). A private folder's password is asked for on the terminal\n"
                   "(or read as one line from standard input); it is never taken as an argument.\n"
                   "\n"
                   "Options:\n"
                   "  --letter X   the letter (default: the first free one from Z down)\n"
                   "  --shortcut   also put a link to the folder on the desktop\n");
const QString kUnmapHelp = QStringLiteral("Usage: nasdock-cli unmap LETTER\n"
                                          "\n"
                                          "Removes a drive letter: the mount, the bookmark and the desktop link go.\n");
const QString kDrivesHelp = QStringLiteral("Usage: nasdock-cli drives [--restore]\n"
                                           "\n"
                                           "Lists the drive letters: letter, network path, state and local folder.\n"
                                           "  --restore   first mount the remembered letters that are not connected\n");

// Stands in for the window around the share tree. The flag is set by the tree and not reset here;
// RunSharesCommand reads it once the listing is done.
class CliHost final : public ShareTreeHost {
public:
    bool shareStep() const override { return false; }
    void SetNoNetworkResource() override { noNetworkResource = true; }
    bool noNetworkResource = false;
};

// The drive mapping's questions answered from the command line.
class CliMappingView final : public DriveMappingView {
public:
    // Keeps references, so the services and the stream must outlive the view.
    CliMappingView(SharesCommandServices &services, QTextStream &err) : services_(services), err_(err) {}
    // The question's text is not looked at: whatever the mapping asks gets the --shortcut option
    // as its answer. A new yes/no question in the mapping would be answered by that option too.
    bool AskYesNo(const QString &) override { return shortcut; }
    void SetBusyAnimation(bool) override {}
    std::optional<SecretText> AskSharePassword(const QString &prompt) override
    {
        return services_.readPassword ? services_.readPassword(prompt) : std::nullopt;
    }
    void ShowWarning(const QString &text) override { Report(text); }
    void ShowErrorText(const QString &text) override { Report(text); }
    // The order of letters decides the default, as the first one offered is taken when no --letter
    // was given. With Z, Y and W on offer, no option gives Z, W gives W, and X is refused as in
    // use. The refusals write to err themselves and leave failed unset.
    std::optional<QChar> ChooseDriveLetter(const QString &, const std::vector<QChar> &letters) override
    {
        if (letters.empty()) {
            err_ << "no free drive letter\n";
            return std::nullopt;
        }
        if (!letter)
            return letters.front();
        if (std::find(letters.begin(), letters.end(), *letter) == letters.end()) {
            err_ << "drive letter " << *letter << " is in use\n";
            return std::nullopt;
        }
        return letter;
    }
    void Report(const QString &text)
    {
        failed = true;
        // Line breaks of the message itself are kept, while those inside one of the names are
        // escaped, so a folder's name cannot pass for a further line of the message.
        err_ << EscapeMessageForTerminal(text, names) << '\n';
    }

    bool shortcut = false;
    QStringList names; // of the appliance and its folders, as the messages may hold them
    // Empty when the user named none; otherwise an upper-case A to Z, checked by RunMapCommand.
    std::optional<QChar> letter;
    // Tells RunMapCommand that a message has already been shown, so it adds no general one.
    bool failed = false;

private:
    SharesCommandServices &services_;
    QTextStream &err_;
};

// Returns true when the command may go on; on false the command must return *exitCode, which is
// written in that case only. The help option is added here, but the command's own options must be
// in the parser before the call, or they count as unknown.
bool ParseOrHelp(QCommandLineParser &parser, const QStringList &arguments, const QString &help, int positional,
                 QTextStream &out, QTextStream &err, int *exitCode)
{
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    const QString name = arguments.value(0);
    if (!parser.parse(arguments)) {
        err << "nasdock-cli " << name << ": " << parser.errorText() << "\n\n" << help;
        *exitCode = kExitUsage;
        return false;
    }
    // Help is looked at before the arguments are counted, so "unmap --help" works without a
    // LETTER.
    if (parser.isSet(helpOption)) {
        out << help;
        *exitCode = kExitFound;
        return false;
    }
    if (parser.positionalArguments().size() != positional) {
        err << "nasdock-cli " << name << ": wrong number of arguments\n\n" << help;
        *exitCode = kExitUsage;
        return false;
    }
    return true;
}

// The share tree of one appliance, listed as the window lists it.
struct Listing {
    // The tree is built on the registry, the model and the host. Declared after them, it is
    // destroyed first, while they still exist; keep this order.
    DeviceRegistry registry;
    MemoryTreeModel model;
    CliHost host;
    std::unique_ptr<ShareTree> tree;
    // Points into the model and is owned by it. Stays null when SetRoot produced no top item, so
    // callers check it before use.
    MemoryTreeModel::Item *appliance = nullptr;

    Listing(const ApplianceInfo &record, SharesCommandServices &services)
    {
        // The tree and the drive mapping work from the registry, so the record is published as a
        // search result of one entry and selected by its index 0.
        registry.lastSearch().PublishSearchResult({record});
        registry.selection().SetSelectedIndex(0);
        // The drive table is filled before the folders are listed, so that letters already in use
        // are known by then.
        RefreshMappedDrives(services.drives, registry.driveTable());
        tree = std::make_unique<ShareTree>(model, services.shares, registry, host);
        tree->SetRoot(ServerResource(record.deviceName, record.ipText), 0);
        if (!model.topItems().empty()) {
            appliance = model.topItems().front().get();
            // No widget is there to expand the item, so both steps of an expansion are called by
            // hand, in the order a window would send them. The folders are read from the item's
            // children afterwards.
            tree->OnItemExpanding(appliance);
            tree->OnItemExpanded(appliance);
        }
    }
};

} // namespace

std::optional<ApplianceInfo> FindDevice(const QString &device,
                                        const std::function<std::vector<ApplianceInfo>(const QString &name)> &search,
                                        QTextStream &err)
{
    QHostAddress address;
    // An IPv6 address fails the second test and is searched for like a name.
    if (address.setAddress(device) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        ApplianceInfo record;
        record.deviceName = device;
        record.ipText = device;
        record.ipAddress = qToBigEndian(address.toIPv4Address());
        return record;
    }
    if (search) {
        // The search may return appliances with other names, so each is compared; of several with
        // the same name the first one wins.
        for (const ApplianceInfo &record : search(device)) {
            if (record.deviceName.compare(device, Qt::CaseInsensitive) == 0)
                return record;
        }
    }
    err << "Corvantis not found: " << EscapeForTerminal(device) << '\n';
    return std::nullopt;
}

std::optional<SecretText> ReadPasswordFromTerminal(const QString &prompt)
{
    // The prompt is written here, escaped and flushed, so ReadSecret gets none to show. Standard
    // error keeps it out of redirected output.
    std::cerr << EscapeForTerminal(prompt).toStdString() << ' ' << std::flush;
    return TerminalInput().ReadSecret(QString());
}

int RunSharesCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    int exitCode = 0;
    if (!ParseOrHelp(parser, arguments, kSharesHelp, 1, out, err, &exitCode))
        return exitCode;
    const std::optional<ApplianceInfo> record = FindDevice(parser.positionalArguments().at(0), services.search, err);
    if (!record)
        return kExitNotFound;
    Listing listing(*record, services);
    if (!listing.appliance)
        return kExitNotFound;
    // The appliance's line is written before the folders are checked, so it appears on out even
    // when the command then fails for want of folders.
    out << EscapeForTerminal(listing.appliance->text) << '\n';
    for (const auto &child : listing.appliance->children) {
        out << "  " << EscapeForTerminal(child->text);
        // The space is optional: a folder without it gets no tab and no second column.
        if (child->space)
            out << '\t' << ShareSpaceText(*child->space);
        out << '\n';
    }
    if (listing.host.noNetworkResource || listing.appliance->children.empty()) {
        err << "Could not find any Windows network resource for " << EscapeForTerminal(record->deviceName) << ".\n";
        return kExitNotFound;
    }
    return kExitFound;
}

int RunMapCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption letterOption(QStringLiteral("letter"), QString(), QStringLiteral("X"));
    const QCommandLineOption shortcutOption(QStringLiteral("shortcut"));
    parser.addOption(letterOption);
    parser.addOption(shortcutOption);
    int exitCode = 0;
    if (!ParseOrHelp(parser, arguments, kMapHelp, 2, out, err, &exitCode))
        return exitCode;
    CliMappingView view(services, err);
    view.shortcut = parser.isSet(shortcutOption);
    if (parser.isSet(letterOption)) {
        // Case and colon are forgiven: "x:" becomes "X:" and then "X". "XY" and a lone ":" fail
        // the length test. This is checked before FindDevice, so a mistyped letter costs no
        // search.
        const QString letter = parser.value(letterOption).toUpper().remove(u':');
        if (letter.size() != 1 || letter.at(0) < u'A' || letter.at(0) > u'Z') {
            err << "nasdock-cli map: a drive letter is one of A to Z\n";
            return kExitUsage;
        }
        view.letter = letter.at(0);
    }
    const std::optional<ApplianceInfo> record = FindDevice(parser.positionalArguments().at(0), services.search, err);
    if (!record)
        return kExitNotFound;
    Listing listing(*record, services);
    const QString shareName = parser.positionalArguments().at(1);
    MemoryTreeModel::Item *folder = nullptr;
    if (listing.appliance) {
        // Items without a node are not folders that can be mapped and are passed over. The loop
        // does not stop at a match, so the last of several names that differ only in case is
        // taken.
        for (const auto &child : listing.appliance->children) {
            if (child->node && child->node->DisplayName().compare(shareName, Qt::CaseInsensitive) == 0)
                folder = child.get();
        }
    }
    if (!folder) {
        err << "no shared folder " << EscapeForTerminal(shareName) << " on " << EscapeForTerminal(record->deviceName)
            << '\n';
        return kExitNotFound;
    }
    // A folder that has a letter keeps it: it is not mapped again, a different --letter is not
    // applied, and the command still succeeds. Only the desktop link may be added.
    if (const std::optional<QChar> mapped =
            DriveLetterOfFolder(listing.registry.driveTable().Entries(), *folder->node)) {
        out << EscapeForTerminal(folder->text) << '\n';
        if (view.shortcut)
            CreateDesktopShortcut(services.shortcuts, services.drives,
                                  ShortcutName(folder->node->ShareName(), folder->node->comment, *mapped),
                                  QString(*mapped) + QStringLiteral(":\\"));
        return kExitFound;
    }

    // The names must be in the view before the mapping starts, since its messages are escaped with
    // them as they arrive.
    view.names << record->deviceName;
    for (const auto &child : listing.appliance->children) {
        if (child->node)
            view.names << child->node->remoteName << child->node->ShareName() << child->node->comment;
    }
    // The mapping works on the selected item, not on an argument, so the folder has to be selected
    // first.
    listing.model.SelectItem(folder);
    // The mapping gets the listing's own selection and drive table, which is why a new letter can
    // be looked up there afterwards.
    DriveMapping mapping(listing.model, *listing.tree, view, services.drives, services.shortcuts,
                         listing.registry.selection(), listing.registry.driveTable());
    // This call may replace the children, so folder must not be used after it. The loop below
    // finds the folder again by name, and success is judged by its letter in the drive table.
    mapping.MapSelectedShare(true);
    // The folder was listed again with its new letter.
    for (const auto &child : listing.appliance->children) {
        const std::optional<QChar> mapped =
            child->node ? DriveLetterOfFolder(listing.registry.driveTable().Entries(), *child->node) : std::nullopt;
        if (mapped && child->node->DisplayName().compare(shareName, Qt::CaseInsensitive) == 0) {
            const QChar letter = *mapped;
            out << EscapeForTerminal(child->text) << '\t' << EscapeForTerminal(services.drives.LocalPath(letter))
                << '\n';
            return kExitFound;
        }
    }
    if (!view.failed)
        err << "the folder was not mapped\n";
    return kExitNotFound;
}

int RunUnmapCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    int exitCode = 0;
    if (!ParseOrHelp(parser, arguments, kUnmapHelp, 1, out, err, &exitCode))
        return exitCode;
    const QString letterText = parser.positionalArguments().at(0).toUpper().remove(u':');
    if (letterText.size() != 1 || letterText.at(0) < u'A' || letterText.at(0) > u'Z') {
        err << "nasdock-cli unmap: a drive letter is one of A to Z\n";
        return kExitUsage;
    }
    const QChar letter = letterText.at(0);
    // The link was named after the folder, the appliance and the letter.
    QString shareName;
    QString deviceName;
    // The folder and appliance names are read before the connection is cancelled, as they are
    // needed for the link afterwards. A path like \\NAS\music gives the parts "NAS" and "music";
    // the name kept with the entry is preferred to "NAS", which may be a bare address.
    for (const DriveLetterEntry &entry : services.drives.Connections()) {
        const QStringList parts = UncPathParts(entry.uncPath);
        if (entry.letter == letter && parts.size() == 2) {
            shareName = parts.at(1);
            deviceName = entry.appliance.deviceName.isEmpty() ? parts.at(0) : entry.appliance.deviceName;
        }
    }
    // On failure the command stops here, so the desktop link stays along with the letter.
    if (services.drives.CancelConnection(letter, true, false) != win_error::kSuccess) {
        //% "Cannot remove the drive letter. The network drive might be in use or disconnected."
        err << qtTrId("10") << '\n';
        return kExitNotFound;
    }
    // The name is empty when the letter was not listed or its path did not have two parts. No link
    // name can be formed then, and the desktop is left alone.
    if (!shareName.isEmpty())
        RemoveDesktopShortcut(services.shortcuts, ShortcutName(shareName, deviceName, letter));
    out << letter << ": removed\n";
    return kExitFound;
}

int RunDrivesCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption restoreOption(QStringLiteral("restore"));
    parser.addOption(restoreOption);
    int exitCode = 0;
    if (!ParseOrHelp(parser, arguments, kDrivesHelp, 0, out, err, &exitCode))
        return exitCode;
    // Restoring comes before the table is read, so the states show its effect. It returns no
    // result: a letter that could not be mounted shows only by its state, and the exit status
    // stays 0.
    if (parser.isSet(restoreOption) && services.restore)
        services.restore();
    for (const DriveLetterEntry &entry : services.drives.Connections()) {
        // The state is asked for each letter as it is printed; an error of whatever kind counts as
        // "remembered".
        const int state = services.drives.GetUniversalName(entry.letter).error;
        // The folder as the user knows it: by its appliance's name where the table keeps it.
        const QString named = WithServer(entry.uncPath, entry.appliance.deviceName);
        // WithServer may return nothing, and the stored path is shown then. Tabs separate the
        // fields, and escaping turns a tab inside a name into \t, so a line can be split at its
        // tabs.
        out << entry.letter << ":\t" << EscapeForTerminal(named.isEmpty() ? entry.uncPath : named) << '\t'
            << (state == win_error::kSuccess ? "connected" : "remembered") << '\t'
            << EscapeForTerminal(services.drives.LocalPath(entry.letter)) << '\n';
    }
    return kExitFound;
}

} // namespace nasdock
