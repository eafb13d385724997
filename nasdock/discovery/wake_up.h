#pragma once

#include "platform/appliance_memory.h"

#include <chrono>
#include <stop_token>

namespace nasdock {

class ApplianceSearch;
class LocalAddresses;
class Udp;

// How long a wake-up waits for the appliance, and how often it searches meanwhile.
struct WakeTiming {
    std::chrono::milliseconds limit{std::chrono::minutes(2)};
    std::chrono::milliseconds interval{std::chrono::seconds(3)};
};

enum class WakeResult {
    Awake,    // it answered a search: record says where
    NoAnswer, // it did not answer within the limit
    NotSent,  // the magic packet could not be sent
    Stopped,  // the stop token asked to end
};

struct WakeOutcome {
    WakeResult result = WakeResult::NoAnswer;
    ApplianceInfo record; // Awake: the appliance as the search found it
    std::vector<ApplianceInfo> found; // Awake: everything that search found
};

// "Office did not wake up." with the usual reasons, for the window and the command line.
QString WakeFailedText(const QString &deviceName);
// "The wake-up message could not be sent ...".
QString WakeNotSentText();

// Wakes a sleeping appliance: the Wake-on-LAN magic packet for its MAC address to the directed
// broadcast of the subnet it was last seen on, then a search every interval (each with the packet
// again, in case one was lost) until an appliance with that MAC address answers, the limit passes
// or stop is requested. Blocks the calling thread meanwhile.
WakeOutcome WakeAppliance(Udp &udp, LocalAddresses &localAddresses, ApplianceSearch &search,
                          const RememberedAppliance &appliance, const WakeTiming &timing, std::stop_token stop);

} // namespace nasdock
