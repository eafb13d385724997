/*
 * Keeps the list of found appliances with its count, the selected index, the last search's time,
 * the administrator credentials and the mapped drives, all under one mutex. Getters return copies,
 * so callers work on a snapshot that later changes don't reach. BeginSearch empties the list and
 * PublishSearchResult replaces it whole; the searching flag is an atomic apart from the lock.
 */
#include "records/device_registry.h"

namespace nasdock {

std::vector<ApplianceInfo> DeviceRegistry::deviceList() const
{
    std::lock_guard lock(mutex_);
    return deviceList_;
}

int DeviceRegistry::deviceCount() const
{
    std::lock_guard lock(mutex_);
    return deviceCount_;
}

int DeviceRegistry::selectedIndex() const
{
    std::lock_guard lock(mutex_);
    return selectedIndex_;
}

// The index is stored unchecked; SelectedRecord checks it against the list at the time of reading.
void DeviceRegistry::SetSelectedIndex(int index)
{
    std::lock_guard lock(mutex_);
    selectedIndex_ = index;
}

std::optional<ApplianceInfo> DeviceRegistry::SelectedRecord() const
{
    std::lock_guard lock(mutex_);
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (selectedIndex_ < 0 || selectedIndex_ >= deviceCount_ || size_t(selectedIndex_) >= deviceList_.size())
        return std::nullopt;
    return deviceList_[size_t(selectedIndex_)];
}

qint64 DeviceRegistry::lastSearchTime() const
{
    std::lock_guard lock(mutex_);
    return lastSearchTime_;
}

void DeviceRegistry::SetLastSearchTime(qint64 seconds)
{
    std::lock_guard lock(mutex_);
    lastSearchTime_ = seconds;
}

bool DeviceRegistry::searching() const
{
    return searching_.load();
}

bool DeviceRegistry::TryStartSearching()
{
    bool expected = false;
    // Test and set are one atomic step, so of several threads calling at once just one gets true;
    // the others get false until StopSearching.
    return searching_.compare_exchange_strong(expected, true);
}

void DeviceRegistry::StopSearching()
{
    searching_.store(false);
}

SecretText DeviceRegistry::adminUser() const
{
    std::lock_guard lock(mutex_);
    return adminUser_;
}

SecretText DeviceRegistry::adminPassword() const
{
    std::lock_guard lock(mutex_);
    return adminPassword_;
}

void DeviceRegistry::SetAdminCredentials(const SecretText &user, const SecretText &password)
{
    std::lock_guard lock(mutex_);
    adminUser_ = user;
    adminPassword_ = password;
}

std::vector<MappedDrive> DeviceRegistry::mappedDrives() const
{
    std::lock_guard lock(mutex_);
    return mappedDrives_;
}

void DeviceRegistry::SetMappedDrives(std::vector<MappedDrive> drives)
{
    std::lock_guard lock(mutex_);
    mappedDrives_ = std::move(drives);
}

// The selected index stays as it was, but with the count at 0 SelectedRecord gives nothing for it.
// The searching flag isn't touched either.
void DeviceRegistry::BeginSearch(qint64 nowSeconds)
{
    std::lock_guard lock(mutex_);
    lastSearchTime_ = nowSeconds;
    adminUser_ = {};
    adminPassword_ = {};
    deviceList_.clear();
    deviceCount_ = 0;
}

void DeviceRegistry::PublishSearchResult(std::vector<ApplianceInfo> deviceList)
{
    std::lock_guard lock(mutex_);
    deviceList_ = std::move(deviceList);
    // Counted after the move, from the list that now holds the records.
    deviceCount_ = int(deviceList_.size());
}

void DeviceRegistry::UpdateDeviceList(const std::function<void(std::vector<ApplianceInfo> &)> &change)
{
    std::lock_guard lock(mutex_);
    // Runs with mutex_ held, so other threads wait for change to return; it must not keep the
    // reference afterwards.
    change(deviceList_);
}

} // namespace nasdock
