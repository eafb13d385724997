#pragma once

#include "records/appliance_info.h"

#include <QStringList>

#include <functional>
#include <stop_token>
#include <vector>

class QTextStream;

namespace nasdock {

class FileSystem;

// What the copy command needs: the files, a search for appliances (only run when DEVICE is not an
// address), whether a live progress line goes to the terminal, and what stops the copy (Ctrl-C)
// with the number of the signal that did.
struct CopyCommandServices {
    FileSystem &files;
    std::function<std::vector<ApplianceInfo>()> search;
    bool progressLine = false;
    std::stop_token stop = {};
    std::function<int()> stoppedBy = {};
};

// The exit status of a copy stopped by a signal: 128 and its number (130 for Ctrl-C).
inline constexpr int kExitSignalBase = 128;

// "copy DEVICE PATH... [--json]": each PATH (a file or folder of this computer, or an address
// smb://server/share/...) is routed as a drop on the device list would route it and copied into
// the appliance's folder for its kind, never overwriting. A summary says what went where under
// which name; --json gives it for scripts. arguments[0] is the command name. Exit status 0 when
// everything was copied, 1 when something failed or was skipped, 2 on a usage error, 128 and the
// signal's number when stopped: the file being written is removed, the summary says what was
// copied.
int RunCopyCommand(const QStringList &arguments, CopyCommandServices &services, QTextStream &out, QTextStream &err);

} // namespace nasdock
