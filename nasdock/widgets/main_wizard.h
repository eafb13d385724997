#pragma once

// MainWizard: the program's main window, a three-step wizard over one dialog: the device list,
// the shared folders with check boxes, the finish step. It renders what WizardController decides
// and shows what the background work (BackgroundWork, through WindowBridge) reports. Its parts,
// each in a file of its own: the controls (WizardPages), the notification icon and its menu
// (TrayIcon), the context menus and drive letters (ShareCommands), the drops' copy (DropCopy).

#include "app/background_work.h"
#include "app/copy_drop.h"
#include "app/wizard_controller.h"
#include "app/wizard_view.h"
#include "shares/share_tree.h"
#include "widgets/tray_icon.h"
#include "widgets/wizard_pages.h"

#include <QDialog>

#include <map>
#include <memory>

class QLabel;
class QProgressBar;
class QSystemTrayIcon;
class QTimer;
class QTreeWidget;

namespace nasdock {

class CopyProgressValues;
class CopyProgressWindow;
class DeviceRegistry;
class DriveMapping;
class DropCopy;
class GlobalHotKey;
class HelpWindow;
class IconButton;
class ShareCommands;
class ShareTreeCtrl;
class WindowBridge;

// The platform services the window works with, and what the desktop does for it.
struct MainWizardServices : BackgroundServices {
    // The desktop shows the notification icon's menu itself (a StatusNotifierItem host): the
    // menu is handed over beforehand and kept up to date. Otherwise the icon shows it on a
    // right click, after renewing a stale list.
    bool desktopShowsTrayMenu = false;
};

class MainWizard final : public QDialog, public WizardView, public CopyDropView, private ShareTreeHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWizard)

public:
    // Builds the window and initialises it; it shows itself when showAtStart is true. language:
    // the user-interface language of the help pages ("en", ...).
    MainWizard(const MainWizardServices &services, bool showAtStart, const QString &language, QWidget *owner = nullptr);
    ~MainWizard() override;

    WizardController &controller() { return controller_; }
    TrayMenuController &trayMenu() { return tray_->menu(); }
    DriveMapping &mapping();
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
    ShareTreeCtrl *ShareTree() const { return pages_->shareTree; }
    QLabel *StatusText() const { return pages_->statusText; }
    QProgressBar *ProgressBar() const { return pages_->progress; }
    QLabel *Banner() const { return pages_->banner; }
    IconButton *Button(MainWizardControl control) const { return pages_->Button(control); }
    HelpWindow *CurrentHelpWindow() const { return helpWindow_.get(); }
    QSystemTrayIcon *TrayIcon() const { return tray_->icon(); }
    int TrayIconId() const { return tray_->iconId(); }
    // The copy progress dialog while one is shown.
    CopyProgressWindow *CopyProgress() const;
    const CopyProgressValues &copyProgressValues() const;
    // Whether a drive-letter change is connecting on another thread.
    bool DriveWorkRunning() const;

    // An appliance went away or came back: a desktop notification (the notification icon's
    // balloon where the desktop has no notification service), unless the user turned them off;
    // the device list follows at its next search.
    void ShowPresenceChange(const PresenceEvent &event, const QStringList &letters, const QStringList &reconnected);
    // The setting of the notification icon's check item.
    bool ShowNotifications() const;
    void SetShowNotifications(bool on);

    // Moves the pointer by a pixel, so that the cursor shape follows a change at once.
    void NudgeCursor();

    // WizardView
    void Render(const WizardScreen &screen) override { pages_->Render(screen); }
    void ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow) override;
    void SetProgress(int position) override { pages_->SetProgress(position); }
    void StartTimer(WizardTimer id, int milliseconds) override;
    void KillTimer(WizardTimer id) override;
    void ShowMessage(const QString &text, MessageIcon icon) override;
    std::optional<QString> AskAddress() override;
    void OpenHelpWindow(int pageId) override;
    bool HelpWindowVisible() const override;
    void HideHelpWindow() override;
    bool WindowVisible() const override { return isVisible(); }
    void HideWindow() override { hide(); }
    void ShowWindowOnTop() override;
    void SetTrayIcon(int iconId) override { tray_->SetTrayIcon(iconId); }
    void SetWaitCursor(bool on) override;
    void PostCommand(CommandId command) override;
    void QuitProgram() override;

    // CopyDropView (ShowMessage is the WizardView's): nested, the wait cursor shows until the
    // last End.
    void BeginWaitCursor() override { ChangeWaitCursor(1); }
    void EndWaitCursor() override { ChangeWaitCursor(-1); }

public slots:
    // Program commands from a later start or from the notification icon (9001, 9003).
    void HandleCommand(int commandId);
    void ShowAboutBox();
    // A command of the share tree's context menu (ID_TREE_...) for the selected item.
    void TreeCommand(TreeMenuCommand command);
    // A command of the device list's context menu (ID_DEVICE_...) for the selected appliance.
    void DeviceCommand(DeviceMenuCommand command);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // What the controls do.
    void WireControls();
    // The window's own menu (the about item), at a point on the screen.
    void ShowWindowMenu(const QPoint &at);
    void PushLanguageThen(std::function<void()> openManager);
    void ChangeWaitCursor(int delta);

    // ShareTreeHost
    bool shareStep() const override { return controller_.shareStep(); }
    void SetNoNetworkResource() override { controller_.SetNoNetworkResource(true); }

    QString language_;
    QString languageName_;
    int waitCursorDepth_ = 0;
    std::shared_ptr<WindowBridge> bridge_;
    std::shared_ptr<BackgroundWork> work_;
    WizardController controller_;
    QString tempFilePath_;

    std::unique_ptr<WizardPages> pages_;
    nasdock::TrayIcon *tray_ = nullptr;
    ShareCommands *commands_ = nullptr;
    std::unique_ptr<DropCopy> copy_;

    Preferences *preferences_ = nullptr;
    DesktopNotifications *notifications_ = nullptr;
    // Without a file to keep it in: for this run.
    bool showNotifications_ = true;

    std::map<WizardTimer, QTimer *> timers_;
    std::unique_ptr<HelpWindow> helpWindow_;
    // The desktop's hot keys while this window claims Alt+W there.
    GlobalHotKey *hotKey_ = nullptr;
};

} // namespace nasdock
