#pragma once

#include "platform/udp.h"

#include <chrono>
#include <functional>
#include <optional>

namespace nasdock {

// POSIX datagram socket: SO_BROADCAST, a large receive buffer, and poll() on the socket
// for the whole receive window, so every datagram that arrives in it is read.
class LinuxUdp final : public Udp {
public:
    bool Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                  std::chrono::milliseconds receiveWindow, qsizetype maxDatagramBytes,
                  const DatagramSink &onDatagram, const ExchangeDone &done) override;
};

// The receiving side of a datagram socket, as the receive loop uses it.
class DatagramSocket {
public:
    enum class Wait { Readable, Nothing, Broken };

    struct Received {
        // The datagram's whole length, also when it was longer than the buffer and cut.
        qsizetype length = 0;
        // The IPv4 sender (network byte order); nothing for any other kind of sender.
        std::optional<quint32> sourceAddress;
    };

    virtual ~DatagramSocket() = default;

    // Waits at most `timeout` for a datagram. Broken: the socket can no longer be read.
    virtual Wait WaitReadable(std::chrono::milliseconds timeout) = 0;
    // Takes the next waiting datagram off the socket, copying at most `capacity` bytes of it
    // into buffer; nothing when none is waiting.
    virtual std::optional<Received> Read(char *buffer, qsizetype capacity) = 0;
};

// After the window, at most this many datagrams that are already waiting are still read.
inline constexpr int kLastInstantReads = 1024;

// The receive loop of LinuxUdp: every datagram that arrives before deadline (by the clock
// `now`), in order of arrival, then what is already waiting (at most kLastInstantReads), each
// handed to onDatagram from one buffer as it is read, nothing kept. The deadline is checked
// after every datagram, so a sender that never stops does not hold the loop. A datagram longer
// than maxDatagramBytes is read into a buffer of that size and dropped; so is one from a sender
// that is not IPv4. When done (if given) says so after a datagram, the loop ends there.
void ReceiveUntil(DatagramSocket &socket, std::chrono::steady_clock::time_point deadline, qsizetype maxDatagramBytes,
                  const std::function<std::chrono::steady_clock::time_point()> &now, const DatagramSink &onDatagram,
                  const ExchangeDone &done = {});

} // namespace nasdock
