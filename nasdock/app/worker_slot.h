#pragma once

#include <mutex>

namespace nasdock {

// The main window's single slot for background work (the share listing or an operations
// worker). A thread takes it and gives it back with its ticket; the watchdog may give it up
// earlier, and then the late thread's return leaves a newer holder alone.
class WorkerSlot {
public:
    using Ticket = unsigned long;

    // A ticket (never 0) when the slot was empty; 0 when it is taken.
    Ticket TryTake();
    // Empties the slot if ticket still holds it.
    void Release(Ticket ticket);
    // Empties the slot whoever holds it (the watchdog).
    void GiveUp();
    bool taken() const;

private:
    mutable std::mutex mutex_;
    Ticket holder_ = 0;
    Ticket lastTicket_ = 0;
};

} // namespace nasdock
