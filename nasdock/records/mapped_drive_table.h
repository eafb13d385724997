#pragma once

#include "records/mapped_drive.h"

#include <mutex>
#include <vector>

namespace nasdock {

// This computer's MappedDrive table, in letter order, as RefreshMappedDrives last read it.
//
// Threads: rebuilt by the search thread, the share listing, the operations, the drive restore and
// the drive mapping, read by the window and the share tree; its own lock, readers get a copy.
class MappedDriveTable {
public:
    MappedDriveTable() = default;
    MappedDriveTable(const MappedDriveTable &) = delete;
    MappedDriveTable &operator=(const MappedDriveTable &) = delete;

    std::vector<MappedDrive> Entries() const;
    void Replace(std::vector<MappedDrive> entries);

private:
    mutable std::mutex mutex_;
    std::vector<MappedDrive> entries_;
};

} // namespace nasdock
