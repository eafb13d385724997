#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <functional>
#include <vector>

namespace nasdock {

// One datagram as it arrived, with the IPv4 address it came from (network byte order).
struct Datagram {
    quint32 sourceAddress = 0;
    QByteArray bytes;
};

// Takes one datagram as it arrives: the IPv4 address it came from (network byte order) and its
// bytes, valid during the call only. Whatever it keeps is its own choice: the exchange keeps
// nothing.
using DatagramSink = std::function<void(quint32 sourceAddress, QByteArrayView bytes)>;

// Asked after each datagram handed on: true when the caller has what it waited for, which ends
// the receive window early. Empty: the window always runs to its end.
using ExchangeDone = std::function<bool()>;

// UDP request/reply exchange: one socket, the request sent once to each address, then every
// datagram that arrives within the receive window is handed to a sink, in order of arrival.
class Udp {
public:
    virtual ~Udp() = default;

    // addresses: IPv4 in network byte order (unicast, directed or limited broadcast);
    // port: host order. Blocks for the receive window (unless nothing could be sent), and
    // no longer, however many datagrams keep arriving, or until done says so. A datagram longer
    // than maxDatagramBytes is dropped unread: it is neither handed on nor copied. Returns whether
    // the request left the socket for at least one address.
    virtual bool Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                          std::chrono::milliseconds receiveWindow, qsizetype maxDatagramBytes,
                          const DatagramSink &onDatagram, const ExchangeDone &done) = 0;
};

} // namespace nasdock
