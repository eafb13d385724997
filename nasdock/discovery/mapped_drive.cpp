/*
 * Reduces the system's network connections to a table with one entry per drive letter, sorted by
 * letter, and replaces the registry's table with it as a whole.
 */
#include "discovery/mapped_drive.h"

#include "discovery/device_registry.h"
#include "platform/network_drives.h"

#include <algorithm>

namespace nasdock {

std::vector<MappedDrive> ReadMappedDrives(NetworkDrives &drives)
{
    std::vector<MappedDrive> table;
    for (const DriveLetterEntry &entry : drives.Connections()) {
        // The first entry of a letter wins: if Z is listed twice, the later path is dropped.
        const bool seen = std::any_of(table.begin(), table.end(),
                                      [&](const MappedDrive &drive) { return drive.letter == entry.letter; });
        if (!seen)
            table.push_back(MappedDrive{entry.letter, entry.uncPath});
    }
    std::sort(table.begin(), table.end(), [](const MappedDrive &a, const MappedDrive &b) { return a.letter < b.letter; });
    return table;
}

void RefreshMappedDrives(NetworkDrives &drives, DeviceRegistry &registry)
{
    registry.SetMappedDrives(ReadMappedDrives(drives));
}

} // namespace nasdock
