/*
 * Sends one request datagram to a list of IPv4 addresses and passes the replies to a callback
 * until a time window ends or the caller has enough. LinuxUdp::Exchange makes a fresh non-blocking
 * socket for each call, sends on it, then gives it to ReceiveUntil, which alternates between
 * waiting for the socket and draining it. That loop knows the socket only as a DatagramSocket and
 * the time only through a function, so it depends on neither a real network nor a real clock.
 */
#include "linux/linux_udp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nasdock {

namespace {

// Room for several hundred replies queued at once.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

// Owns one descriptor and closes it on destruction, hence no copies. The constructor cannot report
// failure: fd() is then negative, and Exchange checks it before anything else.
class Socket final : public DatagramSocket {
public:
    Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_UDP)) {}
    ~Socket() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return fd_; }

    Wait WaitReadable(std::chrono::milliseconds timeout) override
    {
        pollfd waiting{fd_, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(timeout.count()));
        // An interrupted wait counts as an empty one. The caller works out the time left again, so
        // a signal neither ends nor lengthens the window.
        if (ready < 0)
            return errno == EINTR ? Wait::Nothing : Wait::Broken;
        if (ready == 0)
            return Wait::Nothing;
        if (waiting.revents & POLLNVAL)
            return Wait::Broken;
        if (waiting.revents & POLLERR) {
            // A queued ICMP error; reading SO_ERROR clears it so poll() waits again.
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        }
        // Also reached when poll() reported only an error: Read then finds no datagram and the
        // caller goes back to waiting.
        return Wait::Readable;
    }

    std::optional<Received> Read(char *buffer, qsizetype capacity) override
    {
        for (;;) {
            sockaddr_in source{};
            socklen_t sourceLength = sizeof source;
            // MSG_TRUNC: the datagram's real length, however little of it fits the buffer.
            const ssize_t n = ::recvfrom(fd_, buffer, size_t(capacity), MSG_DONTWAIT | MSG_TRUNC,
                                         reinterpret_cast<sockaddr *>(&source), &sourceLength);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return std::nullopt; // EAGAIN: nothing more waiting; other errors: nothing to read
            }
            // Because of MSG_TRUNC, n can be larger than capacity, so the caller must compare the
            // length with its buffer before looking at the bytes.
            Received received{qsizetype(n), std::nullopt};
            if (source.sin_family == AF_INET)
                received.sourceAddress = source.sin_addr.s_addr;
            return received;
        }
    }

private:
    int fd_;
};

} // namespace

void ReceiveUntil(DatagramSocket &socket, std::chrono::steady_clock::time_point deadline, qsizetype maxDatagramBytes,
                  const std::function<std::chrono::steady_clock::time_point()> &now, const DatagramSink &onDatagram,
                  const ExchangeDone &done)
{
    // A negative limit becomes an empty buffer, which only datagrams of length zero fit.
    QByteArray buffer(std::max<qsizetype>(maxDatagramBytes, 0), Qt::Uninitialized);
    // Reads one waiting datagram and hands it on if it fits; false when none was waiting.
    const auto readOne = [&] {
        const std::optional<DatagramSocket::Received> received = socket.Read(buffer.data(), buffer.size());
        if (!received)
            return false;
        // With a limit of 1500, a datagram of 1600 bytes reports length 1600 and is skipped. The
        // result is still true, since one was taken off the socket and more may be waiting behind
        // it.
        if (received->length <= buffer.size() && received->sourceAddress)
            onDatagram(*received->sourceAddress, QByteArrayView(buffer.constData(), received->length));
        return true;
    };
    const auto finished = [&] { return done && done(); };

    for (;;) {
        // Rounded up: with 0.4 ms left the wait is 1 ms. Rounding down would give 0 and end the
        // loop before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now());
        if (left.count() <= 0)
            break;
        const DatagramSocket::Wait waited = socket.WaitReadable(left);
        if (waited == DatagramSocket::Wait::Broken)
            break;
        if (waited == DatagramSocket::Wait::Readable) {
            while (now() < deadline && readOne()) {
                if (finished())
                    return;
            }
        }
    }
    // Whatever arrived in the last instant of the window still counts; a sender that keeps
    // sending does not stretch the window.
    for (int i = 0; i < kLastInstantReads && !finished() && readOne(); ++i) {}
}

// False means that the socket could not be set up or that no address took the request. True says
// only that something was sent, even when no reply came.
bool LinuxUdp::Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                        std::chrono::milliseconds receiveWindow, qsizetype maxDatagramBytes,
                        const DatagramSink &onDatagram, const ExchangeDone &done)
{
    using Clock = std::chrono::steady_clock;

    Socket socket;
    if (socket.fd() < 0)
        return false;
    const int on = 1;
    // Without this option the kernel refuses to send to a broadcast address.
    if (::setsockopt(socket.fd(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        return false;
    // Best effort: the kernel caps it at net.core.rmem_max; root may go beyond.
    const int bufferBytes = kReceiveBufferBytes;
    if (::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUFFORCE, &bufferBytes, sizeof bufferBytes) != 0)
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);

    bool sent = false;
    for (quint32 address : addresses) {
        sockaddr_in destination{};
        destination.sin_family = AF_INET;
        destination.sin_port = htons(port);
        // Addresses come in network byte order already; only the port is converted.
        destination.sin_addr.s_addr = address;
        ssize_t n;
        do {
            n = ::sendto(socket.fd(), request.constData(), request.size(), 0,
                         reinterpret_cast<const sockaddr *>(&destination), sizeof destination);
        } while (n < 0 && errno == EINTR);
        // One address that took the whole request is enough; failures on the others are passed
        // over.
        if (n == request.size())
            sent = true;
    }
    if (!sent)
        return false;

    // The window starts after the last send, so a long address list does not eat into it. Replies
    // that came in meanwhile wait in the receive buffer.
    ReceiveUntil(socket, Clock::now() + receiveWindow, maxDatagramBytes, Clock::now, onDatagram, done);
    return true;
}

} // namespace nasdock
