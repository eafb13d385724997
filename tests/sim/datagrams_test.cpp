// Reply layouts checked against byte vectors written out by hand from the
// protocol tables, recognition of the two queries, and of Wake-on-LAN magic packets.

#include "datagrams.h"

#include <gtest/gtest.h>

using sim::Datagram;

namespace {

// Builds the appliance whose expected reply is spelled out below as kOfficeReply, so a value
// changed here has to be changed there too. It is returned by value, which lets a test case alter
// its copy without touching the next case.
sim::Appliance office()
{
    sim::Appliance a;
    a.address = "192.0.2.20";
    a.deviceName = "Office";
    a.mac = {0x02, 0x00, 0x00, 0x12, 0x34, 0xAB};
    // Bits 30 and 17 are the two set bits: 0x40000000 + 0x00020000. The fault cases below take
    // them away one at a time.
    a.flags = 0x40020000;
    a.statusItems = {{7, 1, 0}, {10, 1, 80}};
    return a;
}

// The payload length covers what lies between the 8-byte header and the 4-byte trailer: 2 + 6 + 4
// + 7 = 19, so the datagram has 31 bytes. The fault cases edit copies of it by index: flags at 16
// to 19, name at 20 to 25, its terminator at 26.
const Datagram kOfficeReply = {
    'K',  'X',  'N',  'S',                    // magic
    0x00, 0x13,                               // payload length 19, big-endian
    0x02, 0x00,                               // type 2, little-endian
    0x00, 0x00,                               // bytes 8-9
    0x02, 0x00, 0x00, 0x12, 0x34, 0xAB,       // MAC, first byte first
    0x00, 0x00, 0x02, 0x40,                   // flags 0x40020000, little-endian
    'O',  'f',  'f',  'i',  'c',  'e',  0x00, // name and terminator
    'E',  'N',  'D',  'P',
};

TEST(DiscoveryReply, MatchesTheTableByteForByte)
{
    EXPECT_EQ(sim::discoveryReply(office()), kOfficeReply);
}

// A case pairs a fault with the edit it should cause in the good reply. Whole datagrams are
// compared, so a fault that disturbs any other byte fails too.
TEST(DiscoveryReply, FaultsChangeOnlyTheirPart)
{
    struct Case {
        const char *what;
        void (*fault)(sim::Appliance &);
        void (*expect)(Datagram &);
    };
    // The flags are little-endian from byte 16, so bit 17 sits in byte 18 (0x02) and bit 30 in
    // byte 19 (0x40). Neither byte holds another set bit, hence the expected 0x00.
    const Case cases[] = {
        {"without bit 30", [](sim::Appliance &a) { a.discoveryFaults.withoutBit30 = true; },
         [](Datagram &d) { d[19] = 0x00; }},
        {"without bit 17", [](sim::Appliance &a) { a.discoveryFaults.withoutBit17 = true; },
         [](Datagram &d) { d[18] = 0x00; }},
        {"wrong magic", [](sim::Appliance &a) { a.discoveryFaults.wrongMagic = true; },
         [](Datagram &d) { d[3] = 'T'; }},
        {"unterminated name", [](sim::Appliance &a) { a.discoveryFaults.unterminatedName = true; },
         [](Datagram &d) {
             // Keeps bytes 0 to 25, which drops the terminator and the trailer as well. The length
             // becomes 26 - 8 = 18, or 0x12.
             d.resize(26); // ends with the name's last letter
             d[5] = 0x12;
         }},
        {"long name", [](sim::Appliance &a) { a.discoveryFaults.longName = 64; },
         [](Datagram &d) {
             d.insert(d.begin() + 26, 58, 'x'); // "Office" + 58 x = 64 bytes
             // 19 + 58 = 77 still fits in the low byte, so the high length byte at index 4 stays
             // zero.
             d[5] = 0x13 + 58;
         }},
    };
    for (const Case &c : cases) {
        sim::Appliance a = office();
        c.fault(a);
        Datagram expected = kOfficeReply;
        c.expect(expected);
        EXPECT_EQ(sim::discoveryReply(a), expected) << c.what;
    }
}

// The value at bytes 10 and 11 is big-endian (80 becomes 0x00 0x50), while the type at bytes 6 and
// 7 is little-endian. The language bit shows up as byte 12.
TEST(StatusReply, OneDatagramPerItemWithTheLanguageBit)
{
    sim::Appliance a = office();
    a.languageSet = true;
    const std::vector<Datagram> expected = {
        {'K', 'X', 'N', 'S', 0x00, 0x08, 0x04, 0x00, 0x07, 0x01, 0x00, 0x00, 0x01, 0, 0, 0, 'E', 'N', 'D', 'P'},
        {'K', 'X', 'N', 'S', 0x00, 0x08, 0x04, 0x00, 0x0A, 0x01, 0x00, 0x50, 0x01, 0, 0, 0, 'E', 'N', 'D', 'P'},
    };
    EXPECT_EQ(sim::statusReplies(a), expected);

    a.languageSet = false;
    // 0x1234 has two different bytes, so swapping them would be noticed; the 0 and 80 above leave
    // the high byte empty.
    a.statusItems = {{10, 0, 0x1234}};
    EXPECT_EQ(sim::statusReplies(a),
              (std::vector<Datagram>{{'K',  'X',  'N',  'S', 0x00, 0x08, 0x04, 0x00, 0x0A, 0x00,
                                      0x12, 0x34, 0x00, 0,   0,    0,    'E',  'N',  'D',  'P'}}));
}

TEST(QueryRecognition, OnlyTheExactQueriesCount)
{
    const Datagram discovery = {'K', 'X', 'N', 'S', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'P'};
    const Datagram status = {'K', 'X', 'N', 'S', 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 'E', 'N', 'D', 'P'};
    EXPECT_EQ(sim::classifyQuery(discovery.data(), discovery.size()), sim::Query::Discovery);
    EXPECT_EQ(sim::classifyQuery(status.data(), status.size()), sim::Query::Status);

    // Most entries differ from a valid query in one respect, so each check in the classifier is
    // needed to refuse them. The empty datagram may come with a null data pointer, since an empty
    // vector is free to return one.
    std::vector<Datagram> ignored = {
        {},
        {'K', 'X', 'N', 'S', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'P', 0x00}, // one byte too many
        {'K', 'X', 'N', 'T', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'P'},       // wrong magic
        {'K', 'X', 'N', 'S', 0x00, 0x00, 0x02, 0x00, 'E', 'N', 'D', 'P'},       // a reply's type
        {'K', 'X', 'N', 'S', 0x00, 0x00, 0x00, 0x01, 'E', 'N', 'D', 'P'},       // type in the wrong byte order
        {'K', 'X', 'N', 'S', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'X'},       // wrong trailer
        {'K', 'X', 'N', 'S', 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 'E', 'N', 'D', 'P'}, // other payload
        kOfficeReply,
    };
    // Adds every proper prefix, from 0 bytes up to one short of the full query, so a cut at any
    // position must be refused.
    for (size_t n = 0; n < discovery.size(); ++n)
        ignored.push_back(Datagram(discovery.begin(), discovery.begin() + n));
    for (size_t n = 0; n < status.size(); ++n)
        ignored.push_back(Datagram(status.begin(), status.begin() + n));
    for (const Datagram &d : ignored)
        EXPECT_EQ(sim::classifyQuery(d.data(), d.size()), sim::Query::None) << "datagram of " << d.size() << " bytes";
}

TEST(MagicPacket, OnlyTheExactPatternNamesAMac)
{
    const std::array<uint8_t, 6> office = {0x02, 0x00, 0x00, 0x12, 0x34, 0xAB};
    const std::array<uint8_t, 6> den = {0x02, 0x00, 0x00, 0x56, 0x78, 0xCD};
    // Six 0xFF sync bytes and 16 copies of the MAC: 6 + 16 * 6 = 102 bytes.
    auto packet = [](const std::array<uint8_t, 6> &mac) {
        Datagram d(6, 0xFF);
        for (int i = 0; i < 16; ++i)
            d.insert(d.end(), mac.begin(), mac.end());
        return d;
    };
    const Datagram valid = packet(office);
    ASSERT_EQ(valid.size(), 102u);
    auto with = [&](auto change) {
        Datagram d = valid;
        change(d);
        return d;
    };
    auto plus = [&](std::initializer_list<uint8_t> tail) {
        Datagram d = valid;
        d.insert(d.end(), tail);
        return d;
    };
    // Accepted lengths are 102, 106 and 108, that is no password, 4 bytes or 6; 103 and 107 are
    // refused. Fifteen copies end at 6 + 15 * 6 = 96. Index 12 is the first byte of the second
    // copy and 101 the last byte of the sixteenth, so the comparison has to cover the copies to
    // the end.
    const struct {
        const char *what;
        Datagram bytes;
        std::optional<std::array<uint8_t, 6>> mac;
    } cases[] = {
        {"valid", valid, office},
        {"another MAC", packet(den), den},
        {"a 4-byte password", plus({1, 2, 3, 4}), office},
        {"a 6-byte password", plus({1, 2, 3, 4, 5, 6}), office},
        {"empty", {}, std::nullopt},
        {"short by a byte", with([](Datagram &d) { d.pop_back(); }), std::nullopt},
        {"fifteen copies", with([](Datagram &d) { d.resize(96); }), std::nullopt},
        {"one byte after it", plus({0}), std::nullopt},
        {"a 5-byte password", plus({1, 2, 3, 4, 5}), std::nullopt},
        {"wrong sync byte", with([](Datagram &d) { d[5] = 0xFE; }), std::nullopt},
        {"no sync bytes", Datagram(valid.begin() + 6, valid.end()), std::nullopt},
        {"last copy differs", with([](Datagram &d) { d[101] ^= 1; }), std::nullopt},
        {"second copy differs", with([](Datagram &d) { d[12] ^= 1; }), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sim::magicPacketMac(c.bytes.data(), c.bytes.size()), c.mac) << c.what;
}

} // namespace
