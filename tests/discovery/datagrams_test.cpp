/*
 * Checks the datagrams of the discovery protocol byte by byte, without a network. Golden vectors
 * pin the queries and both kinds of reply to their wire form, and further cases damage a good
 * reply in one place at a time to show what the parsers refuse and what they ignore. A discovery
 * reply creates an ApplianceInfo, and a status reply is parsed into a StatusReply that
 * ApplyStatusReply then works into an existing record. The round trips at the end only show that
 * builders and parsers agree, so the byte order itself rests on the golden vectors.
 */
#include "discovery/datagrams.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces can group the
// fields.
QByteArray Hex(const char *spacedHex)
{
    return QByteArray::fromHex(spacedHex);
}

// Passed to the parser as the sender. The reply carries no address, so the record's ipAddress and
// ipText come from this value.
const quint32 kSource = Ipv4(192, 0, 2, 20);

// A valid discovery reply from the wire format: magic, length 0x14 (big-endian), type 2
// (little-endian), two unread bytes, MAC 02-00-00-12-34-AB, flags 0x40020000 (little-endian),
// "Office" and its terminator, trailer.
const char kOfficeReply[] = "4b584e53 0014 0200 0000 02000012 34ab 00000240 4f6666696365 00 454e4450";

TEST(Datagrams, QueriesAreByteExact)
{
    // Both queries are the magic, a big-endian length, a little-endian type, the payload and the
    // trailer. The discovery query has no payload and length 0, the status query four bytes and
    // length 4. Queries have the types 1 and 3, their replies 2 and 4.
    EXPECT_EQ(BuildDiscoveryQuery(), Hex("4b584e53 0000 0100 454e4450"));
    EXPECT_EQ(BuildStatusQuery(), Hex("4b584e53 0004 0300 00000200 454e4450"));
    EXPECT_EQ(HeaderMessageType(BuildDiscoveryQuery()), quint16(1));
    EXPECT_EQ(HeaderMessageType(BuildStatusQuery()), quint16(3));
}

TEST(Datagrams, DiscoveryReplyGoldenVector)
{
    const std::optional<ApplianceInfo> record = ParseDiscoveryReply(Hex(kOfficeReply), kSource);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->macAddress, (std::array<quint8, 6>{0x02, 0x00, 0x00, 0x12, 0x34, 0xab}));
    // The flag bytes 00 00 02 40 are read with the lowest first. The same value also starts off
    // statusFlags, which status replies change later.
    EXPECT_EQ(record->serviceFlags.toInt(), 0x40020000u);
    EXPECT_EQ(record->statusFlags.toInt(), 0x40020000u);
    EXPECT_EQ(record->deviceName, QStringLiteral("Office"));
    EXPECT_EQ(record->ipText, QStringLiteral("192.0.2.20"));
    EXPECT_EQ(record->ipAddress, kSource);
    // The remaining fields are not in this reply and must come out as zero or empty.
    EXPECT_EQ(record->servicePort, 0);
    EXPECT_EQ(record->languageSet, 0u);
    EXPECT_TRUE(record->adminUser.isEmpty());
    EXPECT_TRUE(record->adminPassword.isEmpty());
}

TEST(Datagrams, DiscoveryReplyReadsOnlyTheFieldsThatMatter)
{
    // Other flag bits, a wrong length field, garbage in the unread bytes and in the type's
    // high byte, no trailer, bytes after the terminator: still the same appliance.
    const QByteArray reply = Hex("4b584e53 ffff 02ee 7777 02000012 34ab ffffffff 4f6666696365 00 4a554e4b");
    const std::optional<ApplianceInfo> record = ParseDiscoveryReply(reply, kSource);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->deviceName, QStringLiteral("Office"));
    EXPECT_EQ(record->serviceFlags.toInt(), 0xffffffffu);
}

TEST(Datagrams, BadDiscoveryRepliesGiveNoRecord)
{
    const QByteArray good = Hex(kOfficeReply);
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QByteArray otherMagic = good;
    otherMagic[3] = 'X';
    QByteArray statusType = good;
    // Offset 6 is the low byte of the type, after four bytes of magic and two of length.
    statusType[6] = 4;
    QByteArray queryType = good;
    queryType[6] = 1;
    QByteArray noBit30 = good;
    // The flags take offsets 16 to 19 with the lowest byte first, so 0x40 at offset 19 is bit 30
    // and 0x02 at offset 18 is bit 17. A reply needs both bits. As the flags end at offset 20, the
    // case cut to 19 bytes is one byte too short.
    noBit30[19] = 0x00;
    QByteArray noBit17 = good;
    noBit17[18] = 0x00;
    QByteArray oversized = good + QByteArray(kReplyBufferBytes, 'x');
    const Case cases[] = {
        {"empty", QByteArray()},
        {"magic only", QByteArray("KXNS")},
        {"header only", good.first(8)},
        {"cut before the flags end", good.first(19)},
        {"other magic", otherMagic},
        {"status reply type", statusType},
        {"query type", queryType},
        {"flags without bit 30", noBit30},
        {"flags without bit 17", noBit17},
        {"longer than the reply buffer", oversized},
        {"a query", BuildDiscoveryQuery()},
        {"garbage", QByteArray(200, '\xff')},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(ParseDiscoveryReply(c.bytes, kSource)) << c.what;
}

TEST(Datagrams, NamesAreCutAtACharacterBoundary)
{
    // These are the 20 bytes before the name, so each case's name starts right where the parser
    // reads it.
    const QByteArray head = Hex("4b584e53 0000 0200 0000 02000012 34ab 00000240");
    const QByteArray e = QByteArray("\xc3\xa9");         // é, 2 bytes
    const QByteArray g = QByteArray("\xf0\x9d\x84\x9e"); // 𝄞, 4 bytes
    struct Case {
        const char *what;
        QByteArray name; // bytes after offset 20, as sent
        QString expected;
    };
    // At most 63 bytes of a name are kept, and a character that would be split there is dropped
    // whole. With 62 letters and a two-byte character, only one of its bytes fits, which leaves 62
    // letters. Forty two-byte characters are cut to 31, or 62 bytes. The first case gives its
    // length, 11, because the constructor would otherwise stop at the zero byte.
    const Case cases[] = {
        {"terminated", QByteArray("Office\0rest", 11), QStringLiteral("Office")},
        {"not terminated inside the datagram", QByteArray("Office"), QStringLiteral("Office")},
        {"empty", QByteArray(1, '\0'), QString()},
        {"nothing after the flags", QByteArray(), QString()},
        {"exactly 63 bytes", QByteArray(63, 'a') + '\0', QString(63, u'a')},
        {"64 bytes", QByteArray(64, 'a') + '\0', QString(63, u'a')},
        {"600 bytes unterminated", QByteArray(600, 'b'), QString(63, u'b')},
        {"two-byte character across byte 63", QByteArray(62, 'a') + e + '\0', QString(62, u'a')},
        {"four-byte character across byte 63", QByteArray(61, 'a') + g + '\0', QString(61, u'a')},
        {"four-byte character ending at byte 63", QByteArray(59, 'a') + g + 'z' + '\0',
         QString(59, u'a') + QString::fromUtf8(g)},
        {"only two-byte characters", e.repeated(40) + '\0', QString::fromUtf8(e.repeated(31))},
    };
    for (const Case &c : cases) {
        const std::optional<ApplianceInfo> record = ParseDiscoveryReply(head + c.name, kSource);
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->deviceName, c.expected) << c.what;
        EXPECT_LE(record->deviceName.toUtf8().size(), kDeviceNameBytes) << c.what;
    }
}

TEST(Datagrams, StatusReplyGoldenVectorAndBadInput)
{
    // Item 10, state 1, port 443 (big-endian), language bit set.
    const QByteArray good = Hex("4b584e53 0005 0400 0a 01 01bb 01 454e4450");
    ASSERT_TRUE(ParseStatusReply(good));
    // The item is at offset 8, the state at 9, the port at 10 and 11 (0x01bb = 443) and the
    // language byte at 12. Thirteen bytes are therefore enough, and the datagram below parses
    // without a trailer.
    EXPECT_EQ(*ParseStatusReply(good), (StatusReply{StatusItem::ServicePort, 1, 443, true}));
    // Only bit 0 of byte 12 is the language bit.
    EXPECT_FALSE(ParseStatusReply(Hex("4b584e53 0005 0400 07 01 0000 fe"))->languageSet);

    QByteArray highTypeByte = good;
    // Offset 7 is the high byte of the type. The discovery parser ignores it, but here the whole
    // type has to be 4.
    highTypeByte[7] = 1;
    QByteArray otherMagic = good;
    otherMagic[0] = 'k';
    const QByteArray bad[] = {
        good.first(12),                                   // ends before the language byte
        highTypeByte,                                     // type 0x0104
        Hex("4b584e53 0005 0200 0a 01 01bb 01 454e4450"), // discovery reply type
        otherMagic,
        good + QByteArray(kReplyBufferBytes, '\0'), // oversized
    };
    for (const QByteArray &bytes : bad)
        EXPECT_FALSE(ParseStatusReply(bytes)) << bytes.toHex().constData();
}

TEST(Datagrams, StatusReplyChangesTheRecord)
{
    struct Case {
        StatusReply reply;
        ServiceFlags statusFlags;
        quint16 port;
        quint32 languageSet;
    };
    const ServiceFlags start = ServiceFlags::fromInt(0x00000001u);
    // Only state 1 sets the item's flag, and only the ServicePort item in that state takes over
    // the port, so the 99 sent with Service leaves it at 0. The language bit is taken from each
    // reply, even for an item code such as 3 that sets no flag. The bit in start has to survive
    // throughout.
    const Case cases[] = {
        {{StatusItem::Service, 1, 99, false}, start | ServiceFlag::Service, 0, 0},
        {{StatusItem::Service, 0, 99, true}, start, 0, 1}, // item 7 in state 0: only the language bit
        {{StatusItem::ServicePort, 1, 8080, true}, start | ServiceFlag::ServicePort, 8080, 1},
        {{StatusItem::ServicePort, 2, 8080, false}, start, 0, 0},
        {{StatusItem{3}, 1, 8080, true}, start, 0, 1},
    };
    for (const Case &c : cases) {
        ApplianceInfo record;
        record.statusFlags = start;
        // The record starts with the opposite language value, so a reply that failed to write it
        // would show in both directions.
        record.languageSet = c.reply.languageSet ? 0 : 1;
        ApplyStatusReply(c.reply, record);
        EXPECT_EQ(record.statusFlags, c.statusFlags) << int(c.reply.itemCode) << "/" << int(c.reply.itemState);
        EXPECT_EQ(record.servicePort, c.port) << int(c.reply.itemCode);
        EXPECT_EQ(record.languageSet, c.languageSet) << int(c.reply.itemCode);
    }
}

TEST(Datagrams, BuiltRepliesParseBack)
{
    ApplianceInfo sent;
    sent.macAddress = {0x02, 0x00, 0x00, 0x12, 0x34, 0xab};
    sent.serviceFlags = kRequiredServiceFlags | ServiceFlags::fromInt(0x5);
    sent.deviceName = QStringLiteral("Büro");
    // The length 0x12 is 18: two unread bytes, six of MAC, four of flags and six of name, since
    // "Büro" is five bytes in UTF-8 and has a terminator. The flags 0x40020005 go out as 05 00 02
    // 40.
    EXPECT_EQ(BuildDiscoveryReply(sent).first(20), Hex("4b584e53 0012 0200 0000 02000012 34ab 05000240"));
    const std::optional<ApplianceInfo> record = ParseDiscoveryReply(BuildDiscoveryReply(sent), kSource);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->deviceName, sent.deviceName);
    EXPECT_EQ(record->macAddress, sent.macAddress);

    // 15582 is 0x3cde. Its two bytes differ, so a builder and a parser that disagree on their
    // order would not get the same port back.
    const StatusReply status{StatusItem::ServicePort, 1, 15582, true};
    EXPECT_EQ(ParseStatusReply(BuildStatusReply(status)), status);
}

TEST(Datagrams, Ipv4Text)
{
    EXPECT_EQ(FormatIpv4(Ipv4(192, 0, 2, 20)), QStringLiteral("192.0.2.20"));
    EXPECT_EQ(FormatIpv4(Ipv4(10, 255, 0, 1)), QStringLiteral("10.255.0.1"));
    // With all bits set, each octet must print as 255, without a sign or bits of its neighbours.
    EXPECT_EQ(FormatIpv4(0xffffffffu), QStringLiteral("255.255.255.255"));
}

} // namespace
} // namespace nasdock
