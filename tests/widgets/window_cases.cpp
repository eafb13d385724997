/*
 * Builds the table of windows that tests go through, each with a function that makes it and, for
 * the main window, steps to later states. A maker returns the raw window pointer together with an
 * owner of whatever the window needs, so the pointer is good only while that owner lives. The main
 * window runs on fake services; its steps click and read its real controls and run the event loop
 * until the background work is done. Steps depend on their order, as each starts where the one
 * before ended. A wait that runs out after ten seconds only logs a warning.
 */
#include "window_cases.h"

#include "discovery_fakes.h"
#include "platform_fakes.h"

#include "app/copy_progress.h"
#include "app/tray_menu.h"
#include "copy/route_by_kind.h"
#include "records/appliance_info.h"
#include "widgets/about_box.h"
#include "widgets/add_share_dlg.h"
#include "widgets/connection_dlg.h"
#include "widgets/copy_progress_window.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/main_wizard.h"
#include "widgets/message_box.h"
#include "widgets/password_dlg.h"
#include "widgets/share_tree_ctrl.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

namespace nasdock::testing {

using enum MainWizardControl;

namespace {

// The platform services of a main window on a simulated network.
struct Network {
    explicit Network(FakeUdp::Responder responder) : udp(std::move(responder)) {}
    FakeUdp udp;
    FakeResolver resolver;
    FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
    FakeNetworkDrives drives;
    FakeShell shell;
    FakeNetworkShares shares;
    FakeShortcuts shortcuts;
    SilentHttpClient http;
    NoFiles files;
    // The services are matched by position, so this order has to follow that of
    // MainWizardServices.
    MainWizardServices Services() { return {udp, resolver, local, drives, shell, shares, shortcuts, http, files}; }
};

// The number of appliances here must agree with the row count given to Wizard in the table, or the
// wait for the search runs its full time.
FakeUdp::Responder TwoAppliances()
{
    return NetworkOf({{Ipv4(192, 0, 2, 20), "Office", Mac(0xAB)}, {Ipv4(192, 0, 2, 21), "KX-Corvantis", Mac(0xCD)}});
}

// A shared_ptr<void> made from a typed one remembers how to delete it, so the window is still
// destroyed as its own type.
template <typename Window, typename... Args> Shown Make(Args &&...args)
{
    auto window = std::make_shared<Window>(std::forward<Args>(args)...);
    return {window, window.get()};
}

// The main window once its first search has ended with `rows` rows in the device list.
Shown Wizard(FakeUdp::Responder responder, const QString &language, int rows)
{
    auto network = std::make_shared<Network>(std::move(responder));
    auto wizard = std::make_shared<MainWizard>(network->Services(), true, language);
    // Rows can be listed while the search is still running, so the count alone is not enough: the
    // search must have ended too.
    if (!QTest::qWaitFor(
            [&] {
                return wizard->DeviceList()->topLevelItemCount() == rows &&
                       !wizard->registry().searchGuard().searching();
            },
            10000))
        qWarning("the search did not end");
    // A pair destroys its second member first, so the window is gone before the fake network it
    // works on.
    return {std::make_shared<std::pair<std::shared_ptr<Network>, std::shared_ptr<MainWizard>>>(network, wizard),
            wizard.get()};
}

// A third row in the device list: a remembered appliance that is away, greyed.
void AwayRow(QWidget *window)
{
    // The steps receive a plain QWidget, so this cast holds only for windows made by Wizard.
    auto *wizard = static_cast<MainWizard *>(window);
    std::vector<DeviceRow> rows;
    // The rows on show are read back so that the new one can be added to the full list. Only their
    // three texts are carried over; the other fields take their defaults.
    for (int row = 0; row < wizard->DeviceList()->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = wizard->DeviceList()->topLevelItem(row);
        rows.push_back({item->text(0), item->text(1), item->text(2)});
    }
    rows.push_back({QStringLiteral("Garage"), QStringLiteral("192.0.2.30"), QStringLiteral("02-00-00-12-34-EF"),
                    kImageAppliance, true, QStringLiteral("Not found since yesterday")});
    wizard->ShowDeviceRows(rows, 0);
}

// Next on the main window, then wait until the step has listed the appliance's folders.
void Next(QWidget *window)
{
    auto *wizard = static_cast<MainWizard *>(window);
    QTest::mouseClick(wizard->Button(IDC_NEXT), Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&] {
                // The tree can be empty while the step is loading, so the device row is tested
                // before its children are counted.
                const QTreeWidgetItem *device = wizard->ShareTree()->topLevelItem(0);
                return device && device->childCount() > 0 && !wizard->controller().WorkerBusy();
            },
            10000))
        qWarning("the folders were not listed");
}

// From the folders to the finish step, with nothing checked: no letter to give.
void Finish(QWidget *window)
{
    auto *wizard = static_cast<MainWizard *>(window);
    // A null text is contained in every text, so this finds all items, and MatchRecursive includes
    // those below the top level.
    for (QTreeWidgetItem *item : wizard->ShareTree()->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
        item->setCheckState(0, Qt::Unchecked);
    // Taken before the click. The folders already listed can satisfy the wait inside Next at once,
    // so only a changed status text shows that the finish step has come.
    const QString sharesText = wizard->StatusText()->text();
    Next(window);
    if (!QTest::qWaitFor(
            [&] {
                const QTreeWidgetItem *device = wizard->ShareTree()->topLevelItem(0);
                return wizard->StatusText()->text() != sharesText && device && device->childCount() > 0 &&
                       !wizard->controller().WorkerBusy();
            },
            10000))
        qWarning("the finish step did not come");
}

// The entries stand first in the pair, so the menu filled from them is destroyed before they are.
Shown Menu(const std::vector<ApplianceInfo> &devices)
{
    auto items = std::make_shared<TrayMenu>(TrayMenuFor(devices));
    auto menu = std::make_shared<QMenu>();
    FillTrayMenu(*menu, *items);
    return {std::make_shared<std::pair<std::shared_ptr<TrayMenu>, std::shared_ptr<QMenu>>>(items, menu), menu.get()};
}

// Only the name is set; the other fields keep their defaults.
ApplianceInfo Appliance(const char *name)
{
    ApplianceInfo appliance;
    appliance.deviceName = QString::fromLatin1(name);
    return appliance;
}

} // namespace

const std::vector<WindowCase> &Windows()
{
    // Built at the first call and kept until the program ends, so the reference stays valid. Only
    // the makers are stored: each call of one gives a new window, and its texts are looked up
    // then, in the language installed at that moment.
    static const std::vector<WindowCase> windows{
        {"wizard",
         [](const QString &language) { return Wizard(TwoAppliances(), language, 2); },
         {{"away", AwayRow}, {"shares", Next}, {"finish", Finish}}},
        {"wizard-none-found", [](const QString &language) { return Wizard(NetworkOf({}), language, 1); }},
        {"help-176", [](const QString &language) { return Make<HelpWindow>(176, language); }},
        {"help-177", [](const QString &language) { return Make<HelpWindow>(177, language); }},
        {"help-178", [](const QString &language) { return Make<HelpWindow>(178, language); }},
        {"help-180", [](const QString &language) { return Make<HelpWindow>(180, language); }},
        {"about", [](const QString &) { return Make<AboutBox>(); }},
        {"add-share",
         [](const QString &) {
             // Fixed folder names and drive letters, so the dialog looks the same on every
             // machine.
             return Make<AddShareDlg>(QStringList{"HDD 1", "USB 1"}, QStringList{"X:", "Y:", "Z:"});
         }},
        //% "Enter administrator username/password for Corvantis:"
        {"password-admin", [](const QString &) { return Make<PasswordDlg>(qtTrId("57364"), true); }},
        //% "Enter password to connect to the private shared folder:"
        {"password-share", [](const QString &) { return Make<PasswordDlg>(qtTrId("57363"), false); }},
        {"connection",
         [](const QString &) {
             // Each pair of backslashes in the literal is one in the text, so the path starts with
             // two, as a network path does.
             return Make<ConnectionDlg>(QStringLiteral("\\\\KX-Corvantis\\Shared Files"),
                                        std::vector<QChar>{u'X', u'Y', u'Z'});
         }},
        {"tray-menu",
         [](const QString &) {
             return Menu({Appliance("KX-Corvantis"), Appliance("Office")});
         }},
        {"tray-menu-not-found", [](const QString &) { return Menu({}); }},
        {"question",
         [](const QString &) {
             auto box = std::make_shared<QMessageBox>(QMessageBox::Question, QStringLiteral("Corvantis Quorvale"),
                                                      //% "Setting a unique device name ..."
                                                      qtTrId("57389"), QMessageBox::Yes | QMessageBox::No);
             // Done before the box is handed out, since the test gets it without exec being
             // called.
             FinishMessageBox(*box);
             return Shown{box, box.get()};
         }},
        {"copy-progress",
         [](const QString &) {
             // The values outlive the window: the pair ends its second member first.
             auto values = std::make_shared<CopyProgressValues>();
             // The text is in place before the window is made and started, so its first look
             // already shows the file and its target.
             values->SetCopyStatusText(CopyStatusText(QStringLiteral("Holiday 2026 - beach.jpg"),
                                                      QStringLiteral("\\\\KX-Corvantis\\Shared Media\\Photo")));
             auto window = std::make_shared<CopyProgressWindow>(*values);
             window->Start();
             QWidget *shown = window.get();
             return Shown{
                 std::make_shared<std::pair<std::shared_ptr<CopyProgressValues>, std::shared_ptr<CopyProgressWindow>>>(
                     values, window),
                 shown};
         }},
    };
    return windows;
}

} // namespace nasdock::testing
