#pragma once

#include "smb_config.h"
#include "world.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>

// Runs one smbd per appliance, owns its configuration, its share directories and
// the unix accounts behind private shares. smbd reaches the share directories as
// the guest and share accounts, which may not pass through the folders above the
// state directory (a checkout under /root, say), so the share trees live in a
// temporary folder of their own that every account can reach, linked from
// DIR/shares and removed when the simulator stops. The accounts live in a private mount
// namespace (generated /etc/passwd, /etc/group, /etc/hosts and /etc/resolv.conf
// bound over the real ones), so nothing on the host changes. A share with a size
// limit gets a tmpfs of that size, mounted in that namespace only.

namespace sim {

class SambaHost {
public:
    explicit SambaHost(std::string stateDir);
    ~SambaHost();
    SambaHost(const SambaHost &) = delete;
    SambaHost &operator=(const SambaHost &) = delete;

    // Makes the private mount namespace with the share accounts and a local-only
    // name resolution. Must run before the process starts threads.
    void isolate();
    // Writes every appliance's configuration, directories and accounts, starts the smbds (not
    // those of appliances that are off).
    void start(const World &world);
    // Waits until every smbd started accepts connections on its address, port 445.
    void waitListening(std::chrono::milliseconds timeout);
    // An appliance's reboot: ends its smbd and every process samba started for it at once
    // (SIGKILL), returning when they have gone; starts it again after `restartAfter`, if given
    // (restartDue() does that). Throws for an address without smbd.
    void killSmbd(const std::string &address, std::optional<std::chrono::milliseconds> restartAfter);
    // Starts the appliance's smbd unless it runs, and waits until it accepts connections.
    void startSmbd(const std::string &address, std::chrono::milliseconds timeout);
    // When the next restart asked of killSmbd is due; restartDue() starts those due.
    std::optional<std::chrono::steady_clock::time_point> nextRestart();
    void restartDue();
    // Follows a change of an appliance's shares: directories, accounts, configuration, reload.
    void apply(const Appliance &a);
    // Reaps exited children; reports an smbd that went away.
    void reap();
    // Stops every smbd and whatever they started, then removes the share trees.
    void stop();

private:
    struct Instance {
        explicit Instance(SambaPaths p) : paths(std::move(p)) {}
        SambaPaths paths;
        pid_t pid = -1;
        std::optional<std::chrono::steady_clock::time_point> restartAt;
        std::map<int, Share> shares;                  // by id, as last applied
        std::map<std::string, std::string> passwords; // account -> password in its passdb
    };

    void writeConfig(const Appliance &a, Instance &inst);
    void syncShares(const Appliance &a, Instance &inst);
    uint32_t ensureAccount(const std::string &name);
    void writeAccountFiles();
    int runHelper(const std::vector<std::string> &argv, const std::string &input);
    pid_t spawnSmbd(const Instance &inst);
    void waitListening(std::vector<std::string> addresses, std::chrono::milliseconds timeout);
    void mountSizeLimit(const Share &s, const std::string &dir);
    void unmount(const std::string &dir);
    void makeSharesDir();
    void removeSharesDir();

    std::string stateDir_;
    std::string sharesDir_; // the share trees, outside the state directory
    std::string passwdPath_, groupPath_;
    std::string hostPasswd_, hostGroup_;
    std::set<uint32_t> usedUids_;
    uint32_t gid_ = 0;
    std::map<std::string, uint32_t> accounts_;
    std::set<std::string> mounts_; // share directories with a file system of their own
    std::string smbd_, smbpasswd_;

    std::mutex mutex_;                          // instances and accounts
    std::map<std::string, Instance> instances_; // by address
    std::mutex helpersMutex_;                   // children waited for by their starter
    std::set<pid_t> helpers_;
};

} // namespace sim
