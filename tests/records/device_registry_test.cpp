#include "records/device_registry.h"

#include <QStringList>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace nasdock {
namespace {

ApplianceInfo Named(const QString &name)
{
    ApplianceInfo record;
    record.deviceName = name;
    return record;
}

QStringList Names(const std::vector<ApplianceInfo> &list)
{
    QStringList names;
    for (const ApplianceInfo &record : list)
        names.append(record.deviceName);
    return names;
}

TEST(LastSearchTest, AHeldResultStaysAsItWasWhileLaterOnesAreChangedAndReplaced)
{
    LastSearch search;
    search.PublishSearchResult({Named("Cellar"), Named("Office")});
    const LastSearch::Snapshot held = search.result();

    // A change in place reaches every later reader, the count stays.
    search.UpdateDeviceList([](std::vector<ApplianceInfo> &list) { list[1].deviceName = QStringLiteral("Attic"); });
    EXPECT_EQ(Names(search.result()->deviceList), QStringList({"Cellar", "Attic"}));
    EXPECT_EQ(search.result()->deviceCount, 2);

    search.BeginSearch(1234);
    EXPECT_TRUE(search.result()->deviceList.empty());
    EXPECT_EQ(search.result()->deviceCount, 0);
    EXPECT_EQ(search.lastSearchTime(), 1234);
    search.PublishSearchResult({Named("Garage")});
    EXPECT_EQ(Names(search.result()->deviceList), QStringList({"Garage"}));

    // The reader's list is the one it took, whole.
    EXPECT_EQ(Names(held->deviceList), QStringList({"Cellar", "Office"}));
    EXPECT_EQ(held->deviceCount, 2);
}

// The status query (on a worker) and the operations (on another) change records at once: each
// change is applied to the list the other left, none is lost.
TEST(LastSearchTest, ChangesFromTwoThreadsAreAllKept)
{
    LastSearch search;
    search.PublishSearchResult({Named("Cellar"), Named("Office")});
    constexpr int kChanges = 2000;
    std::atomic<int> ready{0};
    auto count = [&search, &ready](size_t index) {
        // Both start together.
        ++ready;
        while (ready < 2) {
        }
        for (int i = 0; i < kChanges; ++i)
            search.UpdateDeviceList([index](std::vector<ApplianceInfo> &list) {
                ++list[index].servicePort;
                // A change takes its time: the other thread may come in meanwhile.
                std::this_thread::yield();
            });
    };
    std::thread first(count, 0);
    std::thread second(count, 1);
    first.join();
    second.join();
    EXPECT_EQ(search.result()->deviceList[0].servicePort, kChanges);
    EXPECT_EQ(search.result()->deviceList[1].servicePort, kChanges);
}

// The search thread resets the selection, publishes a new list and selects in it, while the
// window reads the selected record: the record always comes from the list the index was chosen
// in. Every list holds one "chosen" record, at the index selected in that list only.
TEST(DeviceSelectionTest, TheSelectedRecordNeverComesFromAnotherListThanItsIndex)
{
    DeviceRegistry registry;
    LastSearch &search = registry.lastSearch();
    DeviceSelection &selection = registry.selection();
    constexpr int kSize = 4;
    constexpr int kSearches = 20000;

    std::atomic<bool> done{false};
    std::thread searchThread([&] {
        for (int g = 0; g < kSearches; ++g) {
            std::vector<ApplianceInfo> list(kSize, Named("other"));
            const int chosen = g % kSize;
            list[size_t(chosen)] = Named("chosen");
            selection.SetSelectedIndex(-1);
            search.BeginSearch(g);
            search.PublishSearchResult(std::move(list));
            selection.SetSelectedIndex(chosen);
        }
        done = true;
    });
    int found = 0;
    QString wrong;
    while (!done && wrong.isEmpty()) {
        if (const std::optional<ApplianceInfo> record = selection.SelectedRecord()) {
            ++found;
            if (record->deviceName != u"chosen")
                wrong = record->deviceName;
        }
    }
    searchThread.join();
    EXPECT_TRUE(wrong.isEmpty()) << "\"" << wrong.toStdString() << "\" after " << found << " records";
    EXPECT_EQ(selection.SelectedRecord()->deviceName, u"chosen");
}

} // namespace
} // namespace nasdock
