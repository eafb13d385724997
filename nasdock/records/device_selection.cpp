/*
 * Keeps the selected index behind a lock and turns it into a copy of a record from the last
 * search's published snapshot.
 */
#include "records/device_selection.h"

#include "records/last_search.h"

namespace nasdock {

int DeviceSelection::selectedIndex() const
{
    std::lock_guard lock(mutex_);
    return selectedIndex_;
}

void DeviceSelection::SetSelectedIndex(int index)
{
    std::lock_guard lock(mutex_);
    selectedIndex_ = index;
}

std::optional<ApplianceInfo> DeviceSelection::SelectedRecord() const
{
    std::lock_guard lock(mutex_);
    const LastSearch::Snapshot result = search_.result();
    // Testing for a negative index first keeps the cast to size_t from turning -1 into a huge
    // position.
    if (selectedIndex_ < 0 || selectedIndex_ >= result->deviceCount ||
        size_t(selectedIndex_) >= result->deviceList.size())
        return std::nullopt;
    return result->deviceList[size_t(selectedIndex_)];
}

} // namespace nasdock
