#pragma once

// The notification icon's menu without widgets: what a right click on the icon does, the menu's
// items built from the device list, and what each item does.

#include "app/commands.h"
#include "platform/appliance_memory.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nasdock {

class BrowserPath;
class LastSearch;
class SearchGuard;
class Shell;
class WorkerSlot;

// Pictures beside the menu's items.
inline constexpr int kBitmapManage = 120;
inline constexpr int kBitmapOpen = 121;
inline constexpr int kBitmapNotFound = 142;

enum class TrayAction {
    None, // shown, does nothing
    About,
    Manage, // the appliance's web manager in the default browser
    Open,   // the appliance's shared folders in the file manager
    Exit,
    WakeUp,            // an appliance that is away: wakes it
    ShowNotifications, // the check item: turns the notifications of comings and goings on or off
};

struct TrayMenuItem {
    enum class Kind { Action, Separator, Submenu };

    Kind kind = Kind::Action;
    // Plain text: an appliance's name is shown as the network gave it.
    QString text;
    // Picture id beside the text; 0 for none.
    int bitmap = 0;
    TrayAction action = TrayAction::None;
    // Manage and Open: the appliance they act on, its position in the list the menu was built
    // from and its address then.
    int deviceIndex = -1;
    QString ipText;
    // WakeUp: the appliance that is away.
    std::optional<RememberedAppliance> away;
    // A check item (ShowNotifications) and whether it is checked.
    bool checkable = false;
    bool checked = false;
    // A submenu's items.
    std::vector<TrayMenuItem> items;

    bool operator==(const TrayMenuItem &) const = default;
};

using TrayMenu = std::vector<TrayMenuItem>;

// The menu for a device list: "About Corvantis Quorvale", a separator, one submenu per appliance
// in list order ("Manage", "Open") or the inactive "Corvantis not found.", then one submenu per
// remembered appliance that is away ("Wake Up"), a separator, the check item "Show
// Notifications", "Exit".
TrayMenu TrayMenuFor(const std::vector<ApplianceInfo> &deviceList, const std::vector<RememberedAppliance> &away = {},
                     bool showNotifications = true);

// The notification icon's side of the main window, user-interface thread only.
class TrayMenuView {
public:
    virtual ~TrayMenuView() = default;

    // The notification icon's picture, with the tooltip TrayTipForIcon gives.
    virtual void SetTrayIcon(int iconId) = 0;
    // Shows the menu at the mouse pointer until the user chooses an item or dismisses it; the
    // chosen item, nothing when dismissed or the menu could not be shown.
    virtual std::optional<TrayMenuItem> ShowTrayMenu(const TrayMenu &menu) = 0;
    virtual void ShowAboutBox() = 0;
    // Queued to the main window, handled as a program command (ID_EXIT_PROGRAM).
    virtual void PostCommand(CommandId command) = 0;
};

struct TrayMenuServices {
    const LastSearch &lastSearch;
    const SearchGuard &searchGuard;
    Shell &shell;
    BrowserPath &browserPath;
    WorkerSlot &workerSlot;
    // Starts a search off the user-interface thread that only refreshes the device list (the
    // list view stays as it is) and then runs ended on the user-interface thread. False when a
    // search runs already.
    std::function<bool(std::function<void()> ended)> startMenuSearch;
    // Seconds since the epoch.
    std::function<qint64()> now;
    // The remembered appliances the last search did not find; may be empty.
    std::function<std::vector<RememberedAppliance>()> awayAppliances = {};
    // Wakes one of them (the window shows it); may be empty.
    std::function<void(const RememberedAppliance &)> wakeUp = {};
    // The notifications' setting, read and changed; may be empty (no check item then).
    std::function<bool()> showNotifications = {};
    std::function<void(bool on)> setShowNotifications = {};
};

// A right click on the notification icon: the searching picture, a fresh search when the last
// one started more than a minute ago, then the menu of the new list, and the chosen item's act.
class TrayMenuController {
public:
    TrayMenuController(TrayMenuView &view, TrayMenuServices services);
    TrayMenuController(const TrayMenuController &) = delete;
    TrayMenuController &operator=(const TrayMenuController &) = delete;

    // Nothing while the menu is open (or its search runs), while a search runs or while the
    // worker slot is taken.
    void RightClick();
    // A menu the desktop shows itself (a StatusNotifierItem host reads it over D-Bus and asks
    // for it just before it shows): the items of the last list. A list older than
    // kMenuSearchAgeSeconds is renewed meanwhile, under the searching picture, unless a search
    // runs or the worker slot is taken; renewed gets the new items when that search has ended.
    TrayMenu ItemsToShow(std::function<void(const TrayMenu &items)> renewed);
    // The items of the last list, no search.
    TrayMenu CurrentItems() const;
    // An item's act (the menu's choice).
    void Choose(const TrayMenuItem &item);

    bool menuOpen() const { return menuOpen_; }

    // A search older than this many seconds is renewed before the menu shows.
    static constexpr qint64 kMenuSearchAgeSeconds = 60;

private:
    void ShowMenu();
    // The picture of the last list: normal, or "not found" for an empty one.
    void ShowListIcon();

    TrayMenuView &view_;
    TrayMenuServices services_;
    bool menuOpen_ = false;
};

} // namespace nasdock
