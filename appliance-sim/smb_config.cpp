#include "smb_config.h"

#include <cctype>

namespace sim {

SambaPaths::SambaPaths(const std::string &stateDir, const std::string &sharesDir, const Appliance &a)
    : root(stateDir + "/smb/" + a.address),
      sharesRoot(sharesDir + "/" + a.address)
{
}

std::vector<std::string> SambaPaths::sambaDirs() const
{
    std::vector<std::string> dirs;
    for (const char *d : {"state", "lock", "cache", "private", "pid", "ncalrpc"})
        dirs.push_back(root + "/" + d);
    return dirs;
}

// The directory is named after the share's id, with a readable part of its name.
std::string SambaPaths::shareDirectory(const Share &s) const
{
    std::string slug;
    for (unsigned char c : s.name)
        slug += std::isalnum(c) ? static_cast<char>(c) : '_';
    return sharesRoot + "/" + std::to_string(s.id) + "-" + slug;
}

std::string SambaPaths::freeSpaceCommand(const Share &s) const
{
    return sharesRoot + "/.free-" + std::to_string(s.id);
}

std::string accountName(const Share &s)
{
    return "csim-s" + std::to_string(s.id);
}

std::string smbConf(const Appliance &a, const SambaPaths &p)
{
    std::string c;
    c += "# Samba configuration of the simulated appliance at " + a.address + "; rewritten on every change.\n";
    c += "[global]\n";
    c += "  server role = standalone server\n";
    c += "  server string = Corvantis\n";
    c += "  disable netbios = yes\n";
    c += "  smb ports = 445\n";
    c += "  interfaces = " + a.address + "\n";
    c += "  bind interfaces only = yes\n";
    c += "  state directory = " + p.root + "/state\n";
    c += "  lock directory = " + p.root + "/lock\n";
    c += "  cache directory = " + p.root + "/cache\n";
    c += "  private dir = " + p.root + "/private\n";
    c += "  pid directory = " + p.root + "/pid\n";
    c += "  ncalrpc dir = " + p.root + "/ncalrpc\n";
    c += "  passdb backend = tdbsam:" + p.root + "/private/passdb.tdb\n";
    c += "  log file = " + p.log() + "\n";
    c += "  max log size = 1000\n";
    c += "  map to guest = Bad User\n";
    c += std::string("  guest account = ") + kGuestAccount + "\n";
    c += "  username map = " + p.usernameMap() + "\n";
    c += "  usershare path =\n";
    c += "  load printers = no\n";
    c += "  printing = bsd\n";
    c += "  printcap name = /dev/null\n";
    c += "  disable spoolss = yes\n";
    // No oplocks and leases: with them, this Samba (4.17 in the sandbox's namespaces) panics now
    // and then while several connections write into one folder ("Could not store share mode
    // data", "Could not unlock share mode"), plain smbclient's as much as a copy's helpers; the
    // client drops the connection's files as "the network name is no longer available".
    c += "  oplocks = no\n";
    c += "  smb2 leases = no\n";
    c += "  kernel oplocks = no\n";
    // Folders made over the network stay open to every client of the share, as on the appliance:
    // a guest logged on anonymously is not their owner.
    c += "  directory mask = 0777\n";
    for (const Share &s : a.shares) {
        c += "\n[" + s.name + "]\n";
        c += "  path = " + p.shareDirectory(s) + "\n";
        c += std::string("  read only = ") + (s.readOnly ? "yes" : "no") + "\n";
        if (s.isPrivate()) {
            c += "  guest ok = no\n";
            c += "  valid users = " + accountName(s) + "\n";
        } else {
            c += "  guest ok = yes\n";
        }
        if (s.reportedFree > 0)
            c += "  dfree command = " + p.freeSpaceCommand(s) + "\n";
    }
    return c;
}

std::string usernameMap(const Appliance &a)
{
    std::string m;
    for (const Share &s : a.shares)
        if (s.isPrivate())
            m += accountName(s) + " = \"" + s.name + "\"\n";
    return m;
}

std::string freeSpaceScript(const Share &s)
{
    // samba wants the size and the free space in blocks of 1024 bytes, then the block size.
    const std::string kib = std::to_string(s.reportedFree / 1024);
    return "#!/bin/sh\necho " + kib + " " + kib + " 1024\n";
}

} // namespace sim
