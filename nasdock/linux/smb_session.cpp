#include "linux/smb_session.h"

#include <libsmbclient.h>

namespace nasdock {

namespace {

// Seconds libsmbclient waits for a server before it gives up.
constexpr int kTimeoutMs = 10000;

// Guest credentials: an empty user name makes libsmbclient log on anonymously.
void GuestAuth(SMBCCTX *, const char *, const char *, char *workgroup, int workgroupLength, char *user, int userLength,
               char *password, int passwordLength)
{
    (void)workgroup;
    (void)workgroupLength;
    if (userLength > 0)
        user[0] = '\0';
    if (passwordLength > 0)
        password[0] = '\0';
}

// libsmbclient sets up its process-wide state (smb.conf, logging) with the first context and tears
// it down when the last one is freed. That teardown in Samba 4.17 loses the "log file" name read
// from smb.conf (gfree_debugsyms drops the table that holds it), so each time the last listing
// thread ended, the string leaked. A context made before the first thread's and never freed keeps
// the library set up once for the life of the process; it stays in a global, where leak checkers
// see it as reachable.
[[gnu::used]] SMBCCTX *residentContext = nullptr;

// Called with SmbLock() held.
void KeepLibrarySetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    residentContext = smbc_new_context();
    if (residentContext && !smbc_init_context(residentContext)) {
        smbc_free_context(residentContext, 1);
        residentContext = nullptr;
    }
}

// One libsmbclient context, owned by one thread.
class SmbContext {
public:
    SmbContext()
    {
        std::lock_guard lock(SmbLock());
        KeepLibrarySetUp();
        context_ = smbc_new_context();
        if (!context_)
            return;
        smbc_setDebug(context_, 0);
        smbc_setTimeout(context_, kTimeoutMs);
        smbc_setOptionUseKerberos(context_, false);
        smbc_setOptionFallbackAfterKerberos(context_, true);
        smbc_setOptionUseCCache(context_, false);
        smbc_setFunctionAuthDataWithContext(context_, GuestAuth);
        if (!smbc_init_context(context_)) {
            smbc_free_context(context_, 1);
            context_ = nullptr;
        }
    }
    ~SmbContext()
    {
        std::lock_guard lock(SmbLock());
        if (context_)
            smbc_free_context(context_, 1);
    }
    SmbContext(const SmbContext &) = delete;
    SmbContext &operator=(const SmbContext &) = delete;

    SMBCCTX *get() const { return context_; }

private:
    SMBCCTX *context_ = nullptr;
};

} // namespace

std::mutex &SmbLock()
{
    static std::mutex lock;
    return lock;
}

SMBCCTX *ThreadSmbContext()
{
    thread_local SmbContext context;
    return context.get();
}

} // namespace nasdock
