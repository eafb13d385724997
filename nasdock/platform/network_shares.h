#pragma once

#include "records/net_resource_node.h"
#include "records/windows_errors.h"

#include <QtGlobal>

#include <memory>

namespace nasdock {

// The shared folders of the network, as Windows networking shows them. Every operation reports a
// number of win_error. Several threads may use one object at once (the share tree on the
// user-interface thread, the share listing on its own): each thread uses connections of its
// own, and an enumeration belongs to the thread that opened it.
class NetworkShares {
public:
    virtual ~NetworkShares() = default;

    // One open enumeration of a container's children.
    class Enumeration {
    public:
        virtual ~Enumeration() = default;
        // The next child: kSuccess, or kNoMoreItems at the end, or another error.
        virtual int Next(NetResourceNode &entry) = 0;
    };

    // What the network knows of a resource (a server \\name): kSuccess with its record in out,
    // or an error (kBadNetPath when the server cannot be reached).
    virtual int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) = 0;

    // Opens the enumeration of a container's disk shares (a server's shares): null with an
    // error in *error when the container cannot be listed.
    virtual std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) = 0;

    // Opens a folder \\server\share[\folder] for a search of its contents as a guest, and
    // closes it again: kSuccess, kInvalidPassword when it wants a password, or another error.
    virtual int TestAccess(const QString &uncPath) = 0;

    // The size of the disk a shared folder \\server\share lies on, in bytes.
    struct Space {
        quint64 free = 0; // what this user may still write
        quint64 total = 0;
    };
    // Asks the folder's server as a guest: kSuccess with the sizes in space, or an error
    // (kNotSupported where the sizes cannot be asked).
    virtual int GetShareSpace(const QString &uncPath, Space &space)
    {
        Q_UNUSED(uncPath);
        Q_UNUSED(space);
        return win_error::kNotSupported;
    }
};

} // namespace nasdock
