#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace nasdock {

// One network drive letter of this computer.
struct MappedDrive {
    QChar letter;    // 'A' to 'Z'
    QString uncPath; // \\name\share..., empty when unknown

    bool operator==(const MappedDrive &) const = default;
};

struct NetResourceNode;

// The drive letter of a shared folder: the letter whose path is the folder's network name or its
// path by address. A folder has a letter when the mapped drives say so, whatever its name.
std::optional<QChar> DriveLetterOfFolder(const std::vector<MappedDrive> &drives, const NetResourceNode &folder);

} // namespace nasdock
