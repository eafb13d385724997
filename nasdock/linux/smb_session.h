#pragma once

#include <libsmbclient.h>

#include <mutex>

namespace nasdock {

// The functions of libsmbclient the program calls, by their names without "smbc_". The library
// is loaded at the first SMB call, not linked: see SmbClient().
#define NASDOCK_SMBCLIENT_FUNCTIONS(F)                                                                                 \
    F(new_context)                                                                                                     \
    F(init_context)                                                                                                    \
    F(free_context)                                                                                                    \
    F(setDebug)                                                                                                        \
    F(setTimeout)                                                                                                      \
    F(setOptionUseKerberos)                                                                                            \
    F(setOptionFallbackAfterKerberos)                                                                                  \
    F(setOptionUseCCache)                                                                                              \
    F(setFunctionAuthDataWithContext)                                                                                  \
    F(getFunctionOpendir)                                                                                              \
    F(getFunctionReaddir)                                                                                              \
    F(getFunctionReaddirPlus2)                                                                                         \
    F(getFunctionClosedir)                                                                                             \
    F(getFunctionOpen)                                                                                                 \
    F(getFunctionRead)                                                                                                 \
    F(getFunctionWrite)                                                                                                \
    F(getFunctionClose)                                                                                                \
    F(getFunctionStat)                                                                                                 \
    F(getFunctionStatVFS)                                                                                              \
    F(getFunctionMkdir)                                                                                                \
    F(getFunctionUnlink)                                                                                               \
    F(getFunctionRmdir)                                                                                                \
    F(getFunctionRename)

struct SmbClientFunctions {
#define NASDOCK_SMBCLIENT_POINTER(name) decltype(&smbc_##name) name;
    NASDOCK_SMBCLIENT_FUNCTIONS(NASDOCK_SMBCLIENT_POINTER)
#undef NASDOCK_SMBCLIENT_POINTER
};

// libsmbclient's functions. Valid once ThreadSmbContext() has given a context (which loads the
// library); until then, and when the library cannot be loaded, null.
const SmbClientFunctions *SmbClient();

// libsmbclient is not thread-safe, not even with a context per thread: its shared state (talloc
// stack frames, name resolution, event loops) breaks when two threads are inside it at once. Every
// call into it, on any context, holds this lock, one call at a time, so that a long copy does not
// keep a share listing waiting.
std::mutex &SmbLock();

// The calling thread's libsmbclient context, made at its first call (logging on as a guest) and
// freed when the thread ends. Null with the error in *error when the library cannot be loaded
// (kDllNotFound, whose text names it) or cannot be set up (kNoNetwork).
SMBCCTX *ThreadSmbContext(int *error);

} // namespace nasdock
