/*
 * Runs the appliance search against a fake network and checks both what it lists and what it
 * sends. A search starts with one exchange to the local broadcast addresses and the remembered
 * unicast addresses, goes on to the limited broadcast if no local appliance answered, and may end
 * with a unicast to the address behind the factory name. The fake records every exchange, so the
 * tests can count these steps and see which were skipped. Further tests cover naming, sorting and
 * duplicates, the bounds on a flood of replies, status queries, and what readers of the registry
 * see during a search.
 */
#include "discovery/search.h"
#include "discovery_fakes.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>

#include <malloc.h>

namespace nasdock {
namespace {

using namespace nasdock::testing;

// The fake records the window it is given, so this value is compared with what reaches the
// exchange.
constexpr std::chrono::milliseconds kTestWindow{7};

const quint32 kSubnet2 = Ipv4(192, 0, 2, 255);
const quint32 kSubnet3 = Ipv4(198, 51, 100, 255);

// Writes each record as name@address in list order; comparing with the result therefore checks the
// sorting as well as the content.
QStringList Listed(const std::vector<ApplianceInfo> &list)
{
    QStringList rows;
    for (const ApplianceInfo &record : list)
        rows.append(record.deviceName + u'@' + record.ipText);
    return rows;
}

struct SearchFixture : ::testing::Test {
    // Replaces the fake network and with it the record of exchanges, so counts start again from
    // zero. A search refers to the FakeUdp it was made with: call this before Search(), and make a
    // new search after each call.
    void Network(std::vector<FakeAppliance> appliances)
    {
        udp = std::make_unique<FakeUdp>(NetworkOf(std::move(appliances)));
    }
    // Each call builds a new search over the current fakes, so nothing carries over from one to
    // the next unless a test keeps the object.
    ApplianceSearch Search() { return ApplianceSearch(*udp, resolver, local, kTestWindow); }

    std::unique_ptr<FakeUdp> udp = std::make_unique<FakeUdp>();
    FakeResolver resolver;
    // One local network unless a test sets others.
    FakeLocalAddresses local{{kSubnet2}};
};

TEST_F(SearchFixture, AllLocalNetworksShareOneReceiveWindow)
{
    local.addresses = {kSubnet2, kSubnet3, kSubnet2};
    // One appliance already bears the factory name, so no look-up or unicast follows and the
    // single exchange below is the whole search.
    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}, {Ipv4(198, 51, 100, 7), "KX-Corvantis", Mac(2)}});
    const std::vector<ApplianceInfo> found = Search().CollectAppliances();

    ASSERT_EQ(udp->exchanges().size(), 1u);
    const RecordedExchange exchange = udp->exchanges().front();
    EXPECT_EQ(exchange.request, BuildDiscoveryQuery());
    // A repeated local address is passed on as it is; the duplicates are removed from the answers,
    // not from the addresses.
    EXPECT_EQ(exchange.addresses, (std::vector<quint32>{kSubnet2, kSubnet3, kSubnet2}));
    EXPECT_EQ(exchange.receiveWindow, kTestWindow);
    EXPECT_EQ(udp->ports(), std::vector<quint16>{15582});
    // The host has two addresses on 192.0.2.0/24: Office answers twice and is listed once.
    EXPECT_EQ(Listed(found), QStringList({"KX-Corvantis@198.51.100.7", "Office@192.0.2.20"}));
}

// A zero ends the table even if more follows: {kSubnet2, 0, kSubnet3} gives kSubnet2 alone.
// Without a zero at most 259 entries are taken, here out of 300.
TEST_F(SearchFixture, LocalAddressTableStopsAtZeroAndAt259)
{
    local.addresses = {kSubnet2, 0, kSubnet3};
    EXPECT_EQ(Search().LocalBroadcastAddresses(), std::vector<quint32>{kSubnet2});
    local.addresses.assign(300, kSubnet3);
    EXPECT_EQ(Search().LocalBroadcastAddresses().size(), 259u);
}

// The second exchange depends on whether anything answered with a usable record, not on whether
// anything answered at all. With no local address there is nothing to try first, so the limited
// broadcast is the first and only exchange.
TEST_F(SearchFixture, LimitedBroadcastOnlyWhenTheLocalNetworksListedNothing)
{
    struct Case {
        const char *what;
        std::vector<quint32> localAddresses;
        ServiceFlags flags;
        size_t exchanges;
        qsizetype listed;
    };
    const Case cases[] = {
        {"an appliance answered the directed broadcast", {kSubnet2}, kRequiredServiceFlags, 1, 1},
        {"no local address", {}, kRequiredServiceFlags, 1, 1},
        // An answer without the required flags counts as an answer but lists nothing.
        {"only an invalid answer", {kSubnet2}, ServiceFlag::Service, 2, 0},
        {"no answer", {kSubnet3}, kRequiredServiceFlags, 2, 1},
    };
    for (const Case &c : cases) {
        local.addresses = c.localAddresses;
        // The resolver has no entry for the factory name, so the fallback by name adds no exchange
        // in the rows where the list stays empty.
        Network({{Ipv4(192, 0, 2, 20), "KX-Corvantis", Mac(1), c.flags}});
        const std::vector<ApplianceInfo> found = Search().CollectAppliances();
        EXPECT_EQ(udp->exchanges().size(), c.exchanges) << c.what;
        EXPECT_EQ(udp->exchanges().back().addresses, c.exchanges == 2 || c.localAddresses.empty()
                                                         ? std::vector<quint32>{kLimitedBroadcast}
                                                         : c.localAddresses)
            << c.what;
        EXPECT_EQ(qsizetype(found.size()), c.listed) << c.what;
    }
}

// Addresses asked by unicast (the remembered appliances) share the broadcasts' window: one behind a
// router, which no broadcast reaches, is listed; its answer alone does not spare the limited
// broadcast that looks for local appliances.
TEST_F(SearchFixture, UnicastAddressesShareTheWindowOfTheBroadcasts)
{
    const quint32 routed = Ipv4(203, 0, 113, 9);
    FakeAppliance behindRouter{routed, "Cellar", Mac(3)};
    behindRouter.answersBroadcast = false;
    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}, behindRouter});
    ApplianceSearch search = Search();
    // The list holds one new address, one that is already among the broadcasts and a zero. Only
    // the new one is added, so the exchange goes to kSubnet2 and the routed address.
    search.SetUnicastAddresses([&] { return std::vector<quint32>{routed, kSubnet2, 0}; });
    EXPECT_EQ(Listed(search.CollectAppliances()), QStringList({"Cellar@203.0.113.9", "Office@192.0.2.20"}));
    ASSERT_EQ(udp->exchanges().size(), 1u);
    EXPECT_EQ(udp->exchanges()[0].addresses, (std::vector<quint32>{kSubnet2, routed}));

    local.addresses = {kSubnet3}; // the local broadcast finds nothing: the limited broadcast follows
    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}, behindRouter});
    ApplianceSearch second = Search();
    // The addresses belong to the search object, so the second search has to be given them again.
    second.SetUnicastAddresses([&] { return std::vector<quint32>{routed}; });
    EXPECT_EQ(Listed(second.CollectAppliances()), QStringList({"Cellar@203.0.113.9", "Office@192.0.2.20"}));
    ASSERT_EQ(udp->exchanges().size(), 2u);
    // The limited broadcast goes out alone: the routed appliance answered in the first exchange
    // and is not asked twice, yet its record is kept.
    EXPECT_EQ(udp->exchanges()[1].addresses, std::vector<quint32>{kLimitedBroadcast});
}

// A search for one appliance by its name ends with its answer: the rest of the window, the
// limited broadcast and the factory-name look-up are not waited for. Without its answer the search
// is the whole one.
TEST_F(SearchFixture, ANamedSearchEndsWhenThatApplianceAnswers)
{
    local.addresses = {kSubnet3};
    // The factory name would resolve, so an unneeded look-up would show in forwardLookups.
    resolver.forward.insert("kx-corvantis", Ipv4(192, 0, 2, 21));
    Network({{Ipv4(198, 51, 100, 7), "Office", Mac(1)}, {Ipv4(198, 51, 100, 8), "Attic", Mac(2)}});
    // The name is matched without regard to case. Attic is on the same network but comes after
    // Office, and the exchange has ended by then, so it is not listed.
    EXPECT_EQ(Listed(Search().CollectAppliances(u"office"_qs)), QStringList{"Office@198.51.100.7"});
    ASSERT_EQ(udp->exchanges().size(), 1u);
    EXPECT_TRUE(udp->exchanges()[0].endedEarly);
    EXPECT_TRUE(resolver.forwardLookups.isEmpty());

    Network({{Ipv4(198, 51, 100, 7), "Office", Mac(1)}});
    EXPECT_EQ(Listed(Search().CollectAppliances(u"Cellar"_qs)), QStringList{"Office@198.51.100.7"});
    EXPECT_FALSE(udp->exchanges()[0].endedEarly);
    EXPECT_FALSE(resolver.forwardLookups.isEmpty());
}

TEST_F(SearchFixture, FactoryNameFallback)
{
    const quint32 office = Ipv4(192, 0, 2, 20);
    const quint32 hidden = Ipv4(192, 0, 2, 21);

    // Listed under the factory name already: no lookup, no unicast.
    Network({{office, "kx-corvantis", Mac(1)}});
    // The factory name is recognised in any case: "kx-corvantis" counts as "KX-Corvantis".
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList{"kx-corvantis@192.0.2.20"});
    EXPECT_TRUE(resolver.forwardLookups.isEmpty());
    EXPECT_EQ(udp->exchanges().size(), 1u);

    // The name leads to an appliance that is listed under another name: no unicast.
    resolver.forward.insert("kx-corvantis", office);
    Network({{office, "Office", Mac(1)}});
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList{"Office@192.0.2.20"});
    EXPECT_EQ(resolver.forwardLookups.last(), QStringLiteral("KX-Corvantis"));
    EXPECT_EQ(udp->exchanges().size(), 1u);

    // The name leads to an appliance that ignores broadcasts: one unicast, and the
    // appliance is listed under the factory name whatever it calls itself.
    resolver.forward.insert("kx-corvantis", hidden);
    // The closing false makes the appliance ignore broadcasts, so only a datagram sent to its own
    // address gets an answer.
    Network({{office, "Office", Mac(1)}, {hidden, "Renamed", Mac(2), kRequiredServiceFlags, false}});
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList({"KX-Corvantis@192.0.2.21", "Office@192.0.2.20"}));
    ASSERT_EQ(udp->exchanges().size(), 2u);
    EXPECT_EQ(udp->exchanges().back().addresses, std::vector<quint32>{hidden});
    EXPECT_EQ(udp->exchanges().back().request, BuildDiscoveryQuery());

    // Only the unicast finds anything: limited broadcast first, then the unicast.
    local.addresses = {kSubnet2};
    // With nobody answering broadcasts the search runs through all its stages: directed broadcast,
    // limited broadcast, then the unicast to the resolved address, three exchanges in that order.
    Network({{hidden, "", Mac(2), kRequiredServiceFlags, false}});
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList{"KX-Corvantis@192.0.2.21"});
    ASSERT_EQ(udp->exchanges().size(), 3u);
    EXPECT_EQ(udp->exchanges()[1].addresses, std::vector<quint32>{kLimitedBroadcast});

    // The name does not resolve: the search ends with what the broadcasts found.
    resolver.forward.clear();
    // The hidden appliance is still there but no address leads to it any more. Office answered the
    // first broadcast, so neither a limited broadcast nor a unicast follows.
    Network({{office, "Office", Mac(1)}, {hidden, "Renamed", Mac(2), kRequiredServiceFlags, false}});
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList{"Office@192.0.2.20"});
    EXPECT_EQ(udp->exchanges().size(), 1u);
}

// An appliance that sends an empty name is listed under the host name from the reverse look-up or,
// if there is none, under its address as text.
TEST_F(SearchFixture, UnnamedAppliancesTakeTheirHostNameOrAddress)
{
    const quint32 named = Ipv4(192, 0, 2, 30);
    const quint32 anonymous = Ipv4(192, 0, 2, 31);
    const quint32 longName = Ipv4(192, 0, 2, 32);
    resolver.reverse.insert(named, QStringLiteral("nas.example"));
    // A host name of 100 characters is cut to 63 for the list.
    resolver.reverse.insert(longName, QString(100, u'n'));
    Network(
        {{named, "", Mac(1)}, {anonymous, "", Mac(2)}, {longName, "", Mac(3)}, {Ipv4(192, 0, 2, 33), "Named", Mac(4)}});
    const std::vector<ApplianceInfo> found = Search().CollectAppliances();
    // Sorting comes after the names are filled in. With the names still empty, all three unnamed
    // appliances would stand before "Named"; here "nas.example" and the long name come after it.
    EXPECT_EQ(Listed(found), QStringList({"192.0.2.31@192.0.2.31", "Named@192.0.2.33", "nas.example@192.0.2.30",
                                          QString(63, u'n') + "@192.0.2.32"}));
    // Only the unnamed ones are looked up.
    EXPECT_EQ(resolver.reverseLookups.size(), 3u);
}

TEST_F(SearchFixture, ReverseLookupsRunSideBySide)
{
    // Each lookup waits until all four are under way; one after the other they would never
    // all be, and each would give up and answer nothing.
    std::mutex mutex;
    std::condition_variable allThere;
    int underWay = 0;
    // Runs inside each reverse look-up before its answer, possibly on several threads at once,
    // hence the mutex around the counter.
    resolver.beforeReverseAnswer = [&] {
        std::unique_lock lock(mutex);
        ++underWay;
        // Each arrival wakes those already waiting; the fourth makes the condition true for all of
        // them.
        allThere.notify_all();
        allThere.wait_for(lock, std::chrono::seconds(10), [&] { return underWay >= 4; });
    };
    std::vector<FakeAppliance> appliances;
    for (quint8 i = 1; i <= 4; ++i) {
        resolver.reverse.insert(Ipv4(192, 0, 2, i), QStringLiteral("host%1").arg(i));
        // Empty names force a reverse look-up for each of the four.
        appliances.push_back({Ipv4(192, 0, 2, i), "", Mac(i)});
    }
    Network(appliances);
    const QStringList listed = Listed(Search().CollectAppliances());
    EXPECT_EQ(listed, QStringList({"host1@192.0.2.1", "host2@192.0.2.2", "host3@192.0.2.3", "host4@192.0.2.4"}));
}

TEST_F(SearchFixture, SortedDeduplicatedWithConflicts)
{
    // The same broadcast address twice makes every appliance answer twice, yet each is listed
    // once.
    local.addresses = {kSubnet2, kSubnet2};
    Network({{Ipv4(192, 0, 2, 40), "beta", Mac(1)},
             {Ipv4(192, 0, 2, 41), "Alpha", Mac(2)},
             {Ipv4(192, 0, 2, 42), "ALPHA", Mac(3)}});
    const std::vector<ApplianceInfo> found = Search().CollectAppliances();
    // Sorting ignores case, so "Alpha" and "ALPHA" are equal and both come before "beta". In
    // strict character order "ALPHA" would come first.
    EXPECT_EQ(Listed(found), QStringList({"Alpha@192.0.2.41", "ALPHA@192.0.2.42", "beta@192.0.2.40"}));
    // One flag per record, in list order. The two names that differ only in case are in conflict
    // with each other.
    EXPECT_EQ(NameConflicts(found), (std::vector<bool>{true, true, false}));
}

TEST_F(SearchFixture, EveryOneOf250AnswersIsListed)
{
    std::vector<FakeAppliance> appliances;
    // Padding to three digits makes the order of the names the order of the numbers, so the first
    // and last entries below are nas-001 and nas-250.
    for (int i = 1; i <= 250; ++i)
        appliances.push_back(
            {Ipv4(192, 0, 2, quint8(i)), QStringLiteral("nas-%1").arg(i, 3, 10, QLatin1Char('0')), Mac(quint8(i))});
    Network(appliances);
    const std::vector<ApplianceInfo> found = Search().CollectAppliances();
    ASSERT_EQ(found.size(), 250u);
    EXPECT_EQ(found.front().deviceName, QStringLiteral("nas-001"));
    EXPECT_EQ(found.back().deviceName, QStringLiteral("nas-250"));
}

// Puts the serial number into the last three bytes of the MAC address, high byte first: serial 258
// gives 02:00:00:00:01:02. A test can thus tell from a record which reply it was made from.
Datagram NamedReply(quint32 address, const QString &name, int serial)
{
    return ReplyFrom({address, name, {0x02, 0x00, 0x00, quint8(serial >> 16), quint8(serial >> 8), quint8(serial)}});
}

// The first valid reply from an address decides its record; later ones from there, whatever their
// name, neither replace it nor add to the list.
TEST_F(SearchFixture, OneRecordPerAnsweringAddress)
{
    const quint32 flooder = Ipv4(192, 0, 2, 66);
    struct Case {
        const char *what;
        int floodReplies;
        bool sameReplyEachTime;
        QStringList listed;
    };
    const QStringList withFlooder = {"Cellar@192.0.2.21", "flood-0@192.0.2.66", "Office@192.0.2.20"};
    const Case cases[] = {
        {"40,000 different replies from one address", 40000, false, withFlooder},
        {"40,000 copies of one reply", 40000, true, withFlooder},
        {"a second reply under another name", 2, false, withFlooder},
        {"no flood", 0, false, {"Cellar@192.0.2.21", "Office@192.0.2.20"}},
    };
    for (const Case &c : cases) {
        // The responder stands for the whole network. It is called for each address asked, and
        // with one local address its replies arrive once, in the order they are added here.
        udp = std::make_unique<FakeUdp>([&](const QByteArray &request, quint32) {
            std::vector<Datagram> replies;
            if (request != BuildDiscoveryQuery())
                return replies;
            replies.push_back(NamedReply(Ipv4(192, 0, 2, 20), "Office", 1));
            // The flooder's first reply comes before its garbage: the garbage changes nothing.
            for (int i = 0; i < c.floodReplies; ++i)
                replies.push_back(NamedReply(flooder, QStringLiteral("flood-%1").arg(c.sameReplyEachTime ? 0 : i), i));
            replies.push_back({flooder, QByteArray("KXNS")});
            replies.push_back(NamedReply(Ipv4(192, 0, 2, 21), "Cellar", 2));
            // A second reply from Office's address under a new name: the list still shows
            // "Office".
            replies.push_back(NamedReply(Ipv4(192, 0, 2, 20), "Office again", 3));
            return replies;
        });
        ApplianceSearch search = Search();
        const std::vector<ApplianceInfo> found = search.CollectAppliances();
        EXPECT_EQ(Listed(found), c.listed) << c.what;
        // The cap counts listed appliances, not datagrams, so 40,000 replies from one address do
        // not reach it.
        EXPECT_FALSE(search.capReached()) << c.what;
        ASSERT_EQ(udp->exchanges().size(), 1u) << c.what;
        // The socket is asked to drop every datagram longer than a reply can be.
        EXPECT_EQ(udp->exchanges().front().maxDatagramBytes, kReplyBufferBytes) << c.what;
        if (c.floodReplies > 0) {
            const auto flood = std::find_if(found.begin(), found.end(),
                                            [&](const ApplianceInfo &r) { return r.ipAddress == flooder; });
            ASSERT_NE(flood, found.end());
            // The flood's first reply has serial 0, so the last three bytes must be zero; a later
            // reply would leave its own number there.
            EXPECT_EQ(flood->macAddress, (std::array<quint8, 6>{0x02, 0, 0, 0, 0, 0})) << c.what; // the first reply's
        }
    }
}

// Heap bytes in use now (the main arena: the test runs on one thread).
qint64 HeapInUse()
{
    // The unsigned count becomes signed, so the difference of two readings may be negative if the
    // heap shrinks.
    return qint64(mallinfo2().uordblks);
}

// A sender that floods the receive window: every datagram is made in one buffer as it is handed
// on, so whatever the heap grows by is what the search keeps. It notes the heap in use at every
// thousandth datagram.
class FloodingUdp final : public Udp {
public:
    FloodingUdp(int count, bool manySenders) : count_(count), manySenders_(manySenders) {}

    // Hands over all datagrams at once and ignores the window, the size limit and the test for an
    // early end. The search gets no relief from its transport, and the bound must come from what
    // it does with each datagram.
    bool Exchange(const QByteArray &request, const std::vector<quint32> &, quint16, std::chrono::milliseconds,
                  qsizetype, const DatagramSink &onDatagram, const ExchangeDone &) override
    {
        // Other requests succeed without any answer and leave the heap readings of the discovery
        // query as they are.
        if (HeaderMessageType(request) != quint16(MessageType::DiscoveryQuery))
            return true;
        // The baseline is read before the first datagram exists; peak starts equal to it and can
        // only rise.
        before = peak = HeapInUse();
        QByteArray datagram;
        for (int i = 0; i < count_; ++i) {
            // Spreads the counter over three address bytes: i = 199999 gives 10.3.13.63. Addresses
            // stay distinct up to 2^24 senders, far above the 200,000 used.
            const quint32 sender =
                manySenders_ ? Ipv4(10, quint8(i >> 16), quint8(i >> 8), quint8(i)) : Ipv4(10, 0, 0, 1);
            // The assignment releases the previous datagram, so at most one is held here at a
            // time.
            datagram = NamedReply(sender, QStringLiteral("flood-%1").arg(i), i).bytes;
            onDatagram(sender, datagram);
            if (i % 1000 == 0)
                peak = std::max(peak, HeapInUse());
        }
        return true;
    }

    qint64 before = 0;
    qint64 peak = 0;

private:
    int count_;
    bool manySenders_;
};

// One sender fills a single record however often it replies, and many senders fill the list up to
// kMaxAppliances. In both cases memory must follow the records, not the datagrams received.
TEST(SearchFlood, WhatTheSearchHoldsStaysBoundedWhateverTheRate)
{
    struct Case {
        const char *what;
        int datagrams;
        bool manySenders;
        size_t listed;
    } const cases[] = {
        {"one sender, 200,000 replies", 200000, false, 1},
        {"200,000 senders", 200000, true, kMaxAppliances},
    };
    for (const Case &c : cases) {
        FloodingUdp udp(c.datagrams, c.manySenders);
        FakeResolver resolver;
        FakeLocalAddresses local{{kSubnet2}};
        ApplianceSearch search(udp, resolver, local, kTestWindow);
        std::vector<ApplianceInfo> deviceList;
        // Calls the query itself, without the name look-ups and sorting of a whole search, so the
        // growth measured is that of taking in replies.
        EXPECT_TRUE(search.QueryAppliances({kSubnet2}, BuildDiscoveryQuery(), deviceList)) << c.what;
        EXPECT_EQ(deviceList.size(), c.listed) << c.what;
        // At most a record per listed address (a few hundred bytes each); keeping every
        // datagram of the window would take some 20 MiB.
        EXPECT_LT(udp.peak - udp.before, qint64(2 * 1024 * 1024)) << c.what;
    }
}

TEST_F(SearchFixture, AtMostTheCapOfAppliancesWithANote)
{
    // count appliances at different addresses answer, then every one of them once more.
    int count = 0;
    // Distinct for any i below 65536: i = 39999, the highest used, gives 198.18.156.63.
    const auto address = [](int i) { return Ipv4(198, 18, quint8(i >> 8), quint8(i)); };
    udp = std::make_unique<FakeUdp>([&](const QByteArray &request, quint32) {
        std::vector<Datagram> replies;
        if (request != BuildDiscoveryQuery())
            return replies;
        // The second round repeats known addresses when the list may already be full. With exactly
        // 1024 appliances these repeats must not count as dropped, so capReached stays false; the
        // 1025th address is what sets it.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < count; ++i)
                replies.push_back(NamedReply(address(i), QStringLiteral("nas-%1").arg(i, 5, 10, QLatin1Char('0')), i));
        }
        return replies;
    });
    // One search object serves all rows, so a note left over from the row before would show: 1
    // appliance after 3000 must give false again.
    ApplianceSearch search = Search();
    struct Case {
        int answering;
        size_t listed;
        bool capReached;
    };
    // The last case: the note goes with the search that dropped appliances only.
    const Case cases[] = {
        {3000, kMaxAppliances, true}, {1, 1, false}, {1024, 1024, false}, {1025, 1024, true}, {250, 250, false},
        {40000, 1024, true},          {2, 2, false},
    };
    for (const Case &c : cases) {
        // The responder refers to this variable, so the new count takes effect in the next search.
        count = c.answering;
        const std::vector<ApplianceInfo> found = search.CollectAppliances();
        ASSERT_EQ(found.size(), c.listed) << c.answering;
        EXPECT_EQ(search.capReached(), c.capReached) << c.answering;
        // The first to answer are listed, each once.
        for (size_t i = 0; i < found.size(); ++i) {
            // The names are padded to five digits, so the sorted list is in order of i. Entry i
            // being appliance i shows that the ones kept are the first to answer.
            EXPECT_EQ(found[i].ipAddress, address(int(i))) << c.answering;
            EXPECT_EQ(found[i].deviceName, QStringLiteral("nas-%1").arg(i, 5, 10, QLatin1Char('0'))) << c.answering;
        }
    }
}

TEST_F(SearchFixture, BadDatagramsFromAnywhereAreIgnored)
{
    const quint32 good = Ipv4(192, 0, 2, 20);
    udp = std::make_unique<FakeUdp>([&](const QByteArray &, quint32) {
        // The damaged datagrams are derived from this accepted reply, so each is refused for its
        // one defect: a changed header byte, a cut after 17 bytes, or a length beyond
        // kReplyBufferBytes.
        QByteArray valid = ReplyFrom({good, "Office", Mac(1)}).bytes;
        QByteArray otherType = valid;
        otherType[6] = 4;
        // The good reply stands among the bad ones, with an empty datagram after it, so bad input
        // must neither end the processing nor remove what was already listed.
        return std::vector<Datagram>{
            {Ipv4(192, 0, 2, 66), QByteArray("KXNS")},
            {Ipv4(192, 0, 2, 67), QByteArray(1500, 'K')},
            {Ipv4(192, 0, 2, 68), otherType},
            {Ipv4(192, 0, 2, 69), valid.first(17)},
            {Ipv4(192, 0, 2, 70), valid + QByteArray(kReplyBufferBytes, '\0')},
            {good, valid},
            {Ipv4(192, 0, 2, 71), QByteArray()},
        };
    });
    EXPECT_EQ(Listed(Search().CollectAppliances()), QStringList{"Office@192.0.2.20"});
}

// The result tells whether a reply of the protocol came, not whether the list grew. Foreign text
// gives false; a well-formed reply without the required flags gives true and an empty list; a
// failed send and an empty set of addresses give false.
TEST_F(SearchFixture, QueryAppliancesReportsWhetherTheProtocolAnswered)
{
    std::vector<ApplianceInfo> list;
    udp = std::make_unique<FakeUdp>([](const QByteArray &, quint32) {
        return std::vector<Datagram>{{Ipv4(192, 0, 2, 9), QByteArray("HTTP/1.0 200 OK")}};
    });
    EXPECT_FALSE(Search().QueryAppliances({kSubnet2}, BuildDiscoveryQuery(), list));
    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1), ServiceFlag::ServicePort}});
    EXPECT_TRUE(Search().QueryAppliances({kSubnet2}, BuildDiscoveryQuery(), list));
    EXPECT_TRUE(list.empty());
    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}});
    // Must come after Network, which puts a new FakeUdp in place.
    udp->sendSucceeds = false;
    EXPECT_FALSE(Search().QueryAppliances({kSubnet2}, BuildDiscoveryQuery(), list));
    EXPECT_FALSE(Search().QueryAppliances({}, BuildDiscoveryQuery(), list));
}

TEST_F(SearchFixture, StatusQueryUpdatesTheRecordOfTheSender)
{
    const quint32 office = Ipv4(192, 0, 2, 20);
    // The responder reads this variable at each query, so assigning to it below changes the next
    // answer.
    StatusReply reply{StatusItem::Service, 0, 0, true};
    udp = std::make_unique<FakeUdp>([&](const QByteArray &request, quint32 address) {
        EXPECT_EQ(request, BuildStatusQuery());
        EXPECT_EQ(address, office);
        // The second datagram comes from an address that is not in the list. Its state differs
        // from the first, so a change made on its account would be visible.
        return std::vector<Datagram>{{address, BuildStatusReply(reply)},
                                     {Ipv4(192, 0, 2, 99), BuildStatusReply({StatusItem::Service, 1, 0, true})}};
    });
    DeviceRegistry registry;
    ApplianceInfo record;
    record.ipAddress = office;
    record.ipText = QStringLiteral("192.0.2.20");
    record.serviceFlags = record.statusFlags = ServiceFlag::ServicePort; // the required ones without bit 30
    ApplianceInfo other = record;
    other.ipAddress = Ipv4(192, 0, 2, 21);
    other.ipText = QStringLiteral("192.0.2.21");
    // Office is published second and is therefore list[1] in the checks below; the other appliance
    // is list[0].
    registry.lastSearch().PublishSearchResult({other, record});

    // Item 7 in state 0 only sets the language bit.
    EXPECT_TRUE(Search().QueryStatus(office, registry.lastSearch()));
    std::vector<ApplianceInfo> list = registry.lastSearch().result()->deviceList;
    EXPECT_EQ(list[1].statusFlags, record.statusFlags);
    EXPECT_EQ(list[1].languageSet, 1u);
    EXPECT_EQ(list[0], other); // the reply of an unknown sender changed nothing

    // State 1 carries a port, which goes into the record, and the cleared last field takes
    // languageSet back from 1 to 0.
    reply = {StatusItem::ServicePort, 1, 15582, false};
    EXPECT_TRUE(Search().QueryStatus(office, registry.lastSearch()));
    list = registry.lastSearch().result()->deviceList;
    EXPECT_EQ(list[1].statusFlags, record.statusFlags | ServiceFlag::ServicePort);
    EXPECT_EQ(list[1].servicePort, 15582);
    EXPECT_EQ(list[1].languageSet, 0u);
}

// A search empties the published list before it sends anything and publishes the new one at the
// end, so a reader in between finds an empty list and not the old one.
TEST_F(SearchFixture, ReadersSeeNoListWhileASearchRuns)
{
    DeviceRegistry registry;
    ApplianceInfo old;
    old.deviceName = QStringLiteral("Old");
    registry.lastSearch().PublishSearchResult({old});
    // Credentials are set beforehand so that the checks at the end can show that a search clears
    // them.
    registry.credentials().SetAdminCredentials(SecretText(u"admin"), SecretText(u"secret"));

    Network({{Ipv4(192, 0, 2, 20), "Office", Mac(1)}, {Ipv4(192, 0, 2, 21), "Cellar", Mac(2)}});
    std::vector<std::vector<ApplianceInfo>> seen;
    std::vector<int> counts;
    // Called from inside the exchange, while the search is waiting for answers. It copies the
    // list, since the published result is replaced when the search ends.
    udp->duringExchange = [&] {
        seen.push_back(registry.lastSearch().result()->deviceList);
        counts.push_back(registry.lastSearch().result()->deviceCount);
    };
    Search().SearchAppliances(registry.lastSearch(), registry.credentials());

    // One exchange means one look at the registry, so seen[0] and counts[0] are the only readings.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].empty());
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(Listed(registry.lastSearch().result()->deviceList),
              QStringList({"Cellar@192.0.2.21", "Office@192.0.2.20"}));
    EXPECT_EQ(registry.lastSearch().result()->deviceCount, 2);
    EXPECT_GT(registry.lastSearch().lastSearchTime(), 0);
    EXPECT_TRUE(registry.credentials().adminUser().isEmpty());
    EXPECT_TRUE(registry.credentials().adminPassword().isEmpty());
}

} // namespace
} // namespace nasdock
