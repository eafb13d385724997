#pragma once

#include "records/appliance_info.h"

#include <mutex>
#include <optional>

namespace nasdock {

class LastSearch;

// The selected appliance: selectedIndex, an index into the last search's deviceList.
//
// Threads: the search thread resets it, the user-interface thread and the workers set and read
// it, under its own lock. SelectedRecord holds that lock while it takes the list's snapshot, so
// the index and the list it picks from were both current at one moment: a search that resets the
// index before it publishes a new list can never pair the old index with the new list.
class DeviceSelection {
public:
    explicit DeviceSelection(const LastSearch &search) : search_(search) {}
    DeviceSelection(const DeviceSelection &) = delete;
    DeviceSelection &operator=(const DeviceSelection &) = delete;

    // -1 for none.
    int selectedIndex() const;
    void SetSelectedIndex(int index);
    // The record at selectedIndex; nothing when the index is outside the list or beyond
    // deviceCount.
    std::optional<ApplianceInfo> SelectedRecord() const;

private:
    const LastSearch &search_;
    mutable std::mutex mutex_;
    int selectedIndex_ = -1;
};

} // namespace nasdock
