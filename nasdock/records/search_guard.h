#pragma once

#include <atomic>

namespace nasdock {

// The search guard, searching: at most one background search at a time.
//
// Threads: set on the user-interface thread before the search thread starts, cleared by that
// thread; one atomic flag, no lock.
class SearchGuard {
public:
    bool searching() const { return searching_.load(); }
    // Sets the flag unless it is set already; whether it was set now.
    bool TryStartSearching()
    {
        bool expected = false;
        return searching_.compare_exchange_strong(expected, true);
    }
    void StopSearching() { searching_.store(false); }

private:
    std::atomic<bool> searching_{false};
};

} // namespace nasdock
