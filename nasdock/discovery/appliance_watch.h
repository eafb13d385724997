#pragma once

#include "platform/appliance_memory.h"

#include <vector>

namespace nasdock {

class ApplianceSearch;

enum class PresenceChange { WentAway, CameBack };

// An appliance that went away (as it was last seen) or came back (where it answers now).
struct PresenceEvent {
    PresenceChange change = PresenceChange::WentAway;
    RememberedAppliance appliance;

    bool operator==(const PresenceEvent &) const = default;
};

// Whether the remembered appliances are there, without a broadcast: each is asked at the address
// it last answered from with the unicast discovery query of the search, all of them in one
// receive window. An appliance counts as there when a reply from that address carries its MAC
// address. One that does not answer is asked once more at once, so a lost datagram does not
// count as leaving.
class ApplianceWatch {
public:
    explicit ApplianceWatch(ApplianceSearch &search);

    // The appliances to watch, from the remembered list: one new to the watch counts as there when
    // a search found it (found), else as away, and gives no event; one watched already keeps its
    // state and takes the remembered name and address; one no longer remembered is not watched.
    void Follow(const std::vector<RememberedAppliance> &remembered, const std::vector<ApplianceInfo> &found = {});

    // One round of questions; the changes since the last round, in the order watched.
    std::vector<PresenceEvent> Check(qint64 now);

    // The watched appliances that are away now.
    std::vector<RememberedAppliance> Away() const;

private:
    struct Watched {
        RememberedAppliance appliance;
        bool present = false;
    };
    // The watched appliances that answered at their addresses, by position.
    std::vector<bool> Ask(const std::vector<size_t> &which);

    ApplianceSearch &search_;
    std::vector<Watched> watched_;
};

} // namespace nasdock
