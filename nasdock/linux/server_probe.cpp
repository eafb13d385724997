/*
 * Tests whether a host takes a TCP connection by resolving its name and trying the addresses one
 * after another. Each attempt is a non-blocking connect followed by a poll, and all of them share
 * one deadline. The first address that connects ends the walk, and its socket is closed without
 * any data being sent.
 */
#include "linux/server_probe.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nasdock {

namespace {

// Connects without blocking and waits until the connection is made, refused or the deadline.
bool ConnectsBefore(const addrinfo &address, std::chrono::steady_clock::time_point deadline)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    // EINPROGRESS is the normal answer of a non-blocking connect; another error gives this address
    // up at once.
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            // The time left is worked out anew each round, so a signal cannot lengthen the wait.
            const int ready = ::poll(&waiting, 1, int(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 1) {
                int error = 0;
                socklen_t length = sizeof error;
                // A refused connection also wakes the poll, so SO_ERROR has to tell it from one
                // that was made.
                connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
            }
            break;
        }
    }
    ::close(fd);
    return connected;
}

} // namespace

bool AcceptsConnection(const QString &host, quint16 port, std::chrono::milliseconds timeout)
{
    const QByteArray name = host.toUtf8();
    // A NUL inside the name would end the C string early and look up a shorter name.
    if (name.isEmpty() || name.contains('\0'))
        return false;
    // Set before the look-up, whose time therefore counts: 400 ms of a 500 ms timeout spent
    // resolving leave 100 ms for connecting.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(name.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool answers = false;
    for (const addrinfo *entry = found; entry != nullptr && !answers; entry = entry->ai_next) {
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        answers = ConnectsBefore(*entry, deadline);
    }
    ::freeaddrinfo(found);
    return answers;
}

} // namespace nasdock
