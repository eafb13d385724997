#pragma once

#include "platform/global_hot_key.h"
#include "platform/preferences.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <map>

class QDBusArgument;

namespace nasdock {

// One shortcut as the desktop portal's global shortcuts carry it (D-Bus "(sa{sv})"): its id and
// its properties ("description", "preferred_trigger").
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcuts = QList<PortalShortcut>;
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);
// Makes the types above known to Qt's D-Bus; once is enough, more is harmless.
void RegisterPortalShortcutTypes();

// The trigger the portal is asked for ("ALT+w", "CTRL+SHIFT+1"); empty for a key it cannot name.
QString PortalTrigger(Qt::Key key, Qt::KeyboardModifiers modifiers);

// Hot keys through the desktop portal's global shortcuts (org.freedesktop.portal.GlobalShortcuts),
// the way a Wayland desktop gives a program a key combination for the whole desktop. Each claim
// is a portal session with one shortcut bound in it. The portal answers later, and may ask the
// user first: Register is true as soon as a portal is on the session bus and the claim is asked
// for, and refused runs when the portal turns it down (the user said no, or the portal has no
// global shortcuts). Unregister closes the claim's session; refused never runs after it.
// Made and used on the user-interface thread.
class PortalHotKey final : public QObject, public GlobalHotKey {
    Q_OBJECT
public:
    // preferences: where a desktop whose portal binds no shortcut is remembered, so that its portal
    // (which may open a settings page each time it is asked) is not asked again; may be null.
    explicit PortalHotKey(QDBusConnection bus = QDBusConnection::sessionBus(), Preferences *preferences = nullptr);
    ~PortalHotKey() override;
    Q_DISABLE_COPY_MOVE(PortalHotKey)

    bool Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                  std::function<void()> refused) override;
    void Unregister(int id) override;

private slots:
    // A request's answer (org.freedesktop.portal.Request.Response), sent to the request's path.
    // Both take the whole message: a slot that names the signal's arguments is turned down by
    // some versions of Qt until their types have been seen on the bus once.
    void OnResponse(const QDBusMessage &message);
    // A bound shortcut was pressed (org.freedesktop.portal.GlobalShortcuts.Activated).
    void OnActivated(const QDBusMessage &message);

private:
    struct Claim {
        unsigned serial = 0; // tells this claim from an earlier one of the same id
        QString trigger;
        QString description;
        QString sessionHandle; // once the portal made the session
        bool bound = false;
        std::function<void()> pressed;
        std::function<void()> refused;
    };

    // Asks for the request that answers at the path made of token; the answer comes to
    // OnResponse, for which requests_ tells the claim and the step.
    bool Ask(int id, const QString &method, const QList<QVariant> &arguments, const QString &token);
    void BindShortcut(int id);
    void Refuse(int id);
    void CloseSession(const QString &sessionHandle);
    QString RequestPath(const QString &token) const;
    QString NextToken();

    QDBusConnection bus_;
    Preferences *preferences_ = nullptr;
    std::map<int, Claim> claims_;
    struct Request {
        int id = 0;
        unsigned serial = 0;
        bool binding = false;
    };
    // The claim a request was made for, while it is still the claim of its id.
    Claim *ClaimOf(const Request &request);
    std::map<QString, Request> requests_; // by request path
    unsigned tokens_ = 0;
    unsigned serials_ = 0;
    bool listening_ = false;
};

} // namespace nasdock

Q_DECLARE_METATYPE(nasdock::PortalShortcut)
