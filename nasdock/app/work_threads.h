#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace nasdock {

// The threads of background work. Every thread started here is owned here until it has ended:
// ended threads are collected at the next start, and the owner's end joins the rest. The work of
// a thread holds what it uses itself, so that the owner ends only once the last thread lets go.
class WorkThreads {
public:
    WorkThreads() = default;
    // Joins every thread that is still owned.
    ~WorkThreads();
    Q_DISABLE_COPY_MOVE(WorkThreads)

    // Runs work on a thread of its own; throws std::system_error when no thread can be started.
    void Start(std::function<void()> work);
    // Threads whose work has not ended.
    int running() const { return running_.load(); }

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
