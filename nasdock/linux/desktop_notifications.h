#pragma once

#include "platform/desktop_notifications.h"

#include <QStringList>

#include <optional>

namespace nasdock {

// Notifications through the freedesktop Notifications service on the session bus
// (org.freedesktop.Notifications): the program's name and icon with each. The service's
// capabilities are asked once: where it reads the body as markup, the body is escaped, so that
// a name is shown as the text it is.
class LinuxDesktopNotifications final : public DesktopNotifications {
public:
    void Notify(const QString &title, const QString &body, std::function<void(bool shown)> done) override;

private:
    void Send(const QString &title, const QString &body, std::function<void(bool shown)> done);
    // Whether the service reads the body as markup; nothing until it said.
    std::optional<bool> bodyMarkup_;
};

} // namespace nasdock
