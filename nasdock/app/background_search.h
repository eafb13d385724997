#pragma once

#include "platform/work_threads.h"

#include <functional>
#include <memory>

namespace nasdock {

class ApplianceSearch;
class DeviceRegistry;
class NetworkDrives;
class SearchView;

// How a search shows itself: in the window (the searching icon in the notification area, the busy
// animation, the searching row, the pointer nudged at the end), or not at all while the window is
// hidden, where the list is redrawn only when it changed, so that a search every few minutes
// wakes the user-interface thread for nothing.
enum class SearchShown { InWindow, WindowHidden };

// The search in the background: at most one at a time, guarded by the registry's
// searching flag.
class BackgroundSearch {
public:
    // ended (may be empty) runs on the search thread after each search, its list published.
    BackgroundSearch(ApplianceSearch &search, DeviceRegistry &registry, NetworkDrives &drives, SearchView &view,
                     std::function<void()> ended = {});
    // Waits for a search that still runs (unless the search thread itself ends this).
    ~BackgroundSearch() = default;
    BackgroundSearch(const BackgroundSearch &) = delete;
    BackgroundSearch &operator=(const BackgroundSearch &) = delete;

    // Starts a search unless one runs; returns whether it started. The search thread holds
    // keepAlive until it ends.
    bool StartSearch(SearchShown shown, std::shared_ptr<const void> keepAlive = {});
    // The notification menu's search: unless a search runs, refreshes the device list and the
    // time of the last search only (nothing is shown meanwhile), then runs ended on the search
    // thread. Returns whether it started.
    bool StartMenuSearch(std::function<void()> ended, std::shared_ptr<const void> keepAlive = {});
    // Blocks until the search started last has ended.
    void WaitForSearch();

private:
    // Runs search on the search thread; the searching flag is set already.
    void Launch(std::function<void()> search, std::shared_ptr<const void> keepAlive);
    void SearchThread(SearchShown shown);

    ApplianceSearch &search_;
    DeviceRegistry &registry_;
    NetworkDrives &drives_;
    SearchView &view_;
    std::function<void()> ended_;
    // Holds one search at a time (the searching flag sees to that).
    WorkThreads thread_;
};

} // namespace nasdock
