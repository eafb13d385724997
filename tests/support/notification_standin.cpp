// notification-standin: a stand-in for the desktop's notification service, for tests and
// screenshots. It owns org.freedesktop.Notifications on the session bus
// (DBUS_SESSION_BUS_ADDRESS; the sandbox's private bus) and writes each notification it is given
// to a log, one JSON object a line, flushed at once.
//
//   notification-standin --log FILE [--ready FILE] [--markup] [--show]
//     --log FILE    the log: {"id", "app", "icon", "summary", "body", "desktopEntry", "urgency"}
//     --ready FILE  made once the service's name is owned (tests wait for it, not for a time)
//     --markup      the capabilities say "body-markup" besides "body"
//     --show        each notification also shows as a small popup at the top right of the screen,
//                   as plain text, until it is closed (for screenshots)
//
// Ends with status 2 on a bad command line and 1 when the bus or the name cannot be had.

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QFile>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The popups stack down from here, beside the notification area at the top right.
constexpr int kPopupWidth = 320;
constexpr int kPopupMargin = 8;
constexpr int kTopOffset = 32;

QVariant Hint(const QVariantMap &hints, const QString &name)
{
    QVariant value = hints.value(name);
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// One notification on the screen: the program's name, its summary and its body, all plain text.
class Popup final : public QFrame {
public:
    Popup(const QString &appName, const QString &summary, const QString &body)
    {
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setWindowTitle(QStringLiteral("notification-standin"));
        setFrameShape(QFrame::Box);
        setFixedWidth(kPopupWidth);
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        appName_ = new QLabel(this);
        summary_ = new QLabel(this);
        body_ = new QLabel(this);
        for (QLabel *label : {appName_, summary_, body_}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            layout->addWidget(label);
        }
        QFont bold = summary_->font();
        bold.setBold(true);
        summary_->setFont(bold);
        appName_->setEnabled(false);
        SetText(appName, summary, body);
    }

    void SetText(const QString &appName, const QString &summary, const QString &body)
    {
        appName_->setText(appName);
        appName_->setVisible(!appName.isEmpty());
        summary_->setText(summary);
        body_->setText(body);
        body_->setVisible(!body.isEmpty());
        adjustSize();
    }

private:
    QLabel *appName_;
    QLabel *summary_;
    QLabel *body_;
};

class NotificationService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationService(QFile &log, bool markup, bool show) : log_(log), markup_(markup), show_(show) {}

public slots:
    QStringList GetCapabilities() const
    {
        QStringList capabilities{QStringLiteral("body")};
        if (markup_)
            capabilities << QStringLiteral("body-markup");
        return capabilities;
    }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(actions);
        const uint id = replacesId != 0 && popups_.contains(replacesId) ? replacesId : ++lastId_;
        const QJsonObject line{
            {QStringLiteral("id"), qint64(id)},
            {QStringLiteral("app"), appName},
            {QStringLiteral("icon"), appIcon},
            {QStringLiteral("summary"), summary},
            {QStringLiteral("body"), body},
            {QStringLiteral("desktopEntry"), Hint(hints, QStringLiteral("desktop-entry")).toString()},
            {QStringLiteral("urgency"), Hint(hints, QStringLiteral("urgency")).toInt()}};
        log_.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        log_.flush();
        if (show_)
            ShowPopup(id, appName, summary, body, expireTimeout);
        return id;
    }

    void CloseNotification(uint id)
    {
        if (Close(id))
            emit NotificationClosed(id, 3);
    }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion) const
    {
        vendor = QStringLiteral("corvantis tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification-standin");
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    void ShowPopup(uint id, const QString &appName, const QString &summary, const QString &body, int expireTimeout)
    {
        auto &popup = popups_[id];
        if (popup)
            popup->SetText(appName, summary, body);
        else
            popup = std::make_unique<Popup>(appName, summary, body);
        Restack();
        popup->show();
        // The server's default (-1) and 0 keep the popup until it is closed.
        if (expireTimeout > 0) {
            QTimer::singleShot(expireTimeout, this, [this, id] {
                if (Close(id))
                    emit NotificationClosed(id, 1);
            });
        }
    }

    bool Close(uint id)
    {
        if (popups_.erase(id) == 0)
            return false;
        Restack();
        return true;
    }

    // Newest at the top.
    void Restack()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        int y = area.top() + kTopOffset;
        for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
            it->second->move(area.right() - kPopupWidth - kPopupMargin, y);
            y += it->second->height() + kPopupMargin;
        }
    }

    QFile &log_;
    bool markup_;
    bool show_;
    uint lastId_ = 0;
    std::map<uint, std::unique_ptr<Popup>> popups_;
};

} // namespace

int main(int argc, char *argv[])
{
    // Only the popups need a display.
    bool show = false;
    for (int i = 1; i < argc; ++i)
        show = show || qstrcmp(argv[i], "--show") == 0;
    std::unique_ptr<QCoreApplication> app =
        show ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Log file."), QStringLiteral("FILE"));
    const QCommandLineOption readyOption(QStringLiteral("ready"), QStringLiteral("Ready file."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption markupOption(QStringLiteral("markup"), QStringLiteral("Claim body-markup."));
    const QCommandLineOption showOption(QStringLiteral("show"), QStringLiteral("Show popups."));
    parser.addOptions({logOption, readyOption, markupOption, showOption});
    if (!parser.parse(QCoreApplication::arguments()) || !parser.isSet(logOption) ||
        !parser.positionalArguments().isEmpty()) {
        std::fputs("usage: notification-standin --log FILE [--ready FILE] [--markup] [--show]\n", stderr);
        return 2;
    }

    QFile log(parser.value(logOption));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "notification-standin: cannot write %s\n", qPrintable(log.fileName()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("notification-standin: no session bus (DBUS_SESSION_BUS_ADDRESS)\n", stderr);
        return 1;
    }
    NotificationService service(log, parser.isSet(markupOption), show);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("notification-standin: org.freedesktop.Notifications is taken on this bus\n", stderr);
        return 1;
    }
    if (parser.isSet(readyOption)) {
        QFile ready(parser.value(readyOption));
        if (!ready.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "notification-standin: cannot write %s\n", qPrintable(ready.fileName()));
            return 1;
        }
    }
    return app->exec();
}

#include "notification_standin.moc"
