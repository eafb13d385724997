#pragma once

#include <QString>

#include <functional>

namespace nasdock {

// The desktop's notifications (the freedesktop Notifications service on the session bus).
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;

    // Shows a notification: title and body are plain text (a name from the network in them is
    // shown as it is, never read as markup). Returns at once; done runs later on the calling
    // thread (it must run an event loop) with whether the desktop showed it: false when no
    // notification service answers, so the caller can show it another way.
    virtual void Notify(const QString &title, const QString &body, std::function<void(bool shown)> done) = 0;
};

} // namespace nasdock
