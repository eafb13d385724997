/*
 * Builds and parses the datagrams by fixed byte offsets, keeping no state. The parsers check magic
 * and length before they read a field, so no offset passes the end. The builders join Header, a
 * body and Trailer. Reply offsets count from the start of the datagram, so the reply builders
 * subtract kHeaderBytes to get a position in the body.
 */
#include "discovery/datagrams.h"

#include <QtEndian>

#include <cstring>

namespace nasdock {

namespace {

constexpr char kMagic[4] = {'K', 'X', 'N', 'S'};
constexpr char kTrailer[4] = {'E', 'N', 'D', 'P'};
constexpr qsizetype kHeaderBytes = 8;

// Discovery reply layout.
constexpr qsizetype kReplyTypeOffset = 6;
constexpr qsizetype kMacOffset = 10;
constexpr qsizetype kFlagsOffset = 16;
constexpr qsizetype kNameOffset = 20;

// Status reply layout.
constexpr qsizetype kItemCodeOffset = 8;
constexpr qsizetype kItemStateOffset = 9;
constexpr qsizetype kPortOffset = 10;
constexpr qsizetype kLanguageOffset = 12;
// The language byte is the last one read, so 13 bytes are enough and the trailer is not required.
constexpr qsizetype kStatusReplyBytes = kLanguageOffset + 1;

constexpr quint32 kStatusQueryPayload = 0x00020000u;

quint8 Byte(QByteArrayView data, qsizetype offset)
{
    // Through quint8 because char may be signed: a byte 0xF0 must read as 240, not -16.
    return static_cast<quint8>(data[offset]);
}

// payloadBytes counts neither the header nor the trailer: the 16-byte status query passes 4.
QByteArray Header(MessageType type, quint16 payloadBytes)
{
    QByteArray header(kHeaderBytes, '\0');
    std::memcpy(header.data(), kMagic, sizeof kMagic);
    // The two fields differ in byte order: length 4 is written as 00 04, type 3 as 03 00.
    qToBigEndian(payloadBytes, header.data() + 4);
    qToLittleEndian(static_cast<quint16>(type), header.data() + 6);
    return header;
}

QByteArray Trailer()
{
    // The size is passed because kTrailer has no terminating zero.
    return QByteArray(kTrailer, sizeof kTrailer);
}

} // namespace

QByteArray BuildDiscoveryQuery()
{
    return Header(MessageType::DiscoveryQuery, 0) + Trailer();
}

QByteArray BuildStatusQuery()
{
    QByteArray payload(4, '\0');
    qToLittleEndian(kStatusQueryPayload, payload.data());
    return Header(MessageType::StatusQuery, 4) + payload + Trailer();
}

std::optional<quint16> HeaderMessageType(QByteArrayView datagram)
{
    if (datagram.size() < kHeaderBytes)
        return std::nullopt;
    return qFromLittleEndian<quint16>(datagram.data() + 6);
}

bool IsProtocolDatagram(QByteArrayView datagram)
{
    // The lower size bound comes first, so memcmp has its four bytes to read.
    return datagram.size() >= qsizetype(sizeof kMagic) && datagram.size() <= kReplyBufferBytes &&
           std::memcmp(datagram.data(), kMagic, sizeof kMagic) == 0;
}

std::optional<ApplianceInfo> ParseDiscoveryReply(QByteArrayView datagram, quint32 sourceAddress)
{
    // Exactly 20 bytes pass, which gives an empty name.
    if (!IsProtocolDatagram(datagram) || datagram.size() < kNameOffset)
        return std::nullopt;
    // Only the low byte of the type is the reply's type.
    if (Byte(datagram, kReplyTypeOffset) != static_cast<quint8>(MessageType::DiscoveryReply))
        return std::nullopt;
    const ServiceFlags flags = ServiceFlags::fromInt(qFromLittleEndian<quint32>(datagram.data() + kFlagsOffset));
    if (!flags.testFlags(kRequiredServiceFlags))
        return std::nullopt;

    QByteArrayView name = datagram.sliced(kNameOffset);
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name = name.first(end);

    ApplianceInfo record;
    for (size_t i = 0; i < record.macAddress.size(); ++i)
        record.macAddress[i] = Byte(datagram, kMacOffset + qsizetype(i));
    // Both start equal; ApplyStatusReply later adds bits to statusFlags alone, so serviceFlags
    // stays as the reply gave it.
    record.serviceFlags = flags;
    record.statusFlags = flags;
    // Cut the bytes first so an endless name costs nothing, then at a character boundary.
    record.deviceName =
        FitUtf8(QString::fromUtf8(name.first(std::min(name.size(), kDeviceNameBytes + 4))), kDeviceNameBytes);
    record.ipAddress = sourceAddress;
    record.ipText = FormatIpv4(sourceAddress);
    return record;
}

std::optional<StatusReply> ParseStatusReply(QByteArrayView datagram)
{
    if (!IsProtocolDatagram(datagram) || datagram.size() < kStatusReplyBytes)
        return std::nullopt;
    // Unlike in a discovery reply, all 16 bits count here: type bytes 04 01 are refused.
    if (HeaderMessageType(datagram) != static_cast<quint16>(MessageType::StatusReply))
        return std::nullopt;
    StatusReply reply;
    reply.itemCode = StatusItem{Byte(datagram, kItemCodeOffset)};
    reply.itemState = Byte(datagram, kItemStateOffset);
    reply.port = qFromBigEndian<quint16>(datagram.data() + kPortOffset);
    // Only bit 0 counts: 3 reads as set, 2 as not set.
    reply.languageSet = (Byte(datagram, kLanguageOffset) & 1) != 0;
    return reply;
}

void ApplyStatusReply(const StatusReply &reply, ApplianceInfo &record)
{
    // A state other than 1 changes no flag; it does not clear one set earlier.
    if (reply.itemCode == StatusItem::Service && reply.itemState == 1) {
        record.statusFlags |= ServiceFlag::Service;
    } else if (reply.itemCode == StatusItem::ServicePort && reply.itemState == 1) {
        record.statusFlags |= ServiceFlag::ServicePort;
        record.servicePort = reply.port;
    }
    record.languageSet = reply.languageSet ? 1 : 0;
}

// The body starts at datagram offset 8, so the MAC address lands at body offset 2, the flags at 8
// and the name at 12. A three-letter name gives a 16-byte body with its zero byte, and a datagram
// of 28 bytes.
QByteArray BuildDiscoveryReply(const ApplianceInfo &record)
{
    const QByteArray name = record.deviceName.toUtf8();
    QByteArray body(kNameOffset - kHeaderBytes, '\0');
    std::memcpy(body.data() + (kMacOffset - kHeaderBytes), record.macAddress.data(), record.macAddress.size());
    qToLittleEndian(record.serviceFlags.toInt(), body.data() + (kFlagsOffset - kHeaderBytes));
    body += name;
    body += '\0';
    return Header(MessageType::DiscoveryReply, static_cast<quint16>(body.size())) + body + Trailer();
}

QByteArray BuildStatusReply(const StatusReply &reply)
{
    // Five bytes, datagram offsets 8 to 12, so the whole reply is 17 bytes long.
    QByteArray body(kStatusReplyBytes - kHeaderBytes, '\0');
    body[kItemCodeOffset - kHeaderBytes] = static_cast<char>(reply.itemCode);
    body[kItemStateOffset - kHeaderBytes] = static_cast<char>(reply.itemState);
    qToBigEndian(reply.port, body.data() + (kPortOffset - kHeaderBytes));
    body[kLanguageOffset - kHeaderBytes] = reply.languageSet ? 1 : 0;
    return Header(MessageType::StatusReply, static_cast<quint16>(body.size())) + body + Trailer();
}


} // namespace nasdock
