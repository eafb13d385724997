#pragma once

// The notification-area icon and its menu: the picture and tooltip the wizard sets, a double
// click that brings the window back, and the menu TrayMenuController decides, shown as a Qt menu.

#include "app/commands.h"
#include "app/tray_menu.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace nasdock {

// Fills `menu` with the notification icon's menu (names from the network as plain text, each
// appliance a submenu); gives the item each action stands for.
std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items);

class TrayIcon final : public QObject, private TrayMenuView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrayIcon)

public:
    // postCommand: a program command queued to the window (the double click, the menu's items).
    TrayIcon(TrayMenuServices services, std::function<void(CommandId command)> postCommand, QObject *parent);

    TrayMenuController &menu() { return menu_; }
    // The picture (kTrayIcon...) and its tooltip; nothing once the icon is removed.
    void SetTrayIcon(int iconId) override;
    // The program ends: the icon leaves the notification area for good.
    void Remove();

    QSystemTrayIcon *icon() const { return icon_; }
    int iconId() const { return iconId_; }

private:
    // TrayMenuView
    std::optional<TrayMenuItem> ShowTrayMenu(const TrayMenu &menu) override;
    void ShowAboutBox() override;
    void PostCommand(CommandId command) override { postCommand_(command); }

    std::function<void(CommandId command)> postCommand_;
    TrayMenuController menu_;
    QSystemTrayIcon *icon_ = nullptr;
    bool present_ = false;
    int iconId_ = 0;
};

} // namespace nasdock
