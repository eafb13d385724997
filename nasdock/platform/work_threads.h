#pragma once

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace nasdock {

// The one way work leaves the thread it was asked on: every thread of the programs is started
// here (ARCHITECTURE.md, "Threads"). Every thread started is owned here until it has ended: ended
// threads are collected at the next start, and the owner's end joins the rest. The work of a
// thread holds what it uses itself, so that the owner ends only once the last thread lets go.
// Work that can stop early looks at stopToken() between its steps; RequestStop() asks it to.
class WorkThreads {
public:
    WorkThreads() = default;
    // Joins every thread that is still owned (one of them ending its owner is let go instead).
    ~WorkThreads();
    Q_DISABLE_COPY_MOVE(WorkThreads)

    // Runs work on a thread of its own; throws std::system_error when no thread can be started.
    void Start(std::function<void()> work);
    // Waits until every thread started so far has ended (never from one of them).
    void WaitAll();
    // Threads whose work has not ended (and has let go of what it held).
    int running() const { return running_->load(); }

    // Asks the work of these threads to stop at its next step; it stays asked.
    void RequestStop() { stop_.request_stop(); }
    std::stop_token stopToken() const { return stop_.get_token(); }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void CollectEnded();

    std::mutex mutex_;
    std::list<Entry> threads_;
    std::stop_source stop_;
    // Shared with the threads: a thread may let go of the last hold on this object's owner.
    std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
};

// Runs work(0) ... work(count - 1) at once, each on a thread of its own, and returns when all of
// them have ended. Work that gets no thread runs on the calling thread.
void RunEach(std::size_t count, const std::function<void(std::size_t index)> &work);

} // namespace nasdock
