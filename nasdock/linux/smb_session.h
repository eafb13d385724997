#pragma once

#include <mutex>

typedef struct _SMBCCTX SMBCCTX;

namespace nasdock {

// libsmbclient is not thread-safe, not even with a context per thread: its shared state (talloc
// stack frames, name resolution, event loops) breaks when two threads are inside it at once. Every
// call into it, on any context, holds this lock, one call at a time, so that a long copy does not
// keep a share listing waiting.
std::mutex &SmbLock();

// The calling thread's libsmbclient context, made at its first call (logging on as a guest) and
// freed when the thread ends; null when libsmbclient cannot be set up.
SMBCCTX *ThreadSmbContext();

} // namespace nasdock
