#pragma once

#include "app/commands.h"
#include "discovery/device_list_state.h"
#include "records/message_icon.h"

#include <QString>

#include <optional>
#include <vector>

namespace nasdock {

// Timers of the main window.
enum class WizardTimer : int {
    TIMER_FIRST_SEARCH = 888,
    TIMER_LIST_SHARES = 889,
    TIMER_ANIMATION = 890,
    TIMER_BACKGROUND_SEARCH = 891,
};

// Commands of the device context menu.
enum class DeviceMenuCommand : int {
    ID_DEVICE_OPEN = 32788,
    ID_DEVICE_MANAGE = 32791,
    ID_DEVICE_UNIQUE_NAME = 32794,
    // An appliance that is away: the magic packet, then searches until it answers.
    ID_DEVICE_WAKE_UP = 32795,
};

// Picture ids of the wizard's buttons.
inline constexpr int kIconNext = 144;
inline constexpr int kIconBack = 158;
inline constexpr int kIconCancel = 146;
inline constexpr int kIconRefresh = 147;
inline constexpr int kIconHelp = 160;

// What the window shows for the current step, apart from the list rows and the tree items.
struct WizardScreen {
    // The device-list step: list enabled and shown, tree and Back hidden. Otherwise the tree
    // (with or without check boxes) and Back are shown and the list is hidden.
    bool deviceListStep = true;
    bool treeCheckBoxes = true;
    QString statusText; // control 1030
    QString nextCaption;
    int nextIcon = kIconNext;
    QString nextTip;
    QString cancelCaption;
    // Nothing found: "Add by Address..." and "Why?" are offered under the list.
    bool offerAddress = false;

    bool operator==(const WizardScreen &) const = default;
};

// The main window as the wizard's logic drives it; user-interface thread only.
class WizardView {
public:
    virtual ~WizardView() = default;

    virtual void Render(const WizardScreen &screen) = 0;
    virtual void ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow) = 0;
    virtual void SetProgress(int position) = 0;
    // Starting a running timer restarts it.
    virtual void StartTimer(WizardTimer timer, int milliseconds) = 0;
    virtual void KillTimer(WizardTimer timer) = 0;
    // A modal box with an OK button and the program's name as caption.
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // Asks for a host name or an address (modal); nothing when the user cancels.
    virtual std::optional<QString> AskAddress() = 0;
    // Replaces the help window, if any, by a new one on this page.
    virtual void OpenHelpWindow(int pageId) = 0;
    virtual bool HelpWindowVisible() const = 0;
    virtual void HideHelpWindow() = 0;
    virtual bool WindowVisible() const = 0;
    virtual void HideWindow() = 0;
    // Shown restored, in front, with the focus.
    virtual void ShowWindowOnTop() = 0;
    // The notification-area icon, with the tooltip TrayTipForIcon gives.
    virtual void SetTrayIcon(int iconId) = 0;
    virtual void SetWaitCursor(bool on) = 0;
    // Queued to the window itself, handled by WizardController::Command.
    virtual void PostCommand(CommandId command) = 0;
    // Removes the notification-area icon and ends the event loop.
    virtual void QuitProgram() = 0;
};

} // namespace nasdock
