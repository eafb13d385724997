#pragma once

// How the file-operation engine ends a step early, shared by its parts (file_operation.cpp,
// file_dispatch.cpp); not for its users, who see FileOperation's results.

#include "copy/file_operation.h"

namespace nasdock::copy_failures {

// An entry of a copied folder that cannot be copied, for a reason of its own: it is listed, the
// folder goes on. For the item itself it is the copy's failure.
struct EntryRefused {
    int code; // 0 for the engine's own reason
    QString reason = SystemErrorText(code);
};

// The stop was requested.
struct StopRequested {};

[[noreturn]] inline void Raise(CFExeption failure)
{
    throw failure;
}

// Whether an error stands for the network or the system rather than one entry: the next entry
// would meet it too.
inline bool AffectsEveryEntry(int error)
{
    switch (error) {
    case win_error::kBadNetPath:
    case win_error::kNetworkBusy:
    case win_error::kUnexpectedNetworkError:
    case win_error::kNetNameDeleted:
    case win_error::kBadNetName:
    case win_error::kNoNetwork:
    case win_error::kDllNotFound:
    case win_error::kNotEnoughMemory: return true;
    default: return false;
    }
}

// A source that cannot be listed, opened or read.
[[noreturn]] inline void RaiseUnreadable(int error)
{
    if (AffectsEveryEntry(error))
        Raise(CFExeption::FromCode(error));
    throw EntryRefused{error};
}

} // namespace nasdock::copy_failures
