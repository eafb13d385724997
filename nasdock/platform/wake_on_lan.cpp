/*
 * Wakes a machine by its MAC address: the packet is built once, its target is worked out from the
 * last known address and this computer's networks, and it is then sent to each port.
 */
#include "platform/wake_on_lan.h"

#include "platform/udp.h"

#include <QtEndian>

namespace nasdock {

QByteArray MagicPacket(const std::array<quint8, 6> &macAddress)
{
    QByteArray packet(6, char(0xff));
    packet.reserve(6 + 16 * 6);
    for (int i = 0; i < 16; ++i)
        packet.append(reinterpret_cast<const char *>(macAddress.data()), qsizetype(macAddress.size()));
    return packet;
}

quint32 DirectedBroadcastFor(quint32 address, const std::vector<LocalNetwork> &networks)
{
    for (const LocalNetwork &network : networks) {
        // A zero mask would match every address, so such entries are skipped. The first match
        // wins.
        if (network.netmask != 0 && network.broadcast != 0 &&
            (address & network.netmask) == (network.address & network.netmask))
            return network.broadcast;
    }
    return address | qToBigEndian(quint32(0xff));
}

bool SendMagicPacket(Udp &udp, LocalAddresses &localAddresses, const std::array<quint8, 6> &macAddress,
                     quint32 lastAddress)
{
    const QByteArray packet = MagicPacket(macAddress);
    const quint32 broadcast = DirectedBroadcastFor(lastAddress, localAddresses.Networks());
    // Exchange stands left of ||, so the second port is tried even after the first succeeded.
    bool sent = false;
    // Nothing answers a magic packet: the exchange only sends.
    for (quint16 port : kWakeOnLanPorts)
        sent = udp.Exchange(packet, {broadcast}, port, std::chrono::milliseconds(0), 0, [](quint32, QByteArrayView) {}, {}) ||
               sent;
    return sent;
}

} // namespace nasdock
