#pragma once

#include "platform/network_shares.h"

namespace nasdock {

// Shares over libsmbclient. Every thread that uses the object gets a libsmbclient context of
// its own, made at its first call and freed when the thread ends; connections to a server are
// kept in it and used again by later calls of that thread. Every connection is made as a
// guest: the access test asks for no password, and a share that wants one answers
// kInvalidPassword.
class LinuxNetworkShares final : public NetworkShares {
public:
    int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) override;
    std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) override;
    int TestAccess(const QString &uncPath) override;
    int GetShareSpace(const QString &uncPath, Space &space) override;

    // A win_error number for an errno of libsmbclient.
    static int ErrorFromErrno(int error);
};

} // namespace nasdock
