#include "widgets/main_wizard.h"

#include "widgets/add_share_dlg.h"
#include "admin/http_fetcher.h"
#include "admin/operations_worker.h"
#include "widgets/password_dlg.h"
#include "admin/share_drives.h"
#include "app/commands.h"
#include "app/responsive_drives.h"
#include "app/temp_file_path.h"
#include "app/background_search.h"
#include "discovery/browser_path.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"
#include "discovery/search.h"
#include "discovery/search_view.h"
#include "shares/share_listing.h"
#include "widgets/share_tree_ctrl.h"
#include "widgets/about_box.h"
#include "widgets/dialog_font.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/pictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace nasdock {

namespace {

// The program's name: the window caption and the caption of its message boxes, in every language.
const QString kProgramName = QStringLiteral("Corvantis Quorvale");

// How long closing the window waits for background work to come to an end before it leaves it
// to end with the process.
constexpr int kCloseWaitMs = 10000;

// The tooltip of the notification icon holds at most this many characters.
constexpr int kTrayTipLength = 63;

} // namespace

// Carries the calls of the search thread and of the share-listing thread into the user-interface
// thread: blocking where the caller needs the effect before it goes on, queued where it does not
// (the order of the calls of one thread is kept either way). Once the window is gone every call
// does nothing.
class MainWizard::Bridge final : public QObject, public SearchView, public ShareListingHost, public AdminView {
public:
    std::atomic<MainWizard *> window{nullptr};

    template <typename F> void Send(F f)
    {
        if (window.load() == nullptr)
            return;
        auto run = [this, f] {
            if (MainWizard *w = window.load())
                f(*w);
        };
        if (QThread::currentThread() == thread())
            run();
        else
            QMetaObject::invokeMethod(this, run, Qt::BlockingQueuedConnection);
    }

    template <typename F> void Post(F f)
    {
        QMetaObject::invokeMethod(this, [this, f] {
            if (MainWizard *w = window.load())
                f(*w);
        }, Qt::QueuedConnection);
    }

    // SearchView
    void ShowSearchingIcon() override { Send([](MainWizard &w) { w.controller_.ShowSearchingIcon(); }); }
    // Queued: the search thread switches the animation off and moves the pointer after it has
    // cleared `searching`, when the user-interface thread may already be waiting for it to end
    // (a new search collects the old thread first).
    void SetBusyAnimation(bool on) override { Post([on](MainWizard &w) { w.controller_.SetBusyAnimation(on); }); }
    void ShowSearchingRow(const QString &text) override
    {
        Send([text](MainWizard &w) { w.controller_.ShowSearchingRow(text); });
    }
    void RefreshDeviceView() override { Send([](MainWizard &w) { w.controller_.RefreshDeviceView(); }); }
    void NudgeCursor() override { Post([](MainWizard &w) { w.NudgeCursor(); }); }

    // ShareListingHost
    void BeginShareListing() override
    {
        Send([](MainWizard &w) {
            // The finish step greets only when the last mapping of the checked folders worked.
            w.controller_.SetMappingFailed(w.mapping_->mappingFailed());
            w.controller_.BeginShareListing();
            w.shareTree_->DeleteAllItems();
        });
    }
    quint64 SetTreeRoot(const ShareTreeRoot &root, const ApplianceShares &read) override
    {
        quint64 ticket = 0;
        Send([root, read, &ticket](MainWizard &w) { ticket = w.shareTree_->SetRoot(root, read); });
        return ticket;
    }
    bool ShowTreeFolders(quint64 ticket, const ApplianceShares &read) override
    {
        bool shown = false;
        Send([ticket, read, &shown](MainWizard &w) { shown = w.shareTree_->ShowFolders(ticket, read); });
        return shown;
    }
    bool ListingFoundNothing() override
    {
        bool nothing = false;
        Send([&nothing](MainWizard &w) {
            const ShareTreeView &tree = *w.shareTree_;
            nothing = w.controller_.noNetworkResource() || tree.ItemCount() <= 1;
        });
        return nothing;
    }
    void MarkTreeRootEmpty() override { Send([](MainWizard &w) { w.shareTree_->MarkRootEmpty(); }); }
    void SelectTreeRoot() override { Send([](MainWizard &w) { w.shareTree_->SelectRoot(); }); }
    void PostNoNetworkResource() override { Post([](MainWizard &w) { w.controller_.NoNetworkResource(); }); }
    void ReleaseWorker(quint64 workerId) override
    {
        Send([workerId](MainWizard &w) { w.controller_.ReleaseWorker(workerId); });
    }

    // AdminView (the administration's threads; SetBusyAnimation and RefreshDeviceView as above).
    // Questions and dialogs block the operation until they are answered; with the window gone
    // they answer No or Cancel.
    void BeginWaitCursor() override { Send([](MainWizard &w) { w.ChangeWaitCursor(1); }); }
    void EndWaitCursor() override { Send([](MainWizard &w) { w.ChangeWaitCursor(-1); }); }
    void ShowErrorText(const QString &text) override
    {
        Send([text](MainWizard &w) { w.controller_.ShowErrorText(text); });
    }
    void ShowMessage(const QString &text, MessageIcon icon) override
    {
        Send([text, icon](MainWizard &w) { w.ShowMessage(text, icon); });
    }
    bool AskYesNo(const QString &text, MessageIcon icon) override
    {
        bool yes = false;
        Send([&](MainWizard &w) { yes = w.AskYesNo(text, icon); });
        return yes;
    }
    std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) override
    {
        std::optional<AdminCredentials> credentials;
        Send([&](MainWizard &w) {
            PasswordDlg dialog(prompt, true, &w);
            if (dialog.exec() == QDialog::Accepted)
                credentials = AdminCredentials{dialog.userName(), dialog.password()};
        });
        return credentials;
    }
    std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) override
    {
        std::optional<AddShareChoice> choice;
        Send([&](MainWizard &w) {
            AddShareDlg dialog(volumes, freeLetters, &w);
            if (dialog.exec() == QDialog::Accepted)
                choice = dialog.choice();
        });
        return choice;
    }
    QString SelectedShareText() override
    {
        QString text;
        Send([&text](MainWizard &w) {
            if (const QTreeWidgetItem *item = w.shareTree_->currentItem())
                text = item->text(0);
        });
        return text;
    }
    void StartShareListRefresh() override
    {
        Send([](MainWizard &w) { w.StartTimer(TIMER_LIST_SHARES, WizardController::kListSharesDelayMs); });
    }
};

// The drive letters and desktop links of the administration: the platform's, except that the
// selected folder's letter is taken away as the share tree's "Remove Drive Letter" does it.
class MainWizard::AdminDrives final : public ShareDrives {
public:
    AdminDrives(NetworkDrives &drives, Shortcuts &shortcuts, DeviceRegistry &registry, Bridge &bridge)
        : platform_(drives, &shortcuts, [&drives, &registry] { nasdock::RefreshMappedDrives(drives, registry); },
                    [&bridge](const QString &text) { bridge.ShowErrorText(text); }),
          bridge_(bridge)
    {
    }

    QStringList FreeDriveLetters() override { return platform_.FreeDriveLetters(); }
    int ConnectDrive(QChar letter, const QString &deviceName, const QString &shareName,
                     const QString &password) override
    {
        return platform_.ConnectDrive(letter, deviceName, shareName, password);
    }
    void UnmapSelectedShare() override
    {
        bridge_.Send([](MainWizard &w) { w.mapping_->UnmapSelectedShare(false); });
    }
    void CreateDesktopShortcut(const QString &name, QChar letter) override
    {
        platform_.CreateDesktopShortcut(name, letter);
    }
    void RefreshMappedDrives() override { platform_.RefreshMappedDrives(); }

private:
    NetworkShareDrives platform_;
    Bridge &bridge_;
};

// The state the background threads share with the window. When closing finds a thread still
// running, this is left behind on purpose: the thread ends with the process.
struct MainWizard::Engine {
    explicit Engine(const MainWizardServices &services)
        : search(services.udp, services.resolver, services.localAddresses),
          drives(services.drives),
          shares(services.shares),
          shortcuts(services.shortcuts),
          browserPath(services.shell),
          background(search, registry, services.drives, bridge),
          windowDrives(services.drives, bridge),
          fetcher(services.http, TempFilePath(), bridge),
          adminDrives(services.drives, services.shortcuts, registry, bridge),
          operations(registry, fetcher, bridge, adminDrives)
    {
    }

    ~Engine()
    {
        std::lock_guard lock(listingsMutex);
        for (std::thread &thread : listings)
            thread.join();
    }

    bool Busy() const
    {
        return registry.searching() || runningListings.load() > 0 || runningAdministration.load() > 0;
    }

    DeviceRegistry registry;
    ApplianceSearch search;
    NetworkDrives &drives;
    // The share tree's on the user-interface thread, and the share listing's on its thread
    // (each thread with connections of its own).
    NetworkShares &shares;
    Shortcuts &shortcuts;
    BrowserPath browserPath;
    Bridge bridge;
    BackgroundSearch background;
    // The drives as the window's own mapping reaches them: it goes on painting meanwhile.
    ResponsiveDrives windowDrives;
    std::mutex listingsMutex;
    std::list<std::thread> listings;
    std::atomic<int> runningListings{0};
    HttpFetcher fetcher;
    AdminDrives adminDrives;
    AdminOperations operations;
    // The window's one slot for the share listing and the operations: it lives as long as the
    // threads that give it back.
    WorkerSlot workerSlot;
    // Operations and language pushes whose threads have not ended.
    std::atomic<int> runningAdministration{0};
};

MainWizard::MainWizard(const MainWizardServices &services, bool showAtStart, const QString &language, QWidget *owner)
    : QDialog(owner),
      language_(language),
      languageName_(language.startsWith(u"en") ? QStringLiteral("English") : language),
      engine_(std::make_unique<Engine>(services)),
      controller_(*this, WizardServices{
                             engine_->registry,
                             services.shell,
                             engine_->browserPath,
                             [this](bool showIcon) { return engine_->background.StartSearch(showIcon); },
                             [this](quint64 workerId) { StartShareListing(workerId); },
                             [this] { return shareTree_->SelectedNetworkPath(); },
                             [this] { mapping_->MapCheckedShares(); },
                             [this](std::function<void()> openManager) { PushLanguageThen(std::move(openManager)); },
                             [] { return QDateTime::currentSecsSinceEpoch(); },
                             &engine_->workerSlot,
                         })
{
    engine_->bridge.window = this;
    setWindowTitle(kProgramName);
    setWindowIcon(ProgramIcon(112));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    BuildControls();
    BuildTrayIcon();
    tempFilePath_ = engine_->fetcher.replyFilePath();
    controller_.Initialise(showAtStart);
}

MainWizard::~MainWizard()
{
    engine_->bridge.window = nullptr;
    for (auto &[id, timer] : timers_)
        timer->stop();
    // Calls the threads have already sent are taken (and dropped) until they are done.
    const QDeadlineTimer deadline(kCloseWaitMs);
    while (engine_->Busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    if (engine_->Busy())
        (void)engine_.release();
}

DeviceRegistry &MainWizard::registry()
{
    return engine_->registry;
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
    auto place = [&](QWidget *widget, int x, int y, int width, int height) {
        widget->setGeometry(DialogUnitsToPixels(QRect(x, y, width, height), base));
    };
    setFixedSize(DialogUnitsToPixels(QSize(302, 223), base));

    banner_ = new QLabel(this);
    banner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner_->setPixmap(ProgramPixmap(152));
    banner_->setScaledContents(true);
    place(banner_, 6, 5, 292, 33);
    // There is no system menu to extend here: the about item sits in the banner's menu.
    banner_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(banner_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        //% "About Corvantis Quorvale"
        menu.addAction(qtTrId("1"), this, &MainWizard::ShowAboutBox);
        menu.exec(banner_->mapToGlobal(at));
    });

    statusText_ = new QLabel(this);
    statusText_->setWordWrap(true);
    statusText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(statusText_, 6, 42, 292, 26);

    deviceList_ = new QTreeWidget(this);
    place(deviceList_, 6, 73, 292, 75);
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
    listPalette.setColor(QPalette::Inactive, QPalette::Highlight, listPalette.color(QPalette::Active, QPalette::Highlight));
    listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         listPalette.color(QPalette::Active, QPalette::HighlightedText));
    deviceList_->setPalette(listPalette);
    connect(deviceList_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        controller_.DeviceClicked(deviceList_->indexOfTopLevelItem(item));
    });
    connect(deviceList_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        controller_.DeviceDoubleClicked(deviceList_->indexOfTopLevelItem(item));
    });
    deviceList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(deviceList_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = deviceList_->indexAt(at);
        if (controller_.DeviceRightClicked(index.isValid() ? index.row() : -1))
            ShowDeviceMenu();
    });

    // The share tree shares the list's rectangle; exactly one of the two is shown.
    shareTree_ = new ShareTreeCtrl(engine_->shares, engine_->registry, *this, this);
    place(shareTree_, 6, 73, 292, 75);
    shareTree_->hide();
    mapping_ = std::make_unique<DriveMapping>(*shareTree_, shareTree_->logic(), static_cast<DriveMappingView &>(*this),
                                              engine_->windowDrives, engine_->shortcuts, engine_->registry);
    shareTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(shareTree_, &QWidget::customContextMenuRequested, this, &MainWizard::ShowTreeMenu);
    connect(shareTree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item->parent() && shareTree_->Node(item))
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
    place(progress_, 6, 148, 292, 6);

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
    place(refresh_, 233, 161, 63, 24);

    auto *separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    place(separator, 6, 190, 292, 2);

    //% "Help"
    help_ = makeButton(qtTrId("dlg102.help"), kIconHelp,
                       //% "Get help information or troubleshooting tips..."
                       qtTrId("23"));
    place(help_, 6, 195, 63, 24);
    //% "Back"
    back_ = makeButton(qtTrId("dlg102.back"), kIconBack,
                       //% "Back"
                       qtTrId("30"));
    place(back_, 82, 195, 63, 24);
    back_->setEnabled(false);
    back_->hide();
    next_ = makeButton(qtTrId("dlg102.next"), kIconNext, qtTrId("57347"));
    place(next_, 158, 195, 63, 24);
    cancel_ = makeButton(qtTrId("dlg102.cancel"), kIconCancel,
                         //% "Close Quorvale(tm)"
                         qtTrId("21"));
    place(cancel_, 233, 195, 63, 24);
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
    QMessageBox box(BoxIcon(icon), kProgramName, question, QMessageBox::Yes | QMessageBox::No,
                    isVisible() ? this : nullptr);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> MainWizard::AskSharePassword(const QString &prompt)
{
    PasswordDlg dialog(prompt, false, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

void MainWizard::ShowWarning(const QString &text)
{
    QMessageBox::warning(this, kProgramName, text);
}

// The connection dialog: the folder's path (read only) and the letter to give it.
std::optional<QChar> MainWizard::ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ConnectionDlg"));
    dialog.setWindowTitle(kProgramName);
    auto *form = new QFormLayout(&dialog);
    auto *drive = new QComboBox(&dialog);
    for (QChar letter : letters)
        drive->addItem(QString(letter) + u':', QVariant::fromValue(letter));
    auto *folder = new QLineEdit(remoteName, &dialog);
    folder->setReadOnly(true);
    //% "Drive:"
    form->addRow(qtTrId("connectdlg.drive"), drive);
    //% "Folder:"
    form->addRow(qtTrId("connectdlg.folder"), folder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!letters.empty());
    if (dialog.exec() != QDialog::Accepted || letters.empty())
        return std::nullopt;
    return letters.at(static_cast<size_t>(drive->currentIndex()));
}

void MainWizard::ShowTreeMenu(const QPoint &at)
{
    QTreeWidgetItem *item = shareTree_->itemAt(at);
    if (!item || !shareTree_->Node(item))
        return;
    shareTree_->setCurrentItem(item);
    QMenu menu(this);
    std::map<QAction *, int> commands;
    for (const TreeMenuEntry &entry : ShareTreeMenu(item->parent() != nullptr, item->text(0), languageName_)) {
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
    case WM_TREE_OPEN_DEVICE:
        controller_.Command(ID_DEVICE_OPEN);
        break;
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
    case WM_TREE_ADD_SHARE:
        StartOperation(kAddSharedFolder);
        break;
    case WM_TREE_DELETE_SHARE:
        StartOperation(kDeleteSharedFolder);
        break;
    default:
        break;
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
    Engine &engine = *engine_;
    ++engine.runningAdministration;
    if (!StartWorker(controller_.workerSlot(), engine.operations, code, [&engine] { --engine.runningAdministration; }))
        --engine.runningAdministration;
}

void MainWizard::PushLanguageThen(std::function<void()> openManager)
{
    Engine &engine = *engine_;
    ++engine.runningAdministration;
    StartPushLanguage(
        engine.registry, [&engine](quint32 ip) { return engine.search.QueryStatus(ip, engine.registry); },
        engine.fetcher, engine.bridge, languageName_,
        [&engine, openManager = std::move(openManager)] {
            engine.bridge.Send([openManager](MainWizard &) { openManager(); });
        },
        [&engine] { --engine.runningAdministration; });
}

void MainWizard::ChangeWaitCursor(int delta)
{
    const bool was = waitCursorDepth_ > 0;
    waitCursorDepth_ = std::max(0, waitCursorDepth_ + delta);
    if (was != (waitCursorDepth_ > 0))
        SetWaitCursor(waitCursorDepth_ > 0);
}

void MainWizard::StartShareListing(quint64 workerId)
{
    Engine &engine = *engine_;
    std::lock_guard lock(engine.listingsMutex);
    ++engine.runningListings;
    engine.listings.emplace_back([&engine, workerId] {
        ShareListingThread(engine.bridge, engine.registry, engine.drives, engine.shares, workerId);
        --engine.runningListings;
    });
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
    QMessageBox box(BoxIcon(icon), kProgramName, text, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.exec();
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
    engine_->bridge.Post([commandId](MainWizard &w) { w.controller_.Command(commandId); });
}

void MainWizard::QuitProgram()
{
    trayIconPresent_ = false;
    tray_->hide();
    QCoreApplication::exit(0);
}

} // namespace nasdock
