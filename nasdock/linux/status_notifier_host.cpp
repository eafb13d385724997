/*
 * Reads one property of the session bus's StatusNotifierWatcher and takes a missing bus, an error
 * or an empty reply as no host.
 */
#include "linux/status_notifier_host.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace nasdock {

bool StatusNotifierHostPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("IsStatusNotifierHostRegistered");
    // A timeout comes back as an error message, which the type check turns into false.
    const QDBusMessage answer = bus.call(ask, QDBus::Block, 1000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    // Properties.Get wraps its value in a variant, hence the extra unwrapping.
    return qvariant_cast<QDBusVariant>(answer.arguments().constFirst()).variant().toBool();
}

} // namespace nasdock
