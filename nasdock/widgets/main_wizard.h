#pragma once

// MainWizard: the program's main window, a three-step wizard over one dialog: the device list,
// the shared folders with check boxes, the finish step. It renders what WizardController decides,
// shows what the background work (BackgroundWork, through WindowBridge) reports, and keeps the
// notification-area icon.

#include "app/background_work.h"
#include "app/copy_drop.h"
#include "app/copy_progress.h"
#include "app/tray_menu.h"
#include "app/wizard_controller.h"
#include "app/wizard_view.h"
#include "shares/drive_mapping.h"
#include "shares/share_tree.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QSystemTrayIcon;
class QTimer;
class QTreeWidget;

namespace nasdock {

class CopyProgressWindow;
class DeviceRegistry;
class DropListCtrl;
class GlobalHotKey;
class HelpWindow;
class IconButton;
class ResponsiveDrives;
class ShareTreeCtrl;
class WindowBridge;

// Fills `menu` with the notification icon's menu (names from the network as plain text, each
// appliance a submenu); gives the item each action stands for.
std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items);

// The platform services the window works with.
using MainWizardServices = BackgroundServices;

// Control ids of the main window's dialog template.
enum class MainWizardControl : int {
    IDC_OK = 1,
    IDC_REFRESH = 1023,
    IDC_HELP = 1025,
    IDC_BACK = 1032,
    IDC_NEXT = 1034,
};

class MainWizard final : public QDialog,
                         private WizardView,
                         private TrayMenuView,
                         private ShareTreeHost,
                         private DriveMappingView,
                         private CopyDropView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWizard)

public:
    // Builds the window and initialises it; it shows itself when showAtStart is true. language:
    // the user-interface language of the help pages ("en", ...).
    MainWizard(const MainWizardServices &services, bool showAtStart, const QString &language, QWidget *owner = nullptr);
    ~MainWizard() override;

    WizardController &controller() { return controller_; }
    TrayMenuController &trayMenu() { return trayMenu_; }
    // The background work: it lives on after the window while a thread of it still runs.
    std::weak_ptr<const BackgroundWork> work() const { return work_; }
    DeviceRegistry &registry();
    // The reply file of the administration pages.
    const QString &tempFilePath() const { return tempFilePath_; }
    // The user-interface language as the appliances name it ("English", "German", ...): the
    // language pushed before the manager opens; the administration items of the share tree's
    // menu show only for English.
    void SetLanguageName(const QString &languageName) { languageName_ = languageName; }
    // Claims Alt+W, the diagnostic page's hot key, from the desktop (hotKey; null: none), or as a
    // shortcut of this window where the desktop does not give it. Given back when the window goes.
    void RegisterHotKey(GlobalHotKey *hotKey);

    // The controls, for tests and for the work that fills them.
    QTreeWidget *DeviceList() const;
    ShareTreeCtrl *ShareTree() const { return shareTree_; }
    QLabel *StatusText() const { return statusText_; }
    QProgressBar *ProgressBar() const { return progress_; }
    QLabel *Banner() const { return banner_; }
    IconButton *Button(MainWizardControl control) const;
    HelpWindow *CurrentHelpWindow() const { return helpWindow_.get(); }
    QSystemTrayIcon *TrayIcon() const { return tray_; }
    int TrayIconId() const { return trayIconId_; }
    // The copy progress dialog while one is shown.
    CopyProgressWindow *CopyProgress() const;
    const CopyProgressValues &copyProgressValues() const { return copyValues_; }

public slots:
    // Program commands from a later start or from the notification icon (9001, 9003).
    void HandleCommand(int commandId);
    void ShowAboutBox() override;
    // A command of the share tree's context menu (ID_TREE_...) for the selected item.
    void TreeCommand(TreeMenuCommand command);
    // A command of the device list's context menu (ID_DEVICE_...) for the selected appliance.
    void DeviceCommand(DeviceMenuCommand command);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void BuildControls();
    void BuildTrayIcon();
    // The window's own menu (the about item), at a point on the screen.
    void ShowWindowMenu(const QPoint &at);
    void StartShareListing(quint64 workerId);
    void ShowDeviceMenu();
    void ShowTreeMenu(const QPoint &at);
    void NudgeCursor();
    // The administration: an operation on the worker thread (nothing while the slot is taken),
    // and the language push before the manager opens.
    void StartOperation(OperationCode code);
    void PushLanguageThen(std::function<void()> openManager);
    void ChangeWaitCursor(int delta);
    // ID_SHOW_COPY_PROGRESS: the copy progress dialog, unless one is shown.
    void ShowCopyProgress();

    // WizardView
    void Render(const WizardScreen &screen) override;
    void ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow) override;
    void SetProgress(int position) override;
    void StartTimer(WizardTimer id, int milliseconds) override;
    void KillTimer(WizardTimer id) override;
    void ShowMessage(const QString &text, MessageIcon icon) override;
    void OpenHelpWindow(int pageId) override;
    bool HelpWindowVisible() const override;
    void HideHelpWindow() override;
    bool WindowVisible() const override;
    void HideWindow() override;
    void ShowWindowOnTop() override;
    void SetTrayIcon(int iconId) override;
    void SetWaitCursor(bool on) override;
    void PostCommand(CommandId command) override;
    void QuitProgram() override;

    // TrayMenuView
    std::optional<TrayMenuItem> ShowTrayMenu(const TrayMenu &menu) override;

    // ShareTreeHost
    bool shareStep() const override { return controller_.shareStep(); }
    void SetNoNetworkResource() override { controller_.SetNoNetworkResource(true); }

    // DriveMappingView
    bool AskYesNo(const QString &question) override;
    bool AskYesNo(const QString &question, MessageIcon icon);
    void SetBusyAnimation(bool on) override { controller_.SetBusyAnimation(on); }
    std::optional<SecretText> AskSharePassword(const QString &prompt) override;
    void ShowWarning(const QString &text) override;
    void ShowErrorText(const QString &text) override { controller_.ShowErrorText(text); }
    std::optional<QChar> ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters) override;

    // CopyDropView (ShowMessage is the WizardView's)
    void BeginWaitCursor() override { ChangeWaitCursor(1); }
    void EndWaitCursor() override { ChangeWaitCursor(-1); }

    friend class WindowBridge;

    QString language_;
    QString languageName_;
    int waitCursorDepth_ = 0;
    NetworkShares &shares_;
    Shortcuts &shortcuts_;
    std::shared_ptr<WindowBridge> bridge_;
    std::shared_ptr<BackgroundWork> work_;
    // The drives as the window's own mapping reaches them: it goes on painting meanwhile.
    std::unique_ptr<ResponsiveDrives> windowDrives_;
    WizardController controller_;
    TrayMenuController trayMenu_;
    QString tempFilePath_;
    // The drops on the device list and their progress dialog.
    CopyProgressValues copyValues_;
    CopyJobs copyJobs_;
    CopyDrops copyDrops_;
    QPointer<CopyProgressWindow> progressWindow_;

    QLabel *banner_ = nullptr;
    QLabel *statusText_ = nullptr;
    DropListCtrl *deviceList_ = nullptr;
    ShareTreeCtrl *shareTree_ = nullptr;
    QProgressBar *progress_ = nullptr;
    IconButton *refresh_ = nullptr;
    IconButton *help_ = nullptr;
    IconButton *back_ = nullptr;
    IconButton *next_ = nullptr;
    IconButton *cancel_ = nullptr;

    QSystemTrayIcon *tray_ = nullptr;
    bool trayIconPresent_ = false;
    int trayIconId_ = 0;
    std::map<WizardTimer, QTimer *> timers_;
    std::unique_ptr<HelpWindow> helpWindow_;
    std::unique_ptr<DriveMapping> mapping_;
    // The desktop's hot keys while this window claims Alt+W there.
    GlobalHotKey *hotKey_ = nullptr;
};

} // namespace nasdock
