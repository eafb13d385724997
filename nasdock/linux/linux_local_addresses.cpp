#include "linux/linux_local_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace nasdock {

std::vector<quint32> LinuxLocalAddresses::BroadcastAddresses()
{
    std::vector<quint32> addresses;
    for (const LocalNetwork &network : Networks()) {
        if (network.broadcast != 0)
            addresses.push_back(network.broadcast);
    }
    return addresses;
}

std::vector<LocalNetwork> LinuxLocalAddresses::Networks()
{
    std::vector<LocalNetwork> networks;
    ifaddrs *interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return networks;

    for (const ifaddrs *entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const quint32 own = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr)->sin_addr.s_addr;
        quint32 broadcast = 0;
        quint32 mask = 0;
        if (entry->ifa_netmask != nullptr && entry->ifa_netmask->sa_family == AF_INET)
            mask = reinterpret_cast<const sockaddr_in *>(entry->ifa_netmask)->sin_addr.s_addr;
        if ((entry->ifa_flags & IFF_BROADCAST) && entry->ifa_broadaddr != nullptr &&
            entry->ifa_broadaddr->sa_family == AF_INET) {
            broadcast = reinterpret_cast<const sockaddr_in *>(entry->ifa_broadaddr)->sin_addr.s_addr;
        }
        // An address added without a broadcast address (ip address add A/24 without "brd +")
        // reports none, or its own address; the kernel still routes the top address of the
        // network as broadcast, so take that, unless the network is too small to have one.
        if ((broadcast == 0 || broadcast == own) && entry->ifa_netmask != nullptr &&
            entry->ifa_netmask->sa_family == AF_INET) {
            broadcast = ntohl(mask) < 0xfffffffeu ? (own | ~mask) : 0;
        }
        networks.push_back({own, mask, broadcast, QString::fromLocal8Bit(entry->ifa_name),
                            (entry->ifa_flags & IFF_POINTOPOINT) != 0});
    }
    ::freeifaddrs(interfaces);
    return networks;
}

} // namespace nasdock
