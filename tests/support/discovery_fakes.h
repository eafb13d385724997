#pragma once

// Recording fakes of the platform services the discovery search uses.

#include "discovery/datagrams.h"
#include "platform/local_addresses.h"
#include "platform/network_drives.h"
#include "platform/resolver.h"
#include "platform/udp.h"
#include "records/appliance_info.h"

#include <QHash>

#include <functional>
#include <mutex>

namespace nasdock::testing {

struct RecordedExchange {
    QByteArray request;
    std::vector<quint32> addresses;
    std::chrono::milliseconds receiveWindow;
    qsizetype maxDatagramBytes = 0;
    // Whether the caller ended the receive window before its end.
    bool endedEarly = false;
};

// Answers every exchange through a responder: (request, destination address) -> datagrams.
class FakeUdp final : public Udp {
public:
    using Responder = std::function<std::vector<Datagram>(const QByteArray &request, quint32 address)>;

    explicit FakeUdp(Responder responder = {}) : responder_(std::move(responder)) {}

    // Hands the responder's datagrams over as they are, also those longer than
    // maxDatagramBytes (which a real socket drops), so the search's own checks are tested.
    bool Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                  std::chrono::milliseconds receiveWindow, qsizetype maxDatagramBytes,
                  const DatagramSink &onDatagram, const ExchangeDone &done) override
    {
        {
            std::lock_guard lock(mutex_);
            exchanges_.push_back({request, addresses, receiveWindow, maxDatagramBytes});
            ports_.push_back(port);
        }
        if (duringExchange)
            duringExchange();
        if (!sendSucceeds || !responder_)
            return sendSucceeds;
        for (quint32 address : addresses) {
            for (const Datagram &datagram : responder_(request, address)) {
                onDatagram(datagram.sourceAddress, datagram.bytes);
                if (done && done()) {
                    std::lock_guard lock(mutex_);
                    exchanges_.back().endedEarly = true;
                    return true;
                }
            }
        }
        return true;
    }

    std::vector<RecordedExchange> exchanges() const
    {
        std::lock_guard lock(mutex_);
        return exchanges_;
    }
    std::vector<quint16> ports() const
    {
        std::lock_guard lock(mutex_);
        return ports_;
    }

    bool sendSucceeds = true;
    std::function<void()> duringExchange;

private:
    Responder responder_;
    mutable std::mutex mutex_;
    std::vector<RecordedExchange> exchanges_;
    std::vector<quint16> ports_;
};

class FakeResolver final : public Resolver {
public:
    std::optional<quint32> LookupIpv4(const QString &hostName) override
    {
        std::lock_guard lock(mutex_);
        forwardLookups.append(hostName);
        if (const auto it = forward.constFind(hostName.toLower()); it != forward.constEnd())
            return *it;
        return std::nullopt;
    }

    std::optional<QString> ReverseLookup(quint32 address) override
    {
        {
            std::lock_guard lock(mutex_);
            reverseLookups.push_back(address);
        }
        if (beforeReverseAnswer)
            beforeReverseAnswer();
        std::lock_guard lock(mutex_);
        if (const auto it = reverse.constFind(address); it != reverse.constEnd())
            return *it;
        return std::nullopt;
    }

    QHash<QString, quint32> forward; // keys in lower case
    QHash<quint32, QString> reverse;
    QStringList forwardLookups;
    std::vector<quint32> reverseLookups;
    std::function<void()> beforeReverseAnswer;

private:
    std::mutex mutex_;
};

class FakeLocalAddresses final : public LocalAddresses {
public:
    explicit FakeLocalAddresses(std::vector<quint32> addresses = {}) : addresses(std::move(addresses)) {}
    std::vector<quint32> BroadcastAddresses() override { return addresses; }
    std::vector<LocalNetwork> Networks() override { return networks; }
    std::vector<quint32> addresses;
    std::vector<LocalNetwork> networks;
};

class FakeNetworkDrives final : public NetworkDrives {
public:
    std::vector<DriveLetterEntry> Connections() override { return entries; }
    // A reading of the mapped drives asks this once.
    std::uint32_t LogicalDrives() override
    {
        ++calls;
        std::uint32_t mask = 0;
        for (const DriveLetterEntry &entry : entries) {
            if (connected.contains(entry.letter))
                mask |= 1u << (entry.letter.unicode() - u'A');
        }
        return mask;
    }
    UniversalName GetUniversalName(QChar letter) override
    {
        for (const DriveLetterEntry &entry : entries) {
            if (entry.letter == letter)
                return {connected.contains(letter) ? win_error::kSuccess : win_error::kConnectionUnavail,
                        entry.uncPath};
        }
        return {win_error::kNotConnected, {}};
    }
    int AddConnection(QChar, const QString &, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        return win_error::kNoNetwork;
    }
    int CancelConnection(QChar, bool, bool) override { return win_error::kNotConnected; }
    QString LocalPath(QChar) override { return {}; }
    std::vector<QChar> RestoreConnections(const std::vector<ApplianceInfo> &found) override
    {
        restoredFor.insert(restoredFor.end(), found.begin(), found.end());
        return restores;
    }
    std::vector<DriveLetterEntry> entries;
    // The letters of entries that are connected now; the others are only remembered.
    QString connected;
    int calls = 0;
    // What RestoreConnections was asked for, and the letters it says it connected.
    std::vector<ApplianceInfo> restoredFor;
    std::vector<QChar> restores;
};

// A simulated appliance for the fake network.
struct FakeAppliance {
    quint32 address = 0;
    QString name;
    std::array<quint8, 6> mac{};
    ServiceFlags flags = kRequiredServiceFlags;
    bool answersBroadcast = true;
};

inline Datagram ReplyFrom(const FakeAppliance &appliance)
{
    ApplianceInfo record;
    record.macAddress = appliance.mac;
    record.serviceFlags = appliance.flags;
    record.deviceName = appliance.name;
    return {appliance.address, BuildDiscoveryReply(record)};
}

inline bool IsBroadcastOf(quint32 broadcast, quint32 address)
{
    // The fake networks are /24: the broadcast address ends in 255.
    const auto *b = reinterpret_cast<const quint8 *>(&broadcast);
    const auto *a = reinterpret_cast<const quint8 *>(&address);
    if (broadcast == 0xffffffffu)
        return true;
    return b[3] == 255 && a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Responder for a set of appliances answering discovery queries: broadcasts reach every
// appliance of the subnet that answers broadcasts, a unicast reaches its appliance.
inline FakeUdp::Responder NetworkOf(std::vector<FakeAppliance> appliances)
{
    return [appliances = std::move(appliances)](const QByteArray &request, quint32 address) {
        std::vector<Datagram> replies;
        if (HeaderMessageType(request) != quint16(MessageType::DiscoveryQuery))
            return replies;
        for (const FakeAppliance &appliance : appliances) {
            const bool unicast = appliance.address == address;
            if (unicast || (appliance.answersBroadcast && IsBroadcastOf(address, appliance.address)))
                replies.push_back(ReplyFrom(appliance));
        }
        return replies;
    };
}

inline std::array<quint8, 6> Mac(quint8 last)
{
    return {0x02, 0x00, 0x00, 0x12, 0x34, last};
}

} // namespace nasdock::testing
