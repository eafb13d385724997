/*
 * Opens non-blocking IPv4 UDP sockets and reads them so that a datagram comes with its destination
 * and the interface it arrived on. bindUdp switches on the packet information that receiveDatagram
 * later picks out of the control data. linkOf turns a local address into the same kind of
 * interface index, so the two can be compared.
 */
#include "udp.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sim {

int bindUdp(uint16_t port, const std::string &what)
{
    int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (sock < 0)
        throw std::runtime_error("cannot make the UDP socket for " + what + ": " + std::strerror(errno));
    int on = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    ::setsockopt(sock, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(sock, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
        // Kept before close(), which may overwrite errno.
        int error = errno;
        ::close(sock);
        throw std::runtime_error("cannot bind UDP port " + std::to_string(port) + " (" + what +
                                 "): " + std::strerror(error));
    }
    return sock;
}

bool receiveDatagram(int sock, uint8_t *buf, size_t capacity, Incoming &in)
{
    char control[CMSG_SPACE(sizeof(in_pktinfo))];
    iovec iov{buf, capacity};
    msghdr msg{};
    in = Incoming{};
    msg.msg_name = &in.from;
    msg.msg_namelen = sizeof in.from;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n = ::recvmsg(sock, &msg, 0);
    if (n < 0)
        return false; // drained (or an error the next poll reports again)
    in.size = static_cast<size_t>(n);
    // A datagram larger than the buffer still counts as read, so the caller's loop goes on, but
    // `to` stays empty. With a 512-byte buffer, 600 bytes sent give a size of 512 and no
    // destination.
    if (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC))
        return true;
    for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            // Copied out because the control buffer is a plain char array with no promised
            // alignment for the struct.
            std::memcpy(&info, CMSG_DATA(c), sizeof info);
            in.to = ntohl(info.ipi_addr.s_addr);
            in.link = info.ipi_ifindex;
        }
    }
    return true;
}

int linkOf(uint32_t ip)
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return 0;
    int link = 0;
    for (ifaddrs *i = list; i && link == 0; i = i->ifa_next) {
        // An interface without an address is listed with a null ifa_addr.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        if (ntohl(reinterpret_cast<const sockaddr_in *>(i->ifa_addr)->sin_addr.s_addr) == ip)
            link = static_cast<int>(::if_nametoindex(i->ifa_name));
    }
    ::freeifaddrs(list);
    return link;
}

} // namespace sim
