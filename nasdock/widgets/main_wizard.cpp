/*
 * Joins the wizard's controls, its controller and the background work into one window. User input
 * goes from the signals wired in WireControls() to the controller, which answers through the view
 * methods here. Results of background work come back through the bridge, whose callbacks are
 * handed the window, so that work need not hold a pointer to it. The constructor builds the parts
 * in order of dependence and lets the controller start last; the destructor cuts the outside
 * connections before any member goes.
 */
#include "widgets/main_wizard.h"

#include "app/commands.h"
#include "app/diagnostics_hot_key.h"
#include "platform/desktop_notifications.h"
#include "platform/global_hot_key.h"
#include "platform/preferences.h"
#include "records/device_registry.h"
#include "shares/check_propagation.h"
#include "widgets/about_box.h"
#include "widgets/accessible.h"
#include "widgets/copy_progress_window.h"
#include "widgets/drop_copy.h"
#include "widgets/drop_list_ctrl.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/pictures.h"
#include "widgets/share_commands.h"
#include "widgets/share_tree_ctrl.h"
#include "widgets/window_bridge.h"
#include "widgets/window_dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QDateTime>
#include <QLabel>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace nasdock {

// Members initialise in their order of declaration: the bridge, then the work that takes it, then
// the controller that takes the work's registry. The lambdas given to the controller also reach
// pages_, copy_ and, through mapping(), commands_, which are still null at this point, so none of
// them may run before the body has created these. A language such as "en-US" gives the name
// "English"; any other code stands in for the name until SetLanguageName() replaces it.
MainWizard::MainWizard(const MainWizardServices &services, bool showAtStart, const QString &language, QWidget *owner)
    : QDialog(owner),
      language_(language),
      languageName_(language.startsWith(u"en") ? QStringLiteral("English") : language),
      bridge_(WindowBridge::Create(*this)),
      work_(BackgroundWork::Create(services, bridge_)),
      controller_(*this, WizardServices{
                             work_->registry(),
                             services.shell,
                             work_->browserPath(),
                             [this](SearchShown shown) { return work_->StartSearch(shown); },
                             [this](quint64 workerId) { work_->StartShareListing(workerId); },
                             [this] { return pages_->shareTree->SelectedNetworkPath(); },
                             [this](std::function<void()> finished) {
                                 mapping().MapCheckedShares(std::move(finished));
                             },
                             [this](std::function<void()> openManager) { PushLanguageThen(std::move(openManager)); },
                             [] { return QDateTime::currentSecsSinceEpoch(); },
                             &work_->workerSlot(),
                             [this] { copy_->ShowCopyProgress(); },
                             [this] { return work_->AwayAppliances(); },
                             [this](const RememberedAppliance &appliance) {
                                 // The result callback captures the shared bridge, not `this`,
                                 // because the work may finish after the window is gone. The
                                 // window comes back only as the argument of the posted function.
                                 // The address search and the diagnosis below follow the same
                                 // pattern.
                                 return work_->StartWake(appliance, [bridge = bridge_, appliance](WakeResult result) {
                                     bridge->Post([appliance, result](MainWizard &w) {
                                         w.controller().WakeEnded(appliance, result);
                                     });
                                 });
                             },
                             [this](const QString &host) {
                                 return work_->StartAddByAddress(host, [bridge = bridge_, host](AddressResult result) {
                                     bridge->Post([host, result](MainWizard &w) {
                                         w.controller().AddressAnswered(host, result);
                                     });
                                 });
                             },
                             [this] {
                                 return work_->StartDiagnosis([bridge = bridge_](const QStringList &findings) {
                                     bridge->Post([findings](MainWizard &w) { w.controller().DiagnosisEnded(findings); });
                                 });
                             },
                         }),
      preferences_(services.preferences),
      notifications_(services.notifications)
{
    setWindowTitle(WindowCaption());
    setWindowIcon(ProgramIcon(112));
    // Replaces the whole set of flags, which leaves the window without minimise and maximise
    // buttons. Qt hides a visible window when its flags change, so this belongs before
    // Initialise(), which may show it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    // ShareTreeHost is a private base, so the conversion to it has to be made here, inside the
    // class.
    pages_ = std::make_unique<WizardPages>(*this, language_, services.shares, work_->registry(),
                                           static_cast<ShareTreeHost &>(*this));
    // The menu works on the last search, search guard and worker slot that belong to the
    // background work, so the tray and the window share one state instead of keeping two.
    tray_ = new nasdock::TrayIcon(TrayMenuServices{
                                      work_->registry().lastSearch(),
                                      work_->registry().searchGuard(),
                                      services.shell,
                                      work_->browserPath(),
                                      work_->workerSlot(),
                                      [this](std::function<void()> ended) {
                                          return work_->StartMenuSearch([bridge = bridge_, ended = std::move(ended)] {
                                              bridge->Post([ended](MainWizard &) { ended(); });
                                          });
                                      },
                                      [] { return QDateTime::currentSecsSinceEpoch(); },
                                      [this] { return work_->AwayAppliances(); },
                                      [this](const RememberedAppliance &appliance) { controller_.WakeUp(appliance); },
                                      [this] { return ShowNotifications(); },
                                      [this](bool on) { SetShowNotifications(on); },
                                  },
                                  [this](CommandId command) { PostCommand(command); },
                                  services.desktopShowsTrayMenu, this);
    // Needs pages_ for the share tree. From here on mapping() and the menu commands can be used.
    commands_ = new ShareCommands({*this, *pages_->shareTree, controller_, *work_, bridge_, services.drives,
                                   services.shortcuts, languageName_});
    // From the copy's threads: through the bridge, which outlives the window.
    copy_ = std::make_unique<DropCopy>(
        *work_, *this,
        [bridge = bridge_] {
            bridge->Post([](MainWizard &w) { w.controller().Command(CommandId::ID_SHOW_COPY_PROGRESS); });
        },
        [bridge = bridge_](std::function<void(CopyDrops &)> call) {
            bridge->Post([call = std::move(call)](MainWizard &w) { call(w.copy_->drops()); });
        });
    // Dereferences pages_ and connects to commands_, so both must exist by now.
    WireControls();
    tempFilePath_ = work_->replyFilePath();
    // Comes after all the parts are built, since the controller may call back into view methods
    // that use pages_ and tray_.
    controller_.Initialise(showAtStart);
    // The remembered drive letters come back as the program starts, off this thread, once the
    // window is on its way to the screen (it shares the processor with nothing of theirs).
    QTimer::singleShot(0, this, [this] { work_->StartDriveRestore(); });
}

MainWizard::~MainWizard()
{
    // The hot key's callbacks capture `this`, so they are withdrawn before anything they use is
    // taken down.
    if (hotKey_)
        hotKey_->Unregister(qToUnderlying(WindowHotKey::HOTKEY_DIAGNOSTICS));
    // Background work that still runs is not waited for: it holds what it uses, and what it
    // reports from now on finds the window gone; work that can stop early is asked to.
    bridge_->Detach();
    work_->RequestStop();
    // The timers are children of the window and are deleted only by the base class, after
    // controller_, which their timeouts call, has been destroyed.
    for (auto &[id, timer] : timers_)
        timer->stop();
}

bool MainWizard::ShowNotifications() const
{
    // The stored preference wins whenever there is one; showNotifications_ counts only without it.
    return preferences_ ? preferences_->ShowNotifications() : showNotifications_;
}

void MainWizard::SetShowNotifications(bool on)
{
    showNotifications_ = on;
    if (preferences_)
        preferences_->SetShowNotifications(on);
}

std::optional<QString> MainWizard::AskAddress()
{
    bool ok = false;
    //% "Add by Address"
    //: the title of the dialog that asks for an address
    const QString host = QInputDialog::getText(this, qtTrId("address.title"),
                                               //% "Host name or IP address of the Corvantis:"
                                               qtTrId("address.prompt"), QLineEdit::Normal, QString(), &ok);
    // Cancel gives no value, while OK on an empty field gives an empty string, so the caller can
    // tell the two apart.
    return ok ? std::optional<QString>(host) : std::nullopt;
}

void MainWizard::ShowPresenceChange(const PresenceEvent &event, const QStringList &letters,
                                    const QStringList &reconnected)
{
    if (!ShowNotifications())
        return;
    const PresenceNotice notice = NoticeFor(event, letters, reconnected);
    // The balloon's title may be read as markup: the name goes into its message, which is not.
    const auto balloon = [tray = QPointer<QSystemTrayIcon>(tray_->icon()), notice] {
        if (tray)
            tray->showMessage(WindowCaption(), notice.title + u'\n' + notice.body, QSystemTrayIcon::Information);
    };
    if (!notifications_) {
        balloon();
        return;
    }
    // The service reports whether it showed the notice; the balloon steps in only when it did not,
    // so the user does not get both.
    notifications_->Notify(notice.title, notice.body, [balloon](bool shown) {
        if (!shown)
            balloon();
    });
}

void MainWizard::WireControls()
{
    // There is no system menu to extend here: the about item sits in the window's own menu, on
    // a right click on the banner and on Alt+Space (when the window manager leaves that key to
    // the window).
    QLabel *banner = pages_->banner;
    banner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(banner, &QWidget::customContextMenuRequested, this,
            [this, banner](const QPoint &at) { ShowWindowMenu(banner->mapToGlobal(at)); });
    auto *windowMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(windowMenuKey, &QShortcut::activated, this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });

    DropListCtrl *list = pages_->deviceList;
    // When SayIfAway() returns true the drop ends here and no copy starts.
    list->SetDropHandler([this](const QStringList &paths) {
        if (!controller_.SayIfAway())
            copy_->Drop(paths);
    });
    // The controller knows devices by row number, so the clicked item is turned into its top-level
    // index.
    connect(list, &QTreeWidget::itemClicked, this,
            [this, list](QTreeWidgetItem *item) { controller_.DeviceClicked(list->indexOfTopLevelItem(item)); });
    connect(list, &DropListCtrl::rowKeyed, this, [this](int row) { controller_.DeviceKeyed(row); });
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this, list](QTreeWidgetItem *item) { controller_.DeviceDoubleClicked(list->indexOfTopLevelItem(item)); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
        const QModelIndex index = list->indexAt(at);
        // -1 stands for a click on the empty area below the rows, as 0 is already the first row.
        // The controller's answer picks the menu: the appliance's own or the one for the list. The
        // position of this signal is relative to the viewport of a scrolling widget, so it is
        // mapped from there.
        if (controller_.DeviceRightClicked(index.isValid() ? index.row() : -1))
            commands_->ShowDeviceMenu(list->viewport()->mapToGlobal(at));
        else
            commands_->ShowListMenu(list->viewport()->mapToGlobal(at));
    });
    OfferContextMenuKey(*list);
    connect(pages_->addressButton, &QPushButton::clicked, this, [this] { controller_.AddByAddress(); });
    connect(pages_->whyButton, &QPushButton::clicked, this, [this] { controller_.Why(); });

    ShareTreeCtrl *tree = pages_->shareTree;
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, commands_, &ShareCommands::ShowTreeMenu);
    OfferContextMenuKey(*tree);
    // A double-click on the selected item opens it, the appliance as well as a folder.
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree](QTreeWidgetItem *item) {
        // TreeCommand() works on the selected item, not on the one clicked, so the two must be the
        // same. An item without a node behind it opens nothing.
        if (item->isSelected() && tree->Node(item))
            TreeCommand(TreeMenuCommand::ID_TREE_OPEN);
    });
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // Qt reports a null current item when the tree is emptied.
        if (item)
            mapping().OnSelectionChanged(item, controller_.shareStep());
    });
    tree->SetCheckClickedHandler([tree](CheckTree::Item item) { PropagateCheck(*tree, item); });

    connect(pages_->refresh, &QPushButton::clicked, this, [this] { controller_.Refresh(); });
    connect(pages_->help, &QPushButton::clicked, this, [this] { controller_.Help(); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] { controller_.Help(); });
    connect(pages_->back, &QPushButton::clicked, this, [this] { controller_.Back(); });
    connect(pages_->next, &QPushButton::clicked, this, [this] { controller_.Next(); });
    // This button runs the controller's Ok(), not the Escape() that reject() calls.
    connect(pages_->cancel, &QPushButton::clicked, this, [this] { controller_.Ok(); });
}

void MainWizard::RegisterHotKey(GlobalHotKey *hotKey)
{
    // One handler serves both routes, the desktop's hot key and the window's shortcut, so the key
    // does the same thing whichever delivers it.
    const auto pressed = [this] { controller_.HotKey(WindowHotKey::HOTKEY_DIAGNOSTICS); };
    // The window's own shortcut stands in wherever the desktop does not give the key: it then
    // works while this window has the focus. A failed claim is not reported.
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
    connect(shortcut, &QShortcut::activated, this, pressed);
    // Without a hot key service the shortcut simply stays enabled.
    if (hotKey == nullptr)
        return;
    // Called on this thread, and never after the window is gone: Unregister comes first.
    const auto refused = [this, shortcut] {
        // Forgetting the service here also keeps the destructor from unregistering a key that the
        // window no longer holds.
        hotKey_ = nullptr;
        shortcut->setEnabled(true);
    };
    if (hotKey->Register(qToUnderlying(WindowHotKey::HOTKEY_DIAGNOSTICS), Qt::Key_W, Qt::AltModifier, pressed,
                         refused)) {
        // Only a successful claim is remembered for the destructor. The shortcut is switched off
        // at the same time, so that one press cannot run the handler twice.
        hotKey_ = hotKey;
        shortcut->setEnabled(false);
    }
}

DriveMapping &MainWizard::mapping()
{
    // Valid only once the constructor has created commands_.
    return commands_->mapping();
}

QTreeWidget *MainWizard::DeviceList() const
{
    return pages_->deviceList;
}

CopyProgressWindow *MainWizard::CopyProgress() const
{
    return copy_->progressWindow();
}

const CopyProgressValues &MainWizard::copyProgressValues() const
{
    return copy_->values();
}

bool MainWizard::DriveWorkRunning() const
{
    return commands_->DriveWorkRunning();
}

DeviceRegistry &MainWizard::registry()
{
    return work_->registry();
}

void MainWizard::HandleCommand(int commandId)
{
    // A number from a later start: one of the commands it passes (kPassedCommands).
    controller_.Command(static_cast<CommandId>(commandId));
}

void MainWizard::ShowAboutBox()
{
    AboutBox box;
    box.exec();
}

void MainWizard::TreeCommand(TreeMenuCommand command)
{
    commands_->TreeCommand(command);
}

void MainWizard::DeviceCommand(DeviceMenuCommand command)
{
    commands_->DeviceCommand(command);
}

void MainWizard::ShowWindowMenu(const QPoint &at)
{
    QMenu menu(this);
    //% "About Corvantis Quorvale"
    menu.addAction(qtTrId("1"), this, &MainWizard::ShowAboutBox);
    menu.exec(at);
}

void MainWizard::closeEvent(QCloseEvent *event)
{
    // The controller decides what closing means. The event is then ignored, so Qt does not close
    // the window by itself.
    controller_.Close();
    event->ignore();
}

void MainWizard::reject()
{
    // QDialog calls this for the Escape key. The base version is left out on purpose, as it would
    // hide the dialog without the controller knowing.
    controller_.Escape();
}

void MainWizard::PushLanguageThen(std::function<void()> openManager)
{
    // openManager runs from the completion callback, so the push of the language comes before the
    // manager opens. If the window has gone by then, the bridge has no window to hand over.
    work_->StartPushLanguage(languageName_, [bridge = bridge_, openManager = std::move(openManager)] {
        bridge->Send([openManager](MainWizard &) { openManager(); });
    });
}

void MainWizard::ChangeWaitCursor(int delta)
{
    const bool was = waitCursorDepth_ > 0;
    // Only the steps from 0 to 1 and from 1 to 0 touch the cursor: two Begins and two Ends give
    // the depths 1, 2, 1, 0 and set and unset it once each. The clamp at 0 keeps a surplus End
    // from swallowing the next Begin. A direct call of SetWaitCursor() does not change the depth.
    waitCursorDepth_ = std::max(0, waitCursorDepth_ + delta);
    if (was != (waitCursorDepth_ > 0))
        SetWaitCursor(waitCursorDepth_ > 0);
}

void MainWizard::NudgeCursor()
{
    // Wayland lets no client move the pointer: there the cursor is left as it is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The pointer goes up by one pixel and is not moved back.
    QCursor::setPos(QCursor::pos() - QPoint(0, 1));
}

void MainWizard::ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow)
{
    pages_->ShowDeviceRows(rows, selectedRow);
}

void MainWizard::StartTimer(WizardTimer id, int milliseconds)
{
    // The first use of an id inserts a null pointer, which is then filled. Each id thus gets one
    // timer and one connection, however often it is started.
    QTimer *&timer = timers_[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { controller_.Timer(id); });
    }
    // Starting a running timer restarts it with the new interval. It repeats until KillTimer()
    // stops it.
    timer->start(milliseconds);
}

void MainWizard::KillTimer(WizardTimer id)
{
    // Looked up with find(), because operator[] would insert a null timer for an id never started,
    // and the destructor calls stop() on every entry.
    if (const auto it = timers_.find(id); it != timers_.end())
        it->second->stop();
}

void MainWizard::ShowMessage(const QString &text, MessageIcon icon)
{
    ShowWindowMessage(*this, text, icon);
}

void MainWizard::OpenHelpWindow(int pageId)
{
    // Deletes the old page first; the assignment alone would build the new window while the old
    // one still existed.
    helpWindow_.reset();
    // Built without an owner, so the help page is a top-level window of its own and helpWindow_
    // alone deletes it.
    helpWindow_ = std::make_unique<HelpWindow>(pageId, language_);
    helpWindow_->show();
}

bool MainWizard::HelpWindowVisible() const
{
    // A help window that the user has closed is only hidden and still exists, so the pointer alone
    // does not tell.
    return helpWindow_ && helpWindow_->isVisible();
}

void MainWizard::HideHelpWindow()
{
    if (helpWindow_)
        helpWindow_->hide();
}

void MainWizard::ShowWindowOnTop()
{
    // Covers three cases: showNormal() brings back a hidden or minimised window, raise() lifts it
    // above the others and activateWindow() asks for the keyboard focus.
    showNormal();
    raise();
    activateWindow();
}

void MainWizard::SetWaitCursor(bool on)
{
    // Sets the cursor of this window, not an override for the whole application, so the help
    // window keeps its own.
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWizard::PostCommand(CommandId command)
{
    // Takes the bridge like the reports of the background work do, instead of calling the
    // controller directly. Commands from the notification icon come through here as well.
    bridge_->Post([command](MainWizard &w) { w.controller().Command(command); });
}

void MainWizard::QuitProgram()
{
    // The icon is taken away first, while the event loop still runs; exit() then makes that loop
    // return 0.
    tray_->Remove();
    QCoreApplication::exit(0);
}

} // namespace nasdock
