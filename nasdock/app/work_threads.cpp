#include "app/work_threads.h"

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
    ++running_;
    try {
        threads_.push_back(Entry{std::thread([this, ended, work = std::move(work)] {
                                     work();
                                     --running_;
                                     ended->store(true);
                                 }),
                                 ended});
    } catch (...) {
        // No thread: nothing runs.
        --running_;
        throw;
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

} // namespace nasdock
