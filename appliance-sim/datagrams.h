#pragma once

#include "world.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The discovery service's datagrams. Every datagram starts with an 8-byte header:
// "KXNS", the payload length (big-endian) and the message type (little-endian).

namespace sim {

using Datagram = std::vector<uint8_t>;

enum class Query { None, Discovery, Status };

constexpr uint16_t kDiscoveryPort = 15582;

// Recognises the two queries byte for byte; anything else is Query::None.
Query classifyQuery(const uint8_t *data, size_t size);

// Type 2: bytes 8-9 zero, MAC at 10, flags (little-endian) at 16, the device name
// from 20 with its terminator, then "ENDP". The appliance's discovery faults apply.
Datagram discoveryReply(const Appliance &appliance);

// Wake-on-LAN arrives as UDP to either of these ports.
constexpr uint16_t kWakeOnLanPorts[] = {9, 7};

// A magic packet: six bytes 0xFF, then the MAC sixteen times (102 bytes), optionally followed
// by a SecureOn password of 4 or 6 bytes. Returns the MAC it is for; anything else, nothing.
std::optional<std::array<uint8_t, 6>> magicPacketMac(const uint8_t *data, size_t size);

// Type 4, one datagram per status item: item code at 8, state at 9, port (big-endian)
// at 10, languageSet in bit 0 of byte 12, three zero bytes, "ENDP".
std::vector<Datagram> statusReplies(const Appliance &appliance);

} // namespace sim
