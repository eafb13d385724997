#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// Wake-on-LAN for every appliance: one UDP socket on 0.0.0.0 for each of ports 9 and 7. Each
// magic packet goes to the callback with its destination address and the interface it arrived on
// (IP_PKTINFO), which say which appliances it reached; anything else is dropped.

namespace sim {

class WakeService {
public:
    // Called on the service's thread with the destination (host byte order), the index of the
    // interface it arrived on (0: not known) and the MAC.
    using MagicPacket = std::function<void(uint32_t to, int link, const std::array<uint8_t, 6> &mac)>;

    explicit WakeService(MagicPacket magicPacket);
    ~WakeService();
    void bind(); // throws std::runtime_error
    void start();
    void stop();

private:
    void run();
    void receive(int sock);

    MagicPacket magicPacket_;
    std::vector<int> socks_;
    int wake_ = -1;
    std::thread thread_;
};

} // namespace sim
