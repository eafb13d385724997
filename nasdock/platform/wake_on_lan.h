#pragma once

#include "platform/local_addresses.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

namespace nasdock {

class Udp;

// Wake-on-LAN: six bytes 0xFF, then the MAC address sixteen times (102 bytes).
QByteArray MagicPacket(const std::array<quint8, 6> &macAddress);

// The ports a magic packet goes to (discard and echo; appliances listen on either).
inline constexpr std::array<quint16, 2> kWakeOnLanPorts{9, 7};

// The directed broadcast address of the subnet an address (network byte order) lies in: the one of
// this computer's networks that holds it, else its /24.
quint32 DirectedBroadcastFor(quint32 address, const std::vector<LocalNetwork> &networks);

// Sends the magic packet for macAddress to the directed broadcast of the subnet lastAddress lies
// in, on both ports. Returns whether it left the socket at least once.
bool SendMagicPacket(Udp &udp, LocalAddresses &localAddresses, const std::array<quint8, 6> &macAddress,
                     quint32 lastAddress);

} // namespace nasdock
