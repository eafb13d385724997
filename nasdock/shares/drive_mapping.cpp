/*
 * Connects shared folders to drive letters, disconnects them again, and keeps the desktop
 * shortcuts and the drive table in step. The free functions do the slow work through the
 * interfaces in DriveWork and never touch the tree. DriveMapping reads the tree and the selection
 * first, hands copies to such a function through Run, and takes the result back in a second
 * callback, which updates its own fields and refreshes the folders. Letters are taken from the
 * drive table when a folder is already mapped and otherwise probed from Z down to A.
 */
#include "shares/drive_mapping.h"

#include "platform/file_system.h"
#include "platform/network_drives.h"
#include "platform/shortcuts.h"
#include "platform/smb_url.h"
#include "records/device_selection.h"
#include "records/mapped_drive_table.h"
#include "records/mapped_drive.h"

#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace nasdock {

namespace {

void DefaultSleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// 0 gives A and 25 gives Z, the same numbering as the bits of the LogicalDrives mask.
QChar LetterAt(int index)
{
    return QChar(u'A' + index);
}

} // namespace

std::vector<MappedDrive> ReadMappedDrives(NetworkDrives &drives, const SleepFunction &sleep)
{
    std::vector<MappedDrive> table;
    const std::uint32_t logical = drives.LogicalDrives();
    // Walking the bits upwards yields the table in letter order; bit 2, for example, is C.
    for (int index = 0; index < 26; ++index) {
        if (!(logical & (1u << index)))
            continue;
        QString uncPath;
        const int error = UniversalNameOf(drives, LetterAt(index), &uncPath, sleep);
        // A drive that no network path stands behind is not a network drive.
        if (error == win_error::kNotConnected)
            continue;
        // The drive stays in the table with an empty path, so its letter is still listed while
        // DriveLetterOfFolder passes over it.
        if (error != win_error::kSuccess)
            uncPath.clear();
        table.push_back(MappedDrive{LetterAt(index), uncPath});
    }
    return table;
}

void RefreshMappedDrives(NetworkDrives &drives, MappedDriveTable &driveTable, const SleepFunction &sleep)
{
    // The drives are read before Replace takes the table's lock, so readers are not held up while
    // a pending drive is waited for.
    driveTable.Replace(ReadMappedDrives(drives, sleep));
}

// Fills the arguments in a single pass over the format, so a percent sign inside an inserted
// folder name is never taken for a placeholder. "%s (%s:)" with Music and Z gives "Music (Z:)",
// and %% gives one percent sign.
QString FillText(const QString &format, const QStringList &args)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar kind = format.at(i + 1);
            if (kind == u's' || kind == u'C') {
                // value() returns an empty string when there are fewer arguments than
                // placeholders, where at() would be out of range.
                result += args.value(next++);
                ++i;
                continue;
            }
            if (kind == u'%') {
                result += u'%';
                ++i;
                continue;
            }
        }
        // Other characters are copied as they are, including a percent sign at the very end or
        // before an unknown letter.
        result += c;
    }
    return result;
}

// Gives the path by address only when it has both a server and a folder part: \\address\Music
// passes, while \\address alone gives an empty string.
QString AddressPath(const NetResourceNode &folder)
{
    return UncPathParts(folder.localName).size() == 2 ? folder.localName : QString();
}

// Asks for the network path behind a letter, and asks again after a wait while the answer is still
// pending. This blocks the calling thread for up to kPendingRetries waits of kPendingWaitMs each;
// if the answer is pending even then, kIoPending itself is returned.
int UniversalNameOf(NetworkDrives &drives, QChar letter, QString *uncPath, const SleepFunction &sleep)
{
    NetworkDrives::UniversalName answer = drives.GetUniversalName(letter);
    for (int retry = 0; answer.error == win_error::kIoPending && retry < kPendingRetries; ++retry) {
        (sleep ? sleep : DefaultSleep)(kPendingWaitMs);
        answer = drives.GetUniversalName(letter);
    }
    // Set on failure too, so callers go by the returned error or clear the path themselves.
    if (uncPath)
        *uncPath = answer.uncPath;
    return answer.error;
}

// Searches from Z downwards and stops at the first letter that is neither a logical drive nor
// bound to a network path. The result is empty when all 26 letters are logical drives.
QString FindFreeDriveLetter(NetworkDrives &drives, const SleepFunction &sleep)
{
    const std::uint32_t logical = drives.LogicalDrives();
    QString result;
    for (int index = 25; index >= 0; --index) {
        if (logical & (1u << index))
            continue;
        // Kept before the probe: if no letter is confirmed as free, the last candidate tried is
        // returned, and connecting it then decides.
        result = LetterAt(index);
        if (UniversalNameOf(drives, LetterAt(index), nullptr, sleep) == win_error::kNotConnected)
            break;
    }
    return result;
}

std::vector<QChar> FreeDriveLetters(NetworkDrives &drives, const SleepFunction &sleep)
{
    const std::uint32_t logical = drives.LogicalDrives();
    std::vector<QChar> letters;
    for (int index = 25; index >= 0; --index) {
        // A letter missing from the mask may still belong to a remembered connection, so only
        // kNotConnected counts as free. Unlike FindFreeDriveLetter, no unconfirmed letter is
        // offered here.
        if (!(logical & (1u << index)) &&
            UniversalNameOf(drives, LetterAt(index), nullptr, sleep) == win_error::kNotConnected)
            letters.push_back(LetterAt(index));
    }
    return letters;
}

// Creating and removing a shortcut both build its name here from share, device and letter; if the
// two ever differed, RemoveDriveLetter would not find the link.
QString ShortcutName(const QString &shareName, const QString &deviceName, const QString &letter)
{
    //% "%s on %s (Corvantis) (%s)"
    return FillText(qtTrId("57361"), {shareName, deviceName, letter});
}

bool CreateDesktopShortcut(Shortcuts &shortcuts, NetworkDrives &drives, const QString &name, const QString &target)
{
    if (target.isEmpty())
        return false;
    // The link leads to the share's URL rather than to the mount's folder: it works while the
    // letter is connected and also before a remembered letter is restored (the file manager
    // mounts the share on first use).
    QString uncPath;
    // The target has the form Z:\, so its first character is the letter. The empty sleep function
    // makes UniversalNameOf fall back to DefaultSleep.
    UniversalNameOf(drives, target.at(0).toUpper(), &uncPath, {});
    const QByteArray smb = SmbUrl(uncPath);
    // Without a usable network path there is no URL to link to, and no shortcut is made.
    if (smb.isEmpty())
        return false;
    return shortcuts.Create(name, QUrl::fromEncoded(smb));
}

bool RemoveDesktopShortcut(Shortcuts &shortcuts, const QString &name)
{
    return shortcuts.Remove(name);
}

int RemoveDriveLetter(NetworkDrives &drives, Shortcuts *shortcuts, const QString &letter, const QString &shareName,
                      const QString &deviceName)
{
    // An empty letter is passed on as a null QChar, because at(0) must not be called on an empty
    // string.
    const int result = drives.CancelConnection(letter.isEmpty() ? QChar() : letter.at(0), true, false);
    // The shortcut goes only after the letter is really gone; when the disconnect fails, it stays
    // and still matches the drive.
    if (result == win_error::kSuccess && shortcuts)
        RemoveDesktopShortcut(*shortcuts, ShortcutName(shareName, deviceName, letter));
    return result;
}

namespace {

QString PasswordPrompt(const NetResourceNode &folder)
{
    //% "Enter password to connect to the private shared folder:"
    return FillText(QStringLiteral("%s %s"), {qtTrId("57363"), folder.remoteName});
}

// Why a letter could not be connected, as a paragraph of its own after the message; nothing when
// the error has no text.
QString Reason(int error)
{
    const QString text = SystemErrorText(error);
    return text.isEmpty() ? QString() : QStringLiteral("\n\n") + text;
}

} // namespace

// Maps the folders one after another. The inner loop runs once for a folder, or a second time
// after a password was typed, and a failure is shown and remembered without ending the run. It may
// run on a worker, so it uses only the copies it was given and reaches the user through work.view.
MapCheckedOutcome MapFolders(const DriveWork &work, const std::vector<NetResourceNode> &folders,
                             const ApplianceIdentity &appliance)
{
    MapCheckedOutcome outcome;
    //% "Do you want to create Desktop shortcut(s) to the drive letter(s)?"
    outcome.wantShortcuts = work.view.AskYesNo(qtTrId("57351"));
    work.view.SetBusyAnimation(true);

    // password carries a typed password into the next pass of the inner loop, and retried limits
    // each folder to one prompt; both ways out of that loop reset retried for the next folder.
    std::optional<SecretText> password;
    bool retried = false;
    for (const NetResourceNode &node : folders) {
        // A stop takes effect between folders; one that is being connected is finished first, and
        // letters connected so far remain.
        if (work.stop.stop_requested())
            break;
        for (;;) {
            QString letter;
            int result = win_error::kSuccess;
            // A folder that already has a letter is not connected again: result stays kSuccess, so
            // it only gets its shortcut and a table refresh.
            if (const std::optional<QChar> mapped = DriveLetterOfFolder(work.driveTable.Entries(), node)) {
                letter = *mapped;
            } else {
                letter = FindFreeDriveLetter(work.drives, work.sleep);
                result = work.drives.AddConnection(letter.isEmpty() ? QChar() : letter.at(0), AddressPath(node),
                                                   password, true, appliance);
                // Dropped after use so that one folder's password is never tried on the next.
                password.reset(); // one attempt only
            }
            const QString name = ShortcutName(node.ShareName(), node.comment, letter);

            if (result == win_error::kSuccess) {
                if (outcome.wantShortcuts)
                    CreateDesktopShortcut(work.shortcuts, work.drives, name, letter + QStringLiteral(":\\"));
                // Refreshed after each folder, so that the lookup for the next one already sees
                // the letter just connected.
                RefreshMappedDrives(work.drives, work.driveTable, work.sleep);
                retried = false;
                break;
            }
            // The animation is off while a prompt or warning is open, and each path that goes on
            // with the work turns it back on.
            work.view.SetBusyAnimation(false);
            // A cancelled prompt falls through to the warning below, as does a second wrong
            // password.
            if (result == win_error::kInvalidPassword && !retried) {
                if (std::optional<SecretText> typed = work.view.AskSharePassword(PasswordPrompt(node))) {
                    password = std::move(typed);
                    work.view.SetBusyAnimation(true);
                    retried = true;
                    continue;
                }
            }
            outcome.mappingFailed = true;
            QString message;
            if (result == win_error::kInvalidPassword)
                //% "Invalid password.\n\n"
                message = qtTrId("57392");
            //% "Could not map the network shared folder"
            message += qtTrId("19") + FillText(QStringLiteral(" %s (%s:)."), {node.remoteName, letter});
            // A wrong password is already named at the start of the message, so the system's text
            // is added only for other errors.
            if (result != win_error::kInvalidPassword)
                message += Reason(result);
            work.view.ShowWarning(message);
            work.view.SetBusyAnimation(true);
            retried = false;
            break;
        }
    }
    work.view.SetBusyAnimation(false);
    return outcome;
}

// Maps one folder to a letter the user picks. outcome.letter is set only after the connection
// succeeded, so an empty letter tells the caller that the user cancelled or the mapping failed.
MapFolderOutcome MapFolder(const DriveWork &work, const NetResourceNode &folder, const ApplianceIdentity &appliance)
{
    MapFolderOutcome outcome;
    const std::optional<QChar> letter =
        work.view.ChooseDriveLetter(folder.remoteName, FreeDriveLetters(work.drives, work.sleep));
    if (!letter)
        return outcome; // cancelled
    int result = work.drives.AddConnection(*letter, AddressPath(folder), std::nullopt, true, appliance);
    // The first attempt goes without a share password; the user is asked only when the server
    // demands one, and only once.
    if (result == win_error::kInvalidPassword) {
        const std::optional<SecretText> password = work.view.AskSharePassword(PasswordPrompt(folder));
        if (!password)
            return outcome; // cancelled
        result = work.drives.AddConnection(*letter, AddressPath(folder), password, true, appliance);
    }
    if (result != win_error::kSuccess) {
        //% "Cannot map the drive letter now."
        work.view.ShowErrorText(qtTrId("11") + Reason(result));
        return outcome;
    }
    outcome.letter = letter;
    // Asked after the mapping succeeded, unlike in MapFolders, where one answer given beforehand
    // covers all the folders.
    outcome.wantShortcuts = work.view.AskYesNo(qtTrId("57351"));
    if (outcome.wantShortcuts)
        CreateDesktopShortcut(work.shortcuts, work.drives, ShortcutName(folder.ShareName(), folder.comment, *letter),
                              QString(*letter) + QStringLiteral(":\\"));
    RefreshMappedDrives(work.drives, work.driveTable, work.sleep);
    return outcome;
}

bool UnmapFolder(const DriveWork &work, const NetResourceNode &folder, const QString &letter)
{
    // The folder's comment holds the device name, which together with share name and letter
    // identifies the shortcut to remove.
    if (RemoveDriveLetter(work.drives, &work.shortcuts, letter, folder.ShareName(), folder.comment) !=
        win_error::kSuccess) {
        //% "Cannot remove the drive letter. The network drive might be in use or disconnected."
        work.view.ShowErrorText(qtTrId("10"));
        return false;
    }
    RefreshMappedDrives(work.drives, work.driveTable, work.sleep);
    return true;
}

DriveMapping::DriveMapping(TreeModel &model, ShareTree &tree, DriveMappingView &view, NetworkDrives &drives,
                           Shortcuts &shortcuts, const DeviceSelection &selection, MappedDriveTable &driveTable,
                           SleepFunction sleep)
    : model_(model),
      tree_(tree),
      selection_(selection),
      work_{view, drives, shortcuts, driveTable, sleep ? std::move(sleep) : SleepFunction(DefaultSleep)}
{
}

// Call this before starting work: every job copies work_ when it starts, so a new stop token
// reaches only later jobs.
void DriveMapping::SetRunner(DriveWorkRunner runner, std::stop_token stop)
{
    runner_ = std::move(runner);
    work_.stop = std::move(stop);
}

ApplianceIdentity DriveMapping::SelectedAppliance() const
{
    const std::optional<ApplianceInfo> record = selection_.SelectedRecord();
    // With no valid selection an empty identity is passed on instead of stopping the job.
    return record ? IdentityOf(*record) : ApplianceIdentity{};
}

// A refreshFolders_ callback, when set, takes the place of the direct refresh of the tree.
void DriveMapping::RefreshFolders(TreeItem parent)
{
    if (refreshFolders_)
        refreshFolders_(parent);
    else
        tree_.RefreshItem(parent);
}

namespace {

// Without a runner both steps run at once on the calling thread, so done has finished before Run
// returns. With one, the runner decides where and when they run.
void Run(const DriveWorkRunner &runner, std::function<void()> work, std::function<void()> done)
{
    if (runner) {
        runner(std::move(work), std::move(done));
    } else {
        work();
        done();
    }
}

} // namespace

// Maps each checked folder of the first top-level item. When there is no such item or it is
// unchecked, finished is called at once and nothing is mapped.
void DriveMapping::MapCheckedShares(std::function<void()> finished)
{
    mappingFailed_ = false;
    TreeItem appliance = model_.FirstChild(kTreeRoot);
    if (!appliance || !model_.Checked(appliance)) {
        if (finished)
            finished();
        return;
    }
    // The folders and the appliance as they are now: the tree is the window's, and the
    // selection may change while the folders connect.
    std::vector<NetResourceNode> folders;
    for (TreeItem child = model_.FirstChild(appliance); child; child = model_.NextSibling(child)) {
        if (!model_.Checked(child))
            continue;
        // Items without a network resource are left out.
        if (std::optional<NetResourceNode> node = tree_.GetNodeResource(child))
            folders.push_back(std::move(*node));
    }
    // Shared by both callbacks: the work fills it in, and the second callback reads it. The work
    // itself does not capture this, so the members change only in the second step.
    auto outcome = std::make_shared<MapCheckedOutcome>();
    Run(
        runner_,
        [work = work_, folders = std::move(folders), appliance = SelectedAppliance(), outcome] {
            *outcome = MapFolders(work, folders, appliance);
        },
        [this, outcome, finished = std::move(finished)] {
            wantShortcuts_ = outcome->wantShortcuts;
            mappingFailed_ = outcome->mappingFailed;
            if (finished)
                finished();
        });
}

// Returns the selected item's resource and, through item, the item itself. A null item means
// nothing was selected and the user has been told; an item without a resource gives nullopt with
// item set, so callers test item.
std::optional<NetResourceNode> DriveMapping::SelectedFolder(TreeItem *item)
{
    *item = model_.SelectedItem();
    if (!*item) {
        //% "Highlight and select a shared folder first."
        work_.view.ShowErrorText(qtTrId("17"));
        return std::nullopt;
    }
    std::optional<NetResourceNode> node = tree_.GetNodeResource(*item);
    if (node) {
        // When the folder has no letter in the table, selectedLetter_ keeps its earlier value.
        if (const std::optional<QChar> letter = DriveLetterOfFolder(work_.driveTable.Entries(), *node))
            selectedLetter_ = *letter;
    }
    return node;
}

void DriveMapping::MapSelectedShare(bool refreshParent)
{
    TreeItem item = nullptr;
    const std::optional<NetResourceNode> node = SelectedFolder(&item);
    if (!item)
        return;
    // The window lists the folders again on the listing's thread; the parent only says whether.
    const TreeItem parent = refreshParent ? model_.Parent(item) : nullptr;
    auto outcome = std::make_shared<MapFolderOutcome>();
    Run(
        runner_,
        [work = work_, folder = node.value_or(NetResourceNode{}), appliance = SelectedAppliance(), outcome] {
            *outcome = MapFolder(work, folder, appliance);
        },
        [this, outcome, parent] {
            // Cancelled or failed: MapFolder has already shown any error, so there is nothing left
            // to update.
            if (!outcome->letter)
                return;
            wantShortcuts_ = outcome->wantShortcuts;
            if (wantShortcuts_)
                selectedLetter_ = *outcome->letter;
            if (parent)
                RefreshFolders(parent);
        });
}

// Disconnects the selected folder's letter. A runner passed here is used for this call in place of
// the stored one, and finished is told false when nothing was selected or the removal failed.
void DriveMapping::UnmapSelectedShare(bool refreshParent, std::function<void(bool removed)> finished,
                                      const DriveWorkRunner &runner)
{
    TreeItem item = nullptr;
    const std::optional<NetResourceNode> node = SelectedFolder(&item);
    if (!item) {
        if (finished)
            finished(false);
        return;
    }
    const TreeItem parent = refreshParent ? model_.Parent(item) : nullptr;
    // Starts as false and is set by the work, so the second callback knows whether the letter is
    // gone.
    auto removed = std::make_shared<bool>(false);
    Run(
        runner ? runner : runner_,
        [work = work_, folder = node.value_or(NetResourceNode{}), letter = selectedLetter_, removed] {
            *removed = UnmapFolder(work, folder, letter);
        },
        [this, removed, parent, finished = std::move(finished)] {
            if (*removed) {
                // Cleared only after a successful removal; on failure the letter is still
                // connected and stays selected.
                selectedLetter_.clear();
                if (parent)
                    RefreshFolders(parent);
            }
            if (finished)
                finished(*removed);
        });
}

// Follows the tree's selection by looking up the letter of the new item; with shareStep set, the
// current letter is left alone.
void DriveMapping::OnSelectionChanged(TreeItem item, bool shareStep)
{
    if (shareStep)
        return;
    // Cleared first, so that an item without a letter does not inherit the one selected before it.
    selectedLetter_.clear();
    const NetResourceNode *node = item ? model_.Node(item) : nullptr;
    // Only connectable disk shares can have a letter; the appliance item, a container of display
    // type server, and printers are passed over.
    if (node && node->type == kResourceTypeDisk && (node->usage & kUsageConnectable) &&
        node->displayType == kDisplayTypeShare) {
        if (const std::optional<QChar> letter = DriveLetterOfFolder(work_.driveTable.Entries(), *node))
            selectedLetter_ = *letter;
    }
}

} // namespace nasdock
