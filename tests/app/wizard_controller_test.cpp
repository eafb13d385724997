// The main window's page flow, buttons, timers, watchdog and device-list rules, driven through
// WizardController with a recording window.
#include "fake_wizard_view.h"
#include "platform_fakes.h"

#include "app/commands.h"
#include "app/diagnostics_hot_key.h"
#include "app/wizard_controller.h"
#include "discovery/browser_path.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

using namespace nasdock;
using namespace nasdock::testing;
using enum CommandId;
using enum DeviceMenuCommand;
using enum WindowHotKey;
using enum WizardTimer;

namespace {

const QString kDevicesText = QStringLiteral(
    "Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search "
    "for Corvantis drives attached to your local network.");
const QString kFoldersText = QStringLiteral(
    "To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a "
    "drive letter allows you to open the shared folder in your file manager.");
// The finish text as shown after a failed mapping. After a successful one the tests expect
// "Congratulations! " in front of it.
const QString kFinishText =
    QStringLiteral("You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or "
                   "double-click a shared folder to open it.");
// The tooltip of the Next button while it reads "&Settings": on the finish step, and on the folder
// step when the appliance has no network resource.
const QString kSettingsTip =
    QStringLiteral("Connect to Corvantis Manager to set date, time, device name, password, etc..");

// Builds a found appliance. Records made without the last argument share one hardware address, so
// a test that compares addresses or needs distinct ones passes its own: 3 gives 02-00-00-12-34-03
// in a row.
ApplianceInfo Record(const QString &name, const QString &ip, quint8 last = 1)
{
    ApplianceInfo record;
    record.deviceName = name;
    record.ipText = ip;
    record.macAddress = {0x02, 0x00, 0x00, 0x12, 0x34, last};
    return record;
}

// Wires a controller to fakes whose callbacks mostly just note the request. Work that would end
// later ends when the test says so, through Found, ReleaseWorker, WakeEnded, AddressAnswered or
// DiagnosisEnded. The controller is declared last, so the members its services refer to are built
// before it and destroyed after it. Keep that order when adding members.
class WizardControllerTest : public ::testing::Test {
protected:
    WizardControllerTest()
        : browserPath(shell),
          controller(view, WizardServices{
                               registry,
                               shell,
                               browserPath,
                               [this](SearchShown shown) {
                                   // Notes the request and reports it as started. It takes no
                                   // search guard and publishes no list, so a test that needs a
                                   // running search takes the guard itself, and one that needs a
                                   // result calls Found.
                                   searches.push_back(shown == SearchShown::InWindow);
                                   return true;
                               },
                               [this](quint64 id) { listings.push_back(id); },
                               [this] { return treePath; },
                               [this](std::function<void()> finished) {
                                   // The mapping ends before this callback returns, so a single
                                   // Next on the folder step already leaves the controller on the
                                   // finish step with a new listing armed.
                                   ++mappings;
                                   finished();
                               },
                               [this](std::function<void()> openManager) {
                                   // Normally the push ends at once and the manager opens within
                                   // the same call. With holdLanguagePush set, the continuation is
                                   // kept, so a test can look at the time between the two.
                                   if (holdLanguagePush)
                                       pendingManager = std::move(openManager);
                                   else
                                       openManager();
                               },
                               [] { return qint64(1234); },
                               nullptr,
                               {},
                               [this] { return away; },
                               [this](const RememberedAppliance &appliance) {
                                   // The wake-up itself does not end here. A test reports its end
                                   // with WakeEnded, and until then the controller counts as
                                   // waking.
                                   woken.push_back(appliance);
                                   return wakeStarts;
                               },
                               [this](const QString &host) {
                                   asked.push_back(host);
                                   return true;
                               },
                               [this] {
                                   ++diagnoses;
                                   return true;
                               },
                           })
    {
    }

    // Acts as the end of a search: publishes the list in the order given, without sorting, and
    // then lets the controller rebuild rows, selection, icon and status. It bypasses the search
    // callback, so it adds nothing to searches.
    void Found(std::vector<ApplianceInfo> devices)
    {
        registry.lastSearch().PublishSearchResult(std::move(devices));
        controller.RefreshDeviceView();
    }

    // Next from the device-list step, through the listing worker's whole run.
    void ToFoldersStep()
    {
        // Next leaves the device list at once but just arms the timer; the listing starts with the
        // timer's tick. A failed ASSERT here returns from this helper, not from the calling test.
        controller.Next();
        ASSERT_FALSE(controller.DeviceListStep());
        ASSERT_TRUE(view.Running(TIMER_LIST_SHARES));
        RunListing();
    }

    // What TIMER_LIST_SHARES starts, until the worker gives the slot back.
    void RunListing()
    {
        // Plays the worker's part in its order: the tick takes the slot and hands the worker's id
        // to the listing callback, BeginShareListing marks the start, and ReleaseWorker must get
        // that same id, which is why the last noted one is used. Without the release the buttons
        // would stay dead for the rest of the test.
        controller.Timer(TIMER_LIST_SHARES);
        ASSERT_TRUE(controller.WorkerBusy());
        controller.BeginShareListing();
        controller.ReleaseWorker(listings.back());
        controller.SetBusyAnimation(false);
    }

    FakeWizardView view;
    FakeShell shell;
    DeviceRegistry registry;
    BrowserPath browserPath;
    // Each search started: whether it shows itself in the window.
    std::vector<bool> searches;
    // The worker ids handed to the listing callback. The last one belongs to the latest listing
    // and is the one that can free the slot.
    std::vector<quint64> listings;
    // What the folder tree reports as its selected path. Left unset, opening from the folder step
    // asks the user to select a folder.
    QString treePath;
    int mappings = 0;
    bool holdLanguagePush = false;
    // The held continuation that opens the manager; filled while holdLanguagePush is set and run
    // by the test.
    std::function<void()> pendingManager;
    std::vector<RememberedAppliance> away;
    std::vector<RememberedAppliance> woken;
    bool wakeStarts = true;
    QStringList asked;
    int diagnoses = 0;
    WizardController controller;
};

// The start state: one placeholder row instead of devices, the searching icon, and the first
// search armed rather than run, so the window can show before any search begins.
TEST_F(WizardControllerTest, InitialisationShowsSearchingRowAndArmsFirstSearch)
{
    controller.Initialise(true);
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].name, "Searching for Corvantis...");
    EXPECT_EQ(view.rows[0].image, kImageSearching);
    EXPECT_EQ(view.screen.statusText, "Searching for Corvantis...");
    EXPECT_TRUE(view.screen.deviceListStep);
    EXPECT_EQ(view.screen.nextCaption, "&Next");
    EXPECT_EQ(view.screen.cancelCaption, "&Cancel");
    EXPECT_EQ(view.trayIcon, kTrayIconSearching);
    EXPECT_EQ(view.timers.at(TIMER_FIRST_SEARCH), 200);
    EXPECT_TRUE(view.visible);

    // A second view and controller are needed because Initialise(true) has already shown the first
    // window. The empty callbacks are those for the tree path, the mapping and the language push,
    // none of which a start should need.
    FakeWizardView hiddenView;
    WizardController hidden(hiddenView, WizardServices{registry,
                                                       shell,
                                                       browserPath,
                                                       [](SearchShown) { return true; },
                                                       [](quint64) {},
                                                       {},
                                                       {},
                                                       {},
                                                       [] { return qint64(0); }});
    hidden.Initialise(false);
    EXPECT_FALSE(hiddenView.visible);
    EXPECT_TRUE(hiddenView.Running(TIMER_FIRST_SEARCH));
}

// The first-search timer doubles as a retry: it stays armed as long as another search holds the
// guard, and it is stopped once its own search has started.
TEST_F(WizardControllerTest, FirstSearchWaitsForARunningSearchThenHandsOverToBackgroundTimer)
{
    controller.Initialise(true);
    ASSERT_TRUE(registry.searchGuard().TryStartSearching());
    controller.Timer(TIMER_FIRST_SEARCH);
    EXPECT_TRUE(searches.empty());
    EXPECT_TRUE(view.Running(TIMER_FIRST_SEARCH));

    registry.searchGuard().StopSearching();
    controller.Timer(TIMER_FIRST_SEARCH);
    EXPECT_EQ(searches, std::vector<bool>{true});
    EXPECT_FALSE(view.Running(TIMER_FIRST_SEARCH));
    // 180000 ms is three minutes between background searches.
    EXPECT_EQ(view.timers.at(TIMER_BACKGROUND_SEARCH), 180000);

    // The periodic search runs only while the window is hidden, and without the searching icon.
    controller.Timer(TIMER_BACKGROUND_SEARCH);
    // The window is visible here, so the tick starts nothing and the count stays at one.
    EXPECT_EQ(searches.size(), 1u);
    view.visible = false;
    controller.Timer(TIMER_BACKGROUND_SEARCH);
    // The second entry is false: a background search asks not to be shown in the window.
    EXPECT_EQ(searches, (std::vector<bool>{true, false}));
    EXPECT_TRUE(view.Running(TIMER_BACKGROUND_SEARCH));
}

// Two flags tell the three steps apart. DeviceListStep is true on the device list; otherwise
// shareStep is true on the folder step and false on the finish step.
TEST_F(WizardControllerTest, NextAndBackWalkTheThreeSteps)
{
    controller.Initialise(true);
    Found({Record("KX-Corvantis", "192.0.2.21"), Record("Office", "192.0.2.20")});
    EXPECT_EQ(view.screen.statusText, kDevicesText);

    // Device list -> shared folders: the first appliance without a click.
    ToFoldersStep();
    EXPECT_TRUE(controller.shareStep());
    EXPECT_TRUE(view.screen.treeCheckBoxes);
    EXPECT_EQ(view.screen.statusText, kFoldersText);
    // Found has already selected the first row while rebuilding the list, which is why Next works
    // without a click.
    EXPECT_EQ(registry.selection().selectedIndex(), 0);

    // Shared folders -> finish: the checked folders are mapped, then listed again.
    controller.Next();
    // The mapping callback finished inside Next, so the step and the buttons have changed by now.
    // The check boxes and the status text are looked at after the listing has run.
    EXPECT_EQ(mappings, 1);
    EXPECT_FALSE(controller.shareStep());
    EXPECT_EQ(view.screen.nextCaption, "&Settings");
    EXPECT_EQ(view.screen.nextTip, kSettingsTip);
    EXPECT_EQ(view.screen.cancelCaption, "&Close");
    RunListing();
    EXPECT_FALSE(view.screen.treeCheckBoxes);
    EXPECT_EQ(view.screen.statusText, "Congratulations! " + kFinishText);

    // Finish: Settings opens the manager of the selected appliance.
    controller.Next();
    ASSERT_EQ(shell.runs.size(), 1u);
    // The fake shell has no browser entry set in this test, so the address goes to xdg-open.
    EXPECT_EQ(shell.runs[0].first, "xdg-open");
    EXPECT_EQ(shell.runs[0].second, QStringList{"http://192.0.2.21"});

    // Back to the folders, with check boxes, and the buttons as they were.
    controller.Back();
    // Back from the finish step has to undo both the step and the button changes. A Next button
    // still reading "&Settings" would hide from the user that it maps folders again.
    EXPECT_TRUE(controller.shareStep());
    EXPECT_FALSE(controller.DeviceListStep());
    EXPECT_EQ(view.screen.nextCaption, "&Next");
    EXPECT_EQ(view.screen.nextIcon, kIconNext);
    EXPECT_EQ(view.screen.cancelCaption, "&Cancel");
    RunListing();
    EXPECT_TRUE(view.screen.treeCheckBoxes);

    // Going back to the device list needs no listing: its text is there at once.
    controller.Back();
    EXPECT_TRUE(controller.DeviceListStep());
    EXPECT_EQ(view.screen.statusText, kDevicesText);
}

TEST_F(WizardControllerTest, FinishTextWithoutCongratulationsAfterAFailedMapping)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    ToFoldersStep();
    // The fixture's mapping reports no outcome, so the failure is set by hand. It must be set
    // before Next and must survive the step change and the listing, because the finish text is
    // read after both.
    controller.SetMappingFailed(true);
    controller.Next();
    RunListing();
    EXPECT_EQ(view.screen.statusText, kFinishText);
}

// Refresh means a search on the device list and a new listing on the other two steps. The final
// count of one search shows that the later presses started none, and shareStep shows that a
// refresh does not move between steps.
TEST_F(WizardControllerTest, RefreshActsPerStep)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    controller.Refresh();
    EXPECT_EQ(searches, std::vector<bool>{true});

    ToFoldersStep();
    controller.Refresh(); // lists again on the folder step
    EXPECT_TRUE(view.Running(TIMER_LIST_SHARES));
    EXPECT_TRUE(controller.shareStep());
    RunListing();

    controller.Next();
    RunListing();
    controller.Refresh(); // and on the finish step, which it keeps
    EXPECT_TRUE(view.Running(TIMER_LIST_SHARES));
    EXPECT_FALSE(controller.shareStep());
    EXPECT_EQ(searches.size(), 1u);
}

// Covers the time while a listing holds the worker slot. RunListing is not used here because it
// would give the slot back, so the tick is sent alone and no release follows.
TEST_F(WizardControllerTest, ButtonsDoNothingWhileWorkerIsSetButHelpWorks)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    controller.Next();
    controller.Timer(TIMER_LIST_SHARES);
    ASSERT_TRUE(controller.WorkerBusy());
    // A copy of the whole screen state: comparing it afterwards catches a changed caption, text,
    // icon or step without naming each one.
    const WizardScreen before = view.screen;

    controller.Refresh();
    controller.Next();
    controller.Back();
    controller.Ok();
    controller.Command(ID_SHOW_MAIN_WINDOW); // visible: only to the front
    EXPECT_EQ(view.screen, before);
    // The tick that started the listing also stopped this timer. If it were running now, one of
    // the presses above would have queued a second listing.
    EXPECT_FALSE(view.Running(TIMER_LIST_SHARES));
    EXPECT_EQ(mappings, 0);
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(searches.empty());

    controller.Help();
    EXPECT_EQ(view.helpPages, std::vector<int>{177});

    // The title bar's close box hides the window even now.
    controller.Close();
    // Close is not held back by the worker, while the Ok above was: the window was still visible
    // after it.
    EXPECT_FALSE(view.visible);
}

// The limit is kWatchdogTicks animation ticks of 50 ms: 600 * 50 ms = 30 s. Exactly 600 ticks
// still pass; the next one, number 601, gives the worker up.
TEST_F(WizardControllerTest, WatchdogGivesUpAWorkerAfterThirtySeconds)
{
    // Needed before the animation is switched on, because in a hidden window with no worker the
    // timer would not be armed and the interval could not be read.
    view.visible = true;
    controller.SetBusyAnimation(true);
    EXPECT_EQ(view.timers.at(TIMER_ANIMATION), 50);
    controller.TakeWorker();
    for (int tick = 1; tick <= WizardController::kWatchdogTicks; ++tick)
        controller.Timer(TIMER_ANIMATION);
    EXPECT_EQ(view.progress, 0); // 600 % 100: the bar sweeps once every 5 seconds
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(controller.WorkerBusy());

    controller.Timer(TIMER_ANIMATION);
    EXPECT_EQ(view.MessageTexts(), QStringList{"Could not get the device information from the Corvantis."});
    EXPECT_EQ(view.messages[0].second, MessageIcon::None);
    EXPECT_FALSE(view.Running(TIMER_ANIMATION));
    // Giving up frees the slot without any ReleaseWorker, so the buttons work again even if the
    // worker is stuck. The tick count goes back to 0 for the next piece of work.
    EXPECT_FALSE(controller.WorkerBusy());
    EXPECT_EQ(controller.animationTicks(), 0);
    EXPECT_EQ(view.progress, 0);
}

// The watchdog counts against a worker, not against the animation: 750 ticks are well past the
// limit of 600, yet no message comes while the slot is empty. The bar then stands at 750 % 100 =
// 50.
TEST_F(WizardControllerTest, WithoutWorkerTheAnimationRunsOnAndASwitchOnRestartsTheCount)
{
    controller.SetBusyAnimation(true);
    for (int tick = 1; tick <= 750; ++tick)
        controller.Timer(TIMER_ANIMATION);
    EXPECT_EQ(view.progress, 50);
    EXPECT_TRUE(view.messages.empty());

    controller.TakeWorker();
    // Without the restart the count would go on from 750, and the first tick with a worker in the
    // slot would already be over the limit. Restarted, 600 more ticks just reach it.
    controller.SetBusyAnimation(true); // a new piece of work: the count starts again
    for (int tick = 1; tick <= 600; ++tick)
        controller.Timer(TIMER_ANIMATION);
    EXPECT_TRUE(view.messages.empty());
}

// A release is honoured only with the id that currently holds the slot. Otherwise a worker that
// was given up and ends late would free the slot under its successor, and a third job could start
// beside the second.
TEST_F(WizardControllerTest, AGivenUpWorkerDoesNotEmptyTheSlotOfALaterOne)
{
    const quint64 first = controller.TakeWorker();
    // No watchdog runs in this test; taking the slot again while it is held stands for that, and
    // the new id replaces the old one.
    const quint64 second = controller.TakeWorker(); // the watchdog gave the first one up
    controller.ReleaseWorker(first);
    EXPECT_TRUE(controller.WorkerBusy());
    controller.ReleaseWorker(second);
    EXPECT_FALSE(controller.WorkerBusy());
}

// The empty form stays on the folder step but borrows the captions and tooltip of the finish step.
// Next must therefore look at the empty state before the step, or it would map folders that do not
// exist.
TEST_F(WizardControllerTest, EmptyFormWhenTheApplianceHasNoNetworkResource)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    ToFoldersStep();
    controller.NoNetworkResource();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_TRUE(view.messages[0].first.startsWith("Could not find any Windows network resource for your Corvantis."));
    EXPECT_EQ(view.messages[0].second, MessageIcon::Exclamation);
    EXPECT_EQ(view.screen.statusText,
              "Your Corvantis does not have any shared folders. Click Settings to create a shared folder.");
    EXPECT_EQ(view.screen.nextCaption, "&Settings");
    EXPECT_EQ(view.screen.nextTip, kSettingsTip);
    EXPECT_EQ(view.screen.cancelCaption, "&Close");

    // Settings opens the manager instead of mapping.
    controller.Next();
    EXPECT_EQ(mappings, 0);
    EXPECT_EQ(shell.runs.size(), 1u);
    EXPECT_TRUE(controller.shareStep());

    // The next listing starts afresh.
    controller.Refresh();
    RunListing();
    // The empty state lasts until the folders are listed again. If it stuck, Next would go on
    // opening the manager after folders had appeared.
    EXPECT_FALSE(controller.noNetworkResource());
}

// Goes through the reasons why Next stays on the device list. With nothing found it is silent,
// since there is nothing to select; with several found and none selected it tells the user what to
// do.
TEST_F(WizardControllerTest, NextNeedsASelectableDeviceAndNoSearch)
{
    controller.Initialise(true);
    Found({});
    controller.Next(); // none found: nothing, not even a message
    EXPECT_TRUE(controller.DeviceListStep());
    EXPECT_TRUE(view.messages.empty());

    // Published without RefreshDeviceView, which would select the first row. The missing selection
    // is then set by hand.
    registry.lastSearch().PublishSearchResult({Record("A", "192.0.2.20"), Record("B", "192.0.2.21")});
    registry.selection().SetSelectedIndex(-1);
    controller.Next(); // several, none selected
    EXPECT_EQ(view.MessageTexts(), QStringList{"Highlight and select a device first."});
    EXPECT_EQ(view.messages[0].second, MessageIcon::Information);
    EXPECT_TRUE(controller.DeviceListStep());

    registry.selection().SetSelectedIndex(1);
    ASSERT_TRUE(registry.searchGuard().TryStartSearching());
    controller.Next(); // a search runs
    EXPECT_TRUE(controller.DeviceListStep());
    registry.searchGuard().StopSearching();
    // The same press with the same selection now goes through, so the running search was the one
    // thing that held it back.
    controller.Next();
    EXPECT_FALSE(controller.DeviceListStep());
}

// Starts from the finish step, where captions and flags differ most from the device list, so that
// a reset left out would show.
TEST_F(WizardControllerTest, ShowMainWindowOnAHiddenWindowReturnsToTheDeviceListAndSearches)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    ToFoldersStep();
    controller.Next();
    RunListing();
    controller.Ok();
    EXPECT_FALSE(view.visible);
    // Ok stores the time from the fixture's clock, 1234, as the last search time when it hides the
    // window.
    EXPECT_EQ(registry.lastSearch().lastSearchTime(), 1234);

    controller.Command(ID_SHOW_MAIN_WINDOW);
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(controller.DeviceListStep());
    // The finish step had cleared this flag. It must be set again along with the step, or the next
    // walk would not pass through the folders with their check boxes.
    EXPECT_TRUE(controller.shareStep());
    EXPECT_EQ(view.screen.nextCaption, "&Next");
    EXPECT_EQ(view.screen.cancelCaption, "&Cancel");
    EXPECT_EQ(searches, std::vector<bool>{true});

    // Visible: only brought to the front.
    const int fronts = view.broughtToFront;
    controller.Command(ID_SHOW_MAIN_WINDOW);
    EXPECT_EQ(view.broughtToFront, fronts + 1);
    EXPECT_EQ(searches.size(), 1u);
}

// Three ways to hide the window with different side effects: Close hides it alone, Ok hides the
// help window too, and Escape also asks for the program to end.
TEST_F(WizardControllerTest, HidingAndEnding)
{
    controller.Initialise(true);
    controller.Help();
    controller.Close(); // the close box: lastSearchTime and the help window stay
    EXPECT_FALSE(view.visible);
    EXPECT_TRUE(view.helpVisible);
    EXPECT_EQ(registry.lastSearch().lastSearchTime(), 0);

    view.visible = true;
    controller.Ok();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.helpVisible);

    view.visible = true;
    controller.Escape();
    EXPECT_FALSE(view.visible);
    // Escape posts the exit command instead of quitting directly. The fake does not deliver posted
    // commands, so quit stays false until the test sends the command itself.
    EXPECT_EQ(view.posted, std::vector<CommandId>{ID_EXIT_PROGRAM});
    EXPECT_FALSE(view.quit);
    controller.Command(ID_EXIT_PROGRAM);
    EXPECT_TRUE(view.quit);
}

TEST_F(WizardControllerTest, HelpPageFollowsTheStepOnlyWhileTheHelpWindowIsVisible)
{
    controller.Initialise(true);
    controller.Help(); // searching row, nothing counted: troubleshooting
    Found({Record("Office", "192.0.2.20")});
    controller.Help();
    controller.Next(); // visible help follows: 177 (twice: the step change and the press)
    view.helpVisible = false;
    RunListing();
    controller.Next(); // hidden help stays hidden
    // Traced: 180 from the first Help, 176 from the second, then 177 twice from Next. Neither
    // Found nor the last Next adds a page, the latter because the help window was hidden by then.
    EXPECT_EQ(view.helpPages, (std::vector<int>{180, 176, 177, 177}));
    controller.Help();
    EXPECT_EQ(view.helpPages.back(), 178);
}

// Names conflict when they differ in case alone: "Alpha" and "ALPHA" both get the conflict
// picture, while "beta" keeps the normal one.
TEST_F(WizardControllerTest, RefreshDeviceViewMarksNameConflicts)
{
    std::vector<ApplianceInfo> devices{Record("Alpha", "192.0.2.20", 1), Record("beta", "192.0.2.21", 2),
                                       Record("ALPHA", "192.0.2.22", 3)};
    // The rows keep the order of the published list, so the test sorts it first. That puts the two
    // equal names next to each other, ahead of "beta".
    SortByDeviceName(devices);
    view.visible = true;
    Found(devices);
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_EQ(view.rows[0], (DeviceRow{"Alpha", "192.0.2.20", "02-00-00-12-34-01", kImageNameConflict}));
    EXPECT_EQ(view.rows[1], (DeviceRow{"ALPHA", "192.0.2.22", "02-00-00-12-34-03", kImageNameConflict}));
    EXPECT_EQ(view.rows[2], (DeviceRow{"beta", "192.0.2.21", "02-00-00-12-34-02", kImageAppliance}));
    EXPECT_EQ(view.selectedRow, 0);
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
    EXPECT_EQ(view.trayIcon, kTrayIconConflict);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_TRUE(view.messages[0].first.startsWith("Device names conflict! Double-click the device"));

    // Hidden: the icon tells, no message.
    view.visible = false;
    view.messages.clear();
    // The same conflict again. The message is tied to the window being visible, so background
    // searches do not pop up a box every time.
    Found(devices);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.trayIcon, kTrayIconConflict);

    Found({Record("Alpha", "192.0.2.20")});
    EXPECT_EQ(view.trayIcon, kTrayIconNormal);
}

TEST_F(WizardControllerTest, RefreshDeviceViewNotFound)
{
    registry.selection().SetSelectedIndex(-1);
    Found({});
    ASSERT_EQ(view.rows.size(), 1u);
    // The placeholder has a name and a picture but no addresses. It is not a device, so the
    // selected row stays -1.
    EXPECT_EQ(view.rows[0], (DeviceRow{"Corvantis not found.", {}, {}, kImageNotFound}));
    EXPECT_EQ(view.selectedRow, -1);
    EXPECT_EQ(registry.selection().selectedIndex(), -1);
    EXPECT_EQ(view.trayIcon, kTrayIconNotFound);
    EXPECT_TRUE(view.screen.statusText.startsWith("Quorvale(tm) can't find a Corvantis drives"));
}

TEST_F(WizardControllerTest, MouseAndKeysOnTheDeviceList)
{
    controller.Initialise(true);
    Found({Record("A", "192.0.2.20"), Record("B", "192.0.2.21")});

    controller.DeviceClicked(1);
    EXPECT_EQ(registry.selection().selectedIndex(), 1);
    // A click outside the rows keeps the old selection instead of clearing it, so the actions
    // still have a device to act on.
    controller.DeviceClicked(5); // below the rows
    EXPECT_EQ(registry.selection().selectedIndex(), 1);
    controller.DeviceKeyed(0);
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
    controller.DeviceKeyed(1);
    EXPECT_EQ(registry.selection().selectedIndex(), 1);
    // The result is true when the click hit a device, which it then also selects; below,
    // right-clicking row 0 moves the selection from 1 to 0.
    EXPECT_FALSE(controller.DeviceRightClicked(-1));
    EXPECT_TRUE(controller.DeviceRightClicked(0));
    EXPECT_EQ(registry.selection().selectedIndex(), 0);

    controller.DeviceDoubleClicked(1);
    EXPECT_EQ(registry.selection().selectedIndex(), 1);
    EXPECT_EQ(shell.opened, QStringList{"smb://192.0.2.21/"});

    // The command carries no device of its own. It acts on the selection, which the double-click
    // above has just moved to row 1.
    controller.Command(ID_DEVICE_MANAGE);
    ASSERT_EQ(shell.runs.size(), 1u);
    EXPECT_EQ(shell.runs[0].second, QStringList{"http://192.0.2.21"});

    // Records but none counted (a search collects replies): a click opens the help instead.
    registry.lastSearch().BeginSearch(0);
    // Adds a record without ending the search, so the list has an entry while the count of found
    // devices is still zero. Code that tested the list instead of the count would treat this row
    // as a device.
    registry.lastSearch().UpdateDeviceList(
        [](std::vector<ApplianceInfo> &list) { list.push_back(Record("A", "192.0.2.20")); });
    // The keys moving onto that row open nothing; a click on it opens the help page.
    controller.DeviceKeyed(0);
    EXPECT_TRUE(view.helpPages.empty());
    controller.DeviceClicked(0);
    EXPECT_EQ(view.helpPages, std::vector<int>{180});
    EXPECT_FALSE(controller.DeviceRightClicked(0));
}

TEST_F(WizardControllerTest, OpenOnTheFolderStepsTakesTheTreeSelection)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    ToFoldersStep();
    // An appliance is selected at this point, but on the folder step Open means the folder marked
    // in the tree, so it asks for one instead of opening the appliance.
    controller.Command(ID_DEVICE_OPEN);
    EXPECT_EQ(view.MessageTexts(), QStringList{"Highlight and select a shared folder first."});
    treePath = QStringLiteral("\\\\192.0.2.20\\Shared Files");
    controller.Command(ID_DEVICE_OPEN);
    // The tree's path \\host\share becomes an smb address with forward slashes, the space written
    // as %20 and a slash at the end.
    EXPECT_EQ(shell.opened, QStringList{"smb://192.0.2.20/Shared%20Files/"});
}

// The language is pushed to the appliance first, and the manager's page opens from the
// continuation. Opening it directly would get ahead of the push.
TEST_F(WizardControllerTest, TheManagerOpensOnlyAfterTheLanguagePush)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20"), Record("KX-Corvantis", "192.0.2.21")});
    registry.selection().SetSelectedIndex(1);
    holdLanguagePush = true;
    controller.Command(ID_DEVICE_MANAGE);
    EXPECT_TRUE(shell.runs.empty());
    ASSERT_TRUE(pendingManager);
    pendingManager();
    ASSERT_EQ(shell.runs.size(), 1u);
    // The list is kept as published, so index 1 is the second record, at 192.0.2.21.
    EXPECT_EQ(shell.runs[0].second, QStringList{"http://192.0.2.21"});
}

// The item's text is put into a web address only if it can be nothing but a host. Otherwise the
// address of the selected record is used, which is why a selection is made before the cases run.
TEST_F(WizardControllerTest, TheTreesManageNamesTheApplianceOnlyWhenTheNameIsAHostName)
{
    controller.Initialise(true);
    Found({Record("Office", "192.0.2.20")});
    registry.selection().SetSelectedIndex(0);
    const struct {
        QString itemText;
        QStringList expected;
    } cases[] = {
        {"Office", {"http://Office"}},
        {"Office-2.lan", {"http://Office-2.lan"}},
        // A name that would carry a path, a user or a port into the address.
        {"evil.example/x", {"http://192.0.2.20"}},
        {"user@host", {"http://192.0.2.20"}},
        {"Office:8080", {"http://192.0.2.20"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        // The fake shell collects runs across calls. Without clearing, at(0) would return the
        // first case's address each time.
        shell.runs.clear();
        controller.ManageTreeDevice(c.itemText);
        EXPECT_EQ(shell.runs.empty() ? QStringList{} : shell.runs.at(0).second, c.expected) << c.itemText.toStdString();
    }
}

TEST_F(WizardControllerTest, RestoredLettersListTheShownFoldersAgain)
{
    controller.Initialise(true);
    // The controller is still on the device list here, so the restored letters arm no listing.
    Found({Record("Office", "192.0.2.20")});
    // The device list shows no letters: nothing to list.
    controller.DriveLettersRestored();
    EXPECT_FALSE(view.Running(TIMER_LIST_SHARES));

    ToFoldersStep();
    controller.DriveLettersRestored();
    EXPECT_TRUE(view.Running(TIMER_LIST_SHARES));
    RunListing();

    // A listing that runs may have read the letters before they came back: it lists again
    // when it ends, once.
    controller.Timer(TIMER_LIST_SHARES);
    // The tick is sent directly, so a listing holds the slot when the letters come back.
    ASSERT_TRUE(controller.WorkerBusy());
    controller.DriveLettersRestored();
    EXPECT_FALSE(view.Running(TIMER_LIST_SHARES));
    controller.ReleaseWorker(listings.back());
    // The request made during the listing was remembered and is carried out on release by arming
    // the timer. The run that follows must not find it still set, or the folders would be listed
    // over and over; the check after it shows the timer at rest.
    EXPECT_TRUE(view.Running(TIMER_LIST_SHARES));
    RunListing();
    EXPECT_FALSE(view.Running(TIMER_LIST_SHARES));

    // The finish step lists its folders with their letters too.
    controller.Next();
    RunListing();
    ASSERT_FALSE(controller.shareStep());
    controller.DriveLettersRestored();
    EXPECT_TRUE(view.Running(TIMER_LIST_SHARES));
}

// A negative index stands for no selection and falls back to the first record, -7 just as -1. An
// index at or past the end gives no address: with two records, 2 gives none, and with an empty
// list neither -1 nor 0 does. A hidden window gives none whatever is selected.
TEST(DiagnosticsPageAddressTest, TheSelectedOrTheFirstRecordWhileTheWindowShows)
{
    const std::vector<ApplianceInfo> two{Record("KX-Corvantis", "192.0.2.21"), Record("Office", "192.0.2.20")};
    const QString first = QStringLiteral("http://192.0.2.21/generalsetup/dump.asp");
    const QString second = QStringLiteral("http://192.0.2.20/generalsetup/dump.asp");
    const struct {
        std::vector<ApplianceInfo> list;
        int selectedIndex;
        bool visible;
        std::optional<QString> expected;
    } cases[] = {
        // clang-format off
        {two,  1, true,  second},
        {two,  0, true,  first},
        {two, -1, true,  first},        // none selected: the first
        {two, -7, true,  first},
        {two,  2, true,  std::nullopt}, // past the end
        {two,  1, false, std::nullopt}, // the window hidden
        {two, -1, false, std::nullopt},
        {{},  -1, true,  std::nullopt}, // nothing found
        {{},   0, true,  std::nullopt},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(DiagnosticsPageAddress(c.list, c.selectedIndex, c.visible), c.expected)
            << c.list.size() << " records, selected " << c.selectedIndex << (c.visible ? ", shown" : ", hidden");
}

TEST_F(WizardControllerTest, AltWOpensTheDiagnosticPageWithTheSystemsHandler)
{
    controller.Initialise(true);
    // Before the first search ends the list is empty.
    controller.HotKey(HOTKEY_DIAGNOSTICS);
    EXPECT_TRUE(shell.opened.isEmpty());

    Found({Record("Office", "192.0.2.20"), Record("KX-Corvantis", "192.0.2.21")});
    registry.selection().SetSelectedIndex(1);
    controller.HotKey(HOTKEY_DIAGNOSTICS);
    registry.selection().SetSelectedIndex(-1);
    controller.HotKey(HOTKEY_DIAGNOSTICS);
    // Another hot key id is not this one.
    controller.HotKey(WindowHotKey{qToUnderlying(HOTKEY_DIAGNOSTICS) + 1});
    EXPECT_EQ(shell.opened,
              (QStringList{"http://192.0.2.21/generalsetup/dump.asp", "http://192.0.2.20/generalsetup/dump.asp"}));
    // Not through the manager's browser.
    EXPECT_TRUE(shell.runs.empty());
    // Not even a lookup of the browser is made: the page goes straight to the shell's open call,
    // unlike the manager.
    EXPECT_EQ(shell.browserLookups, 0);

    shell.opened.clear();
    controller.Ok(); // hides the window
    ASSERT_FALSE(view.visible);
    controller.HotKey(HOTKEY_DIAGNOSTICS);
    EXPECT_TRUE(shell.opened.isEmpty());
}

} // namespace

// Remembered appliances that did not answer follow the found ones, greyed; every action that needs
// the appliance there says that it is away; Wake Up wakes it with the busy animation.
TEST_F(WizardControllerTest, AwayAppliancesAreListedGreyedAndSayTheyAreAway)
{
    const RememberedAppliance garage{QStringLiteral("Garage"), {2, 0, 0, 0, 0, 9}, Ipv4(192, 0, 2, 40), 0};
    away = {garage};
    view.visible = true;
    Found({Record("Office", "192.0.2.20")});
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_FALSE(view.rows[0].away);
    EXPECT_TRUE(view.rows[1].away);
    EXPECT_EQ(view.rows[1].name, QStringLiteral("Garage"));
    EXPECT_EQ(view.rows[1].ip, QStringLiteral("192.0.2.40"));
    EXPECT_TRUE(view.rows[1].tip.startsWith(QStringLiteral("Not found since ")));

    // Selected, it is what the actions act on: each says it is away, and nothing starts.
    controller.DeviceClicked(1);
    // The registry's selection indexes found devices, so it is -1 while an away row is selected.
    // The controller remembers that row separately, and code that reads the index alone would take
    // this for no selection.
    EXPECT_EQ(registry.selection().selectedIndex(), -1);
    controller.Next();
    EXPECT_TRUE(controller.DeviceListStep());
    controller.Command(ID_DEVICE_OPEN);
    controller.Command(ID_DEVICE_MANAGE);
    controller.DeviceDoubleClicked(1);
    // One message each for Next, Open, Manage and the double-click. None of them reached the shell
    // or the listing.
    ASSERT_EQ(view.messages.size(), 4u);
    for (const auto &[text, icon] : view.messages)
        EXPECT_TRUE(text.startsWith(QStringLiteral("Garage is not answering: it has not been found since "))) << text.toStdString();
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(listings.empty());

    // Wake Up: the busy animation and the status until the wake-up ends.
    EXPECT_TRUE(controller.DeviceRightClicked(1));
    controller.Command(ID_DEVICE_WAKE_UP);
    ASSERT_EQ(woken.size(), 1u);
    EXPECT_EQ(woken[0], garage);
    EXPECT_TRUE(controller.waking());
    EXPECT_TRUE(view.Running(TIMER_ANIMATION));
    EXPECT_EQ(view.screen.statusText, QStringLiteral("Waking up Garage..."));
    // Ignored because the first wake-up has not been reported as ended, so the appliance is not
    // woken twice.
    controller.Command(ID_DEVICE_WAKE_UP); // one at a time
    EXPECT_EQ(woken.size(), 1u);

    // It did not answer: the reasons, and the list as it was.
    controller.WakeEnded(garage, WakeResult::NoAnswer);
    EXPECT_FALSE(controller.waking());
    EXPECT_FALSE(view.Running(TIMER_ANIMATION));
    EXPECT_TRUE(view.messages.back().first.startsWith(QStringLiteral("Garage did not wake up within two minutes.")));
    EXPECT_TRUE(searches.empty());

    // It answered: a search lists it.
    controller.WakeUp(garage);
    controller.WakeEnded(garage, WakeResult::Awake);
    EXPECT_EQ(searches, std::vector<bool>{true});

    // A click on a found row selects it again.
    controller.DeviceClicked(0);
    // Selecting a found row must drop the away selection, or the actions would go on saying that
    // Garage is not answering.
    EXPECT_FALSE(controller.awaySelected());
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
}

// With nothing found, the away appliances follow the "Corvantis not found." row.
TEST_F(WizardControllerTest, AwayRowsFollowTheNotFoundRow)
{
    away = {{QStringLiteral("Garage"), {2, 0, 0, 0, 0, 9}, Ipv4(192, 0, 2, 40), 0}};
    Found({});
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_FALSE(view.rows[0].away);
    EXPECT_TRUE(view.rows[1].away);
    EXPECT_TRUE(controller.DeviceRightClicked(1));
    EXPECT_FALSE(controller.DeviceRightClicked(0));
}

// Nothing found: "Add by Address..." and "Why?" are offered; an address that answers is listed by a
// new search, one that does not is named in a message; "Why?" shows its findings.
TEST_F(WizardControllerTest, NothingFoundOffersAnAddressAndTheReasons)
{
    view.visible = true;
    Found({});
    EXPECT_TRUE(view.screen.offerAddress);
    // Tells a cancelled prompt from an entered address: without a value the controller stops
    // before the asking callback.
    view.address = std::nullopt; // Cancel: nothing is asked
    controller.AddByAddress();
    EXPECT_TRUE(asked.isEmpty());

    view.address = QStringLiteral(" 198.51.100.20 ");
    controller.AddByAddress();
    // The blanks around the typed address are trimmed before it is asked and before it appears in
    // a message.
    EXPECT_EQ(asked, QStringList{QStringLiteral("198.51.100.20")});
    EXPECT_TRUE(view.Running(TIMER_ANIMATION));
    controller.AddressAnswered(QStringLiteral("198.51.100.20"), AddressResult::NoAnswer);
    EXPECT_FALSE(view.Running(TIMER_ANIMATION));
    EXPECT_EQ(view.messages.back().first, QStringLiteral("No Corvantis answered at 198.51.100.20."));
    controller.AddByAddress();
    controller.AddressAnswered(QStringLiteral("198.51.100.20"), AddressResult::Found);
    // An address that answers is not put into the list by hand; a search is started, and its
    // result brings the row.
    EXPECT_EQ(searches, std::vector<bool>{true});

    controller.Why();
    EXPECT_EQ(diagnoses, 1);
    // The first diagnosis is still open because DiagnosisEnded has not been called, so this press
    // starts no second one.
    controller.Why(); // one at a time
    EXPECT_EQ(diagnoses, 1);
    controller.DiagnosisEnded({QStringLiteral("First."), QStringLiteral("Second.")});
    // The findings are joined with an empty line between them into a single message.
    EXPECT_EQ(view.messages.back().first, QStringLiteral("First.\n\nSecond."));

    // The offer goes away as soon as a search shows its row, and it stays away when that search
    // finds something.
    controller.ShowSearchingRow(QStringLiteral("Searching for Corvantis..."));
    EXPECT_FALSE(view.screen.offerAddress);
    Found({Record("Office", "192.0.2.20")});
    EXPECT_FALSE(view.screen.offerAddress);
}

// While the window is hidden, the busy animation's timer waits for it to show (nobody sees the bar
// move, and its ticks would wake the program twenty times a second); a worker's watchdog still
// gets its ticks.
TEST_F(WizardControllerTest, TheAnimationWaitsForAHiddenWindow)
{
    // The fake window starts hidden, so switching the animation on is remembered but arms no
    // timer. Showing the window arms it then.
    controller.SetBusyAnimation(true);
    EXPECT_FALSE(view.Running(TIMER_ANIMATION));
    controller.Command(ID_SHOW_MAIN_WINDOW);
    EXPECT_TRUE(view.Running(TIMER_ANIMATION));

    view.visible = false;
    // Setting the field above hides the window without telling the controller, so the timer still
    // runs. Switching the animation off and on makes it look at the visibility again.
    controller.SetBusyAnimation(false);
    controller.SetBusyAnimation(true);
    EXPECT_FALSE(view.Running(TIMER_ANIMATION));
    // Taking the slot arms the timer even in a hidden window: the watchdog counts these ticks, and
    // without them a stuck worker would hold the slot until the window was shown.
    controller.TakeWorker();
    EXPECT_TRUE(view.Running(TIMER_ANIMATION));
}
