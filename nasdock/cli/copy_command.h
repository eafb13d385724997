#pragma once

#include "records/appliance_info.h"

#include <QStringList>

#include <functional>
#include <vector>

class QTextStream;

namespace nasdock {

class FileSystem;

// What the copy command needs: the files, a search for appliances (only run when DEVICE is not an
// address), and whether a live progress line goes to the terminal.
struct CopyCommandServices {
    FileSystem &files;
    std::function<std::vector<ApplianceInfo>()> search;
    bool progressLine = false;
};

// "copy DEVICE PATH... [--json]": each PATH (a file or folder of this computer, or an address
// smb://server/share/...) is routed as a drop on the device list would route it and copied into
// the appliance's folder for its kind, never overwriting. A summary says what went where under
// which name; --json gives it for scripts. arguments[0] is the command name. Exit status 0 when
// everything was copied, 1 when something failed or was skipped, 2 on a usage error.
int RunCopyCommand(const QStringList &arguments, CopyCommandServices &services, QTextStream &out, QTextStream &err);

} // namespace nasdock
