#include "discovery/search.h"

#include "discovery/datagrams.h"
#include "platform/local_addresses.h"
#include "platform/resolver.h"
#include "records/device_registry.h"

#include <QDateTime>

#include <algorithm>
#include <future>
#include <map>
#include <set>

namespace nasdock {

namespace {

// Reverse lookups of unnamed records run side by side, this many at a time, so one slow
// lookup costs its own time only.
constexpr size_t kParallelLookups = 16;

} // namespace

AbsorbedReplies AbsorbReplies(const QByteArray &request, const std::vector<Datagram> &datagrams,
                              std::vector<ApplianceInfo> &deviceList)
{
    const std::optional<quint16> requestType = HeaderMessageType(request);
    const bool discovery = requestType == quint16(MessageType::DiscoveryQuery);
    const bool status = requestType == quint16(MessageType::StatusQuery);

    // The addresses that have a record: one per address and search.
    std::set<quint32> listed;
    // For status replies: the first record of each address text.
    std::map<QStringView, size_t, TextLess> recordOfAddress;
    if (discovery) {
        for (const ApplianceInfo &record : deviceList)
            listed.insert(record.ipAddress);
    } else if (status) {
        for (size_t i = 0; i < deviceList.size(); ++i)
            recordOfAddress.emplace(deviceList[i].ipText, i);
    }

    AbsorbedReplies result;
    for (const Datagram &datagram : datagrams) {
        if (!IsProtocolDatagram(datagram.bytes))
            continue;
        result.answered = true;
        if (discovery) {
            if (listed.contains(datagram.sourceAddress))
                continue;
            std::optional<ApplianceInfo> record = ParseDiscoveryReply(datagram.bytes, datagram.sourceAddress);
            if (!record)
                continue;
            if (deviceList.size() >= kMaxAppliances) {
                result.capReached = true;
                continue;
            }
            listed.insert(datagram.sourceAddress);
            deviceList.push_back(std::move(*record));
        } else if (status) {
            const std::optional<StatusReply> reply = ParseStatusReply(datagram.bytes);
            if (!reply)
                continue;
            const auto record = recordOfAddress.find(FormatIpv4(datagram.sourceAddress));
            if (record != recordOfAddress.end())
                ApplyStatusReply(*reply, deviceList[record->second]);
        }
    }
    return result;
}

ApplianceSearch::ApplianceSearch(Udp &udp, Resolver &resolver, LocalAddresses &localAddresses,
                                 std::chrono::milliseconds receiveWindow)
    : udp_(udp),
      resolver_(resolver),
      localAddresses_(localAddresses),
      receiveWindow_(receiveWindow)
{
}

bool ApplianceSearch::QueryAppliances(const std::vector<quint32> &addresses, const QByteArray &request,
                                      std::vector<ApplianceInfo> &deviceList)
{
    if (addresses.empty())
        return false;
    const UdpExchangeResult exchange =
        udp_.Exchange(request, addresses, kDiscoveryPort, receiveWindow_, kReplyBufferBytes);
    if (!exchange.sent)
        return false;
    const AbsorbedReplies absorbed = AbsorbReplies(request, exchange.datagrams, deviceList);
    capReached_ = capReached_ || absorbed.capReached;
    return absorbed.answered;
}

bool ApplianceSearch::QueryStatus(quint32 ipAddress, DeviceRegistry &registry)
{
    const QByteArray request = BuildStatusQuery();
    const UdpExchangeResult exchange =
        udp_.Exchange(request, {ipAddress}, kDiscoveryPort, receiveWindow_, kReplyBufferBytes);
    if (!exchange.sent)
        return false;
    bool answered = false;
    registry.UpdateDeviceList([&](std::vector<ApplianceInfo> &deviceList) {
        answered = AbsorbReplies(request, exchange.datagrams, deviceList).answered;
    });
    return answered;
}

std::vector<quint32> ApplianceSearch::LocalBroadcastAddresses()
{
    std::vector<quint32> addresses = localAddresses_.BroadcastAddresses();
    // A zero address would end the table; it and everything after it take no part.
    if (const auto zero = std::find(addresses.begin(), addresses.end(), 0u); zero != addresses.end())
        addresses.erase(zero, addresses.end());
    if (addresses.size() > kMaxLocalAddresses)
        addresses.resize(kMaxLocalAddresses);
    return addresses;
}

void ApplianceSearch::NameUnnamedRecords(std::vector<ApplianceInfo> &deviceList, size_t from)
{
    std::vector<size_t> unnamed;
    for (size_t i = from; i < deviceList.size(); ++i) {
        if (deviceList[i].deviceName.isEmpty())
            unnamed.push_back(i);
    }
    for (size_t start = 0; start < unnamed.size(); start += kParallelLookups) {
        const size_t end = std::min(unnamed.size(), start + kParallelLookups);
        std::vector<std::future<std::optional<QString>>> lookups;
        for (size_t k = start; k < end; ++k) {
            const quint32 address = deviceList[unnamed[k]].ipAddress;
            lookups.push_back(
                std::async(std::launch::async, [this, address] { return resolver_.ReverseLookup(address); }));
        }
        for (size_t k = start; k < end; ++k) {
            ApplianceInfo &record = deviceList[unnamed[k]];
            const std::optional<QString> hostName = lookups[k - start].get();
            record.deviceName = FitUtf8(hostName && !hostName->isEmpty() ? *hostName : record.ipText, kDeviceNameBytes);
        }
    }
}

std::vector<ApplianceInfo> ApplianceSearch::CollectAppliances()
{
    const QByteArray query = BuildDiscoveryQuery();
    std::vector<ApplianceInfo> deviceList;
    capReached_ = false;

    // Every local network in one shared receive window.
    QueryAppliances(LocalBroadcastAddresses(), query, deviceList);
    if (deviceList.empty())
        QueryAppliances({kLimitedBroadcast}, query, deviceList);

    NameUnnamedRecords(deviceList, 0);
    const bool defaultNameListed = std::any_of(deviceList.begin(), deviceList.end(), [](const ApplianceInfo &r) {
        return SameText(r.deviceName, defaultDeviceName);
    });

    // An appliance that keeps its factory name but did not answer a broadcast (another
    // network, broadcasts filtered) may still be reachable through its name.
    if (!defaultNameListed) {
        if (const std::optional<quint32> address = resolver_.LookupIpv4(defaultDeviceName.toString())) {
            const bool known = std::any_of(deviceList.begin(), deviceList.end(),
                                           [&](const ApplianceInfo &r) { return r.ipAddress == *address; });
            if (!known) {
                const size_t before = deviceList.size();
                QueryAppliances({*address}, query, deviceList);
                if (deviceList.size() > before) {
                    deviceList.back().deviceName = defaultDeviceName.toString();
                    NameUnnamedRecords(deviceList, before);
                }
            }
        }
    }

    SortByDeviceName(deviceList);
    RemoveDuplicateRecords(deviceList);
    return deviceList;
}

void ApplianceSearch::SearchAppliances(DeviceRegistry &registry)
{
    registry.BeginSearch(QDateTime::currentSecsSinceEpoch());
    registry.PublishSearchResult(CollectAppliances());
}

} // namespace nasdock
