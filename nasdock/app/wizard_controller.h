#pragma once

#include "app/background_search.h"
#include "app/wizard_view.h"
#include "app/worker_slot.h"
#include "discovery/wake_up.h"
#include "platform/appliance_memory.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nasdock {

class BrowserPath;
class DeviceRegistry;
class Shell;
struct ApplianceInfo;
enum class WindowHotKey : int;

// What the wizard's logic works with besides its window.
struct WizardServices {
    DeviceRegistry &registry;
    Shell &shell;
    BrowserPath &browserPath;
    // Starts a background search unless one runs (showing the searching icon or not).
    std::function<bool(SearchShown shown)> startSearch;
    // Starts the share-listing worker thread; it gives the slot back with ReleaseWorker(id).
    std::function<void(quint64 workerId)> startShareListing;
    // The network path of the share tree's selected item, empty when none is selected.
    std::function<QString()> selectedTreePath;
    // Maps the checked folders to drive letters (shared-folders work), then runs finished on the
    // user-interface thread; may be empty.
    std::function<void(std::function<void()> finished)> mapCheckedShares;
    // Tells the selected appliance the user-interface language, then runs openManager (on the
    // user-interface thread) to open its manager; may be empty.
    std::function<void(std::function<void()> openManager)> pushLanguage;
    // Seconds since the epoch.
    std::function<qint64()> now;
    // The worker slot, when it must outlive the controller (a worker thread gives it back
    // whenever it ends); the controller's own when null.
    WorkerSlot *workerSlot = nullptr;
    // ID_SHOW_COPY_PROGRESS: starts the copy progress dialog unless one runs; may be empty.
    std::function<void()> showCopyProgress = {};
    // The remembered appliances the last search did not find; may be empty.
    std::function<std::vector<RememberedAppliance>()> awayAppliances = {};
    // Starts waking an appliance off the user-interface thread; its end comes back as WakeEnded.
    // False when it could not start. May be empty.
    std::function<bool(const RememberedAppliance &)> wakeUp = {};
    // Asks a host name or address by unicast off the user-interface thread; its end comes back as
    // AddressAnswered. False when it could not start. May be empty.
    std::function<bool(const QString &host)> addByAddress = {};
    // Runs the checks of "Why?" off the user-interface thread; their end comes back as
    // DiagnosisEnded. May be empty.
    std::function<bool()> diagnose = {};
};

// What asking an address found.
enum class AddressResult {
    Found,       // an appliance answered: it is remembered, and a search lists it
    NoAnswer,    // nothing answered there
    UnknownHost, // the name leads nowhere
};

// The main window's page flow, buttons, timers, busy animation with its watchdog, worker slot and
// device-list rules, without widgets. Runs on the user-interface thread; only the worker slot is
// also touched by the worker thread.
class WizardController {
public:
    WizardController(WizardView &view, WizardServices services);
    WizardController(const WizardController &) = delete;
    WizardController &operator=(const WizardController &) = delete;

    // The window's initialisation: searching row, buttons, first-search timer, shown or not.
    void Initialise(bool showAtStart);

    // Buttons and keys.
    void Refresh();
    void Next();
    void Back();
    void Help();
    void Ok();     // the Cancel/Close button or Enter: hides the window
    void Close();  // the title bar's close box: hides the window
    void Escape(); // ends the program
    // Program commands (9001, 9003, 9004) and device menu commands.
    void Command(CommandId command);
    void Command(DeviceMenuCommand command);
    // A hot key of the window was pressed (HOTKEY_DIAGNOSTICS opens the diagnostic page).
    void HotKey(WindowHotKey hotKey);
    void Timer(WizardTimer timer);

    // Mouse on the device list (row index, -1 for none). DeviceRightClicked returns whether the
    // device context menu is to be shown.
    void DeviceClicked(int row);
    // The arrow keys (or Home, End, a typed name) moved the device list's current row there: it
    // selects as a click does, but the row that says nothing was found opens no help page.
    void DeviceKeyed(int row);
    void DeviceDoubleClicked(int row);
    bool DeviceRightClicked(int row);

    // Operations other parts call.
    void SetBusyAnimation(bool on);
    void ShowErrorText(const QString &text);
    void ShowSharesStep();
    void OpenHelpPage();
    void UpdateHelpPage();
    bool EnsureSelected();
    void OpenManager();
    // The share tree's "Manage" on its appliance item: the manager at the item's text (the
    // device name), or at the selected appliance's address when the text can't be a host name.
    void ManageTreeDevice(const QString &itemText);
    // The appliance's folders are listed again after a short delay, on the listing's thread.
    void ListSharesAgain() { view_.StartTimer(WizardTimer::TIMER_LIST_SHARES, kListSharesDelayMs); }
    void OpenDevice();
    void SetTrayIcon(int iconId);

    // Remembered appliances that are away, listed greyed after the ones found.
    // The away appliance selected in the list, if one is.
    const std::optional<RememberedAppliance> &awaySelected() const { return awaySelected_; }
    // When an away appliance is selected: says that it is away (true); false otherwise.
    bool SayIfAway();
    // Wakes the appliance: the busy animation until it answers or the wake-up gives up.
    void WakeUp(const RememberedAppliance &appliance);
    // The wake-up ended: a found appliance is listed by a new search, else the user hears why.
    void WakeEnded(const RememberedAppliance &appliance, WakeResult result);
    bool waking() const { return waking_; }

    // "Add by Address...": asks the user for a host name or address, then asks it by unicast.
    void AddByAddress();
    void AddressAnswered(const QString &host, AddressResult result);
    // "Why?": the checks of why nothing is found, their findings in a message.
    void Why();
    void DiagnosisEnded(const QStringList &findings);

    // What the search shows.
    void ShowSearchingIcon();
    void ShowSearchingRow(const QString &text);
    void RefreshDeviceView();

    // The share listing.
    void BeginShareListing();
    void NoNetworkResource(); // the empty form of the step
    void SetNoNetworkResource(bool on) { noNetworkResource_ = on; }
    void SetMappingFailed(bool failed) { mappingFailed_ = failed; }
    // Drive letters came back outside the window (restored at start): a shown share tree lists
    // its folders again to mark their letters, once the share listing that runs has ended.
    // Nothing while the device list is shown: the next listing reads the letters anyway.
    void DriveLettersRestored();

    // The worker slot: at most one share listing or administration worker. A worker given up
    // by the watchdog no longer empties the slot of a later one.
    quint64 TakeWorker();
    void ReleaseWorker(quint64 workerId);
    bool WorkerBusy() const { return worker_.taken(); }
    // The slot itself, for the administration's StartWorker (which refuses while it is taken).
    WorkerSlot &workerSlot() { return worker_; }

    const WizardScreen &screen() const { return screen_; }
    bool DeviceListStep() const { return screen_.deviceListStep; }
    bool shareStep() const { return shareStep_; }
    bool noNetworkResource() const { return noNetworkResource_; }
    bool mappingFailed() const { return mappingFailed_; }
    int animationTicks() const { return animationTicks_; }

    // Ticks of TIMER_ANIMATION after which a registered worker is given up.
    static constexpr int kWatchdogTicks = 600;
    static constexpr int kAnimationPeriodMs = 50;
    static constexpr int kFirstSearchDelayMs = 200;
    static constexpr int kListSharesDelayMs = 100;
    static constexpr int kBackgroundSearchPeriodMs = 180000;

private:
    void Render();
    // Shows the window in front, and the busy animation that waited for it.
    void ShowWindow();
    // Starts the busy animation's timer if it waits for the window.
    void StartPendingAnimation();
    void GoToDeviceListStep();
    // After the checked folders are mapped: the finish step, its folders listed again.
    void ShowFinishStep();
    void SetNextToSettings();
    // The appliance of a row chosen by a click or the keys; the row that says nothing was found
    // opens the help page when helpWhenNoneFound.
    void ChooseDevice(int row, bool helpWhenNoneFound);
    // The language push, then the browser at address.
    void OpenManagerAt(const QString &address);

    WizardView &view_;
    WizardServices services_;
    WizardScreen screen_;
    bool shareStep_ = true;
    bool noNetworkResource_ = false;
    bool mappingFailed_ = false;
    int animationTicks_ = 0;
    // Drive letters came back while a share listing ran: it lists again when it ends.
    bool listAgain_ = false;
    // The away rows follow the first awayBase_ rows.
    std::vector<RememberedAppliance> away_;
    size_t awayBase_ = 0;
    std::optional<RememberedAppliance> awaySelected_;
    bool waking_ = false;
    // "Add by Address..." or "Why?" runs.
    bool asking_ = false;
    // The busy animation is on but waits for the window to show.
    bool animationPending_ = false;
    // The away appliance at a row of the list, if the row is one.
    std::optional<RememberedAppliance> AwayAt(int row) const;
    WorkerSlot ownWorkerSlot_;
    WorkerSlot &worker_;
};

} // namespace nasdock
