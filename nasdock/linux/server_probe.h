#pragma once

#include <QString>

#include <chrono>

namespace nasdock {

// Whether host takes a TCP connection on port within timeout (the name resolved by the system's
// resolver first, every address of it tried until one answers or the time is up). Blocks its
// caller at most about timeout plus the name look-up.
bool AcceptsConnection(const QString &host, quint16 port, std::chrono::milliseconds timeout);

} // namespace nasdock
