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
    // Threads whose work has not ended (and has let go of what it held).
    int running() const { return running_->load(); }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void CollectEnded();

    std::mutex mutex_;
    std::list<Entry> threads_;
    // Shared with the threads: a thread may let go of the last hold on this object's owner.
    std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace nasdock
