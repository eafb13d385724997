#include "discovery/diagnosis.h"

#include "discovery/datagrams.h"
#include "discovery/search.h"
#include "platform/resolver.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace nasdock {

namespace {

constexpr quint16 kFileSharingPort = 445;
constexpr quint16 kWebPort = 80;

bool Answered(const std::vector<ApplianceInfo> &answers, const ApplianceInfo &record)
{
    return std::any_of(answers.begin(), answers.end(), [&](const ApplianceInfo &a) {
        return a.macAddress == record.macAddress && a.ipAddress == record.ipAddress;
    });
}

QString NetworkText(const LocalNetwork &network)
{
    return QStringLiteral("%1 (%2)").arg(network.interfaceName, FormatIpv4(network.address));
}

} // namespace

std::vector<DiagnosisLine> Diagnose(const DiagnosisFacts &facts)
{
    std::vector<DiagnosisLine> lines;
    if (facts.networks.empty()) {
        //% "This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again."
        lines.push_back({Finding::NoNetwork, qtTrId("doctor.nonetwork")});
        return lines;
    }
    QStringList networks;
    for (const LocalNetwork &network : facts.networks)
        networks << NetworkText(network);
    const bool onlyTunnels = std::all_of(facts.networks.begin(), facts.networks.end(),
                                         [](const LocalNetwork &n) { return n.pointToPoint; });
    if (onlyTunnels) {
        //% "This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address."
        lines.push_back({Finding::OnlyTunnels, qtTrId("doctor.onlytunnels").arg(networks.join(QStringLiteral(", ")))});
    }
    if (facts.broadcastAnswers.empty() && facts.unicastAnswers.empty()) {
        //% "The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address."
        lines.push_back(
            {Finding::NothingAnswered, qtTrId("doctor.nothing").arg(networks.join(QStringLiteral(", ")))});
        return lines;
    }
    for (const ApplianceCheck &check : facts.appliances) {
        const ApplianceInfo &r = check.record;
        bool well = true;
        if (Answered(facts.unicastAnswers, r) && !Answered(facts.broadcastAnswers, r)) {
            //% "%1 answers at %2 when asked directly, but not to the search's broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search."
            lines.push_back({Finding::AnswersOnlyUnicast, qtTrId("doctor.unicastonly").arg(r.deviceName, r.ipText)});
        }
        if (!check.fileSharing) {
            //% "%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer."
            lines.push_back({Finding::FileSharingSilent, qtTrId("doctor.nosmb").arg(r.deviceName, r.ipText)});
            well = false;
        }
        if (!check.webAdministration) {
            //% "%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis."
            lines.push_back({Finding::WebAdminSilent, qtTrId("doctor.noweb").arg(r.deviceName, r.ipText)});
            well = false;
        }
        if (check.nameAddress && *check.nameAddress != r.ipAddress) {
            //% "The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3."
            lines.push_back({Finding::NamePointsElsewhere,
                             qtTrId("doctor.elsewhere").arg(r.deviceName, FormatIpv4(*check.nameAddress), r.ipText)});
        }
        if (well) {
            //% "%1 (%2) answers; its file sharing and its web administration work."
            lines.push_back({Finding::AllWell, qtTrId("doctor.allwell").arg(r.deviceName, r.ipText)});
        }
    }
    return lines;
}

DiagnosisFacts GatherFacts(ApplianceSearch &search, LocalAddresses &localAddresses, Resolver &resolver,
                           const std::vector<RememberedAppliance> &remembered,
                           const std::function<bool(quint32 address, quint16 port)> &accepts)
{
    DiagnosisFacts facts;
    facts.networks = localAddresses.Networks();
    const QByteArray query = BuildDiscoveryQuery();
    search.QueryAppliances(search.LocalBroadcastAddresses(), query, facts.broadcastAnswers);
    search.QueryAppliances(AddressesOf(remembered), query, facts.unicastAnswers);
    std::vector<ApplianceInfo> all = facts.broadcastAnswers;
    for (const ApplianceInfo &r : facts.unicastAnswers) {
        if (!Answered(all, r))
            all.push_back(r);
    }
    for (const ApplianceInfo &r : all) {
        ApplianceCheck check{r};
        check.fileSharing = accepts(r.ipAddress, kFileSharingPort);
        check.webAdministration = accepts(r.ipAddress, kWebPort);
        if (!r.deviceName.isEmpty())
            check.nameAddress = resolver.LookupIpv4(r.deviceName);
        facts.appliances.push_back(check);
    }
    return facts;
}

} // namespace nasdock
