#pragma once

#include <QtGlobal>

#include <vector>

namespace nasdock {

// The IPv4 broadcast addresses of this computer's own networks.
class LocalAddresses {
public:
    virtual ~LocalAddresses() = default;

    // One broadcast address (network byte order) per IPv4 address of an interface
    // that is up and is not a loopback, in interface order.
    virtual std::vector<quint32> BroadcastAddresses() = 0;
};

} // namespace nasdock
