#pragma once

#include <QByteArray>

#include <chrono>
#include <vector>

namespace nasdock {

// One datagram as it arrived, with the IPv4 address it came from (network byte order).
struct Datagram {
    quint32 sourceAddress = 0;
    QByteArray bytes;
};

struct UdpExchangeResult {
    // True when the request left the socket for at least one address.
    bool sent = false;
    // Every datagram that arrived inside the receive window, in order of arrival.
    std::vector<Datagram> datagrams;
};

// UDP request/reply exchange: one socket, the request sent once to each address,
// then every datagram that arrives within the receive window is collected.
class Udp {
public:
    virtual ~Udp() = default;

    // addresses: IPv4 in network byte order (unicast, directed or limited broadcast);
    // port: host order. Blocks for the receive window (unless nothing could be sent), and
    // no longer, however many datagrams keep arriving. A datagram longer than
    // maxDatagramBytes is dropped unread: it is neither kept nor copied.
    virtual UdpExchangeResult Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                                       std::chrono::milliseconds receiveWindow, qsizetype maxDatagramBytes) = 0;
};

} // namespace nasdock
