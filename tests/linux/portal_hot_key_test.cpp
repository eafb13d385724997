// The hot key through the desktop portal's global shortcuts, and the desktop's colour scheme
// through its settings, against a stand-in portal on a private D-Bus session bus of the test's own
// (a dbus-daemon with no services to start).

#include "linux/desktop_colour_scheme.h"
#include "linux/portal_hot_key.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace nasdock;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A session the stand-in made: records its closing.
class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    explicit FakeSession(QStringList &closed) : closed_(closed) {}
public slots:
    void Close(const QDBusMessage &message) { closed_.append(message.path()); }

private:
    QStringList &closed_;
};

// The portal as a desktop runs it: makes sessions, binds shortcuts (or its user says no), and
// sends Activated when asked to. Answers come before the call's reply, as they may.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
public:
    explicit FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {}

    bool userAgrees = true;
    bool bindsNothing = false; // answers "done" listing no shortcut bound (Plasma 5.27's portal)
    bool holdSessions = false; // answers CreateSession only on SendHeldAnswers
    QList<PortalShortcut> bound;
    QStringList sessions;
    QStringList closed;

    void Activate(const QString &session, const QString &shortcutId)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            kPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << shortcutId << qulonglong(1) << QVariantMap();
        bus_.send(signal);
    }
    void SendHeldAnswers()
    {
        for (const QDBusMessage &answer : std::exchange(held_, {}))
            bus_.send(answer);
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message)
    {
        const QString session = QStringLiteral("%1/session/%2/%3")
                                    .arg(kPath, Sender(message), options.value("session_handle_token").toString());
        sessions.append(session);
        sessionObjects_.push_back(std::make_unique<FakeSession>(closed));
        bus_.registerObject(session, sessionObjects_.back().get(), QDBusConnection::ExportAllSlots);
        const QString request = RequestPath(message, options);
        const QDBusMessage answer = Response(request, 0, {{QStringLiteral("session_handle"), session}});
        if (holdSessions)
            held_.append(answer);
        else
            bus_.send(answer);
        return QDBusObjectPath(request);
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath &, const QList<nasdock::PortalShortcut> &shortcuts,
                                  const QString &, const QVariantMap &options, const QDBusMessage &message)
    {
        const QString request = RequestPath(message, options);
        const QList<PortalShortcut> given = userAgrees && !bindsNothing ? shortcuts : QList<PortalShortcut>{};
        bound += given;
        bus_.send(Response(request, userAgrees ? 0 : 1,
                           userAgrees ? QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(given)}}
                                      : QVariantMap{}));
        return QDBusObjectPath(request);
    }

private:
    static QString Sender(const QDBusMessage &message) { return message.service().mid(1).replace(u'.', u'_'); }
    static QString RequestPath(const QDBusMessage &message, const QVariantMap &options)
    {
        return QStringLiteral("%1/request/%2/%3").arg(kPath, Sender(message), options.value("handle_token").toString());
    }
    static QDBusMessage Response(const QString &request, uint response, const QVariantMap &results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << results;
        return signal;
    }

    QDBusConnection bus_;
    std::vector<std::unique_ptr<FakeSession>> sessionObjects_;
    QList<QDBusMessage> held_;
};

// What the program hands the hot key: counts of presses and refusals.
struct Calls {
    int pressed = 0;
    int refused = 0;
    std::function<void()> Pressed()
    {
        return [this] { ++pressed; };
    }
    std::function<void()> Refused()
    {
        return [this] { ++refused; };
    }
};

// Preferences held in memory.
struct MemoryPreferences final : Preferences {
    QString shortcutless;
    bool ShowNotifications() override { return true; }
    bool SetShowNotifications(bool) override { return true; }
    QString ShortcutlessDesktop() override { return shortcutless; }
    bool SetShortcutlessDesktop(const QString &desktop) override
    {
        shortcutless = desktop;
        return true;
    }
};

} // namespace

// The portal's settings with the desktop's colour scheme (1 dark, 2 light), which Read answers
// wrapped in one variant more than SettingChanged sends, as the portal does.
class FakeSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeSettings(QDBusConnection bus) : bus_(std::move(bus)) {}

    uint scheme = 0;

    void Change(const QString &group, uint value)
    {
        if (group == u"org.freedesktop.appearance")
            scheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(value));
        bus_.send(signal);
    }

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != u"org.freedesktop.appearance" || key != u"color-scheme")
            return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

private:
    QDBusConnection bus_;
};

class PortalHotKeyTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    int connections_ = 0;

    QDBusConnection Connect()
    {
        return QDBusConnection::connectToBus(address_, QStringLiteral("c%1").arg(++connections_));
    }
    // The stand-in portal on a connection of its own, named as the desktop's portal.
    std::unique_ptr<FakePortal> StartPortal(bool withGlobalShortcuts = true)
    {
        QDBusConnection bus = Connect();
        auto portal = std::make_unique<FakePortal>(bus);
        if (withGlobalShortcuts)
            bus.registerObject(kPath, portal.get(), QDBusConnection::ExportAllSlots);
        bus.registerService(kService);
        return portal;
    }
    void StopPortal()
    {
        for (int i = 1; i <= connections_; ++i)
            QDBusConnection::disconnectFromBus(QStringLiteral("c%1").arg(i));
    }

private slots:
    void initTestCase()
    {
        RegisterPortalShortcutTypes();
        // A bus that starts no services: only what a test puts on it answers.
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                       .arg(dir_.path())
                       .toUtf8());
        file.close();
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                                      QStringLiteral("--config-file=") + config});
        QVERIFY(daemon_.waitForStarted());
        QVERIFY(daemon_.waitForReadyRead(10000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY(!address_.isEmpty());
    }
    void cleanupTestCase()
    {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    void cleanup() { StopPortal(); }

    void boundKeyIsPressedUntilGivenBack()
    {
        auto portal = StartPortal();
        PortalHotKey hotKey(Connect());
        Calls altW, altX;
        QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(portal->bound.size(), 1);
        QCOMPARE(portal->bound[0].id, QStringLiteral("hotkey-8888"));
        QCOMPARE(portal->bound[0].properties.value("preferred_trigger").toString(), QStringLiteral("ALT+w"));
        const QString session = portal->sessions.at(0);

        portal->Activate(session, QStringLiteral("hotkey-8888"));
        QTRY_COMPARE(altW.pressed, 1);

        // Another claim; presses of other sessions or other ids are not this claim's.
        QVERIFY(
            hotKey.Register(9999, Qt::Key_X, Qt::AltModifier | Qt::ControlModifier, altX.Pressed(), altX.Refused()));
        QTRY_COMPARE(portal->bound.size(), 2);
        QCOMPARE(portal->bound[1].properties.value("preferred_trigger").toString(), QStringLiteral("CTRL+ALT+x"));
        portal->Activate(session, QStringLiteral("hotkey-9999"));
        portal->Activate(portal->sessions.at(1), QStringLiteral("hotkey-8888"));
        portal->Activate(portal->sessions.at(1), QStringLiteral("hotkey-9999"));
        QTRY_COMPARE(altX.pressed, 1);
        QCOMPARE(altW.pressed, 1);

        // Given back: its session is closed and its presses no longer count.
        hotKey.Unregister(8888);
        QTRY_COMPARE(portal->closed, QStringList{session});
        portal->Activate(session, QStringLiteral("hotkey-8888"));
        portal->Activate(portal->sessions.at(1), QStringLiteral("hotkey-9999"));
        QTRY_COMPARE(altX.pressed, 2);
        QCOMPARE(altW.pressed, 1);
        QCOMPARE(altW.refused + altX.refused, 0);
    }

    void turnedDownClaimsAreRefusedOnce_data()
    {
        QTest::addColumn<bool>("withGlobalShortcuts");
        QTest::addColumn<bool>("bindsNothing");
        QTest::newRow("the user says no") << true << false;
        QTest::newRow("a portal without global shortcuts") << false << false;
        QTest::newRow("done, but none bound (Plasma 5.27)") << true << true;
    }
    void turnedDownClaimsAreRefusedOnce()
    {
        QFETCH(bool, withGlobalShortcuts);
        QFETCH(bool, bindsNothing);
        auto portal = StartPortal(withGlobalShortcuts);
        portal->userAgrees = bindsNothing;
        portal->bindsNothing = bindsNothing;
        PortalHotKey hotKey(Connect());
        Calls altW;
        QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(altW.refused, 1);
        // A session made for it is not left open.
        QTRY_COMPARE(portal->closed, portal->sessions);
        QVERIFY(portal->bound.isEmpty());
        // The id is free again.
        QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(altW.refused, 2);
    }

    // A portal that binds nothing (and may open a settings page each time) is asked once on its
    // desktop: the desktop is remembered, and later claims there take the window's own shortcut.
    void aPortalThatBindsNothingIsAskedOncePerDesktop()
    {
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        auto portal = StartPortal();
        portal->bindsNothing = true;
        MemoryPreferences preferences;
        Calls altW;
        {
            PortalHotKey hotKey(Connect(), &preferences);
            QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
            QTRY_COMPARE(altW.refused, 1);
        }
        QCOMPARE(preferences.shortcutless, QStringLiteral("KDE"));
        const qsizetype asked = portal->sessions.size();
        PortalHotKey again(Connect(), &preferences);
        QVERIFY(!again.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QCOMPARE(portal->sessions.size(), asked);
        // Another desktop's portal is asked.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        QVERIFY(again.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(portal->sessions.size(), asked + 1);
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    void noPortalNoClaim()
    {
        PortalHotKey hotKey(Connect());
        Calls altW;
        QVERIFY(!hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        // Nor for a key the portal cannot name.
        auto portal = StartPortal();
        QVERIFY(!hotKey.Register(8888, Qt::Key_F1, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QCOMPARE(altW.refused, 0);
    }

    void givenBackBeforeThePortalAnswers()
    {
        auto portal = StartPortal();
        portal->holdSessions = true;
        PortalHotKey hotKey(Connect());
        Calls altW;
        QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(portal->sessions.size(), 1);
        hotKey.Unregister(8888);
        // Registered again under the same id before the first session's answer comes: that
        // answer belongs to the claim that was given back.
        QVERIFY(hotKey.Register(8888, Qt::Key_W, Qt::AltModifier, altW.Pressed(), altW.Refused()));
        QTRY_COMPARE(portal->sessions.size(), 2);
        portal->SendHeldAnswers();
        QTRY_COMPARE(portal->closed, QStringList{portal->sessions.at(0)});
        QTRY_COMPARE(portal->bound.size(), 1);
        portal->Activate(portal->sessions.at(1), QStringLiteral("hotkey-8888"));
        QTRY_COMPARE(altW.pressed, 1);
        QCOMPARE(altW.refused, 0);
    }

    // The scheme is read at once, then followed; another group's change gives nothing.
    void colourSchemeIsReadThenFollowed()
    {
        QDBusConnection portalBus = Connect();
        FakeSettings settings(portalBus);
        settings.scheme = 1;
        portalBus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots);
        portalBus.registerService(kService);
        QObject following;
        QList<bool> dark;
        FollowDesktopColourScheme(
            &following, [&](bool isDark) { dark.append(isDark); }, Connect());
        QTRY_COMPARE(dark, QList<bool>{true});
        settings.Change(QStringLiteral("org.gnome.desktop.interface"), 1);
        settings.Change(QStringLiteral("org.freedesktop.appearance"), 2);
        QTRY_COMPARE(dark, (QList<bool>{true, false}));
        settings.Change(QStringLiteral("org.freedesktop.appearance"), 1);
        QTRY_COMPARE(dark, (QList<bool>{true, false, true}));
    }

    // Without the portal the program keeps its scheme: nothing is called.
    void colourSchemeWithoutAPortalIsNone()
    {
        QObject following;
        bool called = false;
        FollowDesktopColourScheme(
            &following, [&](bool) { called = true; }, Connect());
        QTest::qWait(300);
        QVERIFY(!called);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PortalHotKeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "portal_hot_key_test.moc"
