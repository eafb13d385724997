#pragma once

#include <QString>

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

    // The desktop (as $XDG_CURRENT_DESKTOP names it) whose portal answered a request for a global
    // shortcut without binding it: it is not asked again there. Empty when none did.
    virtual QString ShortcutlessDesktop() { return {}; }
    virtual bool SetShortcutlessDesktop(const QString &) { return false; }
};

} // namespace nasdock
