/*
 * Finds a folder's drive letter by comparing UNC paths without regard to case; the first match in
 * table order wins.
 */
#include "records/mapped_drive.h"

#include "records/net_resource_node.h"

namespace nasdock {

std::optional<QChar> DriveLetterOfFolder(const std::vector<MappedDrive> &drives, const NetResourceNode &folder)
{
    for (const MappedDrive &drive : drives) {
        // An unknown path is empty and would otherwise match a folder with an empty name.
        if (drive.uncPath.isEmpty())
            continue;
        if (drive.uncPath.compare(folder.remoteName, Qt::CaseInsensitive) == 0 ||
            drive.uncPath.compare(folder.localName, Qt::CaseInsensitive) == 0)
            return drive.letter;
    }
    return std::nullopt;
}

} // namespace nasdock
