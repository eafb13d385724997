/*
 * Reports whether the desktop prefers a dark colour scheme, once from an asynchronous Read call to
 * the desktop portal and again at each SettingChanged signal. Both paths unwrap the value with
 * SchemeValue and end in the same callback. The listener belongs to context and the watcher to the
 * listener, so destroying context ends the reports. Without a bus connection, or on an error
 * reply, the callback is not called.
 */
#include "linux/desktop_colour_scheme.h"

#include "linux/desktop_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace nasdock {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The value in a reply: Read wraps it in a variant once more than the signal does.
uint SchemeValue(QVariant value)
{
    // Unwraps however many layers there are, so one function serves both paths. A value that is no
    // number becomes 0, which counts as not dark.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

// Receives the portal's signal of a changed setting.
class SchemeListener : public QObject {
    Q_OBJECT
public:
    SchemeListener(QObject *parent, std::function<void(bool)> changed) : QObject(parent), changed_(std::move(changed)) {}

public slots:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        // The signal is sent for other settings as well; those are ignored.
        if (group == kNamespace && key == kKey)
            changed_(SchemeValue(value.variant()) == 1);
    }

public:
    std::function<void(bool)> changed_;
};

} // namespace

void FollowDesktopColourScheme(QObject *context, std::function<void(bool dark)> changed, QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    auto *listener = new SchemeListener(context, std::move(changed));
    // Subscribed before the Read call, so a change made while the reply is under way is not
    // missed.
    bus.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("SettingChanged"), listener,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kInterface, QStringLiteral("Read"));
    read << kNamespace << kKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), listener);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, listener, [listener](QDBusPendingCallWatcher *done) {
        // Deleted later, not at once, because the watcher is still emitting this signal and its
        // reply is read next.
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        // 1: the desktop prefers dark; 0 (none) and 2 (light) leave the program light.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            listener->changed_(SchemeValue(reply.arguments().first()) == 1);
    });
}

} // namespace nasdock

#include "desktop_colour_scheme.moc"
