/*
 * Guards one holder number with a mutex, so that taking, returning and giving up the slot each
 * happen as a whole.
 */
#include "app/worker_slot.h"

namespace nasdock {

WorkerSlot::Ticket WorkerSlot::TryTake()
{
    std::lock_guard lock(mutex_);
    if (holder_ != 0)
        return 0;
    // Zero means empty, so a counter that wraps round steps over it.
    if (++lastTicket_ == 0)
        ++lastTicket_;
    holder_ = lastTicket_;
    return holder_;
}

void WorkerSlot::Release(Ticket ticket)
{
    std::lock_guard lock(mutex_);
    if (ticket != 0 && holder_ == ticket)
        holder_ = 0;
}

void WorkerSlot::GiveUp()
{
    std::lock_guard lock(mutex_);
    holder_ = 0;
}

bool WorkerSlot::taken() const
{
    std::lock_guard lock(mutex_);
    return holder_ != 0;
}

} // namespace nasdock
