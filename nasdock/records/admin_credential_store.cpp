/*
 * Holds one administrator user and password behind a mutex and hands out copies, so no caller
 * keeps a reference into the guarded fields.
 */
#include "records/admin_credential_store.h"

namespace nasdock {

SecretText AdminCredentialStore::adminUser() const
{
    std::lock_guard lock(mutex_);
    return adminUser_;
}

SecretText AdminCredentialStore::adminPassword() const
{
    std::lock_guard lock(mutex_);
    return adminPassword_;
}

void AdminCredentialStore::SetAdminCredentials(const SecretText &user, const SecretText &password)
{
    std::lock_guard lock(mutex_);
    adminUser_ = user;
    adminPassword_ = password;
}

void AdminCredentialStore::Clear()
{
    // No lock is taken here: SetAdminCredentials takes the non-recursive mutex_ itself.
    SetAdminCredentials({}, {});
}

} // namespace nasdock
