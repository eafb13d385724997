/*
 * Checks a search that runs beside the calling thread: which view steps it causes and in what
 * order, what it leaves in the registry, and that a second start is refused while one is running.
 * The tests connect a fake network and fake drives to a real registry, start a search and call
 * WaitForSearch before they read the final results. The view reads the same registry at its steps,
 * so the recorded texts also show the state at that moment. Where a test must look into a running
 * search, the fake network holds the exchange until a promise is fulfilled.
 */
#include "app/background_search.h"
#include "discovery/search.h"
#include "discovery/search_view.h"
#include "discovery_fakes.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace nasdock {
namespace {

using namespace nasdock::testing;

// Notes every view step together with what the registry said at that moment.
class RecordingView final : public SearchView {
public:
    explicit RecordingView(DeviceRegistry &registry) : registry_(registry) {}

    void ShowSearchingIcon() override { Note("icon"); }
    void SetBusyAnimation(bool on) override { Note(on ? "busy on" : "busy off"); }
    void ShowSearchingRow(const QString &) override { Note("searching row"); }
    // Writes down the count, the selection and the flag as they are during the call, so a result
    // stored too late or a flag cleared too early changes the text. The flag appears as 1 or 0.
    void RefreshDeviceView() override
    {
        Note(QStringLiteral("refresh count=%1 selected=%2 searching=%3")
                 .arg(registry_.lastSearch().result()->deviceCount)
                 .arg(registry_.selection().selectedIndex())
                 .arg(registry_.searchGuard().searching()));
    }
    void NudgeCursor() override { Note(QStringLiteral("nudge searching=%1").arg(registry_.searchGuard().searching())); }

    QStringList steps() const
    {
        // Returns a copy made under the lock, so the caller can compare it while a search may
        // still add steps.
        std::lock_guard lock(mutex_);
        return steps_;
    }

private:
    void Note(const QString &step)
    {
        std::lock_guard lock(mutex_);
        steps_.append(step);
    }

    DeviceRegistry &registry_;
    mutable std::mutex mutex_;
    QStringList steps_;
};

// Members are built in this order, so the registry exists before the view that refers to it, and
// the fakes before the search. The BackgroundSearch is made in each test, after the test has set
// up its drives and selection.
struct BackgroundSearchFixture : ::testing::Test {
    FakeUdp udp{NetworkOf({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}})};
    FakeResolver resolver;
    FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
    FakeNetworkDrives drives;
    DeviceRegistry registry;
    RecordingView view{registry};
    ApplianceSearch search{udp, resolver, local, std::chrono::milliseconds(1)};
};

// Collects the warnings logged while it lives.
class LoggedWarnings {
public:
    // The list is shared by all objects of this class, so it is emptied first, or warnings of an
    // earlier test would be counted. The handler found here is put back by the destructor.
    LoggedWarnings()
    {
        std::lock_guard lock(mutex_);
        messages_.clear();
        previous_ = qInstallMessageHandler(Collect);
    }
    ~LoggedWarnings() { qInstallMessageHandler(previous_); }
    // A copy would put the previous handler back a second time, at the end of its own life.
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    QStringList messages() const
    {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    // Qt takes a plain function here, without an object, which is why the mutex and the list are
    // static. Messages of other types are dropped while this handler is installed, not passed on.
    // The lock is needed because a search may log from its own thread.
    static void Collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard lock(mutex_);
        if (type == QtWarningMsg)
            messages_.append(message);
    }

    static inline std::mutex mutex_;
    static inline QStringList messages_;
    QtMessageHandler previous_ = nullptr;
};

TEST(BackgroundSearch, TheCapReachedIsLogged)
{
    // 1024 is the largest number that is still listed in full and must not warn; 1100 goes over
    // it.
    for (const int answering : {1024, 1100}) {
        FakeUdp udp([&](const QByteArray &, quint32) {
            std::vector<Datagram> replies;
            for (int i = 0; i < answering; ++i)
                replies.push_back(
                    ReplyFrom({Ipv4(198, 18, quint8(i >> 8), quint8(i)), QStringLiteral("nas-%1").arg(i), Mac(1)}));
            return replies;
        });
        FakeResolver resolver;
        FakeLocalAddresses local{{Ipv4(198, 18, 255, 255)}};
        FakeNetworkDrives drives;
        DeviceRegistry registry;
        RecordingView view{registry};
        ApplianceSearch search{udp, resolver, local, std::chrono::milliseconds(1)};
        BackgroundSearch background(search, registry, drives, view);

        // Installed before the start so that no warning of the search is missed.
        LoggedWarnings warnings;
        ASSERT_TRUE(background.StartSearch(SearchShown::WindowHidden));
        background.WaitForSearch();
        EXPECT_EQ(registry.lastSearch().result()->deviceCount, std::min(answering, 1024));
        EXPECT_EQ(warnings.messages(),
                  answering > 1024 ? QStringList{"Appliance search: more than 1024 appliances answered; only the first "
                                                 "1024 to answer are listed"}
                                   : QStringList{})
            << answering;
    }
}

TEST_F(BackgroundSearchFixture, StepsInOrder)
{
    // Given as Z, M but expected back as M, Z: the drive table is in the order of the letters.
    drives.entries = {{u'Z', QStringLiteral("\\\\Office\\Music"), {}}, {u'M', QStringLiteral("\\\\Office\\Data"), {}}};
    drives.connected = QStringLiteral("MZ");
    // Any index other than -1 would do; the refresh below must already see the selection cleared.
    registry.selection().SetSelectedIndex(3);
    BackgroundSearch background(search, registry, drives, view);

    ASSERT_TRUE(background.StartSearch(SearchShown::InWindow));
    background.WaitForSearch();
    // The list is redrawn while the flag is still set, the cursor is nudged only after it is
    // cleared, and the animation stops last.
    EXPECT_EQ(view.steps(), QStringList({"icon", "busy on", "searching row", "refresh count=1 selected=-1 searching=1",
                                         "nudge searching=0", "busy off"}));
    EXPECT_EQ(drives.calls, 1);
    EXPECT_EQ(registry.driveTable().Entries(), (std::vector<MappedDrive>{{u'M', QStringLiteral("\\\\Office\\Data")},
                                                                         {u'Z', QStringLiteral("\\\\Office\\Music")}}));
    EXPECT_FALSE(registry.searchGuard().searching());

}

// While the window is hidden a search shows nothing, and redraws the list only when it changed
// (or a selection went), so that a search every few minutes does not wake the window for nothing.
TEST_F(BackgroundSearchFixture, AHiddenWindowsSearchShowsNothingAndRedrawsOnlyAChange)
{
    std::vector<FakeAppliance> network{{Ipv4(192, 0, 2, 20), "Office", Mac(1)}};
    // Reads the list anew at each exchange, so an appliance added between two searches answers the
    // next one. The list is changed only after WaitForSearch, when no search is reading it.
    FakeUdp changing([&](const QByteArray &request, quint32 address) { return NetworkOf(network)(request, address); });
    // Hides the fixture's search, whose network stays the same.
    ApplianceSearch search{changing, resolver, local, std::chrono::milliseconds(1)};
    BackgroundSearch background(search, registry, drives, view);
    // Returns only the steps added by this one search. EXPECT_TRUE is used because the ASSERT
    // macros need a function that returns nothing.
    const auto hiddenSearch = [&] {
        const qsizetype before = view.steps().size();
        EXPECT_TRUE(background.StartSearch(SearchShown::WindowHidden));
        background.WaitForSearch();
        return view.steps().mid(before);
    };
    EXPECT_EQ(hiddenSearch(), QStringList{"refresh count=1 selected=-1 searching=1"}); // Office is new
    EXPECT_EQ(hiddenSearch(), QStringList{});                                          // the same list
    registry.selection().SetSelectedIndex(0);
    EXPECT_EQ(hiddenSearch(), QStringList{"refresh count=1 selected=-1 searching=1"}); // the selection goes
    network.push_back({Ipv4(192, 0, 2, 21), "Lab", Mac(2)});
    EXPECT_EQ(hiddenSearch(), QStringList{"refresh count=2 selected=-1 searching=1"}); // Lab came
    // The drives are read in each of the four searches, even in the one that shows nothing.
    EXPECT_EQ(drives.calls, 4);
}

TEST_F(BackgroundSearchFixture, OnlyOneSearchAtATime)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> entered;
    // Only the first exchange signals and waits. A promise can be fulfilled just once, and the
    // search started at the end of the test comes through here too.
    udp.duringExchange = [&, first = true]() mutable {
        if (std::exchange(first, false)) {
            entered.set_value();
            released.wait();
        }
    };
    BackgroundSearch background(search, registry, drives, view);
    ASSERT_TRUE(background.StartSearch(SearchShown::InWindow));
    // From here on the first search is certain to be inside its exchange, so the checks below do
    // not depend on timing.
    entered.get_future().wait();

    EXPECT_TRUE(registry.searchGuard().searching());
    EXPECT_FALSE(background.StartSearch(SearchShown::InWindow));
    // The result is not replaced until the search is done.
    EXPECT_EQ(registry.lastSearch().result()->deviceCount, 0);

    release.set_value();
    background.WaitForSearch();
    // The refused start was not queued for later: there was one exchange in all.
    EXPECT_EQ(udp.exchanges().size(), 1u);
    EXPECT_EQ(registry.lastSearch().result()->deviceCount, 1);
    EXPECT_TRUE(background.StartSearch(SearchShown::InWindow));
}

TEST_F(BackgroundSearchFixture, TheMenuSearchRenewsTheListOnlyThenEnds)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Holds every exchange until the release; after that the shared future lets each of them
    // through at once.
    udp.duringExchange = [&] { released.wait(); };
    registry.selection().SetSelectedIndex(0);
    BackgroundSearch background(search, registry, drives, view);
    std::promise<bool> ended;
    // The callback passes on the flag as it finds it, which shows whether the search was over for
    // the registry by then.
    ASSERT_TRUE(background.StartMenuSearch([&] { ended.set_value(registry.searchGuard().searching()); }));
    EXPECT_TRUE(registry.searchGuard().searching());
    // A running menu search refuses both kinds of start, just as a window search refuses another
    // one.
    EXPECT_FALSE(background.StartSearch(SearchShown::InWindow));
    EXPECT_FALSE(background.StartMenuSearch({}));

    release.set_value();
    EXPECT_FALSE(ended.get_future().get()); // the flag is clear when the menu follows
    // The future only shows that the callback has fulfilled its promise. Waiting lets the search
    // finish with that promise, which is destroyed before the BackgroundSearch when the test ends.
    background.WaitForSearch();
    EXPECT_EQ(registry.lastSearch().result()->deviceCount, 1);
    EXPECT_GT(registry.lastSearch().lastSearchTime(), 0);
    // Nothing shown, the mapped drives and the selection as they were.
    EXPECT_EQ(view.steps(), QStringList{});
    // Unlike StartSearch, which reads the drives once and clears the selection.
    EXPECT_EQ(drives.calls, 0);
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
}

} // namespace
} // namespace nasdock
