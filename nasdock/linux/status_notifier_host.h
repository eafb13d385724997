#pragma once

namespace nasdock {

// Whether the desktop's notification area is a StatusNotifierItem host (GNOME's AppIndicator
// extension, Plasma's system tray, on Wayland and on X11): a host is registered with the
// org.kde.StatusNotifierWatcher on the session bus. Qt asks the same question once, when the
// first notification icon is made, and then exports the icon over D-Bus instead of embedding it
// (XEmbed); such a host shows the icon's menu itself, read over D-Bus, and never asks the
// program to show one. Blocks for at most a second.
bool StatusNotifierHostPresent();

} // namespace nasdock
