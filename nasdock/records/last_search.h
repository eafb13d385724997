#pragma once

#include "records/appliance_info.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace nasdock {

// The list of one search as it was published; never changed afterwards.
struct SearchResult {
    // The records, sorted by name.
    std::vector<ApplianceInfo> deviceList;
    // Records of the completed search; 0 while a search runs.
    int deviceCount = 0;
};

// The last search: its published result and the time it started.
//
// Threads: the search thread publishes (BeginSearch, PublishSearchResult); the user-interface
// thread and the workers read, and change records in place (UpdateDeviceList). A result is
// published whole, its pointer swapped under a small lock, so a reader takes a snapshot in one
// step and walks it without any lock while searches start and end: it never sees a list half
// emptied or refilled. An update copies the current list, changes the copy and publishes it;
// the writers are serialised, so no update is lost and each later reader sees it.
class LastSearch {
public:
    using Snapshot = std::shared_ptr<const SearchResult>;

    LastSearch();
    LastSearch(const LastSearch &) = delete;
    LastSearch &operator=(const LastSearch &) = delete;

    // The current result; never null.
    Snapshot result() const;

    // Seconds since the epoch when the last search started; 0 before the first.
    qint64 lastSearchTime() const { return lastSearchTime_.load(); }
    void SetLastSearchTime(qint64 seconds) { lastSearchTime_.store(seconds); }

    // Start of a search: lastSearchTime = now, an empty deviceList published, deviceCount 0.
    void BeginSearch(qint64 nowSeconds);
    // End of a search: the finished list becomes deviceList and its size deviceCount.
    void PublishSearchResult(std::vector<ApplianceInfo> deviceList);
    // Changes records in place (status replies, stored credentials, a new name); deviceCount
    // stays.
    void UpdateDeviceList(const std::function<void(std::vector<ApplianceInfo> &)> &change);

private:
    void Publish(SearchResult result);

    // Serialises the writers: an update reads, changes and publishes under it.
    std::mutex writeMutex_;
    // Guards only the swap and the copy of the pointer.
    mutable std::mutex resultMutex_;
    Snapshot result_;
    std::atomic<qint64> lastSearchTime_{0};
};

} // namespace nasdock
