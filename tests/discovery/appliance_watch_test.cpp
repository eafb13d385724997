// The watch over the remembered appliances, on a fake network.

#include "discovery/appliance_watch.h"
#include "discovery/search.h"
#include "discovery_fakes.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using testing::FakeAppliance;
using testing::FakeLocalAddresses;
using testing::FakeResolver;
using testing::FakeUdp;
using testing::Mac;

// Both addresses come from the range reserved for documentation.
const quint32 kOfficeAddress = Ipv4(192, 0, 2, 20);
const quint32 kHomeAddress = Ipv4(192, 0, 2, 21);

// A network whose state the tests change between checks. The handler given to udp reads the flags
// at each question, so a change takes effect from the next one. The order of the members matters:
// search is built from udp, resolver and local, and watch from search, so each must be declared
// after what it uses.
struct WatchFixture : ::testing::Test {
    // Which appliances answer, and how many of the next questions are lost.
    bool officeOn = true;
    bool homeOn = true;
    int lostQuestions = 0;
    quint8 officeMacAtItsAddress = 0xAB; // another device may take the address

    FakeUdp udp{[this](const QByteArray &request, quint32 address) {
        std::vector<FakeAppliance> on;
        if (officeOn)
            on.push_back({kOfficeAddress, QStringLiteral("Office"), Mac(officeMacAtItsAddress)});
        if (homeOn)
            on.push_back({kHomeAddress, QStringLiteral("Home"), Mac(0xCD)});
        // Each lost question uses up one count and gets no datagram, even from an appliance that
        // is on. Once the count is zero, answers flow again.
        if (lostQuestions > 0) {
            --lostQuestions;
            return std::vector<Datagram>{};
        }
        return testing::NetworkOf(on)(request, address);
    }};
    FakeResolver resolver;
    FakeLocalAddresses local;
    ApplianceSearch search{udp, resolver, local, std::chrono::milliseconds(0)};
    ApplianceWatch watch{search};
    std::vector<RememberedAppliance> remembered{{QStringLiteral("Office"), Mac(0xAB), kOfficeAddress, 100},
                                                {QStringLiteral("Home"), Mac(0xCD), kHomeAddress, 100}};

    // Keeps the kinds in their order, for tests that don't look at which appliance changed.
    static std::vector<PresenceChange> Changes(const std::vector<PresenceEvent> &events)
    {
        std::vector<PresenceChange> changes;
        for (const PresenceEvent &e : events)
            changes.push_back(e.change);
        return changes;
    }
};

TEST_F(WatchFixture, OneEventPerChangeAskedOnlyByUnicast)
{
    ApplianceInfo office = RecordOf(remembered[0]);
    ApplianceInfo home = RecordOf(remembered[1]);
    // The second argument holds the appliances already found, so both start as present and the
    // first check, which finds them again, has no change to report.
    watch.Follow(remembered, {office, home});
    EXPECT_TRUE(watch.Check(200).empty());

    officeOn = false;
    // Office was remembered with lastSeen 100 and answered at 200. The event at 300 must carry
    // 200: a silent round must not move the time.
    const std::vector<PresenceEvent> away = watch.Check(300);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].change, PresenceChange::WentAway);
    EXPECT_EQ(away[0].appliance.deviceName, QStringLiteral("Office"));
    EXPECT_EQ(away[0].appliance.lastSeen, 200); // when it last answered
    EXPECT_TRUE(watch.Check(400).empty());      // still away: no second event
    EXPECT_EQ(watch.Away().size(), 1u);

    officeOn = true;
    const std::vector<PresenceEvent> back = watch.Check(500);
    EXPECT_EQ(Changes(back), std::vector<PresenceChange>{PresenceChange::CameBack});
    EXPECT_EQ(back[0].appliance.lastSeen, 500);
    EXPECT_TRUE(watch.Check(600).empty());

    for (const testing::RecordedExchange &exchange : udp.exchanges()) {
        for (quint32 address : exchange.addresses)
            EXPECT_TRUE(address == kOfficeAddress || address == kHomeAddress) << "no broadcast";
    }
    // A round ends its receive window once every address has answered, not before.
    const std::vector<testing::RecordedExchange> exchanges = udp.exchanges();
    // Guards the indexing below. Exchange 0 belongs to the check at 200, and exchange 1 is the
    // first of the check at 300, when Office was already off.
    ASSERT_GE(exchanges.size(), 3u);
    EXPECT_TRUE(exchanges[0].endedEarly);  // both answered
    EXPECT_FALSE(exchanges[1].endedEarly); // Office silent
}

TEST_F(WatchFixture, ALostAnswerIsAskedAgainBeforeItCountsAsGone)
{
    watch.Follow(remembered, {RecordOf(remembered[0]), RecordOf(remembered[1])});
    // The retry has to happen within the same Check. Were the loss counted at once, this round
    // would report an appliance as gone that is on.
    lostQuestions = 1; // the first question of the round gets no answer
    EXPECT_TRUE(watch.Check(200).empty());
    EXPECT_TRUE(watch.Away().empty());
}

TEST_F(WatchFixture, AnotherDeviceAtItsAddressIsNotIt)
{
    watch.Follow(remembered, {RecordOf(remembered[0]), RecordOf(remembered[1])});
    // The address still answers, but with a MAC other than the remembered 0xAB. An appliance is
    // known by its MAC, so an answer from its address alone doesn't keep it present.
    officeMacAtItsAddress = 0x99;
    EXPECT_EQ(Changes(watch.Check(200)), std::vector<PresenceChange>{PresenceChange::WentAway});
}

TEST_F(WatchFixture, NotFoundAtStartIsAwayWithoutAnEventAndForgottenOnesLeave)
{
    officeOn = false;
    // Only Home is passed as found. Office is away from the start, and since that is no change,
    // the check below stays silent about it.
    watch.Follow(remembered, {RecordOf(remembered[1])});
    EXPECT_EQ(watch.Away().size(), 1u);
    EXPECT_TRUE(watch.Check(200).empty());

    officeOn = true;
    // Office answers again, yet no CameBack may follow: the new list replaces the old one, and an
    // appliance no longer in it also leaves Away().
    watch.Follow({remembered[1]}); // Office forgotten meanwhile
    EXPECT_TRUE(watch.Check(300).empty());
    EXPECT_TRUE(watch.Away().empty());
}

} // namespace
} // namespace nasdock
