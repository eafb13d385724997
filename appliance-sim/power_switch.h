#pragma once

#include "world.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The power of every appliance. An appliance that sleeps or is off answers nothing at all: its
// discovery service stays quiet, and an nftables table in the appliance side's network namespace
// drops every packet to and from its address (but Wake-on-LAN, UDP ports 9 and 7, still comes
// in), so a client's connection attempt goes unanswered, as to a box that sleeps. Off also ends
// its smbd. A magic packet wakes a sleeping appliance after its wake delay.

namespace sim {

class SambaHost;

class PowerSwitch {
public:
    using Clock = std::chrono::steady_clock;

    // SAMBA may hold none (no smbd). NUDGE tells the main loop that a wake was scheduled.
    PowerSwitch(SharedWorld &shared, const std::unique_ptr<SambaHost> &samba, std::function<void()> nudge);
    ~PowerSwitch();
    PowerSwitch(const PowerSwitch &) = delete;
    PowerSwitch &operator=(const PowerSwitch &) = delete;

    // Silences the appliances that start asleep or off; before the services answer. Throws.
    void start();
    // Takes the appliance at ADDRESS to POWER and returns once that is in effect (for on: once it
    // answers again, its smbd included). Throws std::runtime_error with the reason.
    void set(const std::string &address, Power power);
    // A magic packet for MAC to TO that arrived on the interface LINK (from the Wake-on-LAN thread):
    // the sleeping appliance it is for, if it reached it, is woken after its delay (by wakeDue()).
    void magicPacket(uint32_t to, int link, const std::array<uint8_t, 6> &mac);
    // When the next wake is due; wakeDue() carries out those due.
    std::optional<Clock::time_point> nextWake();
    void wakeDue();
    // Removes the nftables table.
    void stop();

private:
    void silence(const std::string &address, bool silent);
    void setPower(const std::string &address, Power power);

    SharedWorld &shared_;
    const std::unique_ptr<SambaHost> &samba_;
    std::function<void()> nudge_;
    bool tableMade_ = false;
    std::mutex wakesMutex_;
    std::map<std::string, Clock::time_point> wakes_; // by address
};

} // namespace sim
