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

// Drive letters and desktop shortcuts for the folders of the share tree.
class DriveMapping {
public:
    // selection: the appliance whose folders the tree shows; driveTable: rebuilt after each change.
    DriveMapping(TreeModel &model, ShareTree &tree, DriveMappingView &view, NetworkDrives &drives, Shortcuts &shortcuts,
                 const DeviceSelection &selection, MappedDriveTable &driveTable, SleepFunction sleep = {});

    // Next on the shared-folder step: maps every checked folder of the appliance item.
    void MapCheckedShares();
    // The tree's "Map Network Drive..." and "Remove Drive Letter" for the selected folder; with
    // refreshParent the folders are listed again afterwards (SetFolderRefresh).
    void MapSelectedShare(bool refreshParent);
    bool UnmapSelectedShare(bool refreshParent);
    // How the folders are listed again after a change of a drive letter: by default the parent
    // item is read again on the spot; the window lists the appliance on the listing's thread.
    void SetFolderRefresh(std::function<void(TreeItem parent)> refresh) { refreshFolders_ = std::move(refresh); }
    // The tree's selection changed (only acts on the finish step, shareStep false).
    void OnSelectionChanged(TreeItem item, bool shareStep);

    bool wantShortcuts() const { return wantShortcuts_; }
    bool mappingFailed() const { return mappingFailed_; }
    const QString &selectedLetter() const { return selectedLetter_; }

private:
    void RefreshDrives();
    void RefreshFolders(TreeItem parent);
    std::optional<NetResourceNode> SelectedFolder(TreeItem *item);
    ApplianceIdentity SelectedAppliance() const;

    TreeModel &model_;
    ShareTree &tree_;
    DriveMappingView &view_;
    NetworkDrives &drives_;
    Shortcuts &shortcuts_;
    const DeviceSelection &selection_;
    MappedDriveTable &driveTable_;
    SleepFunction sleep_;
    std::function<void(TreeItem parent)> refreshFolders_;
    bool wantShortcuts_ = false;
    bool mappingFailed_ = false;
    QString selectedLetter_;
};

} // namespace nasdock
