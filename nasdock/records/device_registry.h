#pragma once

#include "records/admin_credential_store.h"
#include "records/device_selection.h"
#include "records/last_search.h"
#include "records/mapped_drive_table.h"
#include "records/search_guard.h"

namespace nasdock {

// The device state the main window owns, one record for each job: the last search's list, the
// selection in it, the search guard, the administrator credentials and the mapped drives. Each
// record has its own lock (or needs none) and says how it is shared between the search thread
// and the user-interface thread; whoever needs one of them is handed only that one.
class DeviceRegistry {
public:
    DeviceRegistry() = default;
    DeviceRegistry(const DeviceRegistry &) = delete;
    DeviceRegistry &operator=(const DeviceRegistry &) = delete;

    LastSearch &lastSearch() { return lastSearch_; }
    const LastSearch &lastSearch() const { return lastSearch_; }
    DeviceSelection &selection() { return selection_; }
    const DeviceSelection &selection() const { return selection_; }
    SearchGuard &searchGuard() { return searchGuard_; }
    const SearchGuard &searchGuard() const { return searchGuard_; }
    AdminCredentialStore &credentials() { return credentials_; }
    const AdminCredentialStore &credentials() const { return credentials_; }
    MappedDriveTable &driveTable() { return driveTable_; }
    const MappedDriveTable &driveTable() const { return driveTable_; }

private:
    LastSearch lastSearch_;
    // An index into lastSearch_'s list: declared after it.
    DeviceSelection selection_{lastSearch_};
    SearchGuard searchGuard_;
    AdminCredentialStore credentials_;
    MappedDriveTable driveTable_;
};

} // namespace nasdock
