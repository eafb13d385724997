/*
 * Recognises incoming discovery datagrams and builds the replies, with no socket involved. Each
 * reply is started by putHeader(), which leaves the length empty, filled with its fields and
 * closed by finish(), which works the length out from the size reached. The appliance's discovery
 * faults are worked in along the way.
 */
#include "datagrams.h"

#include <cstring>

namespace sim {

namespace {

const uint8_t kDiscoveryQuery[12] = {'K', 'X', 'N', 'S', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'P'};
const uint8_t kStatusQuery[16] = {'K',  'X',  'N',  'S',  0x00, 0x04, 0x03, 0x00,
                                  0x00, 0x00, 0x02, 0x00, 'E',  'N',  'D',  'P'};

void putHeader(Datagram &d, uint16_t type, bool wrongMagic)
{
    const char *magic = wrongMagic ? "KXNT" : "KXNS";
    d.insert(d.end(), magic, magic + 4);
    d.push_back(0); // payload length, filled in by finish()
    d.push_back(0);
    d.push_back(static_cast<uint8_t>(type & 0xFF));
    d.push_back(static_cast<uint8_t>(type >> 8));
}

// Must come last: the length counts what lies between the 8-byte header and the trailer, so it is
// taken before "ENDP" is added. A discovery reply with a five-letter name has 2 + 6 + 4 + 5 + 1 =
// 18.
void finish(Datagram &d)
{
    size_t payload = d.size() - 8;
    d[4] = static_cast<uint8_t>(payload >> 8);
    d[5] = static_cast<uint8_t>(payload & 0xFF);
    d.insert(d.end(), {'E', 'N', 'D', 'P'});
}

} // namespace

Query classifyQuery(const uint8_t *data, size_t size)
{
    // The size is compared first, so memcmp never reads past the datagram.
    if (size == sizeof kDiscoveryQuery && std::memcmp(data, kDiscoveryQuery, size) == 0)
        return Query::Discovery;
    if (size == sizeof kStatusQuery && std::memcmp(data, kStatusQuery, size) == 0)
        return Query::Status;
    return Query::None;
}

std::optional<std::array<uint8_t, 6>> magicPacketMac(const uint8_t *data, size_t size)
{
    const size_t packet = 6 + 16 * 6;
    if (size != packet && size != packet + 4 && size != packet + 6)
        return std::nullopt;
    for (size_t i = 0; i < 6; ++i)
        if (data[i] != 0xFF)
            return std::nullopt;
    std::array<uint8_t, 6> mac;
    std::memcpy(mac.data(), data + 6, mac.size());
    // Copy 0 is the one just taken, so the check starts at 1; the last copy begins at 96 and ends
    // at 102.
    for (size_t copy = 1; copy < 16; ++copy)
        if (std::memcmp(data + 6 + 6 * copy, mac.data(), mac.size()) != 0)
            return std::nullopt;
    return mac;
}

Datagram discoveryReply(const Appliance &a)
{
    const DiscoveryFaults &f = a.discoveryFaults;
    Datagram d;
    putHeader(d, 2, f.wrongMagic);
    d.push_back(0);
    d.push_back(0);
    d.insert(d.end(), a.mac.begin(), a.mac.end());
    // A copy, so the faults alter this reply and not the appliance.
    uint32_t flags = a.flags;
    if (f.withoutBit30)
        flags &= ~0x40000000u;
    if (f.withoutBit17)
        flags &= ~0x00020000u;
    // Lowest byte first: 0x40020000 goes out as 00 00 02 40.
    for (int i = 0; i < 4; ++i)
        d.push_back(static_cast<uint8_t>(flags >> (8 * i)));
    std::string name = a.deviceName;
    // Only ever lengthens: with longName 300, a name of 10 characters gets 290 times "x", and one
    // of 400 stays whole.
    if (f.longName > 0 && name.size() < static_cast<size_t>(f.longName))
        name.resize(f.longName, 'x');
    d.insert(d.end(), name.begin(), name.end());
    if (f.unterminatedName) {
        // finish() would add the trailer, so the length is set by hand and the datagram stops
        // right after the name.
        size_t payload = d.size() - 8;
        d[4] = static_cast<uint8_t>(payload >> 8);
        d[5] = static_cast<uint8_t>(payload & 0xFF);
        return d;
    }
    d.push_back(0);
    finish(d);
    return d;
}

std::vector<Datagram> statusReplies(const Appliance &a)
{
    std::vector<Datagram> out;
    // An appliance without status items sends nothing at all.
    for (const StatusItem &item : a.statusItems) {
        Datagram d;
        putHeader(d, 4, a.discoveryFaults.wrongMagic);
        d.push_back(item.code);
        d.push_back(item.state);
        d.push_back(static_cast<uint8_t>(item.port >> 8));
        d.push_back(static_cast<uint8_t>(item.port & 0xFF));
        d.push_back(a.languageSet ? 1 : 0);
        d.insert(d.end(), {0, 0, 0});
        finish(d);
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace sim
