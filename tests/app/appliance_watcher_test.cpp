// The watcher below the window: what it tells, what it remembers, and the letters it connects
// again when an appliance comes back.

#include "app/appliance_watcher.h"
#include "discovery/search.h"
#include "discovery_fakes.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

namespace nasdock {
namespace {

using testing::FakeAppliance;
using testing::Mac;

const quint32 kOfficeAddress = Ipv4(192, 0, 2, 20);

// One call of PresenceChanged, kept whole so that it can be checked after the watcher's thread has
// ended.
struct Told {
    PresenceEvent event;
    QStringList letters;
    QStringList reconnected;
};

// Filled by the thread that runs the watcher while the test's thread waits for it; the mutex
// guards the list between the two.
class RecordingView final : public WatchView {
public:
    void PresenceChanged(const PresenceEvent &event, const QStringList &letters, const QStringList &reconnected) override
    {
        std::lock_guard lock(mutex);
        told.push_back({event, letters, reconnected});
        changed.notify_all();
    }
    bool WaitFor(size_t count)
    {
        std::unique_lock lock(mutex);
        // The condition looks at the count and not at the notification, so a call that came before
        // the wait began still counts. After ten seconds without enough calls the result is false
        // and the test fails instead of hanging.
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return told.size() >= count; });
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Told> told;
};

TEST(ApplianceWatcher, TellsOnceEachWayRemembersAndReconnectsTheLettersOfOneThatCameBack)
{
    // Atomic, as is the clock below, because the test changes it while the watcher runs on its own
    // thread.
    std::atomic<bool> officeOn{true};
    testing::FakeUdp udp([&](const QByteArray &request, quint32 address) {
        if (!officeOn)
            return std::vector<Datagram>{};
        return testing::NetworkOf({FakeAppliance{kOfficeAddress, QStringLiteral("Office"), Mac(0xAB)}})(request,
                                                                                                        address);
    });
    testing::FakeResolver resolver;
    testing::FakeLocalAddresses local;
    ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(0));
    ApplianceMemoryInProcess memory;
    // Last seen at 100, earlier than any time the test's clock gives, so a later value in the
    // memory must come from a check.
    const RememberedAppliance office{QStringLiteral("Office"), Mac(0xAB), kOfficeAddress, 100};
    memory.Update([&](std::vector<RememberedAppliance> &list) {
        list = {office};
        return true;
    });
    testing::FakeNetworkDrives drives;
    // The fake restores Z alone, which shows that a letter can be affected by the absence and
    // still not be told as reconnected.
    drives.restores = {u'Z'};
    drives.entries = {{u'Z', QStringLiteral("\\\\192.0.2.20\\Music"), {QStringLiteral("persistent")},
                       {QStringLiteral("Office"), QStringLiteral("02-00-00-12-34-AB")}},
                      {u'Y', QStringLiteral("\\\\192.0.2.20\\Photos"), {}, {}}, // kept without a MAC: by address
                      {u'X', QStringLiteral("\\\\192.0.2.99\\Other"), {}, {}}};
    std::atomic<qint64> now{200};
    RecordingView view;
    // With an hour between checks, the test's own CheckSoon calls set the pace.
    ApplianceWatcher watcher({search, memory, drives, [&] { return now.load(); }, std::chrono::hours(1)}, view);

    std::stop_source stop;
    // Office is handed over as already known, so its silence is the first change to be told.
    std::thread thread([&] { watcher.Run({RecordOf(office)}, stop.get_token()); });
    officeOn = false;
    now = 300;
    watcher.CheckSoon();
    // The absence has to be told before Office is switched on again; otherwise a check could miss
    // it and there would be no return to tell.
    ASSERT_TRUE(view.WaitFor(1));
    officeOn = true;
    now = 400;
    watcher.CheckSoon();
    ASSERT_TRUE(view.WaitFor(2));
    stop.request_stop();
    // After the join no other thread adds to the list, so it is read below without the mutex.
    thread.join();

    ASSERT_EQ(view.told.size(), 2u);
    EXPECT_EQ(view.told[0].event.change, PresenceChange::WentAway);
    EXPECT_EQ(view.told[0].letters, (QStringList{QStringLiteral("Music (Z:)"), QStringLiteral("Photos (Y:)")}));
    EXPECT_TRUE(view.told[0].reconnected.isEmpty());
    EXPECT_EQ(view.told[1].event.change, PresenceChange::CameBack);
    EXPECT_EQ(view.told[1].reconnected, QStringList{QStringLiteral("Music (Z:)")});
    ASSERT_EQ(drives.restoredFor.size(), 1u);
    EXPECT_EQ(drives.restoredFor[0].ipText, QStringLiteral("192.0.2.20"));
    EXPECT_EQ(drives.restoredFor[0].macAddress, Mac(0xAB));
    // 400 is the clock's value when Office was found again.
    EXPECT_EQ(memory.Read().at(0).lastSeen, 400);

    // The notice lists the affected letters when an appliance went away, but the reconnected ones
    // when it came back, so Photos is in the first text only.
    const PresenceNotice away = NoticeFor(view.told[0].event, view.told[0].letters, view.told[0].reconnected);
    EXPECT_EQ(away.title, QStringLiteral("Office went away"));
    EXPECT_EQ(away.body, QStringLiteral("It no longer answers on the network.\nDrive letters affected: Music (Z:), "
                                        "Photos (Y:)"));
    const PresenceNotice back = NoticeFor(view.told[1].event, view.told[1].letters, view.told[1].reconnected);
    EXPECT_EQ(back.title, QStringLiteral("Office is back"));
    EXPECT_EQ(back.body, QStringLiteral("It answers on the network again.\nDrive letters connected again: Music (Z:)"));
}

} // namespace
} // namespace nasdock
