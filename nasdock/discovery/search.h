#pragma once

#include "platform/udp.h"
#include "records/appliance_info.h"

#include <chrono>
#include <vector>

namespace nasdock {

class DeviceRegistry;
class LocalAddresses;
class Resolver;

// How long one exchange listens for replies: ten polls 100 ms apart.
inline constexpr std::chrono::milliseconds kReceiveWindow{10 * 100};
// At most this many local broadcast addresses take part in a search.
inline constexpr size_t kMaxLocalAddresses = 259;
inline constexpr quint32 kLimitedBroadcast = 0xffffffffu;

// Takes the replies of one exchange into deviceList: discovery replies to a discovery query
// append records, status replies to a status query update the first record with the
// sender's address. Returns whether any datagram of the protocol arrived, whatever its type.
bool AbsorbReplies(const QByteArray &request, const std::vector<Datagram> &datagrams,
                   std::vector<ApplianceInfo> &deviceList);

// The discovery search over the platform's UDP, name resolution and interface list.
class ApplianceSearch {
public:
    ApplianceSearch(Udp &udp, Resolver &resolver, LocalAddresses &localAddresses,
                    std::chrono::milliseconds receiveWindow = kReceiveWindow);

    // One exchange: the request goes to every address (network byte order) at once and the
    // replies of one shared receive window are taken into deviceList. False when nothing of
    // the protocol arrived or nothing could be sent.
    bool QueryAppliances(const std::vector<quint32> &addresses, const QByteArray &request,
                         std::vector<ApplianceInfo> &deviceList);

    // The status query to one appliance; updates its record in the registry's deviceList
    // (found by address) and returns whether the appliance answered.
    bool QueryStatus(quint32 ipAddress, DeviceRegistry &registry);

    // The broadcast address of each local network, at most kMaxLocalAddresses.
    std::vector<quint32> LocalBroadcastAddresses();

    // Finds the appliances: broadcasts, the fallbacks, names, sort and de-duplication.
    std::vector<ApplianceInfo> CollectAppliances();

    // A complete search: resets the registry's search state, collects, publishes the list.
    void SearchAppliances(DeviceRegistry &registry);

private:
    void NameUnnamedRecords(std::vector<ApplianceInfo> &deviceList, size_t from);

    Udp &udp_;
    Resolver &resolver_;
    LocalAddresses &localAddresses_;
    std::chrono::milliseconds receiveWindow_;
};

} // namespace nasdock
