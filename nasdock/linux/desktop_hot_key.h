#pragma once

#include "platform/global_hot_key.h"
#include "platform/preferences.h"

#include <memory>

namespace nasdock {

// The desktop's way of giving a program a hot key, for the window system the application runs
// on: a key grab on X11, the desktop portal's global shortcuts on Wayland; none elsewhere
// (offscreen). Made on the user-interface thread, after the window's application; preferences
// (may be null) keep a desktop whose portal binds no shortcut (PortalHotKey).
std::unique_ptr<GlobalHotKey> MakeDesktopHotKey(Preferences *preferences = nullptr);

} // namespace nasdock
