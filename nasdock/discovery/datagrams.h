#pragma once

#include "records/appliance_info.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The discovery datagrams, as pure functions from bytes to records and back.
//
// Every datagram starts with an 8-byte header: the magic "KXNS", the payload length
// (16 bits, big-endian) and the message type (16 bits, little-endian). Queries end in "ENDP".

namespace nasdock {

inline constexpr quint16 kDiscoveryPort = 15582;
// A reply longer than this is not a reply of ours.
inline constexpr qsizetype kReplyBufferBytes = 1024;

enum class MessageType : quint16 {
    DiscoveryQuery = 1,
    DiscoveryReply = 2,
    StatusQuery = 3,
    StatusReply = 4,
};

// Item codes of a status reply: each one, in state 1, sets its ServiceFlag. Other codes may come.
enum class StatusItem : quint8 {
    Service = 7,
    ServicePort = 10, // with the service's port
};

struct StatusReply {
    StatusItem itemCode{};
    quint8 itemState = 0; // the item counts only when 1
    quint16 port = 0;     // host order
    bool languageSet = false;

    bool operator==(const StatusReply &) const = default;
};

// The 12-byte discovery query (type 1).
QByteArray BuildDiscoveryQuery();
// The 16-byte status query (type 3, payload 0x00020000 little-endian).
QByteArray BuildStatusQuery();

// The type written in a datagram's header (bytes 6 and 7, little-endian); nothing when the
// datagram is shorter than the header.
std::optional<quint16> HeaderMessageType(QByteArrayView datagram);

// A datagram of this protocol: starts with the magic and fits the reply buffer.
bool IsProtocolDatagram(QByteArrayView datagram);

// A record from a discovery reply that came from sourceAddress (network byte order), or
// nothing for anything but a complete reply of type 2 with both required flag bits.
// The name runs to its zero byte or the end of the datagram and is cut to
// kDeviceNameBytes between two characters.
std::optional<ApplianceInfo> ParseDiscoveryReply(QByteArrayView datagram, quint32 sourceAddress);

// The fields of a complete status reply (type 4), or nothing.
std::optional<StatusReply> ParseStatusReply(QByteArrayView datagram);

// Item 7 in state 1 sets bit 30 of statusFlags (ServiceFlag::Service); item 10 in state 1 sets
// bit 17 (ServiceFlag::ServicePort) and the port; every reply sets languageSet.
void ApplyStatusReply(const StatusReply &reply, ApplianceInfo &record);

// The appliance's side, for simulators and tests: a discovery reply carrying the record's
// MAC address, serviceFlags and deviceName, and a status reply.
QByteArray BuildDiscoveryReply(const ApplianceInfo &record);
QByteArray BuildStatusReply(const StatusReply &reply);

} // namespace nasdock
