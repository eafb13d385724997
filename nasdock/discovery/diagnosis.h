#pragma once

// Why a search finds nothing, or finds an appliance that does not work: the checks of the window's
// "Why?" and of nasdock-cli doctor, each a plain sentence with what to do.

#include "platform/appliance_memory.h"
#include "platform/local_addresses.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nasdock {

class ApplianceSearch;
class Resolver;

// An appliance that answered, and what the checks found of it.
struct ApplianceCheck {
    ApplianceInfo record;
    bool fileSharing = true;       // TCP port 445 takes a connection
    bool webAdministration = true; // TCP port 80 takes a connection
    // Where its device name leads by the system's resolver; nothing when it leads nowhere.
    std::optional<quint32> nameAddress;
};

// What the checks saw.
struct DiagnosisFacts {
    // This computer's IPv4 networks that are up (loopback aside).
    std::vector<LocalNetwork> networks;
    // The appliances that answered the broadcast, and the remembered ones that answered when asked
    // by unicast at their last addresses.
    std::vector<ApplianceInfo> broadcastAnswers;
    std::vector<ApplianceInfo> unicastAnswers;
    // Every appliance that answered either way, checked.
    std::vector<ApplianceCheck> appliances;
};

enum class Finding {
    NoNetwork,          // no IPv4 network up
    OnlyTunnels,        // only point-to-point links (VPN tunnels)
    NothingAnswered,    // the queries went out, nothing answered
    AnswersOnlyUnicast, // a remembered appliance answers by unicast, not to the broadcast
    FileSharingSilent,  // port 445 does not answer
    WebAdminSilent,     // port 80 does not answer
    NamePointsElsewhere,
    AllWell, // an appliance answers and works
};

struct DiagnosisLine {
    Finding finding;
    QString text;

    bool operator==(const DiagnosisLine &) const = default;
};

// The findings, most basic first: without a network nothing else is said.
std::vector<DiagnosisLine> Diagnose(const DiagnosisFacts &facts);

// Gathers the facts: the networks, a broadcast query and a unicast query to the remembered
// appliances (one receive window each), then for every appliance that answered its ports 445 and
// 80 (accepts: whether address takes a TCP connection on port, within a short time) and where its
// name leads. Blocks for a few seconds.
DiagnosisFacts GatherFacts(ApplianceSearch &search, LocalAddresses &localAddresses, Resolver &resolver,
                           const std::vector<RememberedAppliance> &remembered,
                           const std::function<bool(quint32 address, quint16 port)> &accepts);

} // namespace nasdock
