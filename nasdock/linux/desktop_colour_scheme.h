#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace nasdock {

// The desktop's light or dark preference, as the desktop portal's settings tell it
// (org.freedesktop.appearance color-scheme on org.freedesktop.portal.Settings): asked once,
// without waiting, then followed while the program runs. `changed` gets true for a dark
// preference and false for light or none; it is not called when there is no portal. The
// following ends with `context`.
void FollowDesktopColourScheme(QObject *context, std::function<void(bool dark)> changed,
                               QDBusConnection bus = QDBusConnection::sessionBus());

} // namespace nasdock
