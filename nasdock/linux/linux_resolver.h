#pragma once

#include "platform/resolver.h"

namespace nasdock {

// getaddrinfo / getnameinfo: the hosts file, DNS and whatever else nsswitch names.
class LinuxResolver final : public Resolver {
public:
    std::optional<quint32> LookupIpv4(const QString &hostName) override;
    std::optional<QString> ReverseLookup(quint32 address) override;
};

} // namespace nasdock
