#pragma once

#include "world.h"

#include <chrono>
#include <map>
#include <netinet/in.h>
#include <thread>
#include <vector>

// The discovery service of every appliance: one UDP socket on 0.0.0.0:15582.
// The destination of each query and the interface it arrived on (IP_PKTINFO) tell which
// appliances it reached; each of them replies from its own address.

namespace sim {

class DiscoveryService {
public:
    explicit DiscoveryService(SharedWorld &shared);
    ~DiscoveryService();
    void bind(); // throws std::runtime_error
    void start();
    void stop();

private:
    struct Pending {
        std::vector<uint8_t> bytes;
        sockaddr_in to{};
        uint32_t from = 0;
    };
    void run();
    void receive();
    void sendFloods();
    void send(const Pending &p);

    SharedWorld &shared_;
    int sock_ = -1;
    int wake_ = -1;
    std::thread thread_;
    std::multimap<std::chrono::steady_clock::time_point, Pending> pending_;
    // Replies to send many times, after the replies that are due.
    std::vector<std::pair<Pending, int>> floods_;
};

} // namespace sim
