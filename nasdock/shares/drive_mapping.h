#pragma once

#include "platform/drive_letter_table.h"
#include "records/mapped_drive.h"
#include "records/secret_text.h"
#include "shares/share_tree.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace nasdock {

class DeviceSelection;
class MappedDriveTable;
class NetworkDrives;
class Shortcuts;

// Fills "%s" (and "%C") of a text from the string table with args, in order; "%%" is a percent sign.
QString FillText(const QString &format, const QStringList &args);

using SleepFunction = std::function<void(int milliseconds)>;

// How often a letter whose look-up stays pending (kIoPending) is asked again, 500 ms apart,
// before it is passed over.
inline constexpr int kPendingRetries = 10;
inline constexpr int kPendingWaitMs = 500;

// The network drive letters that are drives now, in letter order, each with its network path
// (empty when the look-up fails). A letter only remembered, not connected, is left out: its
// folder is not reachable at it (the letters are restored from the letter table at start).
std::vector<MappedDrive> ReadMappedDrives(NetworkDrives &drives, const SleepFunction &sleep = {});

// Rebuilds the MappedDrive table.
void RefreshMappedDrives(NetworkDrives &drives, MappedDriveTable &driveTable, const SleepFunction &sleep = {});

// A folder's path by the address of its appliance (\\192.0.2.20\Music), which its drive letter
// connects to; empty for a folder without one (it is then not connected: names are not looked up).
QString AddressPath(const NetResourceNode &folder);

// The network path behind a letter, asking again while the answer is pending.
int UniversalNameOf(NetworkDrives &drives, QChar letter, QString *uncPath, const SleepFunction &sleep);

// A free drive letter, Z down to A: the first letter that is not a drive and whose look-up
// answers "not connected"; when there is none, the lowest letter that is not a drive; empty when
// every letter is a drive.
QString FindFreeDriveLetter(NetworkDrives &drives, const SleepFunction &sleep = {});

// Every letter from Z down to A that is free as FindFreeDriveLetter counts it.
std::vector<QChar> FreeDriveLetters(NetworkDrives &drives, const SleepFunction &sleep = {});

// The desktop shortcut name of a folder: "Music on Office (Corvantis) (Z)".
QString ShortcutName(const QString &shareName, const QString &deviceName, const QString &letter);

// A shortcut to a drive letter's folder: target is the letter's root ("Z:\\"); the link leads to
// the share's smb:// URL.
bool CreateDesktopShortcut(Shortcuts &shortcuts, NetworkDrives &drives, const QString &name, const QString &target);
bool RemoveDesktopShortcut(Shortcuts &shortcuts, const QString &name);

// Takes a folder's drive letter away and then, when that worked, the folder's desktop shortcut
// (none without shortcuts). The error of the cancellation.
int RemoveDriveLetter(NetworkDrives &drives, Shortcuts *shortcuts, const QString &letter, const QString &shareName,
                      const QString &deviceName);

// What the drive mapping asks of the main window (user-interface thread).
class DriveMappingView {
public:
    virtual ~DriveMappingView() = default;
    // A question with Yes and No and the question icon; true for Yes.
    virtual bool AskYesNo(const QString &question) = 0;
    virtual void SetBusyAnimation(bool on) = 0;
    // The password dialog in share mode (user name disabled) with this prompt: the password on
    // OK, nothing on Cancel.
    virtual std::optional<SecretText> AskSharePassword(const QString &prompt) = 0;
    // A message with the exclamation icon.
    virtual void ShowWarning(const QString &text) = 0;
    // The main window's ShowErrorText: an OK box, then the progress bar is reset.
    virtual void ShowErrorText(const QString &text) = 0;
    // The connection dialog: the folder's network path read-only, a letter to choose among
    // letters (the first one preselected); the chosen letter, or nothing when cancelled.
    virtual std::optional<QChar> ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters) = 0;
};

// What the connecting part of a drive-letter change works with. None of it is the share tree's,
// so that part may run on any thread: the window runs it off its own, with a view that carries
// every call into the window's thread.
struct DriveWork {
    DriveMappingView &view;
    NetworkDrives &drives;
    Shortcuts &shortcuts;
    MappedDriveTable &driveTable;
    SleepFunction sleep;
    // Asked to stop, the mapping of several folders ends before the next one.
    std::stop_token stop = {};
};

// How the two parts of a drive-letter change run: work (the connecting, which may wait on the
// network) and then done (back where the change was asked, on the share tree's thread). The
// default runs both at once on the calling thread.
using DriveWorkRunner = std::function<void(std::function<void()> work, std::function<void()> done)>;

// How a map of the checked folders went.
struct MapCheckedOutcome {
    bool wantShortcuts = false;
    bool mappingFailed = false;
};
// How "Map Network Drive..." went: the letter connected, if any.
struct MapFolderOutcome {
    std::optional<QChar> letter;
    bool wantShortcuts = false;
};

// The connecting parts, on any thread: the checked folders of the appliance, each in turn (a
// password asked once per folder); one folder through the connection dialog; one folder's letter
// taken away (false, with message 10, when it stays).
MapCheckedOutcome MapFolders(const DriveWork &work, const std::vector<NetResourceNode> &folders,
                             const ApplianceIdentity &appliance);
MapFolderOutcome MapFolder(const DriveWork &work, const NetResourceNode &folder, const ApplianceIdentity &appliance);
bool UnmapFolder(const DriveWork &work, const NetResourceNode &folder, const QString &letter);

// Drive letters and desktop shortcuts for the folders of the share tree. Its calls come on the
// tree's thread; the connecting runs through the runner (SetRunner).
class DriveMapping {
public:
    // selection: the appliance whose folders the tree shows; driveTable: rebuilt after each change.
    DriveMapping(TreeModel &model, ShareTree &tree, DriveMappingView &view, NetworkDrives &drives, Shortcuts &shortcuts,
                 const DeviceSelection &selection, MappedDriveTable &driveTable, SleepFunction sleep = {});

    // Where the connecting runs (by default on the calling thread), and what stops it.
    void SetRunner(DriveWorkRunner runner, std::stop_token stop = {});

    // Next on the shared-folder step: maps every checked folder of the appliance item, then runs
    // finished.
    void MapCheckedShares(std::function<void()> finished = {});
    // The tree's "Map Network Drive..." and "Remove Drive Letter" for the selected folder; with
    // refreshParent the folders are listed again afterwards (SetFolderRefresh). The removal runs
    // through runner when one is given, then finished learns whether the letter went.
    void MapSelectedShare(bool refreshParent);
    void UnmapSelectedShare(bool refreshParent, std::function<void(bool removed)> finished = {},
                            const DriveWorkRunner &runner = {});
    // How the folders are listed again after a change of a drive letter: by default the parent
    // item is read again on the spot; the window lists the appliance on the listing's thread.
    void SetFolderRefresh(std::function<void(TreeItem parent)> refresh) { refreshFolders_ = std::move(refresh); }
    // The tree's selection changed (only acts on the finish step, shareStep false).
    void OnSelectionChanged(TreeItem item, bool shareStep);

    bool wantShortcuts() const { return wantShortcuts_; }
    bool mappingFailed() const { return mappingFailed_; }
    const QString &selectedLetter() const { return selectedLetter_; }

private:
    void RefreshFolders(TreeItem parent);
    std::optional<NetResourceNode> SelectedFolder(TreeItem *item);
    ApplianceIdentity SelectedAppliance() const;

    TreeModel &model_;
    ShareTree &tree_;
    const DeviceSelection &selection_;
    DriveWork work_;
    DriveWorkRunner runner_;
    std::function<void(TreeItem parent)> refreshFolders_;
    bool wantShortcuts_ = false;
    bool mappingFailed_ = false;
    QString selectedLetter_;
};

} // namespace nasdock
