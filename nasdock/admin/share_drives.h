#pragma once

#include "records/appliance_info.h"
#include "records/secret_text.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace nasdock {

class NetworkDrives;
class Shortcuts;

// Drive letters and desktop shortcuts as the operations need them.
class ShareDrives {
public:
    virtual ~ShareDrives() = default;
    // Z down to D, without the letters that are mapped or remembered.
    virtual QStringList FreeDriveLetters() = 0;
    // Maps the appliance's folder shareName to the letter (persistent), at the address the
    // appliance answered from, with the password (an empty one: as a guest); 0 or the platform's
    // error number.
    virtual int ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &shareName,
                             const SecretText &password) = 0;
    // Takes the drive letter and desktop shortcut of the folder the operation is about away
    // (no share list refresh).
    virtual void RemoveSelectedFolderLetter() = 0;
    // A desktop link with this name to the root of the letter's drive.
    virtual void CreateDesktopShortcut(const QString &name, QChar letter) = 0;
    virtual void RefreshMappedDrives() = 0;
};

// ShareDrives on the platform's network drives and desktop links. The folder that
// RemoveSelectedFolderLetter takes away is the one last given to SelectShare.
class NetworkShareDrives final : public ShareDrives {
public:
    // shortcuts may be null (no desktop links); refreshMappedDrives rebuilds the window's table;
    // report shows a text as ShowErrorText does.
    NetworkShareDrives(NetworkDrives &drives, Shortcuts *shortcuts, std::function<void()> refreshMappedDrives,
                       std::function<void(const QString &)> report);

    // The share tree's selected folder: its letter (none when unmapped), device and share name.
    void SelectShare(QChar letter, const QString &deviceName, const QString &shareName);

    QStringList FreeDriveLetters() override;
    int ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &shareName,
                     const SecretText &password) override;
    void RemoveSelectedFolderLetter() override;
    void CreateDesktopShortcut(const QString &name, QChar letter) override;
    void RefreshMappedDrives() override;

private:
    NetworkDrives &drives_;
    Shortcuts *shortcuts_;
    std::function<void()> refreshMappedDrives_;
    std::function<void(const QString &)> report_;
    QChar selectedLetter_;
    QString selectedDevice_;
    QString selectedShare_;
};

} // namespace nasdock
