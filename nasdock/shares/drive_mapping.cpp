#include "shares/drive_mapping.h"

#include "platform/network_drives.h"
#include "platform/shortcuts.h"
#include "platform/smb_url.h"
#include "records/device_selection.h"
#include "records/mapped_drive.h"
#include "records/mapped_drive_table.h"

#include <QThread>
#include <QUrl>

#include <algorithm>

namespace nasdock {

namespace {

void DefaultSleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QChar LetterAt(int index)
{
    return QChar(u'A' + index);
}

} // namespace

std::vector<MappedDrive> ReadMappedDrives(NetworkDrives &drives, const SleepFunction &sleep)
{
    std::vector<MappedDrive> table;
    const std::uint32_t logical = drives.LogicalDrives();
    for (int index = 0; index < 26; ++index) {
        if (!(logical & (1u << index)))
            continue;
        QString uncPath;
        const int error = UniversalNameOf(drives, LetterAt(index), &uncPath, sleep);
        // A drive that no network path stands behind is not a network drive.
        if (error == win_error::kNotConnected)
            continue;
        if (error != win_error::kSuccess)
            uncPath.clear();
        table.push_back(MappedDrive{LetterAt(index), uncPath});
    }
    return table;
}

void RefreshMappedDrives(NetworkDrives &drives, MappedDriveTable &driveTable, const SleepFunction &sleep)
{
    driveTable.Replace(ReadMappedDrives(drives, sleep));
}

QString FillText(const QString &format, const QStringList &args)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar kind = format.at(i + 1);
            if (kind == u's' || kind == u'C') {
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
        result += c;
    }
    return result;
}

QString AddressPath(const NetResourceNode &folder)
{
    return UncPathParts(folder.localName).size() == 2 ? folder.localName : QString();
}

int UniversalNameOf(NetworkDrives &drives, QChar letter, QString *uncPath, const SleepFunction &sleep)
{
    NetworkDrives::UniversalName answer = drives.GetUniversalName(letter);
    for (int retry = 0; answer.error == win_error::kIoPending && retry < kPendingRetries; ++retry) {
        (sleep ? sleep : DefaultSleep)(kPendingWaitMs);
        answer = drives.GetUniversalName(letter);
    }
    if (uncPath)
        *uncPath = answer.uncPath;
    return answer.error;
}

QString FindFreeDriveLetter(NetworkDrives &drives, const SleepFunction &sleep)
{
    const std::uint32_t logical = drives.LogicalDrives();
    QString result;
    for (int index = 25; index >= 0; --index) {
        if (logical & (1u << index))
            continue;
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
        if (!(logical & (1u << index)) &&
            UniversalNameOf(drives, LetterAt(index), nullptr, sleep) == win_error::kNotConnected)
            letters.push_back(LetterAt(index));
    }
    return letters;
}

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
    UniversalNameOf(drives, target.at(0).toUpper(), &uncPath, {});
    const QByteArray smb = SmbUrl(uncPath);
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
    const int result = drives.CancelConnection(letter.isEmpty() ? QChar() : letter.at(0), true, false);
    if (result == win_error::kSuccess && shortcuts)
        RemoveDesktopShortcut(*shortcuts, ShortcutName(shareName, deviceName, letter));
    return result;
}

DriveMapping::DriveMapping(TreeModel &model, ShareTree &tree, DriveMappingView &view, NetworkDrives &drives,
                           Shortcuts &shortcuts, const DeviceSelection &selection, MappedDriveTable &driveTable,
                           SleepFunction sleep)
    : model_(model),
      tree_(tree),
      view_(view),
      drives_(drives),
      shortcuts_(shortcuts),
      selection_(selection),
      driveTable_(driveTable),
      sleep_(sleep ? std::move(sleep) : SleepFunction(DefaultSleep))
{
}

ApplianceIdentity DriveMapping::SelectedAppliance() const
{
    const std::optional<ApplianceInfo> record = selection_.SelectedRecord();
    return record ? IdentityOf(*record) : ApplianceIdentity{};
}

void DriveMapping::RefreshFolders(TreeItem parent)
{
    if (refreshFolders_)
        refreshFolders_(parent);
    else
        tree_.RefreshItem(parent);
}

void DriveMapping::RefreshDrives()
{
    RefreshMappedDrives(drives_, driveTable_);
}

void DriveMapping::MapCheckedShares()
{
    mappingFailed_ = false;
    TreeItem appliance = model_.FirstChild(kTreeRoot);
    if (!appliance || !model_.Checked(appliance))
        return;

    //% "Do you want to create Desktop shortcut(s) to the drive letter(s)?"
    wantShortcuts_ = view_.AskYesNo(qtTrId("57351"));
    view_.SetBusyAnimation(true);

    std::optional<SecretText> password;
    bool retried = false;
    for (TreeItem child = model_.FirstChild(appliance); child; child = model_.NextSibling(child)) {
        if (!model_.Checked(child))
            continue;
        for (;;) {
            const std::optional<NetResourceNode> node = tree_.GetNodeResource(child);
            if (!node)
                break;
            QString letter;
            int result = win_error::kSuccess;
            if (const std::optional<QChar> mapped = DriveLetterOfFolder(driveTable_.Entries(), *node)) {
                letter = *mapped;
            } else {
                letter = FindFreeDriveLetter(drives_, sleep_);
                result = drives_.AddConnection(letter.isEmpty() ? QChar() : letter.at(0), AddressPath(*node), password,
                                               true, SelectedAppliance());
                password.reset(); // one attempt only
            }
            const QString name = ShortcutName(node->ShareName(), node->comment, letter);

            if (result == win_error::kSuccess) {
                if (wantShortcuts_)
                    CreateDesktopShortcut(shortcuts_, drives_, name, letter + QStringLiteral(":\\"));
                RefreshDrives();
                retried = false;
                break;
            }
            view_.SetBusyAnimation(false);
            if (result == win_error::kInvalidPassword && !retried) {
                //% "Enter password to connect to the private shared folder:"
                const QString prompt = FillText(QStringLiteral("%s %s"), {qtTrId("57363"), node->remoteName});
                if (std::optional<SecretText> typed = view_.AskSharePassword(prompt)) {
                    password = std::move(typed);
                    view_.SetBusyAnimation(true);
                    retried = true;
                    continue;
                }
            }
            mappingFailed_ = true;
            QString message;
            if (result == win_error::kInvalidPassword)
                //% "Invalid password.\n\n"
                message = qtTrId("57392");
            //% "Could not map the network shared folder"
            message += qtTrId("19") + FillText(QStringLiteral(" %s (%s:)."), {node->remoteName, letter});
            view_.ShowWarning(message);
            view_.SetBusyAnimation(true);
            retried = false;
            break;
        }
    }
    view_.SetBusyAnimation(false);
}

std::optional<NetResourceNode> DriveMapping::SelectedFolder(TreeItem *item)
{
    *item = model_.SelectedItem();
    if (!*item) {
        //% "Highlight and select a shared folder first."
        view_.ShowErrorText(qtTrId("17"));
        return std::nullopt;
    }
    std::optional<NetResourceNode> node = tree_.GetNodeResource(*item);
    if (node) {
        if (const std::optional<QChar> letter = DriveLetterOfFolder(driveTable_.Entries(), *node))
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
    const NetResourceNode resource = node.value_or(NetResourceNode{});

    const std::optional<QChar> letter = view_.ChooseDriveLetter(resource.remoteName, FreeDriveLetters(drives_, sleep_));
    if (!letter)
        return; // cancelled
    int result = drives_.AddConnection(*letter, AddressPath(resource), std::nullopt, true, SelectedAppliance());
    if (result == win_error::kInvalidPassword) {
        const QString prompt = FillText(QStringLiteral("%s %s"), {qtTrId("57363"), resource.remoteName});
        const std::optional<SecretText> password = view_.AskSharePassword(prompt);
        if (!password)
            return; // cancelled
        result = drives_.AddConnection(*letter, AddressPath(resource), password, true, SelectedAppliance());
    }
    if (result != win_error::kSuccess) {
        //% "Cannot map the drive letter now."
        view_.ShowErrorText(qtTrId("11"));
        return;
    }

    wantShortcuts_ = view_.AskYesNo(qtTrId("57351"));
    if (wantShortcuts_) {
        selectedLetter_ = *letter;
        CreateDesktopShortcut(shortcuts_, drives_,
                              ShortcutName(resource.ShareName(), resource.comment, selectedLetter_),
                              selectedLetter_ + QStringLiteral(":\\"));
    }
    RefreshDrives();
    const TreeItem parent = model_.Parent(item);
    if (refreshParent && parent)
        RefreshFolders(parent);
}

bool DriveMapping::UnmapSelectedShare(bool refreshParent)
{
    TreeItem item = nullptr;
    const std::optional<NetResourceNode> node = SelectedFolder(&item);
    if (!item)
        return false;
    const NetResourceNode resource = node.value_or(NetResourceNode{});

    if (RemoveDriveLetter(drives_, &shortcuts_, selectedLetter_, resource.ShareName(), resource.comment) !=
        win_error::kSuccess) {
        //% "Cannot remove the drive letter. The network drive might be in use or disconnected."
        view_.ShowErrorText(qtTrId("10"));
        return false;
    }
    selectedLetter_.clear();
    RefreshDrives();
    const TreeItem parent = model_.Parent(item);
    if (refreshParent && parent)
        RefreshFolders(parent);
    return true;
}

void DriveMapping::OnSelectionChanged(TreeItem item, bool shareStep)
{
    if (shareStep)
        return;
    selectedLetter_.clear();
    const NetResourceNode *node = item ? model_.Node(item) : nullptr;
    if (node && node->type == kResourceTypeDisk && (node->usage & kUsageConnectable) &&
        node->displayType == kDisplayTypeShare) {
        if (const std::optional<QChar> letter = DriveLetterOfFolder(driveTable_.Entries(), *node))
            selectedLetter_ = *letter;
    }
}

} // namespace nasdock
