/*
 * Translates between host names and IPv4 addresses through the C library's blocking lookup calls.
 * Addresses travel both ways as sin_addr holds them, in network byte order, so the result of one
 * lookup can be passed straight to the other. A failure comes back as an empty optional, without
 * its reason.
 */
#include "linux/linux_resolver.h"

#include <QByteArray>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace nasdock {

std::optional<quint32> LinuxResolver::LookupIpv4(const QString &hostName)
{
    const QByteArray name = hostName.toUtf8();
    // An embedded NUL would end the C string early and look up a shorter name.
    if (name.isEmpty() || name.contains('\0'))
        return std::nullopt;

    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type avoids getting the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || found == nullptr)
        return std::nullopt;

    std::optional<quint32> address;
    for (const addrinfo *entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr != nullptr) {
            address = reinterpret_cast<const sockaddr_in *>(entry->ai_addr)->sin_addr.s_addr;
            break;
        }
    }
    ::freeaddrinfo(found);
    return address;
}

std::optional<QString> LinuxResolver::ReverseLookup(quint32 address)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_addr.s_addr = address;
    char host[NI_MAXHOST] = {};
    // NI_NAMEREQD makes an address without a name fail instead of returning its digits.
    if (::getnameinfo(reinterpret_cast<const sockaddr *>(&socketAddress), sizeof socketAddress, host, sizeof host,
                      nullptr, 0, NI_NAMEREQD) != 0)
        return std::nullopt;
    return QString::fromUtf8(host);
}

} // namespace nasdock
