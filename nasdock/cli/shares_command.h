#pragma once

#include "records/appliance_info.h"
#include "records/secret_text.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QTextStream;

namespace nasdock {

class NetworkDrives;
class NetworkShares;
class Shortcuts;

// What the share commands need: the network, the drive letters, the desktop links, a search for
// appliances (only run when DEVICE is not an address) and a way to ask for a share password.
struct SharesCommandServices {
    NetworkShares &shares;
    NetworkDrives &drives;
    Shortcuts &shortcuts;
    std::function<std::vector<ApplianceInfo>(const QString &name)> search;
    // Reads a password (without echo on a terminal); nothing when none can be read.
    std::function<std::optional<SecretText>(const QString &prompt)> readPassword;
    // Mounts the remembered letters again ("drives --restore"); may be empty.
    std::function<void()> restore;
};

// "shares DEVICE": the appliance's folders as the share tree lists them, with their letters.
// "map DEVICE SHARE [--letter X] [--shortcut]": gives a folder a drive letter.
// "unmap LETTER": removes a letter with its desktop link.
// "drives": the drive-letter table.
// arguments[0] is the command name. Exit status 0 on success, 1 on failure, 2 on a usage error.
int RunSharesCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err);
int RunMapCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err);
int RunUnmapCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err);
int RunDrivesCommand(const QStringList &arguments, SharesCommandServices &services, QTextStream &out, QTextStream &err);

// The appliance record for DEVICE: an address is taken as it is, a name is searched for (without
// regard to case). Nothing, with a message on err, when no appliance answers to the name.
std::optional<ApplianceInfo> FindDevice(const QString &device,
                                        const std::function<std::vector<ApplianceInfo>(const QString &name)> &search,
                                        QTextStream &err);

// A password from the terminal without echo, or one line of standard input when that is not a
// terminal. The prompt goes to standard error.
std::optional<SecretText> ReadPasswordFromTerminal(const QString &prompt);

} // namespace nasdock
