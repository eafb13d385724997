/*
 * Builds the notification icon's menu as plain data and carries out the chosen item. A right click
 * goes through RightClick, an optional search, ShowMenu and then Choose; a menu shown by the
 * desktop takes its items from ItemsToShow instead. Both ways share menuOpen_, which bars a second
 * menu or search until the first is over. Each item carries the address or appliance it acts on,
 * so Choose doesn't look it up in a list that may have changed since.
 */
#include "app/tray_menu.h"

#include "app/commands.h"
#include "app/worker_slot.h"
#include "discovery/browser_path.h"
#include "discovery/device_actions.h"
#include "discovery/device_list_state.h"
#include "platform/shell.h"
#include "records/last_search.h"
#include "records/search_guard.h"

#include <QCoreApplication>

namespace nasdock {

namespace {

TrayMenuItem Separator()
{
    return TrayMenuItem{TrayMenuItem::Kind::Separator};
}

TrayMenuItem Action(const QString &text, int bitmap, TrayAction action)
{
    TrayMenuItem item;
    item.text = text;
    item.bitmap = bitmap;
    item.action = action;
    return item;
}

// An appliance's submenu: "Manage" and "Open", both for this very appliance.
TrayMenuItem DeviceSubmenu(const ApplianceInfo &record, int deviceIndex)
{
    TrayMenuItem submenu;
    submenu.kind = TrayMenuItem::Kind::Submenu;
    submenu.text = record.deviceName;
    submenu.bitmap = kBitmapOpen;
    //% "Manage"
    TrayMenuItem manage = Action(qtTrId("6"), kBitmapManage, TrayAction::Manage);
    //% "Open"
    TrayMenuItem open = Action(qtTrId("4"), kBitmapOpen, TrayAction::Open);
    // Filled in before the submenu is assembled, because the list below copies both items.
    for (TrayMenuItem *item : {&manage, &open}) {
        item->deviceIndex = deviceIndex;
        item->ipText = record.ipText;
    }
    submenu.items = {manage, open};
    return submenu;
}

// An away appliance's submenu: "Wake Up".
TrayMenuItem AwaySubmenu(const RememberedAppliance &appliance)
{
    TrayMenuItem submenu;
    submenu.kind = TrayMenuItem::Kind::Submenu;
    submenu.text = appliance.deviceName;
    submenu.bitmap = kBitmapNotFound;
    //% "Wake Up"
    TrayMenuItem wake = Action(qtTrId("device.wakeup"), 0, TrayAction::WakeUp);
    wake.away = appliance;
    submenu.items = {wake};
    return submenu;
}

} // namespace

TrayMenu TrayMenuFor(const std::vector<ApplianceInfo> &deviceList, const std::vector<RememberedAppliance> &away,
                     bool showNotifications)
{
    TrayMenu menu;
    //% "About Corvantis Quorvale"
    menu.push_back(Action(qtTrId("1"), 0, TrayAction::About));
    menu.push_back(Separator());
    for (size_t i = 0; i < deviceList.size(); ++i)
        menu.push_back(DeviceSubmenu(deviceList[i], int(i)));
    if (deviceList.empty()) {
        //% "Corvantis not found."
        menu.push_back(Action(qtTrId("3"), kBitmapNotFound, TrayAction::None));
    }
    for (const RememberedAppliance &appliance : away)
        menu.push_back(AwaySubmenu(appliance));
    menu.push_back(Separator());
    //% "Show Notifications"
    TrayMenuItem notifications = Action(qtTrId("tray.notifications"), 0, TrayAction::ShowNotifications);
    notifications.checkable = true;
    notifications.checked = showNotifications;
    menu.push_back(notifications);
    //% "Exit"
    menu.push_back(Action(qtTrId("5"), 0, TrayAction::Exit));
    return menu;
}

TrayMenuController::TrayMenuController(TrayMenuView &view, TrayMenuServices services)
    : view_(view),
      services_(std::move(services))
{
}

void TrayMenuController::RightClick()
{
    // A search under way or a taken worker slot makes the click do nothing, rather than queueing
    // it.
    if (menuOpen_ || services_.workerSlot.taken() || services_.searchGuard.searching())
        return;
    // Set before the search starts, so further clicks during it are ignored; ShowMenu clears it.
    menuOpen_ = true;
    view_.SetTrayIcon(kTrayIconSearching);
    // A stale list is renewed first, off the user-interface thread; the menu follows its end.
    if (services_.now() - services_.lastSearch.lastSearchTime() > kMenuSearchAgeSeconds &&
        services_.startMenuSearch([this] { ShowMenu(); }))
        return;
    ShowMenu();
}

TrayMenu TrayMenuController::ItemsToShow(std::function<void(const TrayMenu &items)> renewed)
{
    // Here a busy state still yields the items of the last list, since the desktop needs something
    // to show. In that case renewed is not called.
    if (menuOpen_ || services_.workerSlot.taken() || services_.searchGuard.searching() ||
        services_.now() - services_.lastSearch.lastSearchTime() <= kMenuSearchAgeSeconds)
        return CurrentItems();
    menuOpen_ = true;
    view_.SetTrayIcon(kTrayIconSearching);
    if (!services_.startMenuSearch([this, renewed = std::move(renewed)] {
            // Cleared before renewed runs, so a fresh request made from within it isn't blocked by
            // this one.
            menuOpen_ = false;
            ShowListIcon();
            renewed(CurrentItems());
        })) {
        // No search started, so nothing else would undo the flag and the searching picture.
        menuOpen_ = false;
        ShowListIcon();
    }
    // Returned without waiting for the search; the new items follow through renewed.
    return CurrentItems();
}

TrayMenu TrayMenuController::CurrentItems() const
{
    const LastSearch::Snapshot result = services_.lastSearch.result();
    // Without an awayAppliances service there are no "Wake Up" submenus, and without
    // showNotifications the setting counts as on.
    return TrayMenuFor(result->deviceList,
                       services_.awayAppliances ? services_.awayAppliances() : std::vector<RememberedAppliance>{},
                       !services_.showNotifications || services_.showNotifications());
}

void TrayMenuController::ShowListIcon()
{
    view_.SetTrayIcon(services_.lastSearch.result()->deviceList.empty() ? kTrayIconNotFound : kTrayIconNormal);
}

void TrayMenuController::ShowMenu()
{
    const TrayMenu menu = CurrentItems();
    // Replaces the searching picture before the menu opens, as ShowTrayMenu returns only when the
    // user has chosen or dismissed it.
    ShowListIcon();
    const std::optional<TrayMenuItem> chosen = view_.ShowTrayMenu(menu);
    // Cleared only after the menu has closed, but before the choice is acted on, so a long action
    // doesn't block the next click.
    menuOpen_ = false;
    if (chosen)
        Choose(*chosen);
}

void TrayMenuController::Choose(const TrayMenuItem &item)
{
    switch (item.action) {
    case TrayAction::About: view_.ShowAboutBox(); break;
    case TrayAction::Manage:
        // Straight to the browser: unlike the window's "Manage", no language push first.
        services_.shell.Run(services_.browserPath.GetBrowserPath(), {ManagerAddress(item.ipText)});
        break;
    case TrayAction::Open: {
        const QString url = SmbUrlFromUncPath(QStringLiteral("\\\\") + item.ipText);
        if (!url.isEmpty())
            services_.shell.OpenUrl(url);
        break;
    }
    case TrayAction::Exit: view_.PostCommand(CommandId::ID_EXIT_PROGRAM); break;
    case TrayAction::WakeUp:
        if (item.away && services_.wakeUp)
            services_.wakeUp(*item.away);
        break;
    case TrayAction::ShowNotifications:
        if (services_.setShowNotifications)
            services_.setShowNotifications(!item.checked);
        break;
    // Also covers separators and submenu headings, whose action stays at its default.
    case TrayAction::None: break;
    }
}

} // namespace nasdock
