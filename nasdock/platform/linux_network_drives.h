#pragma once

#include "platform/network_drives.h"

#include <QString>

namespace nasdock {

// Drive letters kept in the letter table of the user's profile
// ($XDG_CONFIG_HOME/corvantis/drive-letters).
class LinuxNetworkDrives final : public NetworkDrives {
public:
    // tablePath empty: the table in the user's configuration folder.
    explicit LinuxNetworkDrives(QString tablePath = {});

    std::vector<DriveLetterEntry> Connections() override;
    std::uint32_t LogicalDrives() override;
    UniversalName GetUniversalName(QChar letter) override;
    int AddConnection(QChar letter, const QString &uncPath, const std::optional<QString> &password,
                      bool updateProfile) override;
    int CancelConnection(QChar letter, bool updateProfile, bool force) override;
    QString LocalPath(QChar letter) override;

    static QString DefaultTablePath();

private:
    QString tablePath_;
};

} // namespace nasdock
