#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace nasdock {

// The threads of background work. Every thread started here is owned here until it has ended:
// ended threads are collected at the next start, and the owner's end waits for the rest.
class WorkThreads {
public:
    WorkThreads() = default;
    // Joins every thread that is still owned (Finish first to bound the wait).
    ~WorkThreads();
    Q_DISABLE_COPY_MOVE(WorkThreads)

    // Runs work on a thread of its own.
    void Start(std::function<void()> work);
    // Threads whose work has not ended.
    int running() const { return running_.load(); }

    // Waits until busy() is false, at most bound; whileWaiting runs between two looks (the
    // user-interface thread takes the calls the threads send it meanwhile). Threads still running
    // after the bound are let go: they end on their own, keeping alive what their work holds.
    // Returns whether everything had ended.
    bool Finish(std::chrono::milliseconds bound, const std::function<bool()> &busy,
                const std::function<void()> &whileWaiting);

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void CollectEnded();

    std::mutex mutex_;
    std::list<Entry> threads_;
    std::atomic<int> running_{0};
};

} // namespace nasdock
