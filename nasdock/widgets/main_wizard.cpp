#include "widgets/main_wizard.h"

#include "app/commands.h"
#include "app/diagnostics_hot_key.h"
#include "app/responsive_drives.h"
#include "platform/global_hot_key.h"
#include "presentation/dialog_units.h"
#include "presentation/program_name.h"
#include "presentation/wizard_template.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/check_propagation.h"
#include "shares/drive_mapping.h"
#include "widgets/about_box.h"
#include "widgets/connection_dlg.h"
#include "widgets/copy_progress_window.h"
#include "widgets/dialog_font.h"
#include "widgets/drop_list_ctrl.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/message_box.h"
#include "widgets/password_dlg.h"
#include "widgets/pictures.h"
#include "widgets/plain_text.h"
#include "widgets/share_tree_ctrl.h"
#include "widgets/window_bridge.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace nasdock {

namespace {

// The caption of the window and of its message boxes.
const QString kCaption = QString::fromLatin1(kProgramName);

// The tooltip of the notification icon holds at most this many characters.
constexpr int kTrayTipLength = 63;

} // namespace

MainWizard::MainWizard(const MainWizardServices &services, bool showAtStart, const QString &language, QWidget *owner)
    : QDialog(owner),
      language_(language),
      languageName_(language.startsWith(u"en") ? QStringLiteral("English") : language),
      shares_(services.shares),
      shortcuts_(services.shortcuts),
      bridge_(WindowBridge::Create(*this)),
      work_(BackgroundWork::Create(services, bridge_)),
      windowDrives_(std::make_unique<ResponsiveDrives>(services.drives, *this)),
      controller_(*this, WizardServices{
                             work_->registry(),
                             services.shell,
                             work_->browserPath(),
                             [this](bool showIcon) { return work_->StartSearch(showIcon); },
                             [this](quint64 workerId) { StartShareListing(workerId); },
                             [this] { return shareTree_->SelectedNetworkPath(); },
                             [this] { mapping_->MapCheckedShares(); },
                             [this](std::function<void()> openManager) { PushLanguageThen(std::move(openManager)); },
                             [] { return QDateTime::currentSecsSinceEpoch(); },
                             &work_->workerSlot(),
                             [this] { ShowCopyProgress(); },
                         }),
      trayMenu_(*this, TrayMenuServices{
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
                       }),
      copyJobs_(
          copyValues_,
          CopyJobs::Services{
              services.files,
              [work = work_.get()](std::function<void()> copy) { return work->StartCopyThread(std::move(copy)); },
              // From the worker thread: through the bridge, which outlives the window.
              [bridge = bridge_] { bridge->Post([](MainWizard &w) { w.controller_.Command(ID_SHOW_COPY_PROGRESS); }); },
              HandleEventsWhileWaiting,
          }),
      copyDrops_(work_->registry().selection(), work_->registry().lastSearch(), services.files, copyValues_, copyJobs_,
                 *this)
{
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon(112));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    BuildControls();
    BuildTrayIcon();
    tempFilePath_ = work_->replyFilePath();
    controller_.Initialise(showAtStart);
    // The remembered drive letters come back as the program starts, off this thread, once the
    // window is on its way to the screen (it shares the processor with nothing of theirs).
    QTimer::singleShot(0, this, [this] { work_->StartDriveRestore(); });
}

MainWizard::~MainWizard()
{
    if (hotKey_)
        hotKey_->Unregister(HOTKEY_DIAGNOSTICS);
    // Background work that still runs is not waited for: it holds what it uses, and what it
    // reports from now on finds the window gone.
    bridge_->Detach();
    for (auto &[id, timer] : timers_)
        timer->stop();
    delete progressWindow_;
}

void MainWizard::RegisterHotKey(GlobalHotKey *hotKey)
{
    const auto pressed = [this] { controller_.HotKey(HOTKEY_DIAGNOSTICS); };
    // The window's own shortcut stands in wherever the desktop does not give the key: it then
    // works while this window has the focus. A failed claim is not reported.
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
    connect(shortcut, &QShortcut::activated, this, pressed);
    if (hotKey == nullptr)
        return;
    // Called on this thread, and never after the window is gone: Unregister comes first.
    const auto refused = [this, shortcut] {
        hotKey_ = nullptr;
        shortcut->setEnabled(true);
    };
    if (hotKey->Register(HOTKEY_DIAGNOSTICS, Qt::Key_W, Qt::AltModifier, pressed, refused)) {
        hotKey_ = hotKey;
        shortcut->setEnabled(false);
    }
}

QTreeWidget *MainWizard::DeviceList() const
{
    return deviceList_;
}

CopyProgressWindow *MainWizard::CopyProgress() const
{
    return progressWindow_;
}

DeviceRegistry &MainWizard::registry()
{
    return work_->registry();
}

IconButton *MainWizard::Button(int controlId) const
{
    switch (controlId) {
    case IDC_OK: return cancel_;
    case IDC_REFRESH: return refresh_;
    case IDC_HELP: return help_;
    case IDC_BACK: return back_;
    case IDC_NEXT: return next_;
    default: return nullptr;
    }
}

void MainWizard::BuildControls()
{
    const DialogBaseUnits base = BaseUnitsOf(font());
    const WizardTemplate layout = WizardTemplateFor(language_);
    auto place = [&](QWidget *widget, const QRect &units) { widget->setGeometry(DialogUnitsToPixels(units, base)); };
    setFixedSize(DialogUnitsToPixels(layout.size, base));

    banner_ = new QLabel(this);
    banner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner_->setPixmap(ProgramPixmap(152, language_));
    banner_->setScaledContents(true);
    place(banner_, layout.banner);
    // There is no system menu to extend here: the about item sits in the window's own menu, on
    // a right click on the banner and on Alt+Space (when the window manager leaves that key to
    // the window).
    banner_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(banner_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { ShowWindowMenu(banner_->mapToGlobal(at)); });
    auto *windowMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(windowMenuKey, &QShortcut::activated, this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });

    statusText_ = new QLabel(this);
    statusText_->setWordWrap(true);
    statusText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(statusText_, layout.statusText);

    deviceList_ = new DropListCtrl(this);
    deviceList_->SetDropHandler([this](const QStringList &paths) { copyDrops_.Drop(paths); });
    place(deviceList_, layout.list);
    deviceList_->setColumnCount(3);
    //% "Device Name"
    const QString nameHeader = qtTrId("12");
    //% "IP Address"
    const QString addressHeader = qtTrId("13");
    //% "MAC Address"
    const QString macHeader = qtTrId("57358");
    deviceList_->setHeaderLabels({nameHeader, addressHeader, macHeader});
    deviceList_->setRootIsDecorated(false);
    deviceList_->setItemsExpandable(false);
    deviceList_->setUniformRowHeights(true);
    deviceList_->setAllColumnsShowFocus(true);
    deviceList_->setSelectionMode(QAbstractItemView::SingleSelection);
    deviceList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    deviceList_->setIconSize(QSize(16, 16));
    deviceList_->header()->setSectionsClickable(false);
    deviceList_->header()->setSectionsMovable(false);
    deviceList_->header()->setStretchLastSection(false);
    const auto widths = DeviceColumnWidths(deviceList_->width() - 2 * deviceList_->frameWidth());
    for (int column = 0; column < 3; ++column)
        deviceList_->setColumnWidth(column, widths[size_t(column)]);
    QPalette listPalette = deviceList_->palette();
    listPalette.setColor(QPalette::Inactive, QPalette::Highlight,
                         listPalette.color(QPalette::Active, QPalette::Highlight));
    listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         listPalette.color(QPalette::Active, QPalette::HighlightedText));
    deviceList_->setPalette(listPalette);
    connect(deviceList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { controller_.DeviceClicked(deviceList_->indexOfTopLevelItem(item)); });
    connect(deviceList_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { controller_.DeviceDoubleClicked(deviceList_->indexOfTopLevelItem(item)); });
    deviceList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(deviceList_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = deviceList_->indexAt(at);
        if (controller_.DeviceRightClicked(index.isValid() ? index.row() : -1))
            ShowDeviceMenu();
    });

    // The share tree shares the list's rectangle; exactly one of the two is shown.
    shareTree_ = new ShareTreeCtrl(shares_, work_->registry(), *this, this);
    place(shareTree_, layout.list);
    shareTree_->hide();
    mapping_ = std::make_unique<DriveMapping>(*shareTree_, shareTree_->logic(), static_cast<DriveMappingView &>(*this),
                                              *windowDrives_, shortcuts_, work_->registry().selection(),
                                              work_->registry().driveTable());
    // The appliance's folders are read again on the listing's thread, never on the window's.
    mapping_->SetFolderRefresh(
        [this](TreeItem) { StartTimer(TIMER_LIST_SHARES, WizardController::kListSharesDelayMs); });
    shareTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(shareTree_, &QWidget::customContextMenuRequested, this, &MainWizard::ShowTreeMenu);
    // A double-click on the selected item opens it, the appliance as well as a folder.
    connect(shareTree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item->isSelected() && shareTree_->Node(item))
            TreeCommand(ID_TREE_OPEN);
    });
    connect(shareTree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            mapping_->OnSelectionChanged(item, controller_.shareStep());
    });
    shareTree_->SetCheckClickedHandler([this](CheckTree::Item item) { PropagateCheck(*shareTree_, item); });

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    place(progress_, layout.progress);

    auto makeButton = [&](const QString &caption, int icon, const QString &tip) {
        auto *button = new IconButton(caption, this);
        button->SetButtonIcon(icon);
        button->SetHoverMode(false, false);
        button->SetTipText(tip, true);
        return button;
    };
    //% "Refresh"
    refresh_ = makeButton(qtTrId("dlg102.refresh"), kIconRefresh,
                          //% "Rescan for any Corvantis drives and shared folders..."
                          qtTrId("24"));
    place(refresh_, layout.refresh);

    auto *separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    place(separator, layout.separator);

    //% "Help"
    help_ = makeButton(qtTrId("dlg102.help"), kIconHelp,
                       //% "Get help information or troubleshooting tips..."
                       qtTrId("23"));
    place(help_, layout.help);
    //% "Back"
    back_ = makeButton(qtTrId("dlg102.back"), kIconBack,
                       //% "Back"
                       qtTrId("30"));
    place(back_, layout.back);
    back_->setEnabled(false);
    back_->hide();
    next_ = makeButton(qtTrId("dlg102.next"), kIconNext, qtTrId("57347"));
    place(next_, layout.next);
    cancel_ = makeButton(qtTrId("dlg102.cancel"), kIconCancel,
                         //% "Close Quorvale(tm)"
                         qtTrId("21"));
    place(cancel_, layout.cancel);
    cancel_->setDefault(true);

    connect(refresh_, &QPushButton::clicked, this, [this] { controller_.Refresh(); });
    connect(help_, &QPushButton::clicked, this, [this] { controller_.Help(); });
    connect(back_, &QPushButton::clicked, this, [this] { controller_.Back(); });
    connect(next_, &QPushButton::clicked, this, [this] { controller_.Next(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { controller_.Ok(); });
}

void MainWizard::BuildTrayIcon()
{
    tray_ = new QSystemTrayIcon(ProgramIcon(kTrayIconNormal), this);
    trayIconPresent_ = true;
    trayIconId_ = kTrayIconNormal;
    tray_->setToolTip(qtTrId("1").left(kTrayTipLength));
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            PostCommand(ID_SHOW_MAIN_WINDOW);
        else if (reason == QSystemTrayIcon::Context)
            // The menu runs its own event loop: not inside the icon's mouse handling.
            QMetaObject::invokeMethod(
                this, [this] { trayMenu_.RightClick(); }, Qt::QueuedConnection);
    });
    // Without a notification area now, Qt adds the icon once one appears; meanwhile a second
    // start of the program brings the window back.
    tray_->show();
}

void MainWizard::HandleCommand(int commandId)
{
    controller_.Command(commandId);
}

void MainWizard::ShowAboutBox()
{
    AboutBox box;
    box.exec();
}

void MainWizard::ShowWindowMenu(const QPoint &at)
{
    QMenu menu(this);
    //% "About Corvantis Quorvale"
    menu.addAction(qtTrId("1"), this, &MainWizard::ShowAboutBox);
    menu.exec(at);
}

std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items)
{
    std::map<QAction *, const TrayMenuItem *> actions;
    auto fill = [&actions](auto &self, QMenu &target, const TrayMenu &entries) -> void {
        for (const TrayMenuItem &item : entries) {
            const QIcon icon = item.bitmap ? ProgramIcon(item.bitmap) : QIcon();
            switch (item.kind) {
            case TrayMenuItem::Kind::Separator: target.addSeparator(); break;
            case TrayMenuItem::Kind::Submenu:
                self(self, *target.addMenu(icon, PlainMenuText(item.text)), item.items);
                break;
            case TrayMenuItem::Kind::Action: actions[target.addAction(icon, PlainMenuText(item.text))] = &item; break;
            }
        }
    };
    fill(fill, menu, items);
    return actions;
}

std::optional<TrayMenuItem> MainWizard::ShowTrayMenu(const TrayMenu &items)
{
    QMenu menu;
    const std::map<QAction *, const TrayMenuItem *> actions = FillTrayMenu(menu, items);
    // Right-aligned to the pointer, as far as the screen allows.
    const QPoint pointer = QCursor::pos();
    QAction *chosen = menu.exec(pointer - QPoint(menu.sizeHint().width(), 0));
    if (const auto it = actions.find(chosen); it != actions.end())
        return *it->second;
    return std::nullopt;
}

void MainWizard::closeEvent(QCloseEvent *event)
{
    controller_.Close();
    event->ignore();
}

void MainWizard::reject()
{
    controller_.Escape();
}

bool MainWizard::AskYesNo(const QString &question)
{
    return AskYesNo(question, MessageIcon::Question);
}

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

bool MainWizard::AskYesNo(const QString &question, MessageIcon icon)
{
    return ExecMessageBox(BoxIcon(icon), kCaption, question, QMessageBox::Yes | QMessageBox::No,
                          isVisible() ? this : nullptr, QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<SecretText> MainWizard::AskSharePassword(const QString &prompt)
{
    PasswordDlg dialog(prompt, false, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

void MainWizard::ShowWarning(const QString &text)
{
    ExecMessageBox(QMessageBox::Warning, kCaption, text, QMessageBox::Ok, this);
}

std::optional<QChar> MainWizard::ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters)
{
    return nasdock::ChooseDriveLetter(this, remoteName, letters);
}

void MainWizard::ShowTreeMenu(const QPoint &at)
{
    QTreeWidgetItem *item = shareTree_->itemAt(at);
    if (!item || !shareTree_->Node(item))
        return;
    shareTree_->setCurrentItem(item);
    QMenu menu(this);
    std::map<QAction *, int> commands;
    const NetResourceNode *node = shareTree_->Node(item);
    const bool hasDriveLetter = DriveLetterOfFolder(registry().driveTable().Entries(), *node).has_value();
    for (const TreeMenuEntry &entry : ShareTreeMenu(item->parent() != nullptr, hasDriveLetter, languageName_)) {
        if (entry.commandId == 0)
            menu.addSeparator();
        else
            commands[menu.addAction(entry.text)] = entry.commandId;
    }
    QAction *chosen = menu.exec(shareTree_->viewport()->mapToGlobal(at));
    if (const auto it = commands.find(chosen); it != commands.end())
        TreeCommand(it->second);
}

void MainWizard::TreeCommand(int commandId)
{
    const std::optional<TreeCommandMessage> message = MessageForTreeCommand(commandId);
    if (!message)
        return;
    switch (message->message) {
    case WM_TREE_OPEN_DEVICE: controller_.Command(ID_DEVICE_OPEN); break;
    case WM_TREE_MANAGE_DEVICE:
        if (const QTreeWidgetItem *item = shareTree_->currentItem())
            controller_.ManageTreeDevice(item->text(0));
        break;
    case WM_TREE_MAP_SHARE:
        if (message->wParam)
            mapping_->MapSelectedShare(true);
        else
            mapping_->UnmapSelectedShare(true);
        break;
    case WM_TREE_ADD_SHARE: StartOperation(kAddSharedFolder); break;
    case WM_TREE_DELETE_SHARE: StartOperation(kDeleteSharedFolder); break;
    default: break;
    }
}

void MainWizard::DeviceCommand(int commandId)
{
    if (commandId == ID_DEVICE_UNIQUE_NAME)
        StartOperation(kSetUniqueDeviceName);
    else
        controller_.Command(commandId);
}

void MainWizard::StartOperation(int code)
{
    work_->StartOperation(code);
}

void MainWizard::PushLanguageThen(std::function<void()> openManager)
{
    work_->StartPushLanguage(languageName_, [bridge = bridge_, openManager = std::move(openManager)] {
        bridge->Send([openManager](MainWizard &) { openManager(); });
    });
}

void MainWizard::ChangeWaitCursor(int delta)
{
    const bool was = waitCursorDepth_ > 0;
    waitCursorDepth_ = std::max(0, waitCursorDepth_ + delta);
    if (was != (waitCursorDepth_ > 0))
        SetWaitCursor(waitCursorDepth_ > 0);
}

void MainWizard::ShowCopyProgress()
{
    if (!TakeProgressDialog(copyValues_))
        return;
    progressWindow_ = new CopyProgressWindow(copyValues_);
    progressWindow_->Start();
}

void MainWizard::StartShareListing(quint64 workerId)
{
    work_->StartShareListing(workerId);
}

void MainWizard::ShowDeviceMenu()
{
    QMenu menu(this);
    //% "Manage"
    QAction *manage = menu.addAction(qtTrId("6"));
    menu.addSeparator();
    //% "Open"
    QAction *open = menu.addAction(qtTrId("4"));
    menu.addSeparator();
    //% "Set a Unique Device Name"
    QAction *uniqueName = menu.addAction(qtTrId("57385"));
    activateWindow();
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == manage)
        DeviceCommand(ID_DEVICE_MANAGE);
    else if (chosen == open)
        DeviceCommand(ID_DEVICE_OPEN);
    else if (chosen == uniqueName)
        DeviceCommand(ID_DEVICE_UNIQUE_NAME);
}

void MainWizard::NudgeCursor()
{
    QCursor::setPos(QCursor::pos() - QPoint(0, 1));
}

void MainWizard::Render(const WizardScreen &screen)
{
    const bool list = screen.deviceListStep;
    deviceList_->setEnabled(list);
    deviceList_->setVisible(list);
    shareTree_->setEnabled(!list);
    shareTree_->setVisible(!list);
    shareTree_->SetCheckBoxes(screen.treeCheckBoxes);
    back_->setEnabled(!list);
    back_->setVisible(!list);
    statusText_->setText(screen.statusText);
    next_->setText(screen.nextCaption);
    next_->SetButtonIcon(screen.nextIcon);
    next_->SetTipText(screen.nextTip, true);
    cancel_->setText(screen.cancelCaption);
}

void MainWizard::ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow)
{
    deviceList_->clear();
    for (const DeviceRow &row : rows) {
        auto *item = new QTreeWidgetItem(deviceList_, {row.name, row.ip, row.mac});
        item->setIcon(0, DeviceImage(row.image));
    }
    if (QTreeWidgetItem *item = selectedRow >= 0 ? deviceList_->topLevelItem(selectedRow) : nullptr)
        deviceList_->setCurrentItem(item);
    else
        deviceList_->clearSelection();
}

void MainWizard::SetProgress(int position)
{
    progress_->setValue(position);
}

void MainWizard::StartTimer(int timerId, int milliseconds)
{
    QTimer *&timer = timers_[timerId];
    if (timer == nullptr) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timerId] { controller_.Timer(timerId); });
    }
    timer->start(milliseconds);
}

void MainWizard::KillTimer(int timerId)
{
    if (const auto it = timers_.find(timerId); it != timers_.end())
        it->second->stop();
}

void MainWizard::ShowMessage(const QString &text, MessageIcon icon)
{
    ExecMessageBox(BoxIcon(icon), kCaption, text, QMessageBox::Ok, isVisible() ? this : nullptr);
}

void MainWizard::OpenHelpWindow(int pageId)
{
    helpWindow_.reset();
    helpWindow_ = std::make_unique<HelpWindow>(pageId, language_);
    helpWindow_->show();
}

bool MainWizard::HelpWindowVisible() const
{
    return helpWindow_ && helpWindow_->isVisible();
}

void MainWizard::HideHelpWindow()
{
    if (helpWindow_)
        helpWindow_->hide();
}

bool MainWizard::WindowVisible() const
{
    return isVisible();
}

void MainWizard::HideWindow()
{
    hide();
}

void MainWizard::ShowWindowOnTop()
{
    showNormal();
    raise();
    activateWindow();
}

void MainWizard::SetTrayIcon(int iconId)
{
    if (!trayIconPresent_)
        return;
    trayIconId_ = iconId;
    tray_->setIcon(ProgramIcon(iconId));
    tray_->setToolTip(TrayTipForIcon(iconId).left(kTrayTipLength));
}

void MainWizard::SetWaitCursor(bool on)
{
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWizard::PostCommand(int commandId)
{
    bridge_->Post([commandId](MainWizard &w) { w.controller_.Command(commandId); });
}

void MainWizard::QuitProgram()
{
    trayIconPresent_ = false;
    tray_->hide();
    QCoreApplication::exit(0);
}

} // namespace nasdock
