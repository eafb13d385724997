/*
 * Claims desktop-wide key combinations from the desktop portal over D-Bus. Register stores a claim
 * and sends CreateSession; the answer reaches OnResponse, which sends BindShortcuts, and the
 * answer to that marks the claim as bound, after which OnActivated runs its handler. Each request
 * is filed under its object path with the id and serial of its claim, so a late answer cannot
 * touch a newer claim of the same id. A failure after Register has returned true goes through
 * Refuse, which drops the claim before telling its owner.
 */
#include "linux/portal_hot_key.h"

#include "linux/desktop_portal.h"

#include <algorithm>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeySequence>

namespace nasdock {

namespace {

const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// A path or a string, as portals differ in which they send for a session's handle.
QString PathText(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path()
                                                                      : value.toString();
}

// The name is made afresh from the claim's id wherever it is compared, so binding, checking the
// answer and matching a key press must all use this function. Id 3 gives "hotkey-3".
QString ShortcutId(int id)
{
    return QStringLiteral("hotkey-%1").arg(id);
}

} // namespace

// The order of the fields is the wire format "(sa{sv})": id first, then properties. The reading
// operator below must keep the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Empty when the variable is not set. Callers take that as an unknown desktop, for which nothing
// is looked up or remembered.
static QString CurrentDesktop()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP");
}

void RegisterPortalShortcutTypes()
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcuts>();
}

// Handles only A to Z and 0 to 9, and writes the modifiers in a fixed order. Key_W is 22 places
// after Key_A, so with Alt it gives 'a' + 22 = 'w' and "ALT+w". Register takes an empty result as
// a key it cannot claim.
QString PortalTrigger(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QString name;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = QChar(u'a' + (key - Qt::Key_A));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        name = QChar(u'0' + (key - Qt::Key_0));
    else
        return {};
    QString trigger;
    if (modifiers & Qt::ControlModifier)
        trigger += QStringLiteral("CTRL+");
    if (modifiers & Qt::AltModifier)
        trigger += QStringLiteral("ALT+");
    if (modifiers & Qt::ShiftModifier)
        trigger += QStringLiteral("SHIFT+");
    if (modifiers & Qt::MetaModifier)
        trigger += QStringLiteral("LOGO+");
    return trigger + name;
}

// The types have to be registered before a shortcut list is put into a D-Bus message, so it is
// done before any claim can be made.
PortalHotKey::PortalHotKey(QDBusConnection bus, Preferences *preferences)
    : bus_(std::move(bus)),
      preferences_(preferences)
{
    RegisterPortalShortcutTypes();
}

// Unregister erases the entry, so the first one is looked up anew each time round. The refused
// handlers do not run here.
PortalHotKey::~PortalHotKey()
{
    while (!claims_.empty())
        Unregister(claims_.begin()->first);
}

// Returns false, with no claim stored, when the request cannot even be asked for; refused does not
// run then. An id that is still claimed is turned down too: it has to be given back with
// Unregister first.
bool PortalHotKey::Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                            std::function<void()> refused)
{
    const QString trigger = PortalTrigger(key, modifiers);
    if (trigger.isEmpty() || claims_.count(id) || !bus_.isConnected() || bus_.interface() == nullptr)
        return false;
    if (preferences_ && !CurrentDesktop().isEmpty() && preferences_->ShortcutlessDesktop() == CurrentDesktop())
        return false;
    // Asked of the bus itself, which answers at once; the portal may not have started yet.
    QDBusConnectionInterface *busInterface = bus_.interface();
    // A portal that is not running but can be started by the bus is good enough, as the first call
    // to it starts it.
    if (!busInterface->isServiceRegistered(kPortalService).value() &&
        !busInterface->activatableServiceNames().value().contains(kPortalService))
        return false;
    // One subscription serves all claims and stays for the life of this object. If it fails, the
    // next Register tries again.
    if (!listening_) {
        listening_ = bus_.connect(kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("Activated"), this,
                                  SLOT(OnActivated(QDBusMessage)));
        if (!listening_)
            return false;
    }
    const QString application = QGuiApplication::applicationDisplayName();
    const QString keys = QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::NativeText);
    // Stored before Ask, which reads the claim's serial. The description is the key combination,
    // with the program's name in front when there is one.
    claims_[id] =
        Claim{++serials_,        trigger, application.isEmpty() ? keys : application + QStringLiteral(": ") + keys,
              QString(),         false,   std::move(pressed),
              std::move(refused)};
    // This token decides the path at which the answer arrives. The session's own token is not
    // kept, because the session's handle is taken from the answer.
    const QString token = NextToken();
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("session_handle_token"), NextToken()}};
    if (!Ask(id, QStringLiteral("CreateSession"), {options}, token)) {
        claims_.erase(id);
        return false;
    }
    return true;
}

void PortalHotKey::Unregister(int id)
{
    const auto found = claims_.find(id);
    if (found == claims_.end())
        return;
    // A session still on its way is closed when its answer comes (OnResponse finds no claim).
    CloseSession(found->second.sessionHandle);
    claims_.erase(found);
}

// The claim of id must exist already. False means only that the answer could not be listened for;
// an error from the call itself comes later, through the watcher, and ends in Refuse.
bool PortalHotKey::Ask(int id, const QString &method, const QList<QVariant> &arguments, const QString &token)
{
    // Listening first: the answer may come before the call returns.
    const QString path = RequestPath(token);
    const char *responseSlot = SLOT(OnResponse(QDBusMessage));
    if (!bus_.connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), this, responseSlot))
        return false;
    requests_[path] = Request{id, claims_.at(id).serial, method != QStringLiteral("CreateSession")};
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kShortcutsInterface, method);
    call.setArguments(arguments);
    // The watcher is a child of this object and is deleted with it, so its handler does not run on
    // a destroyed object.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path, responseSlot](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        const auto request = requests_.find(path);
        if (request == requests_.end())
            return; // answered already
        // Copied, because the entry may be erased just below while its content is still needed.
        const Request asked = request->second;
        if (reply.isError() || reply.value().path() != path) {
            requests_.erase(request);
            bus_.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), this, responseSlot);
        }
        if (reply.isError()) {
            // No global shortcuts on this portal, or it failed: the claim is turned down.
            if (ClaimOf(asked))
                Refuse(asked.id);
            return;
        }
        // A portal that names the request's path otherwise answers there.
        const QString given = reply.value().path();
        if (given != path) {
            requests_[given] = asked;
            bus_.connect(kPortalService, given, kRequestInterface, QStringLiteral("Response"), this, responseSlot);
        }
    });
    return true;
}

// Takes both steps forward. The request is forgotten first, as it is answered once; then come, in
// this order, the check that its claim still stands, the portal's refusal, and the step that was
// asked for.
void PortalHotKey::OnResponse(const QDBusMessage &message)
{
    // (response, results): 0 when done, 1 when the user said no, 2 otherwise.
    const QList<QVariant> arguments = message.arguments();
    // An answer without a code counts as 2, and so as a refusal.
    const uint response = arguments.value(0, 2u).toUInt();
    const QVariantMap results = arguments.size() > 1 ? qdbus_cast<QVariantMap>(arguments[1]) : QVariantMap();
    const auto request = requests_.find(message.path());
    if (request == requests_.end())
        return;
    const Request asked = request->second;
    requests_.erase(request);
    bus_.disconnect(kPortalService, message.path(), kRequestInterface, QStringLiteral("Response"), this,
                    SLOT(OnResponse(QDBusMessage)));
    Claim *claim = ClaimOf(asked);
    if (claim == nullptr) {
        // Given back while the session was being made: it is not needed any more.
        if (!asked.binding && response == 0)
            CloseSession(PathText(results.value(QStringLiteral("session_handle"))));
        return;
    }
    if (response != 0) {
        Refuse(asked.id);
        return;
    }
    if (asked.binding) {
        // The answer lists the shortcuts the portal bound. Plasma 5.27's answers "done" with none
        // of them for a program outside a sandbox (it has no application id for it) and opens its
        // Shortcuts settings instead: the key is not given, and the window's own shortcut stands in.
        if (results.contains(QStringLiteral("shortcuts"))) {
            const auto given = qdbus_cast<PortalShortcuts>(results.value(QStringLiteral("shortcuts")));
            const QString wanted = ShortcutId(asked.id);
            if (std::none_of(given.begin(), given.end(), [&](const PortalShortcut &s) { return s.id == wanted; })) {
                // Remembered before refused runs, so a handler that calls Register again can
                // already be turned down by the stored desktop name.
                if (preferences_ && !CurrentDesktop().isEmpty())
                    preferences_->SetShortcutlessDesktop(CurrentDesktop());
                Refuse(asked.id);
                return;
            }
        }
        // Also reached when the answer has no "shortcuts" entry at all: a plain "done" is
        // believed. Until this is set, OnActivated passes the claim over.
        claim->bound = true;
        return;
    }
    claim->sessionHandle = PathText(results.value(QStringLiteral("session_handle")));
    if (claim->sessionHandle.isEmpty())
        Refuse(asked.id);
    else
        BindShortcut(asked.id);
}

// Id 1 claimed with serial 1, given back and claimed again gets serial 2; an answer still on its
// way for serial 1 then finds null here. The pointer holds only until the claim is erased, as
// Refuse does.
PortalHotKey::Claim *PortalHotKey::ClaimOf(const Request &request)
{
    const auto found = claims_.find(request.id);
    return found != claims_.end() && found->second.serial == request.serial ? &found->second : nullptr;
}

// The second step, taken once the claim has its session handle. Register has long returned by now,
// so a failure is told through refused.
void PortalHotKey::BindShortcut(int id)
{
    const Claim &claim = claims_.at(id);
    const PortalShortcuts shortcuts{PortalShortcut{
        ShortcutId(id),
        {{QStringLiteral("description"), claim.description}, {QStringLiteral("preferred_trigger"), claim.trigger}}}};
    const QString token = NextToken();
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    const QList<QVariant> arguments{QVariant::fromValue(QDBusObjectPath(claim.sessionHandle)),
                                    QVariant::fromValue(shortcuts), QString(), options};
    if (!Ask(id, QStringLiteral("BindShortcuts"), arguments, token))
        Refuse(id);
}

// Both the session and the shortcut id have to match a bound claim; a signal for anything else is
// ignored.
void PortalHotKey::OnActivated(const QDBusMessage &message)
{
    // (session handle, shortcut id, timestamp, options)
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString session = PathText(arguments[0]);
    const QString shortcutId = arguments[1].toString();
    for (const auto &[id, claim] : claims_) {
        if (claim.bound && claim.sessionHandle == session && shortcutId == ShortcutId(id)) {
            // The handler may show a window or give the key back: a copy runs.
            const std::function<void()> pressed = claim.pressed;
            if (pressed)
                pressed();
            // The handler may have erased this claim, so the loop must not go on to the next
            // entry.
            return;
        }
    }
}

// The handler is moved out and the claim erased before it runs, so it may Register the same id
// again at once. Does nothing when the claim is already gone.
void PortalHotKey::Refuse(int id)
{
    const auto found = claims_.find(id);
    if (found == claims_.end())
        return;
    const std::function<void()> refused = std::move(found->second.refused);
    CloseSession(found->second.sessionHandle);
    claims_.erase(found);
    if (refused)
        refused();
}

// Sent without waiting for an answer. An empty handle means that the portal has not made the
// session yet.
void PortalHotKey::CloseSession(const QString &sessionHandle)
{
    if (sessionHandle.isEmpty())
        return;
    bus_.send(
        QDBusMessage::createMethodCall(kPortalService, sessionHandle, kSessionInterface, QStringLiteral("Close")));
}

// For the unique name ":1.42" and the token "nasdock7" the path ends in "/request/1_42/nasdock7".
// Ask relies on it to listen before the portal has named the path itself.
QString PortalHotKey::RequestPath(const QString &token) const
{
    // The portal's rule: the caller's unique name without its ':' and with '_' for each '.'.
    QString sender = bus_.baseService();
    sender.remove(0, sender.startsWith(u':') ? 1 : 0).replace(u'.', u'_');
    return kPortalPath + QStringLiteral("/request/") + sender + u'/' + token;
}

// One counter serves requests and sessions, so no name repeats within this object. The first claim
// uses nasdock1 and nasdock2 for its session and, if nothing else was asked meanwhile, nasdock3
// for the binding.
QString PortalHotKey::NextToken()
{
    return QStringLiteral("nasdock%1").arg(++tokens_);
}

} // namespace nasdock
