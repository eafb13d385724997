// The remembered appliances' file format, and the helpers of Wake-on-LAN.

#include "platform/appliance_memory.h"
#include "platform/udp.h"
#include "platform/wake_on_lan.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

// The two addresses differ in their last byte alone, so a comparison that stopped short of all six
// bytes would take one appliance for the other.
const std::array<quint8, 6> kOffice{0x02, 0x00, 0x00, 0x12, 0x34, 0xAB};
const std::array<quint8, 6> kHome{0x02, 0x00, 0x00, 0x12, 0x34, 0xCD};

TEST(ApplianceMemoryFormat, AHostileNameComesBackAsItWasAndStaysInItsField)
{
    // The name holds the format's own separators, a tab and a newline, followed by text shaped
    // like a second entry. The literal %41 has to come back as those three characters; a reader
    // that decoded it without the writer having protected the percent sign would return A.
    const QString hostile = QStringLiteral("Off\tice\n02-00-00-00-00-01\t1.2.3.4\t0\tFake%41\x1b]0;x\x07\u202e");
    const std::vector<RememberedAppliance> written{{hostile, kOffice, Ipv4(192, 0, 2, 20), 1797552000},
                                                   {QStringLiteral("Büro"), kHome, Ipv4(192, 0, 2, 21), 5}};
    const QByteArray file = FormatRememberedAppliances(written);
    // Two entries make two line ends, so the newline inside the first name must not reach the file
    // as a raw newline.
    EXPECT_EQ(file.count('\n'), 2) << file.constData();
    EXPECT_EQ(ParseRememberedAppliances(file), written);
}

TEST(ApplianceMemoryFormat, SkipsWhatIsNotAnEntryAndKeepsTheFirstOfAMac)
{
    // The fields are MAC address, IP address, time and name, parted by tabs. The first line ends
    // in CR LF, and its name must still read as Office without the CR. Of the twelve lines the
    // first and the last survive; the last shows that colons are accepted in the MAC too.
    const QByteArray file = "02-00-00-12-34-AB\t192.0.2.20\t100\tOffice\r\n"
                            "\n"
                            "# a comment\n"
                            "02-00-00-12-34-AB\t192.0.2.99\t200\tOffice again\n" // same MAC: the first wins
                            "00-00-00-00-00-00\t192.0.2.30\t100\tNo MAC\n"
                            "02-00-00-12-34-C1\t192.0.2\t100\tShort address\n"
                            "02-00-00-12-34-C2\t192.0.2.300\t100\tBad octet\n"
                            "02-00-00-12-34-C3\t192.0.2.20\t-1\tNegative time\n"
                            "02-00-00-12-34-C4\t192.0.2.20\tsoon\tNo time\n"
                            "02-00-00-12-34-C5\t192.0.2.20\t100\t\n"                 // no name
                            "02-00-00-12-34-C6\t192.0.2.20\t100\tToo\tmany\n"
                            "02:00:00:12:34:CD\t192.0.2.21\t100\tHome\n";
    const std::vector<RememberedAppliance> read = ParseRememberedAppliances(file);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (RememberedAppliance{QStringLiteral("Office"), kOffice, Ipv4(192, 0, 2, 20), 100}));
    EXPECT_EQ(read[1].deviceName, QStringLiteral("Home"));
    EXPECT_EQ(read[1].macAddress, kHome);
}

TEST(ApplianceMemory, AFoundApplianceIsAddedOrUpdatedByItsMac)
{
    std::vector<RememberedAppliance> remembered{{QStringLiteral("Office"), kOffice, Ipv4(192, 0, 2, 20), 100}};
    ApplianceInfo moved;
    moved.deviceName = QStringLiteral("Office 2");
    moved.macAddress = kOffice;
    moved.ipAddress = Ipv4(192, 0, 2, 40);
    ApplianceInfo home = moved;
    home.deviceName = QStringLiteral("Home");
    home.macAddress = kHome;
    ApplianceInfo byAddressOnly = moved; // listed by its address alone: no MAC to know it by
    byAddressOnly.macAddress = {};

    // The entry for kOffice is changed in place and keeps index 0, kHome is appended, and the
    // record with an empty MAC is dropped. The result is true because the list changed.
    EXPECT_TRUE(RememberFound(remembered, {moved, home, byAddressOnly}, 500));
    ASSERT_EQ(remembered.size(), 2u);
    EXPECT_EQ(remembered[0], (RememberedAppliance{QStringLiteral("Office 2"), kOffice, Ipv4(192, 0, 2, 40), 500}));
    EXPECT_EQ(remembered[1].deviceName, QStringLiteral("Home"));
    // The same record with the same time of 500 leaves the entry equal to what it was, so the
    // result is false.
    EXPECT_FALSE(RememberFound(remembered, {moved}, 500)); // nothing new: nothing to write

    EXPECT_EQ(AbsentAppliances(remembered, {home}), std::vector<RememberedAppliance>{remembered[0]});
}

TEST(ApplianceMemory, MatchesByNameWithoutCaseOrByEitherFormOfMac)
{
    // Two names differ in case alone, to show that a name can match more than one entry. Address
    // and time stay zero because matching does not use them.
    const std::vector<RememberedAppliance> remembered{{QStringLiteral("Office"), kOffice, 0, 0},
                                                      {QStringLiteral("office"), kHome, 0, 0},
                                                      {QStringLiteral("Büro"), {1, 2, 3, 4, 5, 6}, 0, 0}};
    struct Case {
        QString text;
        std::vector<size_t> matches;
    };
    // The expected numbers are indexes into the remembered list, in list order. Büro needs case
    // folding beyond ASCII. A MAC with mixed separators matches nothing, neither as an address nor
    // as a name.
    for (const Case &c : {Case{QStringLiteral("OFFICE"), {0, 1}}, Case{QStringLiteral("BÜRO"), {2}},
                          Case{QStringLiteral("02-00-00-12-34-ab"), {0}}, Case{QStringLiteral("02:00:00:12:34:CD"), {1}},
                          Case{QStringLiteral("02-00:00-12-34-CD"), {}}, Case{QStringLiteral("Garage"), {}}}) {
        EXPECT_EQ(MatchRemembered(remembered, c.text), c.matches) << c.text.toStdString();
    }
}

TEST(MacAddressText, OnlySixHexBytesWithOneSeparator)
{
    EXPECT_EQ(ParseMacAddress(u"02-00-00-12-34-AB"), kOffice);
    EXPECT_EQ(ParseMacAddress(u"02:00:00:12:34:ab"), kOffice);
    // Each text breaks one rule. The plus sign and the Arabic-Indic zero are there because general
    // number parsing or a Unicode digit test could let them through.
    for (QStringView bad : {u"02-00-00-12-34", u"02-00-00-12-34-AB-", u"02-00-00-12-34-AG", u"02 00 00 12 34 AB",
                            u"+2-00-00-12-34-AB", u"02-00:00-12-34-AB", u"٠2-00-00-12-34-AB"})
        EXPECT_FALSE(ParseMacAddress(bad)) << bad.toString().toStdString();
}

TEST(WakeOnLan, MagicPacketIsSyncBytesThenTheMacSixteenTimes)
{
    const QByteArray packet = MagicPacket(kOffice);
    // Six sync bytes and sixteen copies of six bytes give 6 + 16 * 6 = 102. The last copy starts
    // at 6 + 6 * 15 = 96.
    ASSERT_EQ(packet.size(), 102);
    EXPECT_EQ(packet.left(6), QByteArray(6, char(0xff)));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(packet.mid(6 + 6 * i, 6), QByteArray(reinterpret_cast<const char *>(kOffice.data()), 6));
}

TEST(WakeOnLan, GoesToTheBroadcastOfTheSubnetItWasLastSeenOn)
{
    const std::vector<LocalNetwork> networks{
        {Ipv4(10, 1, 0, 5), Ipv4(255, 255, 0, 0), Ipv4(10, 1, 255, 255)},
        {Ipv4(192, 0, 2, 1), Ipv4(255, 255, 255, 0), Ipv4(192, 0, 2, 255)},
    };
    EXPECT_EQ(DirectedBroadcastFor(Ipv4(192, 0, 2, 20), networks), Ipv4(192, 0, 2, 255));
    EXPECT_EQ(DirectedBroadcastFor(Ipv4(10, 1, 7, 9), networks), Ipv4(10, 1, 255, 255));
    // Not on one of this computer's networks: its /24.
    EXPECT_EQ(DirectedBroadcastFor(Ipv4(198, 51, 100, 7), networks), Ipv4(198, 51, 100, 255));
}

} // namespace
} // namespace nasdock
