#pragma once

namespace nasdock {

// The user's choices that outlive the program, kept in a file of the user's.
class Preferences {
public:
    virtual ~Preferences() = default;

    // Whether appliances that go away or come back are announced on the desktop (on unless the
    // user turned it off).
    virtual bool ShowNotifications() = 0;
    // False when the choice could not be kept.
    virtual bool SetShowNotifications(bool on) = 0;
};

} // namespace nasdock
