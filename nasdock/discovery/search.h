#pragma once

#include "platform/appliance_memory.h"
#include "platform/udp.h"
#include "records/appliance_info.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace nasdock {

class AdminCredentialStore;
class LastSearch;
class LocalAddresses;
class Resolver;

// How long one exchange listens for replies: ten polls 100 ms apart.
inline constexpr std::chrono::milliseconds kReceiveWindow{10 * 100};
// At most this many local broadcast addresses take part in a search.
inline constexpr size_t kMaxLocalAddresses = 259;
inline constexpr quint32 kLimitedBroadcast = 0xffffffffu;
// At most this many appliances are listed by one search: four times a full /24 of 250
// answering appliances, and few enough rows for the window's list. Replies from further
// addresses are dropped, and the search says so (capReached).
inline constexpr size_t kMaxAppliances = 1024;

struct AbsorbedReplies {
    // A datagram of the protocol arrived, whatever its type.
    bool answered = false;
    // A discovery reply from an address not yet listed found kMaxAppliances records.
    bool capReached = false;
};

// Takes the replies of one exchange into deviceList one by one as they arrive, keeping nothing
// of a datagram beyond what it adds to the list: discovery replies to a discovery query append a
// record for each answering address that has none yet (a real appliance answers once per query,
// from its own address; later replies from a listed address are dropped), up to kMaxAppliances
// records; status replies to a status query update the first record with the sender's address.
// What it holds besides the list is one entry per record, so a sender's rate does not grow it.
class ReplyAbsorber {
public:
    // deviceList must outlive the absorber and change only through it meanwhile.
    ReplyAbsorber(const QByteArray &request, std::vector<ApplianceInfo> &deviceList);

    void Take(quint32 sourceAddress, QByteArrayView datagram);
    const AbsorbedReplies &result() const { return result_; }

private:
    std::vector<ApplianceInfo> &deviceList_;
    bool discovery_ = false;
    bool status_ = false;
    // The addresses that have a record: one per address and search.
    std::set<quint32> listed_;
    // For status replies: the first record of each address text.
    std::map<QString, size_t, TextLess> recordOfAddress_;
    AbsorbedReplies result_;
};

// A ReplyAbsorber over all of datagrams.
AbsorbedReplies AbsorbReplies(const QByteArray &request, const std::vector<Datagram> &datagrams,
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
    // The same exchange with unicast addresses, which each have one appliance to answer: the
    // window ends as soon as every address has answered.
    bool QueryEach(const std::vector<quint32> &addresses, const QByteArray &request,
                   std::vector<ApplianceInfo> &deviceList);

    // The status query to one appliance; updates its record in the last search's deviceList
    // (found by address) and returns whether the appliance answered.
    bool QueryStatus(quint32 ipAddress, LastSearch &lastSearch);

    // The broadcast address of each local network, at most kMaxLocalAddresses.
    std::vector<quint32> LocalBroadcastAddresses();

    // Finds the appliances: broadcasts (with the unicast addresses, in the same receive window),
    // the fallbacks, names, sort and de-duplication. With a name (compared without regard to case),
    // the search looks for that appliance: its receive window ends, and nothing more is asked, as
    // soon as an appliance of that name has answered.
    std::vector<ApplianceInfo> CollectAppliances(const QString &named = {});

    // Addresses (network byte order) that every search also asks by unicast, beside its
    // broadcasts: the remembered appliances, which may sit where no broadcast reaches (behind a
    // router, over a VPN). Read at the start of each search; may be empty.
    void SetUnicastAddresses(std::function<std::vector<quint32>()> addresses)
    {
        unicastAddresses_ = std::move(addresses);
    }
    const std::function<std::vector<quint32>()> &unicastAddresses() const { return unicastAddresses_; }

    // Whether the last CollectAppliances (or SearchAppliances) on this object left appliances
    // out because kMaxAppliances were listed. Read it on the thread that searched.
    bool capReached() const { return capReached_; }

    // A complete search: begins a new one in lastSearch (the time, an empty list) and empties
    // the administrator credentials, collects, publishes the list.
    void SearchAppliances(LastSearch &lastSearch, AdminCredentialStore &credentials);

private:
    bool Query(const std::vector<quint32> &addresses, const QByteArray &request, std::vector<ApplianceInfo> &deviceList,
               const ExchangeDone &done);
    void NameUnnamedRecords(std::vector<ApplianceInfo> &deviceList, size_t from);

    Udp &udp_;
    Resolver &resolver_;
    LocalAddresses &localAddresses_;
    std::chrono::milliseconds receiveWindow_;
    std::function<std::vector<quint32>()> unicastAddresses_;
    bool capReached_ = false;
};

// The search asks the remembered appliances by unicast too (at the addresses they last answered
// from): they may sit where no broadcast goes. memory must outlive the search.
void AskRemembered(ApplianceSearch &search, ApplianceMemory &memory);

} // namespace nasdock
