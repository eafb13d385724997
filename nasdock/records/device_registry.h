#pragma once

#include "records/appliance_info.h"
#include "records/mapped_drive.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace nasdock {

// The device state the main window owns: the list of the last search and what goes with
// it. Safe to use from the search thread and the user-interface thread at once: readers
// get copies, and a search publishes its list only when it is finished.
class DeviceRegistry {
public:
    DeviceRegistry() = default;
    DeviceRegistry(const DeviceRegistry &) = delete;
    DeviceRegistry &operator=(const DeviceRegistry &) = delete;

    // A copy of the records of the last search, sorted by name.
    std::vector<ApplianceInfo> deviceList() const;
    // Records of the last completed search; 0 while a search runs.
    int deviceCount() const;

    // -1 for none.
    int selectedIndex() const;
    void SetSelectedIndex(int index);
    // The record at selectedIndex; nothing when the index is outside the list.
    std::optional<ApplianceInfo> SelectedRecord() const;

    // Seconds since the epoch when the last search started; 0 before the first.
    qint64 lastSearchTime() const;
    void SetLastSearchTime(qint64 seconds);

    // The search guard: TryStartSearching() sets it unless it is set already.
    bool searching() const;
    bool TryStartSearching();
    void StopSearching();

    // The administrator credentials the operations worker currently uses.
    SecretText adminUser() const;
    SecretText adminPassword() const;
    void SetAdminCredentials(const SecretText &user, const SecretText &password);

    std::vector<MappedDrive> mappedDrives() const;
    void SetMappedDrives(std::vector<MappedDrive> drives);

    // Start of a search: lastSearchTime = now, credentials emptied, deviceList emptied,
    // deviceCount 0.
    void BeginSearch(qint64 nowSeconds);
    // End of a search: the finished list becomes deviceList and its size deviceCount.
    void PublishSearchResult(std::vector<ApplianceInfo> deviceList);
    // Changes records in place (status replies, stored credentials, a new name).
    void UpdateDeviceList(const std::function<void(std::vector<ApplianceInfo> &)> &change);

private:
    mutable std::mutex mutex_;
    std::vector<ApplianceInfo> deviceList_;
    int deviceCount_ = 0;
    int selectedIndex_ = -1;
    qint64 lastSearchTime_ = 0;
    SecretText adminUser_;
    SecretText adminPassword_;
    std::vector<MappedDrive> mappedDrives_;
    std::atomic<bool> searching_{false};
};

} // namespace nasdock
