#pragma once

#include <QString>

namespace nasdock {

// The desktop portal's object on the session bus, whose interfaces the hot key (GlobalShortcuts)
// and the colour scheme (Settings) use.
inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace nasdock
