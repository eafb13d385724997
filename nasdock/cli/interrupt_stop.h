#pragma once

#include "platform/work_threads.h"

#include <atomic>
#include <stop_token>

namespace nasdock {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP as a request to stop, for a command that must end its work
// cleanly (a copy removes the file it was writing). While an object lives, the three signals are
// blocked in this thread and in every thread started afterwards, and a thread of its own reads
// them from a signalfd: the first one asks token() to stop, later ones are taken and dropped.
// Make it before any other thread starts. Its end gives the signals back their usual effect.
class InterruptStop {
public:
    InterruptStop();
    ~InterruptStop();
    InterruptStop(const InterruptStop &) = delete;
    InterruptStop &operator=(const InterruptStop &) = delete;

    std::stop_token token() const { return stop_.get_token(); }
    // The signal that asked to stop; 0 while none has.
    int signal() const { return signal_.load(); }

private:
    void Watch();

    std::stop_source stop_;
    std::atomic<int> signal_{0};
    int signalFd_ = -1;
    int endFd_ = -1;
    bool blocked_ = false;
    // Declared last: the watcher ends before the descriptors close.
    WorkThreads watcher_;
};

} // namespace nasdock
