#pragma once

#include <QString>

#include <optional>

namespace nasdock {

// The system's host-name resolution (hosts file, DNS, whatever the system is set up with).
// Calls block; they are safe to make from several threads at once.
class Resolver {
public:
    virtual ~Resolver() = default;

    // First IPv4 address of a host name, network byte order.
    virtual std::optional<quint32> LookupIpv4(const QString &hostName) = 0;

    // Host name registered for an IPv4 address (network byte order); none when no name is known.
    virtual std::optional<QString> ReverseLookup(quint32 address) = 0;
};

} // namespace nasdock
