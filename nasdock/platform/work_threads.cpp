#include "platform/work_threads.h"

#include <system_error>
#include <vector>

namespace nasdock {

WorkThreads::~WorkThreads()
{
    std::lock_guard lock(mutex_);
    for (Entry &entry : threads_) {
        // The last holder of the work's state may be one of these threads: it cannot wait for
        // itself, and it is at its very end.
        if (entry.thread.get_id() == std::this_thread::get_id())
            entry.thread.detach();
        else if (entry.thread.joinable())
            entry.thread.join();
    }
}

void WorkThreads::Start(std::function<void()> work)
{
    std::lock_guard lock(mutex_);
    CollectEnded();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    ++*running_;
    try {
        threads_.push_back(Entry{std::thread([running = running_, ended, work = std::move(work)]() mutable {
                                     work();
                                     // What the work held goes before it counts as ended: once
                                     // nothing runs, whoever lets go of the owner last is not one
                                     // of these threads (and its end joins them). Should this
                                     // thread hold the last hold, this object ends here: nothing
                                     // of it is touched afterwards.
                                     work = nullptr;
                                     --*running;
                                     ended->store(true);
                                 }),
                                 ended});
    } catch (...) {
        // No thread: nothing runs.
        --*running_;
        throw;
    }
}

void WorkThreads::WaitAll()
{
    std::list<Entry> started;
    {
        std::lock_guard lock(mutex_);
        started.splice(started.end(), threads_);
    }
    for (Entry &entry : started) {
        if (entry.thread.joinable())
            entry.thread.join();
    }
}

void WorkThreads::CollectEnded()
{
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (it->ended->load()) {
            it->thread.join();
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
}

void RunEach(std::size_t count, const std::function<void(std::size_t index)> &work)
{
    std::vector<std::size_t> unstarted;
    {
        WorkThreads threads;
        for (std::size_t index = 0; index < count; ++index) {
            try {
                threads.Start([&work, index] { work(index); });
            } catch (const std::system_error &) {
                unstarted.push_back(index);
            }
        }
        for (std::size_t index : unstarted)
            work(index);
        // The threads' end waits for each of them.
    }
}

} // namespace nasdock
