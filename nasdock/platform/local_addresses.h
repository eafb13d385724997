#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace nasdock {

// One IPv4 network of this computer's: its own address, the mask and the broadcast address, all
// in network byte order.
struct LocalNetwork {
    quint32 address = 0;
    quint32 netmask = 0;
    quint32 broadcast = 0;
    // The interface, and whether it is a point-to-point link (a VPN tunnel, say).
    QString interfaceName = {};
    bool pointToPoint = false;

    bool operator==(const LocalNetwork &) const = default;
};

// The IPv4 networks of this computer.
class LocalAddresses {
public:
    virtual ~LocalAddresses() = default;

    // One broadcast address (network byte order) per IPv4 address of an interface
    // that is up and is not a loopback, in interface order.
    virtual std::vector<quint32> BroadcastAddresses() = 0;

    // The same networks with their own addresses and masks; none where the platform cannot say.
    virtual std::vector<LocalNetwork> Networks() { return {}; }
};

} // namespace nasdock
