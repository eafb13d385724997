/*
 * Keeps a there-or-away state for each watched appliance and turns rounds of queries into change
 * events. Follow fills watched_, Check asks through Ask and stores the new state, and Away reads
 * it. Check and Ask share positions in watched_, so the list must stay unchanged during a round.
 */
#include "discovery/appliance_watch.h"

#include "discovery/datagrams.h"
#include "discovery/search.h"

#include <algorithm>

namespace nasdock {

ApplianceWatch::ApplianceWatch(ApplianceSearch &search) : search_(search) {}

void ApplianceWatch::Follow(const std::vector<RememberedAppliance> &remembered, const std::vector<ApplianceInfo> &found)
{
    std::vector<Watched> watched;
    watched.reserve(remembered.size());
    for (const RememberedAppliance &appliance : remembered) {
        // The MAC address is the identity, so an appliance with a new name or address keeps its
        // state.
        const auto known = std::find_if(watched_.begin(), watched_.end(), [&](const Watched &w) {
            return w.appliance.macAddress == appliance.macAddress;
        });
        if (known != watched_.end()) {
            watched.push_back({appliance, known->present});
        } else {
            const bool present = std::any_of(found.begin(), found.end(), [&](const ApplianceInfo &r) {
                return r.macAddress == appliance.macAddress;
            });
            watched.push_back({appliance, present});
        }
    }
    // Replaced only after the loop, because known points into the old list.
    watched_ = std::move(watched);
}

std::vector<bool> ApplianceWatch::Ask(const std::vector<size_t> &which)
{
    std::vector<quint32> addresses;
    for (size_t i : which)
        addresses.push_back(watched_[i].appliance.ipAddress);
    // unique drops only neighbouring duplicates, hence the sort; two appliances remembered at one
    // address cost one query.
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());

    std::vector<ApplianceInfo> replies;
    search_.QueryEach(addresses, BuildDiscoveryQuery(), replies);
    // One slot per watched appliance, so positions outside which stay false and say nothing.
    std::vector<bool> answered(watched_.size(), false);
    for (size_t i : which) {
        const RememberedAppliance &appliance = watched_[i].appliance;
        // Both must match, so another device that has taken over the address does not count.
        answered[i] = std::any_of(replies.begin(), replies.end(), [&](const ApplianceInfo &r) {
            return r.ipAddress == appliance.ipAddress && r.macAddress == appliance.macAddress;
        });
    }
    return answered;
}

std::vector<PresenceEvent> ApplianceWatch::Check(qint64 now)
{
    std::vector<size_t> all(watched_.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    if (all.empty())
        return {};
    std::vector<bool> answered = Ask(all);
    std::vector<size_t> silent;
    for (size_t i : all) {
        if (!answered[i])
            silent.push_back(i);
    }
    if (!silent.empty()) {
        const std::vector<bool> again = Ask(silent);
        // Only the silent positions are copied; the others are false in again.
        for (size_t i : silent)
            answered[i] = again[i];
    }

    std::vector<PresenceEvent> events;
    for (size_t i = 0; i < watched_.size(); ++i) {
        Watched &w = watched_[i];
        if (answered[i]) {
            // Stamped before the event copies the appliance, so CameBack carries now while
            // WentAway keeps the earlier sighting.
            w.appliance.lastSeen = now;
            if (!w.present)
                events.push_back({PresenceChange::CameBack, w.appliance});
        } else if (w.present) {
            events.push_back({PresenceChange::WentAway, w.appliance});
        }
        w.present = answered[i];
    }
    return events;
}

std::vector<RememberedAppliance> ApplianceWatch::Away() const
{
    std::vector<RememberedAppliance> away;
    for (const Watched &w : watched_) {
        if (!w.present)
            away.push_back(w.appliance);
    }
    return away;
}

} // namespace nasdock
