#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace nasdock {

// One network drive letter of this computer.
struct MappedDrive {
    QChar letter;    // 'A' to 'Z'
    QString uncPath; // \\name\share..., empty when unknown

    bool operator==(const MappedDrive &) const = default;
};

} // namespace nasdock
