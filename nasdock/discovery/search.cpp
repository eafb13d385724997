/*
 * Finds appliances by sending one request to a set of addresses and turning the replies of a
 * shared receive window into records. CollectAppliances runs the stages in order: local broadcasts
 * together with the unicast addresses, the limited broadcast if no other address answered, names
 * by reverse lookup, a try through the default device name, then sorting and removal of
 * duplicates. Each exchange feeds a ReplyAbsorber, which edits the caller's list in place while
 * datagrams arrive. capReached_ gathers over the exchanges of one search, so CollectAppliances
 * resets it first.
 */
#include "discovery/search.h"

#include "discovery/datagrams.h"
#include "platform/local_addresses.h"
#include "platform/resolver.h"
#include "platform/work_threads.h"
#include "records/admin_credential_store.h"
#include "records/last_search.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <set>

namespace nasdock {

namespace {

// Reverse lookups of unnamed records run side by side, this many at a time, so one slow
// lookup costs its own time only.
constexpr size_t kParallelLookups = 16;

} // namespace

// The type of the request decides what replies may change; for a request of neither type they only
// set answered. Records already in the list seed listed_, so a second exchange into the same list,
// such as the limited broadcast after the local ones, adds no address twice.
ReplyAbsorber::ReplyAbsorber(const QByteArray &request, std::vector<ApplianceInfo> &deviceList)
    : deviceList_(deviceList)
{
    const std::optional<quint16> requestType = HeaderMessageType(request);
    discovery_ = requestType == quint16(MessageType::DiscoveryQuery);
    status_ = requestType == quint16(MessageType::StatusQuery);
    if (discovery_) {
        for (const ApplianceInfo &record : deviceList_)
            listed_.insert(record.ipAddress);
    } else if (status_) {
        // emplace leaves an existing entry alone, so of two records with the same address text the
        // first one gets the status.
        for (size_t i = 0; i < deviceList_.size(); ++i)
            recordOfAddress_.emplace(deviceList_[i].ipText, i);
    }
}

void ReplyAbsorber::Take(quint32 sourceAddress, QByteArrayView datagram)
{
    if (!IsProtocolDatagram(datagram))
        return;
    // Set before parsing, so a protocol datagram that yields no record or status still counts as
    // an answer.
    result_.answered = true;
    if (discovery_) {
        if (listed_.contains(sourceAddress))
            return;
        std::optional<ApplianceInfo> record = ParseDiscoveryReply(datagram, sourceAddress);
        if (!record)
            return;
        // Tested after the duplicate check and the parsing: with 1024 records listed, a repeated
        // reply from a listed address or one that does not parse leaves capReached unset. The
        // refused address stays out of listed_, so the set cannot outgrow the list.
        if (deviceList_.size() >= kMaxAppliances) {
            result_.capReached = true;
            return;
        }
        listed_.insert(sourceAddress);
        deviceList_.push_back(std::move(*record));
    } else if (status_) {
        const std::optional<StatusReply> reply = ParseStatusReply(datagram);
        if (!reply)
            return;
        // A sender without a record changes nothing in the list, though answered is already set.
        const auto record = recordOfAddress_.find(FormatIpv4(sourceAddress));
        if (record != recordOfAddress_.end())
            ApplyStatusReply(*reply, deviceList_[record->second]);
    }
}

AbsorbedReplies AbsorbReplies(const QByteArray &request, const std::vector<Datagram> &datagrams,
                              std::vector<ApplianceInfo> &deviceList)
{
    ReplyAbsorber absorber(request, deviceList);
    for (const Datagram &datagram : datagrams)
        absorber.Take(datagram.sourceAddress, datagram.bytes);
    return absorber.result();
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
    return Query(addresses, request, deviceList, {});
}

bool ApplianceSearch::QueryEach(const std::vector<quint32> &addresses, const QByteArray &request,
                                std::vector<ApplianceInfo> &deviceList)
{
    // Only records added from here on count as answers. An address that had a record before the
    // call gets no new one, so the condition stays false and the window runs its full length. The
    // iterators are taken afresh at each check because the list may reallocate as replies arrive.
    const size_t from = deviceList.size();
    return Query(addresses, request, deviceList, [&] {
        return std::all_of(addresses.begin(), addresses.end(), [&](quint32 address) {
            return std::any_of(deviceList.begin() + qsizetype(from), deviceList.end(),
                               [&](const ApplianceInfo &r) { return r.ipAddress == address; });
        });
    });
}

bool ApplianceSearch::Query(const std::vector<quint32> &addresses, const QByteArray &request,
                            std::vector<ApplianceInfo> &deviceList, const ExchangeDone &done)
{
    if (addresses.empty())
        return false;
    ReplyAbsorber absorber(request, deviceList);
    const bool sent = udp_.Exchange(
        request, addresses, kDiscoveryPort, receiveWindow_, kReplyBufferBytes,
        [&](quint32 sourceAddress, QByteArrayView datagram) { absorber.Take(sourceAddress, datagram); }, done);
    if (!sent)
        return false;
    // Once set it stays set, so a later exchange that refuses nothing cannot clear what an earlier
    // one of the same search reported.
    capReached_ = capReached_ || absorber.result().capReached;
    return absorber.result().answered;
}

bool ApplianceSearch::QueryStatus(quint32 ipAddress, LastSearch &lastSearch)
{
    const QByteArray request = BuildStatusQuery();
    // The replies work on a copy of the list; only the status fields go back into the last search.
    std::vector<ApplianceInfo> deviceList = lastSearch.result()->deviceList;
    ReplyAbsorber absorber(request, deviceList);
    const bool sent = udp_.Exchange(
        request, {ipAddress}, kDiscoveryPort, receiveWindow_, kReplyBufferBytes,
        [&](quint32 sourceAddress, QByteArrayView datagram) { absorber.Take(sourceAddress, datagram); }, {});
    if (!sent)
        return false;
    // The list may have changed its length during the exchange, so records are paired by position
    // up to the shorter of the two, and each pair must agree on address and MAC address before
    // anything is copied.
    lastSearch.UpdateDeviceList([&](std::vector<ApplianceInfo> &current) {
        // A record that another search replaced meanwhile keeps what it has.
        for (size_t i = 0; i < std::min(current.size(), deviceList.size()); ++i) {
            ApplianceInfo &record = current[i];
            const ApplianceInfo &updated = deviceList[i];
            if (record.ipText != updated.ipText || record.macAddress != updated.macAddress)
                continue;
            record.statusFlags = updated.statusFlags;
            record.servicePort = updated.servicePort;
            record.languageSet = updated.languageSet;
        }
    });
    return absorber.result().answered;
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
    // With 40 unnamed records the batches are 16, 16 and 8. The list must not grow or shrink
    // meanwhile, as the lookups hold references into it.
    for (size_t start = 0; start < unnamed.size(); start += kParallelLookups) {
        const size_t end = std::min(unnamed.size(), start + kParallelLookups);
        // Each lookup writes its own record only.
        RunEach(end - start, [&](size_t k) {
            ApplianceInfo &record = deviceList[unnamed[start + k]];
            const std::optional<QString> hostName = resolver_.ReverseLookup(record.ipAddress);
            // A failed lookup or an empty host name falls back to the address text, cut to the
            // same byte limit as a real name.
            record.deviceName = FitUtf8(hostName && !hostName->isEmpty() ? *hostName : record.ipText, kDeviceNameBytes);
        });
    }
}

std::vector<ApplianceInfo> ApplianceSearch::CollectAppliances(const QString &named)
{
    const QByteArray query = BuildDiscoveryQuery();
    std::vector<ApplianceInfo> deviceList;
    capReached_ = false;

    // Every local network and every address asked by unicast in one shared receive window.
    std::vector<quint32> addresses = LocalBroadcastAddresses();
    std::set<quint32> unicast;
    if (unicastAddresses_) {
        for (quint32 address : unicastAddresses_()) {
            // Zero is skipped, and so is an address already in the table, whether a broadcast
            // address or an earlier unicast one. The set therefore holds only addresses asked
            // solely by unicast, which the limited broadcast decision below relies on.
            if (address != 0 && std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
                addresses.push_back(address);
                unicast.insert(address);
            }
        }
    }
    // Serves twice: as the condition that ends the receive window early and as the test after it.
    // Without a name it is always false, so an ordinary search listens for the whole window.
    const auto namedFound = [&] {
        return !named.isEmpty() && std::any_of(deviceList.begin(), deviceList.end(),
                                               [&](const ApplianceInfo &r) { return SameText(r.deviceName, named); });
    };
    Query(addresses, query, deviceList, namedFound);
    // This path skips the reverse lookups, so other records that arrived without a name are
    // returned without one.
    if (namedFound()) {
        SortByDeviceName(deviceList);
        RemoveDuplicateRecords(deviceList);
        return deviceList;
    }
    // No answer to a broadcast (those asked by unicast aside): the limited broadcast as well.
    if (std::all_of(deviceList.begin(), deviceList.end(),
                    [&](const ApplianceInfo &r) { return unicast.contains(r.ipAddress); }))
        QueryAppliances({kLimitedBroadcast}, query, deviceList);

    // Must come before the check for the default name, since a reverse lookup can supply that very
    // name and so make the fallback needless.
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
                    // The record takes the name through which it was reached. Setting it before
                    // NameUnnamedRecords spares it a reverse lookup.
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

void ApplianceSearch::SearchAppliances(LastSearch &lastSearch, AdminCredentialStore &credentials)
{
    // The collecting below blocks for at least the exchanges and lookups, and until it ends
    // lastSearch shows the new, empty search rather than the previous list.
    lastSearch.BeginSearch(QDateTime::currentSecsSinceEpoch());
    credentials.Clear();
    lastSearch.PublishSearchResult(CollectAppliances());
}

void AskRemembered(ApplianceSearch &search, ApplianceMemory &memory)
{
    // The memory is read anew at each search instead of being copied here, so appliances
    // remembered later are asked too.
    search.SetUnicastAddresses([&memory] { return AddressesOf(memory.Read()); });
}

} // namespace nasdock
