#pragma once

#include "admin/operations_worker.h"

#include <functional>

namespace nasdock {

class NetworkDrives;
class Shortcuts;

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
