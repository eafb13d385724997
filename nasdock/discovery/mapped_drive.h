#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace nasdock {

class DeviceRegistry;
class NetworkDrives;

// One network drive letter of this computer.
struct MappedDrive {
    QChar letter;    // 'A' to 'Z'
    QString uncPath; // \\name\share..., empty when unknown

    bool operator==(const MappedDrive &) const = default;
};

// The network drive letters in letter order.
std::vector<MappedDrive> ReadMappedDrives(NetworkDrives &drives);

// Rebuilds the registry's MappedDrive table.
void RefreshMappedDrives(NetworkDrives &drives, DeviceRegistry &registry);

} // namespace nasdock
