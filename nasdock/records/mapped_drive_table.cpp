/*
 * Hands the drive table over whole, in and out, under one lock, so a reader never sees half a
 * refresh.
 */
#include "records/mapped_drive_table.h"

namespace nasdock {

std::vector<MappedDrive> MappedDriveTable::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

void MappedDriveTable::Replace(std::vector<MappedDrive> entries)
{
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
}

} // namespace nasdock
