#pragma once

#include "platform/udp.h"

namespace nasdock {

// POSIX datagram socket: SO_BROADCAST, a large receive buffer, and poll() on the socket
// for the whole receive window, so every datagram that arrives in it is read.
class LinuxUdp final : public Udp {
public:
    UdpExchangeResult Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                               std::chrono::milliseconds receiveWindow) override;
};

} // namespace nasdock
