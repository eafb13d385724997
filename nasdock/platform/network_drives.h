#pragma once

#include "platform/drive_letter_table.h"

#include <vector>

namespace nasdock {

// This computer's network drive letters.
class NetworkDrives {
public:
    virtual ~NetworkDrives() = default;

    // The connections that hold a drive letter, in the order the letter table keeps them.
    virtual std::vector<DriveLetterEntry> Connections() = 0;
};

} // namespace nasdock
