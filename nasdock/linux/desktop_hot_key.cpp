/*
 * Picks the hot key class by the platform plugin Qt runs on, not by the session type, so an xcb
 * program under XWayland gets X11HotKey.
 */
#include "linux/desktop_hot_key.h"

#include "linux/portal_hot_key.h"
#include "linux/x11_hot_key.h"

#include <QGuiApplication>

namespace nasdock {

std::unique_ptr<GlobalHotKey> MakeDesktopHotKey(Preferences *preferences)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<X11HotKey>();
    // A prefix test, as plugin names such as wayland-egl also occur.
    if (platform.startsWith(QLatin1String("wayland")))
        return std::make_unique<PortalHotKey>(QDBusConnection::sessionBus(), preferences);
    return nullptr;
}

} // namespace nasdock
