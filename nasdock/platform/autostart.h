#pragma once

namespace nasdock {

// The entry that starts the program hidden ("-s") when the user logs on.
// Failures of either operation are ignored and change nothing else.
class Autostart {
public:
    virtual ~Autostart() = default;

    virtual void Write() = 0;
    virtual void Remove() = 0;
};

} // namespace nasdock
