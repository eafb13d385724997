// End to end with a real notification area (under Xvfb with the tray host trayer, inside the
// sandbox): the window built with the Linux services puts its icon into the tray; a right click
// on the icon, sent through the X server, opens the menu of the appliances found; "Exit" in it
// ends the event loop and takes the icon away. With TRAY_MENU_SHOT set, a screenshot of the
// screen with the open menu goes to that file.
#include "records/device_registry.h"
#include "widgets/main_wizard.h"

#include "sandbox_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// A mouse click at a point of the screen, as the X server delivers one.
bool ClickAt(const QPoint &at, int button)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QString::number(button)}) == 0;
}

} // namespace

class TrayMenuEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void theIconsMenuListsTheAppliancesAndExitEnds()
    {
        QTranslator translator;
        QVERIFY(InstallEnglish(translator));
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        TestProfile profile;
        LinuxWindowServices services(profile);
        MainWizard wizard(services.Services(), false, QStringLiteral("en"));

        QTRY_VERIFY_WITH_TIMEOUT(wizard.registry().lastSearch().result()->deviceCount == 2 &&
                                     !wizard.registry().searchGuard().searching(),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.TrayIcon()->geometry().isEmpty(), 10000);
        QCOMPARE(wizard.TrayIcon()->toolTip(), QStringLiteral("About Corvantis Quorvale"));

        QStringList texts;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            poll.stop();
            QAction *exit = nullptr;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text();
                exit = action;
            }
            const QString shot = qEnvironmentVariable("TRAY_MENU_SHOT");
            if (!shot.isEmpty())
                QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
            // Off the menu's event loop: the click has to reach it while it runs.
            const QPoint at = menu->mapToGlobal(menu->actionGeometry(exit).center());
            QProcess::startDetached(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                     QStringLiteral("click"), QStringLiteral("1")});
        });
        poll.start(50);
        QVERIFY(ClickAt(wizard.TrayIcon()->geometry().center(), 3));

        QEventLoop loop;
        QTimer::singleShot(20000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(texts, (QStringList{"About Corvantis Quorvale", "KX-Corvantis", "Office", "Show Notifications", "Exit"}));
        QVERIFY(!wizard.TrayIcon()->isVisible());
    }
};

QTEST_MAIN(TrayMenuEndToEnd)
#include "tray_menu_e2e.moc"
