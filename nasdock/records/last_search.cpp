#include "records/last_search.h"

namespace nasdock {

LastSearch::LastSearch() : result_(std::make_shared<const SearchResult>()) {}

LastSearch::Snapshot LastSearch::result() const
{
    std::lock_guard lock(resultMutex_);
    return result_;
}

void LastSearch::BeginSearch(qint64 nowSeconds)
{
    std::lock_guard writing(writeMutex_);
    lastSearchTime_.store(nowSeconds);
    Publish({});
}

void LastSearch::PublishSearchResult(std::vector<ApplianceInfo> deviceList)
{
    std::lock_guard writing(writeMutex_);
    const int count = int(deviceList.size());
    Publish({std::move(deviceList), count});
}

void LastSearch::UpdateDeviceList(const std::function<void(std::vector<ApplianceInfo> &)> &change)
{
    std::lock_guard writing(writeMutex_);
    // Only writers replace the pointer, and they hold writeMutex_: it can be read as it is.
    SearchResult changed = *result_;
    change(changed.deviceList);
    Publish(std::move(changed));
}

void LastSearch::Publish(SearchResult result)
{
    Snapshot next = std::make_shared<const SearchResult>(std::move(result));
    {
        std::lock_guard lock(resultMutex_);
        result_.swap(next);
    }
    // The replaced result goes here, outside the lock, unless a reader still holds it.
}

} // namespace nasdock
