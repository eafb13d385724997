#include "app/wizard_controller.h"

#include "app/commands.h"
#include "app/diagnostics_hot_key.h"
#include "discovery/browser_path.h"
#include "discovery/device_actions.h"
#include "platform/http_client.h"
#include "platform/shell.h"
#include "presentation/help_page.h"
#include "records/device_registry.h"

#include <QCoreApplication>

#include <utility>

namespace nasdock {

namespace {

QString NextText()
{
    //% "&Next"
    return qtTrId("57347");
}

} // namespace

WizardController::WizardController(WizardView &view, WizardServices services)
    : view_(view),
      services_(std::move(services)),
      worker_(services_.workerSlot ? *services_.workerSlot : ownWorkerSlot_)
{
}

void WizardController::Render()
{
    view_.Render(screen_);
}

void WizardController::Initialise(bool showAtStart)
{
    screen_ = WizardScreen{};
    //% "Searching for Corvantis..."
    screen_.statusText = qtTrId("dlg102.status");
    //% "&Next"
    screen_.nextCaption = qtTrId("dlg102.next");
    screen_.nextTip = NextText();
    //% "&Cancel"
    screen_.cancelCaption = qtTrId("dlg102.cancel");
    Render();
    //% "Searching for Corvantis..."
    view_.ShowDeviceRows({SearchingRow(qtTrId("15"))}, -1);
    SetTrayIcon(kTrayIconSearching);
    view_.StartTimer(WizardTimer::TIMER_FIRST_SEARCH, kFirstSearchDelayMs);
    if (showAtStart)
        ShowWindow();
}

void WizardController::Refresh()
{
    if (WorkerBusy())
        return;
    if (DeviceListStep())
        services_.startSearch(SearchShown::InWindow);
    else if (shareStep_)
        ShowSharesStep();
    else
        ListSharesAgain();
}

void WizardController::Next()
{
    if (WorkerBusy())
        return;
    if (DeviceListStep()) {
        ShowSharesStep();
    } else if (shareStep_) {
        if (noNetworkResource_) {
            OpenManager();
        } else {
            animationTicks_ = 0;
            view_.SetProgress(0);
            if (services_.mapCheckedShares)
                services_.mapCheckedShares([this] { ShowFinishStep(); });
            else
                ShowFinishStep();
            return;
        }
    } else {
        OpenManager();
    }
    UpdateHelpPage();
}

void WizardController::ShowFinishStep()
{
    shareStep_ = false;
    ListSharesAgain();
    SetNextToSettings();
    Render();
    UpdateHelpPage();
}

void WizardController::Back()
{
    if (WorkerBusy())
        return;
    if (shareStep_) {
        GoToDeviceListStep();
    } else {
        //% "To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager."
        screen_.statusText = qtTrId("57353");
        Render();
        ShowSharesStep();
    }
    screen_.nextCaption = NextText();
    screen_.nextIcon = kIconNext;
    //% "Next"
    screen_.nextTip = qtTrId("25");
    //% "&Cancel"
    screen_.cancelCaption = qtTrId("57357");
    Render();
    UpdateHelpPage();
}

void WizardController::GoToDeviceListStep()
{
    //% "Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network."
    screen_.statusText = qtTrId("57352");
    screen_.deviceListStep = true;
    Render();
}

void WizardController::SetNextToSettings()
{
    //% "&Settings"
    screen_.nextCaption = qtTrId("57356");
    //% "Connect to Corvantis Manager to set date, time, device name, password, etc.."
    screen_.nextTip = qtTrId("22");
    //% "&Close"
    screen_.cancelCaption = qtTrId("57355");
}

void WizardController::Help()
{
    OpenHelpPage();
}

void WizardController::Ok()
{
    if (WorkerBusy())
        return;
    services_.registry.lastSearch().SetLastSearchTime(services_.now());
    view_.HideWindow();
    view_.HideHelpWindow();
}

void WizardController::Close()
{
    view_.HideWindow();
}

void WizardController::Escape()
{
    view_.HideWindow();
    view_.PostCommand(CommandId::ID_EXIT_PROGRAM);
}

void WizardController::Command(CommandId command)
{
    switch (command) {
    case CommandId::ID_SHOW_MAIN_WINDOW:
        if (view_.WindowVisible()) {
            ShowWindow();
        } else {
            shareStep_ = true;
            Back();
            ShowWindow();
            Refresh();
        }
        break;
    case CommandId::ID_EXIT_PROGRAM: view_.QuitProgram(); break;
    case CommandId::ID_SHOW_COPY_PROGRESS:
        if (services_.showCopyProgress)
            services_.showCopyProgress();
        break;
    case CommandId::ID_SHOW_ABOUT: break; // the window's own
    }
}

void WizardController::Command(DeviceMenuCommand command)
{
    if (command == DeviceMenuCommand::ID_DEVICE_WAKE_UP) {
        if (awaySelected_)
            WakeUp(*awaySelected_);
        return;
    }
    if (SayIfAway())
        return;
    switch (command) {
    case DeviceMenuCommand::ID_DEVICE_WAKE_UP: break;
    case DeviceMenuCommand::ID_DEVICE_MANAGE: OpenManager(); break;
    case DeviceMenuCommand::ID_DEVICE_OPEN: OpenDevice(); break;
    case DeviceMenuCommand::ID_DEVICE_UNIQUE_NAME: break; // an operation the window starts
    }
}

void WizardController::Timer(WizardTimer timer)
{
    using enum WizardTimer;
    DeviceRegistry &registry = services_.registry;
    switch (timer) {
    case TIMER_FIRST_SEARCH:
        if (!registry.searchGuard().searching()) {
            view_.KillTimer(TIMER_FIRST_SEARCH);
            services_.startSearch(SearchShown::InWindow);
            view_.StartTimer(TIMER_BACKGROUND_SEARCH, kBackgroundSearchPeriodMs);
        }
        break;
    case TIMER_BACKGROUND_SEARCH:
        if (!registry.searchGuard().searching() && !view_.WindowVisible()) {
            view_.StartTimer(TIMER_BACKGROUND_SEARCH, kBackgroundSearchPeriodMs);
            services_.startSearch(SearchShown::WindowHidden);
        }
        break;
    case TIMER_LIST_SHARES:
        view_.KillTimer(TIMER_LIST_SHARES);
        services_.startShareListing(TakeWorker());
        break;
    case TIMER_ANIMATION:
        ++animationTicks_;
        view_.SetProgress(animationTicks_ % 100);
        if (animationTicks_ > kWatchdogTicks && WorkerBusy()) {
            SetBusyAnimation(false);
            //% "Could not get the device information from the Corvantis."
            ShowErrorText(qtTrId("57367"));
            worker_.GiveUp();
        }
        break;
    default: break;
    }
}

std::optional<RememberedAppliance> WizardController::AwayAt(int row) const
{
    if (row < 0 || size_t(row) < awayBase_ || size_t(row) - awayBase_ >= away_.size())
        return std::nullopt;
    return away_[size_t(row) - awayBase_];
}

bool WizardController::SayIfAway()
{
    if (!awaySelected_)
        return false;
    view_.ShowMessage(AwayText(*awaySelected_), MessageIcon::Information);
    return true;
}

void WizardController::WakeUp(const RememberedAppliance &appliance)
{
    if (waking_ || !services_.wakeUp)
        return;
    waking_ = true;
    SetBusyAnimation(true);
    //% "Waking up %1..."
    screen_.statusText = qtTrId("wake.waking").arg(appliance.deviceName);
    Render();
    if (!services_.wakeUp(appliance))
        WakeEnded(appliance, WakeResult::NotSent);
}

void WizardController::WakeEnded(const RememberedAppliance &appliance, WakeResult result)
{
    waking_ = false;
    SetBusyAnimation(false);
    switch (result) {
    case WakeResult::Awake: services_.startSearch(SearchShown::InWindow); return;
    case WakeResult::Stopped: return;
    case WakeResult::NotSent: ShowErrorText(WakeNotSentText()); break;
    case WakeResult::NoAnswer: ShowErrorText(WakeFailedText(appliance.deviceName)); break;
    }
    RefreshDeviceView();
}

void WizardController::AddByAddress()
{
    if (asking_ || waking_ || !services_.addByAddress)
        return;
    const std::optional<QString> host = view_.AskAddress();
    if (!host || host->trimmed().isEmpty())
        return;
    asking_ = true;
    SetBusyAnimation(true);
    if (!services_.addByAddress(host->trimmed()))
        AddressAnswered(host->trimmed(), AddressResult::NoAnswer);
}

void WizardController::AddressAnswered(const QString &host, AddressResult result)
{
    asking_ = false;
    SetBusyAnimation(false);
    switch (result) {
    case AddressResult::Found: services_.startSearch(SearchShown::InWindow); return;
    case AddressResult::NoAnswer:
        //% "No Corvantis answered at %1."
        ShowErrorText(qtTrId("address.none").arg(host));
        return;
    case AddressResult::UnknownHost:
        //% "%1 is neither an IP address nor a known host name."
        ShowErrorText(qtTrId("address.unknown").arg(host));
        return;
    }
}

void WizardController::Why()
{
    if (asking_ || !services_.diagnose)
        return;
    asking_ = true;
    SetBusyAnimation(true);
    if (!services_.diagnose())
        DiagnosisEnded({});
}

void WizardController::DiagnosisEnded(const QStringList &findings)
{
    asking_ = false;
    SetBusyAnimation(false);
    if (!findings.isEmpty())
        view_.ShowMessage(findings.join(QStringLiteral("\n\n")), MessageIcon::Information);
}

void WizardController::DeviceClicked(int row)
{
    ChooseDevice(row, true);
}

void WizardController::DeviceKeyed(int row)
{
    ChooseDevice(row, false);
}

void WizardController::ChooseDevice(int row, bool helpWhenNoneFound)
{
    awaySelected_ = AwayAt(row);
    if (awaySelected_) {
        services_.registry.selection().SetSelectedIndex(-1);
        return;
    }
    const LastSearch::Snapshot result = services_.registry.lastSearch().result();
    if (!ValidDeviceRow(row, result->deviceList))
        return;
    if (result->deviceCount != 0)
        services_.registry.selection().SetSelectedIndex(row);
    else if (helpWhenNoneFound)
        OpenHelpPage();
}

void WizardController::DeviceDoubleClicked(int row)
{
    awaySelected_ = AwayAt(row);
    if (awaySelected_) {
        services_.registry.selection().SetSelectedIndex(-1);
        SayIfAway();
        return;
    }
    const LastSearch::Snapshot result = services_.registry.lastSearch().result();
    if (!ValidDeviceRow(row, result->deviceList))
        return;
    if (result->deviceCount == 0) {
        OpenHelpPage();
    } else {
        services_.registry.selection().SetSelectedIndex(row);
        OpenDevice();
    }
}

bool WizardController::DeviceRightClicked(int row)
{
    awaySelected_ = AwayAt(row);
    if (awaySelected_) {
        services_.registry.selection().SetSelectedIndex(-1);
        return true;
    }
    const LastSearch::Snapshot result = services_.registry.lastSearch().result();
    if (result->deviceCount <= 0 || !ValidDeviceRow(row, result->deviceList))
        return false;
    services_.registry.selection().SetSelectedIndex(row);
    return true;
}

void WizardController::SetBusyAnimation(bool on)
{
    animationTicks_ = 0;
    // Nobody sees the bar move while the window is hidden (a background search every three
    // minutes, a wake-up from the tray): its timer waits for the window to show. A worker's
    // watchdog counts the ticks, so for a worker it runs.
    animationPending_ = on && !view_.WindowVisible() && !WorkerBusy();
    if (on && !animationPending_)
        view_.StartTimer(WizardTimer::TIMER_ANIMATION, kAnimationPeriodMs);
    else
        view_.KillTimer(WizardTimer::TIMER_ANIMATION);
    view_.SetProgress(0);
}

void WizardController::ShowWindow()
{
    view_.ShowWindowOnTop();
    StartPendingAnimation();
}

void WizardController::StartPendingAnimation()
{
    if (std::exchange(animationPending_, false))
        view_.StartTimer(WizardTimer::TIMER_ANIMATION, kAnimationPeriodMs);
}

void WizardController::ShowErrorText(const QString &text)
{
    view_.ShowMessage(text, MessageIcon::None);
    animationTicks_ = 0;
    view_.SetProgress(0);
}

void WizardController::ShowSharesStep()
{
    if (services_.registry.searchGuard().searching() || SayIfAway() || !EnsureSelected())
        return;
    SetBusyAnimation(true);
    shareStep_ = true;
    ListSharesAgain();
    screen_.deviceListStep = false;
    Render();
    UpdateHelpPage();
}

void WizardController::DriveLettersRestored()
{
    if (DeviceListStep())
        return;
    if (WorkerBusy())
        listAgain_ = true; // a listing may have read the letters before they came back
    else
        ListSharesAgain();
}

void WizardController::OpenHelpPage()
{
    view_.OpenHelpWindow(
        HelpPageForStep(DeviceListStep(), services_.registry.lastSearch().result()->deviceCount, shareStep_));
}

void WizardController::UpdateHelpPage()
{
    if (view_.HelpWindowVisible())
        OpenHelpPage();
}

bool WizardController::EnsureSelected()
{
    switch (nasdock::EnsureSelected(services_.registry.selection(), services_.registry.lastSearch())) {
    case SelectionCheck::Selected: return true;
    case SelectionCheck::AskToSelect:
        //% "Highlight and select a device first."
        view_.ShowMessage(qtTrId("14"), MessageIcon::Information);
        return false;
    case SelectionCheck::NoDevice: break;
    }
    return false;
}

void WizardController::OpenManager()
{
    if (services_.registry.searchGuard().searching() || !EnsureSelected())
        return;
    const auto record = services_.registry.selection().SelectedRecord();
    if (!record)
        return;
    OpenManagerAt(record->ipText);
}

void WizardController::ManageTreeDevice(const QString &itemText)
{
    if (itemText.isEmpty())
        return;
    if (IsHostName(itemText)) {
        OpenManagerAt(itemText);
        return;
    }
    // A name that would change what the address points at is not put into it.
    if (const auto record = services_.registry.selection().SelectedRecord())
        OpenManagerAt(record->ipText);
}

void WizardController::OpenManagerAt(const QString &address)
{
    auto open = [&shell = services_.shell, browser = services_.browserPath.GetBrowserPath(),
                 url = ManagerAddress(address)] { shell.Run(browser, {url}); };
    if (services_.pushLanguage)
        services_.pushLanguage(open);
    else
        open();
}

void WizardController::OpenDevice()
{
    if (DeviceListStep()) {
        const auto record = services_.registry.selection().SelectedRecord();
        if (record)
            services_.shell.OpenUrl(SmbUrlFromUncPath(QStringLiteral("\\\\") + record->ipText));
        return;
    }
    const QString path = services_.selectedTreePath ? services_.selectedTreePath() : QString();
    if (path.isEmpty()) {
        //% "Highlight and select a shared folder first."
        view_.ShowMessage(qtTrId("17"), MessageIcon::Information);
        return;
    }
    const QString url = SmbUrlFromUncPath(path);
    if (!url.isEmpty())
        services_.shell.OpenUrl(url);
}

void WizardController::HotKey(WindowHotKey hotKey)
{
    if (hotKey != WindowHotKey::HOTKEY_DIAGNOSTICS)
        return;
    // The system's handler for the address, not the browser of the manager.
    const DeviceRegistry &registry = services_.registry;
    if (const auto address = DiagnosticsPageAddress(registry.lastSearch().result()->deviceList,
                                                    registry.selection().selectedIndex(), view_.WindowVisible()))
        services_.shell.OpenUrl(*address);
}

void WizardController::SetTrayIcon(int iconId)
{
    view_.SetTrayIcon(iconId);
}

void WizardController::ShowSearchingIcon()
{
    SetTrayIcon(kTrayIconSearching);
}

void WizardController::ShowSearchingRow(const QString &text)
{
    if (std::exchange(screen_.offerAddress, false))
        Render();
    view_.SetWaitCursor(true);
    view_.ShowDeviceRows({SearchingRow(text)}, -1);
}

void WizardController::RefreshDeviceView()
{
    const LastSearch::Snapshot result = services_.registry.lastSearch().result();
    const DeviceViewState state = DeviceViewFor(result->deviceList, result->deviceCount);
    away_ = services_.awayAppliances ? services_.awayAppliances() : std::vector<RememberedAppliance>{};
    awayBase_ = state.rows.size();
    awaySelected_.reset();
    std::vector<DeviceRow> rows = state.rows;
    for (DeviceRow &row : AwayRows(away_))
        rows.push_back(std::move(row));
    view_.SetWaitCursor(false);
    screen_.statusText = state.statusText;
    screen_.offerAddress = state.notFound;
    Render();
    if (state.notFound) {
        view_.ShowDeviceRows(rows, -1);
        SetTrayIcon(state.trayIcon);
        return;
    }
    view_.ShowDeviceRows(rows, 0);
    services_.registry.selection().SetSelectedIndex(0);
    SetBusyAnimation(false);
    SetTrayIcon(state.trayIcon);
    if (state.conflict && view_.WindowVisible()) {
        //% "Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name."
        ShowErrorText(qtTrId("57362"));
    }
}

void WizardController::BeginShareListing()
{
    noNetworkResource_ = false;
    screen_.treeCheckBoxes = shareStep_;
    if (shareStep_) {
        screen_.statusText = qtTrId("57353");
    } else {
        //% "You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it."
        screen_.statusText = qtTrId("57354");
        if (!mappingFailed_) {
            //% "Congratulations!"
            screen_.statusText.prepend(qtTrId("57391") + u' ');
        }
    }
    Render();
}

void WizardController::NoNetworkResource()
{
    noNetworkResource_ = true;
    //% "Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis's device name, you may need to turn off your Corvantis and back on."
    view_.ShowMessage(qtTrId("27"), MessageIcon::Exclamation);
    //% "Your Corvantis does not have any shared folders. Click Settings to create a shared folder."
    screen_.statusText = qtTrId("57359");
    SetNextToSettings();
    Render();
}

quint64 WizardController::TakeWorker()
{
    // A worker's watchdog counts the animation's ticks, hidden window or not.
    StartPendingAnimation();
    // The new worker always gets the slot: a holder still in it is given up.
    worker_.GiveUp();
    return worker_.TryTake();
}

void WizardController::ReleaseWorker(quint64 workerId)
{
    worker_.Release(workerId);
    if (listAgain_ && !WorkerBusy()) {
        listAgain_ = false;
        if (!DeviceListStep())
            ListSharesAgain();
    }
}

} // namespace nasdock
