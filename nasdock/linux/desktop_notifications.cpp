/*
 * Shows a notification with asynchronous D-Bus calls: while bodyMarkup_ is empty, Notify first
 * asks for the service's capabilities, and Send then builds and sends the message. A failed
 * capability query leaves bodyMarkup_ empty, so the next notification asks again. done gets false
 * when the session bus is not connected or a call ends in an error, and true once the service has
 * accepted the notification.
 */
#include "linux/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace nasdock {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Runs then with the reply of call once it arrives, on this thread.
void WhenAnswered(const QDBusPendingCall &call, std::function<void(const QDBusPendingCall &)> then)
{
    auto *watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [then = std::move(then)](QDBusPendingCallWatcher *finished) {
                         then(*finished);
                         // deleteLater rather than delete, as the watcher is still emitting
                         // finished here; it has no parent that would free it.
                         finished->deleteLater();
                     });
}

} // namespace

void LinuxDesktopNotifications::Notify(const QString &title, const QString &body, std::function<void(bool shown)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Here done runs before Notify returns; on the other paths it runs later, from the event
        // loop.
        done(false);
        return;
    }
    if (bodyMarkup_) {
        Send(title, body, std::move(done));
        return;
    }
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    WhenAnswered(bus.asyncCall(ask), [this, title, body, done = std::move(done)](const QDBusPendingCall &call) {
        const QDBusPendingReply<QStringList> reply(call);
        if (reply.isError()) {
            done(false);
            return;
        }
        bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
        Send(title, body, done);
    });
}

void LinuxDesktopNotifications::Send(const QString &title, const QString &body, std::function<void(bool shown)> done)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Needs bodyMarkup_ set, which both callers in Notify see to. With markup, "Q&A" goes out as
    // "Q&amp;A"; a service without it would show the entity itself.
    QString text = *bodyMarkup_ ? body.toHtmlEscaped() : body;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("com.corvantis.Quorvale")},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // Notification services show the summary as plain text; only the body may be read as markup.
    notify << QStringLiteral("Corvantis Quorvale") << uint(0) << QStringLiteral("com.corvantis.Quorvale") << title
           << text << QStringList() << hints << int(-1);
    WhenAnswered(QDBusConnection::sessionBus().asyncCall(notify), [done = std::move(done)](const QDBusPendingCall &call) {
        done(!call.isError());
    });
}

} // namespace nasdock
