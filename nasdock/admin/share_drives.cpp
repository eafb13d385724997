/*
 * Passes drive letter and desktop link requests on to the platform's network drives and shortcuts.
 * SelectShare has to come before a removal, which acts on the remembered folder and forgets its
 * letter once it succeeds, so a second removal without a new selection does nothing. The table of
 * mapped drives is rebuilt through the callback given at construction.
 */
#include "admin/share_drives.h"

#include "admin/add_share_checks.h"
#include "platform/network_drives.h"
#include "platform/shortcuts.h"
#include "shares/drive_mapping.h"

#include <QCoreApplication>

namespace nasdock {

NetworkShareDrives::NetworkShareDrives(NetworkDrives &drives, Shortcuts *shortcuts,
                                       std::function<void()> refreshMappedDrives,
                                       std::function<void(const QString &)> report)
    : drives_(drives),
      shortcuts_(shortcuts),
      refreshMappedDrives_(std::move(refreshMappedDrives)),
      report_(std::move(report))
{
}

void NetworkShareDrives::SelectShare(QChar letter, const QString &deviceName, const QString &shareName)
{
    selectedLetter_ = letter;
    selectedDevice_ = deviceName;
    selectedShare_ = shareName;
}

QStringList NetworkShareDrives::FreeDriveLetters()
{
    return AddShareDriveLetters(drives_);
}

int NetworkShareDrives::ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &shareName,
                                     const SecretText &password)
{
    // An empty password goes on as no password at all, which differs from a password that is an
    // empty text.
    return drives_.AddConnection(letter, NetworkPath(appliance.ipText, shareName),
                                 password.isEmpty() ? std::nullopt : std::optional<SecretText>(password), true,
                                 IdentityOf(appliance));
}

void NetworkShareDrives::RemoveSelectedFolderLetter()
{
    if (selectedLetter_.isNull())
        return;
    if (RemoveDriveLetter(drives_, shortcuts_, QString(selectedLetter_), selectedShare_, selectedDevice_) !=
        win_error::kSuccess) {
        //% "Cannot remove the drive letter. The network drive might be in use or disconnected."
        if (report_)
            report_(qtTrId("10"));
        // The letter stays selected after a failure, so the removal can be tried again.
        return;
    }
    selectedLetter_ = QChar();
    RefreshMappedDrives();
}

void NetworkShareDrives::CreateDesktopShortcut(const QString &name, QChar letter)
{
    // The qualified name reaches the free function; without it the call would find this method.
    // The letter Z becomes the target Z:\.
    if (shortcuts_)
        nasdock::CreateDesktopShortcut(*shortcuts_, drives_, name, QString(letter) + QStringLiteral(":\\"));
}

void NetworkShareDrives::RefreshMappedDrives()
{
    if (refreshMappedDrives_)
        refreshMappedDrives_();
}

} // namespace nasdock
