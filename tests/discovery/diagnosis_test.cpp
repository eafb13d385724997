// Why a search finds nothing: each check's finding, from the facts, and the facts from a fake
// network.

#include "discovery/diagnosis.h"
#include "discovery/search.h"
#include "discovery_fakes.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using namespace nasdock::testing;

// A physical network given as address, mask and broadcast address; kTunnel below differs by a host
// mask, a broadcast address of 0 and the closing true, and it is this flag that the tunnel case of
// the diagnosis relies on.
const LocalNetwork kLan{Ipv4(192, 0, 2, 1), Ipv4(255, 255, 255, 0), Ipv4(192, 0, 2, 255), QStringLiteral("eth0")};
const LocalNetwork kTunnel{Ipv4(10, 8, 0, 2), Ipv4(255, 255, 255, 255), 0, QStringLiteral("tun0"), true};

// Every record gets ipText from the same address as ipAddress, so the two cannot disagree in the
// facts below.
ApplianceInfo Appliance(const char *name, quint32 address, quint8 mac)
{
    ApplianceInfo record;
    record.deviceName = QString::fromUtf8(name);
    record.ipAddress = address;
    record.ipText = FormatIpv4(address);
    record.macAddress = Mac(mac);
    return record;
}

// Keeps only the finding of each line, in the order of the diagnosis, so that a comparison checks
// which findings come and in what sequence but is not tied to their wording.
std::vector<Finding> Findings(const std::vector<DiagnosisLine> &lines)
{
    std::vector<Finding> findings;
    for (const DiagnosisLine &line : lines)
        findings.push_back(line.finding);
    return findings;
}

// Each row gives the facts as local networks, broadcast answers, unicast answers and checked
// appliances. An appliance check left at its defaults counts as working: {office} alone yields
// AllWell, while {office, false} yields FileSharingSilent without AllWell. A name that points
// elsewhere, or an answer by unicast only, is reported beside AllWell and does not replace it.
TEST(Diagnose, EachFaultHasItsFinding)
{
    const ApplianceInfo office = Appliance("Office", Ipv4(192, 0, 2, 20), 1);
    const ApplianceInfo cellar = Appliance("Cellar", Ipv4(198, 51, 100, 20), 2);
    struct Case {
        const char *what;
        DiagnosisFacts facts;
        std::vector<Finding> findings;
    };
    const Case cases[] = {
        {"no network: nothing else is said", {{}, {office}, {}, {{office}}}, {Finding::NoNetwork}},
        {"only a tunnel, nothing answers", {{kTunnel}, {}, {}, {}}, {Finding::OnlyTunnels, Finding::NothingAnswered}},
        {"nothing answers", {{kLan}, {}, {}, {}}, {Finding::NothingAnswered}},
        {"found and working", {{kLan}, {office}, {office}, {{office}}}, {Finding::AllWell}},
        {"behind a router: unicast only",
         {{kLan}, {}, {cellar}, {{cellar}}},
         {Finding::AnswersOnlyUnicast, Finding::AllWell}},
        {"file sharing silent", {{kLan}, {office}, {}, {{office, false}}}, {Finding::FileSharingSilent}},
        {"web administration silent", {{kLan}, {office}, {}, {{office, true, false}}}, {Finding::WebAdminSilent}},
        {"the name points elsewhere",
         {{kLan}, {office}, {}, {{office, true, true, Ipv4(192, 0, 2, 19)}}},
         {Finding::NamePointsElsewhere, Finding::AllWell}},
        {"the name points to it", {{kLan}, {office}, {}, {{office, true, true, Ipv4(192, 0, 2, 20)}}}, {Finding::AllWell}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Findings(Diagnose(c.facts)), c.findings) << c.what;

    // The table compares findings only, so the wording is checked here once, with the interface
    // name and address of kLan filled in.
    const std::vector<DiagnosisLine> nothing = Diagnose({{kLan}, {}, {}, {}});
    EXPECT_EQ(nothing[0].text,
              QStringLiteral("The search went out on eth0 (192.0.2.1) and nothing answered within a second. The "
                             "Corvantis may be switched off, a firewall on this computer may block its answers (UDP "
                             "port 15582), or it is on another network: add it by its address."));
}

TEST(GatherFacts, AsksByBroadcastAndTheRememberedByUnicastThenChecksWhatAnswered)
{
    FakeAppliance cellar{Ipv4(198, 51, 100, 20), QStringLiteral("Cellar"), Mac(2)};
    // Cellar stays silent to the broadcast and can only come in through the remembered address
    // passed to GatherFacts.
    cellar.answersBroadcast = false;
    FakeUdp udp(NetworkOf({{Ipv4(192, 0, 2, 20), QStringLiteral("Office"), Mac(1)}, cellar}));
    FakeResolver resolver;
    resolver.forward.insert(QStringLiteral("office"), Ipv4(192, 0, 2, 19));
    FakeLocalAddresses local({Ipv4(192, 0, 2, 255)});
    local.networks = {kLan};
    ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(0));
    std::vector<std::pair<quint32, quint16>> probed;
    const DiagnosisFacts facts =
        GatherFacts(search, local, resolver, {{QStringLiteral("Cellar"), Mac(2), Ipv4(198, 51, 100, 20), 0}},
                    [&](quint32 address, quint16 port) {
                        probed.emplace_back(address, port);
                        // Everything accepts a connection except port 445 on Cellar, so exactly
                        // one check fails.
                        return !(address == Ipv4(198, 51, 100, 20) && port == 445);
                    });
    ASSERT_EQ(facts.broadcastAnswers.size(), 1u);
    ASSERT_EQ(facts.unicastAnswers.size(), 1u);
    ASSERT_EQ(facts.appliances.size(), 2u);
    // Two appliances with two ports each make four probes.
    EXPECT_EQ(probed.size(), 4u);
    EXPECT_EQ(facts.appliances[0].nameAddress, Ipv4(192, 0, 2, 19));
    EXPECT_FALSE(facts.appliances[1].fileSharing);
    // Findings are grouped by appliance, Office first. Its wrong name leaves it working, hence
    // AllWell; Cellar has a silent service and gets none.
    EXPECT_EQ(Findings(Diagnose(facts)), (std::vector<Finding>{Finding::NamePointsElsewhere, Finding::AllWell,
                                                               Finding::AnswersOnlyUnicast, Finding::FileSharingSilent}));
}

} // namespace
} // namespace nasdock
