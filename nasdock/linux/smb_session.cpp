#include "linux/smb_session.h"

#include "linux/shared_library.h"
#include "records/windows_errors.h"

#include <QtGlobal>

namespace nasdock {

namespace {

// Seconds libsmbclient waits for a server before it gives up.
constexpr int kTimeoutMs = 10000;

// The library's file name; a test names a missing one in NASDOCK_SMBCLIENT_LIBRARY to see how the
// program fails without it.
QByteArray SmbClientSoname()
{
    const QByteArray chosen = qgetenv("NASDOCK_SMBCLIENT_LIBRARY");
    return chosen.isEmpty() ? QByteArrayLiteral("libsmbclient.so.0") : chosen;
}

void ResolveSmbClient(SharedLibrary &library, SmbClientFunctions &functions)
{
#define NASDOCK_SMBCLIENT_RESOLVE(name) library.Resolve(functions.name, "smbc_" #name);
    NASDOCK_SMBCLIENT_FUNCTIONS(NASDOCK_SMBCLIENT_RESOLVE)
#undef NASDOCK_SMBCLIENT_RESOLVE
}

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
void KeepLibrarySetUp(const SmbClientFunctions &smbc)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    residentContext = smbc.new_context();
    if (residentContext && !smbc.init_context(residentContext)) {
        smbc.free_context(residentContext, 1);
        residentContext = nullptr;
    }
}

// One libsmbclient context, owned by one thread.
class SmbContext {
public:
    SmbContext() : smbc_(SmbClient())
    {
        if (!smbc_)
            return;
        std::lock_guard lock(SmbLock());
        KeepLibrarySetUp(*smbc_);
        context_ = smbc_->new_context();
        if (!context_)
            return;
        smbc_->setDebug(context_, 0);
        smbc_->setTimeout(context_, kTimeoutMs);
        smbc_->setOptionUseKerberos(context_, false);
        smbc_->setOptionFallbackAfterKerberos(context_, true);
        smbc_->setOptionUseCCache(context_, false);
        smbc_->setFunctionAuthDataWithContext(context_, GuestAuth);
        if (!smbc_->init_context(context_)) {
            smbc_->free_context(context_, 1);
            context_ = nullptr;
        }
    }
    ~SmbContext()
    {
        if (!context_)
            return;
        std::lock_guard lock(SmbLock());
        smbc_->free_context(context_, 1);
    }
    SmbContext(const SmbContext &) = delete;
    SmbContext &operator=(const SmbContext &) = delete;

    SMBCCTX *get() const { return context_; }

private:
    const SmbClientFunctions *smbc_;
    SMBCCTX *context_ = nullptr;
};

} // namespace

const SmbClientFunctions *SmbClient()
{
    static LazyLibrary<SmbClientFunctions> library(SmbClientSoname(), ResolveSmbClient);
    return library.Get();
}

std::mutex &SmbLock()
{
    static std::mutex lock;
    return lock;
}

SMBCCTX *ThreadSmbContext(int *error)
{
    thread_local SmbContext context;
    if (!context.get())
        *error = SmbClient() ? win_error::kNoNetwork : win_error::kDllNotFound;
    return context.get();
}

} // namespace nasdock
