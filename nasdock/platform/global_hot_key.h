#pragma once

#include <Qt>

#include <functional>

namespace nasdock {

// A key combination claimed for the whole desktop, whichever program has the keyboard focus.
class GlobalHotKey {
public:
    virtual ~GlobalHotKey() = default;

    // Claims key with modifiers under id; pressed then runs on the user-interface thread each
    // time the combination is pressed. False when the desktop does not give it (another program
    // holds it, or the desktop has no way to claim keys): nothing is claimed then.
    // Some desktops answer later (they may ask the user first): true then means the claim is on
    // its way, and refused runs on the user-interface thread if the desktop turns it down after
    // all; nothing is claimed then either.
    virtual bool Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                          std::function<void()> refused) = 0;
    // Gives the combination of id back; nothing when id claims none.
    virtual void Unregister(int id) = 0;
};

} // namespace nasdock
