#include "platform/linux_network_drives.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace nasdock {

namespace {
// A letter table is a few dozen short lines; anything far larger is not ours.
constexpr qint64 kMaxTableBytes = 1024 * 1024;
} // namespace

LinuxNetworkDrives::LinuxNetworkDrives(QString tablePath)
    : tablePath_(tablePath.isEmpty() ? DefaultTablePath() : std::move(tablePath))
{
}

QString LinuxNetworkDrives::DefaultTablePath()
{
    // GenericConfigLocation follows $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/corvantis/drive-letters");
}

std::vector<DriveLetterEntry> LinuxNetworkDrives::Connections()
{
    QFile file(tablePath_);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // no table yet: no letters
    return ParseDriveLetterTable(file.read(kMaxTableBytes));
}

// Connecting comes with the GVfs mounts; until then a letter in the table is remembered only.
std::uint32_t LinuxNetworkDrives::LogicalDrives()
{
    return 0;
}

NetworkDrives::UniversalName LinuxNetworkDrives::GetUniversalName(QChar letter)
{
    if (letter < u'A' || letter > u'Z')
        return {win_error::kBadDevice, {}};
    for (const DriveLetterEntry &entry : Connections()) {
        if (entry.letter == letter)
            return {win_error::kConnectionUnavail, entry.uncPath};
    }
    return {win_error::kNotConnected, {}};
}

int LinuxNetworkDrives::AddConnection(QChar, const QString &, const std::optional<QString> &, bool)
{
    return win_error::kNoNetwork;
}

int LinuxNetworkDrives::CancelConnection(QChar, bool, bool)
{
    return win_error::kNotConnected;
}

QString LinuxNetworkDrives::LocalPath(QChar)
{
    return {};
}

} // namespace nasdock
