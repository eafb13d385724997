#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// UDP sockets of the simulator's services (discovery, Wake-on-LAN): bound to 0.0.0.0, so that
// they receive broadcasts, and told the destination and the arriving interface of each datagram,
// which say which appliances it reached.

namespace sim {

// A non-blocking socket on 0.0.0.0:PORT that may send to broadcast addresses and reports each
// datagram's destination. Throws std::runtime_error naming WHAT the port is for.
int bindUdp(uint16_t port, const std::string &what);

struct Incoming {
    size_t size = 0;
    sockaddr_in from{};
    std::optional<uint32_t> to; // host byte order; none for a datagram cut short or of unknown destination
    int link = 0;               // the index of the interface it arrived on (0: not known)
};

// Reads one datagram into BUF; false once there is none waiting.
bool receiveDatagram(int sock, uint8_t *buf, size_t capacity, Incoming &in);

// The index of the network interface that holds the address IP (host byte order); 0 if none does.
int linkOf(uint32_t ip);

} // namespace sim
