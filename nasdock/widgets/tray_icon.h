#pragma once

// The notification-area icon and its menu: the picture and tooltip the wizard sets, a double
// click that brings the window back, and the menu TrayMenuController decides, as a Qt menu: shown
// by the icon at the pointer on a right click (an XEmbed notification area), or handed to the
// desktop, which reads it over D-Bus and shows it itself (a StatusNotifierItem host, as on GNOME
// and Plasma; on Wayland a program cannot open a menu at the pointer over another's surface).

#include "app/commands.h"
#include "app/tray_menu.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace nasdock {

// How the menu's texts reach the screen: through Qt's own menu, or through the desktop's, which
// reads "_" as the mark of an access key (Qt turns an "&" into it).
enum class TrayMenuShown { ByQt, ByDesktop };

// Fills `menu` with the notification icon's menu (names from the network as plain text, each
// appliance a submenu); gives the item each action stands for.
std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items,
                                                       TrayMenuShown shown = TrayMenuShown::ByQt);

class TrayIcon final : public QObject, private TrayMenuView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrayIcon)

public:
    // postCommand: a program command queued to the window (the double click, the menu's items).
    // desktopShowsMenu: the notification area shows the menu itself.
    TrayIcon(TrayMenuServices services, std::function<void(CommandId command)> postCommand, bool desktopShowsMenu,
             QObject *parent);
    ~TrayIcon() override;

    TrayMenuController &menu() { return menu_; }
    // The picture (kTrayIcon...) and its tooltip; nothing once the icon is removed.
    void SetTrayIcon(int iconId) override;
    // The program ends: the icon leaves the notification area for good.
    void Remove();

    QSystemTrayIcon *icon() const { return icon_; }
    // The menu handed to the desktop; null when the icon shows its own.
    QMenu *desktopMenu() const { return desktopMenu_.get(); }
    int iconId() const { return iconId_; }

private:
    // TrayMenuView
    std::optional<TrayMenuItem> ShowTrayMenu(const TrayMenu &menu) override;
    void ShowAboutBox() override;
    void PostCommand(CommandId command) override { postCommand_(command); }
    // The desktop's menu holds these items from now on (unchanged when they are the same).
    void SetDesktopMenu(const TrayMenu &items);

    std::function<void(CommandId command)> postCommand_;
    TrayMenuController menu_;
    QSystemTrayIcon *icon_ = nullptr;
    std::unique_ptr<QMenu> desktopMenu_;
    TrayMenu desktopItems_;
    bool present_ = false;
    int iconId_ = 0;
};

} // namespace nasdock
