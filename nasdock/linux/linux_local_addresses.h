#pragma once

#include "platform/local_addresses.h"

namespace nasdock {

// getifaddrs(): each IPv4 address of an interface that is up and not a loopback gives
// the broadcast address of its own network.
class LinuxLocalAddresses final : public LocalAddresses {
public:
    std::vector<quint32> BroadcastAddresses() override;
    std::vector<LocalNetwork> Networks() override;
};

} // namespace nasdock
