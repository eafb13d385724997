#include "linux/linux_udp.h"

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
// Largest UDP payload; longer replies are judged by the caller, never cut here.
constexpr size_t kMaxDatagramBytes = 65536;

class Socket {
public:
    Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_UDP)) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads every datagram waiting on the socket.
void DrainSocket(int fd, std::vector<Datagram> &datagrams, QByteArray &buffer)
{
    for (;;) {
        sockaddr_in source{};
        socklen_t sourceLength = sizeof source;
        const ssize_t n = ::recvfrom(fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr *>(&source), &sourceLength);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: nothing more waiting; other errors: nothing to read
        }
        if (source.sin_family != AF_INET)
            continue;
        datagrams.push_back(Datagram{source.sin_addr.s_addr, QByteArray(buffer.constData(), n)});
    }
}

} // namespace

UdpExchangeResult LinuxUdp::Exchange(const QByteArray &request, const std::vector<quint32> &addresses, quint16 port,
                                     std::chrono::milliseconds receiveWindow)
{
    using Clock = std::chrono::steady_clock;
    UdpExchangeResult result;

    Socket socket;
    if (socket.fd() < 0)
        return result;
    const int on = 1;
    if (::setsockopt(socket.fd(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        return result;
    // Best effort: the kernel caps it at net.core.rmem_max; root may go beyond.
    const int bufferBytes = kReceiveBufferBytes;
    if (::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUFFORCE, &bufferBytes, sizeof bufferBytes) != 0)
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);

    for (quint32 address : addresses) {
        sockaddr_in destination{};
        destination.sin_family = AF_INET;
        destination.sin_port = htons(port);
        destination.sin_addr.s_addr = address;
        ssize_t n;
        do {
            n = ::sendto(socket.fd(), request.constData(), request.size(), 0,
                         reinterpret_cast<const sockaddr *>(&destination), sizeof destination);
        } while (n < 0 && errno == EINTR);
        if (n == request.size())
            result.sent = true;
    }
    if (!result.sent)
        return result;

    QByteArray buffer(kMaxDatagramBytes, Qt::Uninitialized);
    const Clock::time_point deadline = Clock::now() + receiveWindow;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd waiting{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        if (waiting.revents & POLLNVAL)
            break;
        if (waiting.revents & POLLERR) {
            // A queued ICMP error; reading SO_ERROR clears it so poll() waits again.
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length);
        }
        DrainSocket(socket.fd(), result.datagrams, buffer);
    }
    // Whatever arrived in the last instant of the window still counts.
    DrainSocket(socket.fd(), result.datagrams, buffer);
    return result;
}

} // namespace nasdock
