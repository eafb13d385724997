#pragma once

#include "records/secret_text.h"

#include <mutex>

namespace nasdock {

// The administrator credentials the operations currently use: taken from the selected record or
// a prompt by the operations, emptied when a search begins.
//
// Threads: the operations and the language push write and read them on their worker threads,
// the search thread empties them; each call takes the store's own lock.
class AdminCredentialStore {
public:
    AdminCredentialStore() = default;
    AdminCredentialStore(const AdminCredentialStore &) = delete;
    AdminCredentialStore &operator=(const AdminCredentialStore &) = delete;

    SecretText adminUser() const;
    SecretText adminPassword() const;
    void SetAdminCredentials(const SecretText &user, const SecretText &password);
    void Clear();

private:
    mutable std::mutex mutex_;
    SecretText adminUser_;
    SecretText adminPassword_;
};

} // namespace nasdock
