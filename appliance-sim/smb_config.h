#pragma once

#include "world.h"

#include <string>

// Text of the samba configuration for one appliance. Each appliance gets its own
// smbd bound to its own address, so the share set differs per address (share
// enumeration runs in samba's RPC helpers, which do not see per-address includes).
//
// A private share is reached with the share's name as user name and the share
// password as password: the username map turns the share name into a samba
// account made for that share.

namespace sim {

inline constexpr const char *kGuestAccount = "csim-guest";
inline constexpr const char *kAccountGroup = "csim";

struct SambaPaths {
    std::string root;       // DIR/smb/<address>: config, username map, samba's own directories
    std::string sharesRoot; // SHARES/<address>

    // SHARES: where the share trees live (a folder every share account can reach).
    SambaPaths(const std::string &stateDir, const std::string &sharesDir, const Appliance &a);
    std::string config() const { return root + "/smb.conf"; }
    std::string usernameMap() const { return root + "/users.map"; }
    std::string log() const { return root + "/log.smbd"; }
    std::vector<std::string> sambaDirs() const;
    std::string shareDirectory(const Share &s) const;
    // The program samba asks for the free space of a share with `reportedFree`.
    std::string freeSpaceCommand(const Share &s) const;
};

std::string accountName(const Share &s);
std::string smbConf(const Appliance &a, const SambaPaths &paths);
std::string usernameMap(const Appliance &a);
// The text of freeSpaceCommand(s): it answers samba's question with the share's reportedFree.
std::string freeSpaceScript(const Share &s);

} // namespace sim
