#pragma once

#include "records/appliance_info.h"

#include <QStringList>

#include <functional>
#include <stop_token>
#include <vector>

class QTextStream;

namespace nasdock {

class FileSystem;
class NetworkShares;

// What the copy command needs: the files, the shared folders' free space (null: not asked), a
// search for appliances (only run when DEVICE is not an address), the width of the terminal the
// live progress line goes to (0: no terminal, no line), and what stops the copy (Ctrl-C) with the
// number of the signal that did.
struct CopyCommandServices {
    FileSystem &files;
    NetworkShares *shares = nullptr;
    std::function<std::vector<ApplianceInfo>(const QString &name)> search;
    int progressColumns = 0;
    std::stop_token stop = {};
    std::function<int()> stoppedBy = {};
};

// The exit status of a copy stopped by a signal: 128 and its number (130 for Ctrl-C).
inline constexpr int kExitSignalBase = 128;

// "copy DEVICE PATH... [--json]": each PATH (a file or folder of this computer, or an address
// smb://server/share/...) is routed as a drop on the device list would route it and copied into
// the appliance's folder for its kind, never overwriting, unless the items do not fit there (then
// nothing is copied). A line per item says what went where under which name as the item ends;
// --json gives one JSON object per item and line instead. arguments[0] is the command name. Exit status 0 when
// everything was copied, 1 when something failed or was skipped, 2 on a usage error, 128 and the
// signal's number when stopped: the file being written is removed, the summary says what was
// copied.
int RunCopyCommand(const QStringList &arguments, CopyCommandServices &services, QTextStream &out, QTextStream &err);

} // namespace nasdock
