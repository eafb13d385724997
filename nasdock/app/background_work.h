#pragma once

// The main window's background work without the window: the state the background threads share
// with it (the device registry, the search, the page fetcher, the operations, the worker slot)
// and the threads themselves. The window reaches the threads' calls through WorkViews.

#include "admin/admin_view.h"
#include "admin/operations_worker.h"
#include "app/appliance_watcher.h"
#include "app/background_search.h"
#include "app/wizard_controller.h"
#include "discovery/wake_up.h"
#include "platform/work_threads.h"
#include "app/worker_slot.h"
#include "discovery/browser_path.h"
#include "discovery/search.h"
#include "discovery/search_view.h"
#include "records/device_registry.h"
#include "shares/share_listing.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace nasdock {

class DesktopNotifications;
class FileSystem;
class HttpClient;
class LocalAddresses;
class NetworkDrives;
class NetworkShares;
class Preferences;
class Resolver;
class Shell;
class Shortcuts;
class Udp;

// The platform services the background work (and the window) works with.
struct BackgroundServices {
    Udp &udp;
    Resolver &resolver;
    LocalAddresses &localAddresses;
    NetworkDrives &drives;
    Shell &shell;
    NetworkShares &shares;
    Shortcuts &shortcuts;
    HttpClient &http;
    FileSystem &files;
    // The remembered appliances; null: kept for this run only.
    ApplianceMemory *memory = nullptr;
    // The user's choices (the notifications' setting), and the desktop's notifications; null
    // for none.
    Preferences *preferences = nullptr;
    DesktopNotifications *notifications = nullptr;
    // How often the watcher asks, and how long a wake-up waits.
    std::chrono::milliseconds watchPeriod = kWatchPeriod;
    WakeTiming wakeTiming = {};
    // Whether an address takes a TCP connection on a port, within a short time (the checks of
    // "Why?"); none: every port counts as answering.
    std::function<bool(quint32 address, quint16 port)> accepts = {};
};

// Everything the background threads show, ask and change on the window: the search's, the share
// listing's and the operations' views, and the selected folder's drive letter.
class WorkViews : public SearchView, public ShareListingHost, public AdminView, public WatchView {
public:
    // The selected folder's drive letter and desktop shortcut are taken away (the folder is
    // about to go); no share list refresh.
    virtual void RemoveSelectedFolderLetter() = 0;
    // Remembered drive letters were connected again (the mapped drives are read already).
    virtual void DriveLettersRestored() = 0;
};

// While the slot is empty: takes it and runs the operation on a thread of threads, which gives
// the slot back when it ends and then runs finished (if any) as its last step. False (nothing
// started) while the slot is taken.
bool StartWorker(WorkThreads &threads, WorkerSlot &slot, AdminOperations &operations, OperationCode code,
                 std::function<void()> finished = {});

// Every thread of the work holds this object until it ends: the owner lets it go without waiting,
// and a thread that outlives the window finds it gone through views (WorkViews).
class BackgroundWork : public std::enable_shared_from_this<BackgroundWork> {
    struct Private {};

public:
    // views: kept for as long as a thread may call it.
    static std::shared_ptr<BackgroundWork> Create(const BackgroundServices &services, std::shared_ptr<WorkViews> views);
    BackgroundWork(Private, const BackgroundServices &services, std::shared_ptr<WorkViews> views);
    ~BackgroundWork();
    Q_DISABLE_COPY_MOVE(BackgroundWork)

    DeviceRegistry &registry() { return registry_; }
    BrowserPath &browserPath() { return browserPath_; }
    WorkerSlot &workerSlot() { return workerSlot_; }
    const QString &replyFilePath() const { return fetcher_.replyFilePath(); }

    // The background search, unless one runs.
    bool StartSearch(SearchShown shown);
    // The notification menu's search, unless one runs; ended runs on the search thread.
    bool StartMenuSearch(std::function<void()> ended);
    // The share-listing worker that gives the slot back with ReleaseWorker(workerId).
    void StartShareListing(quint64 workerId);
    // An operation of the operations worker in the worker slot; false while the slot is taken.
    bool StartOperation(OperationCode code);
    // The language push off the user-interface thread, then afterwards (which opens the manager;
    // it is carried into the user-interface thread by the caller).
    void StartPushLanguage(const QString &languageName, std::function<void()> afterwards);

    // Connects the remembered drive letters again on a thread of its own, as the desktop session
    // starts, once the first search has ended: each letter at the address its appliance answered
    // from. A letter whose appliance does not answer keeps the thread, never the window.
    void StartDriveRestore();

    // The connecting part of a drive-letter change on a thread of its own, then ended there
    // (which carries the result back to the window). False when no thread could be started.
    bool StartDriveWork(std::function<void()> work, std::function<void()> ended);
    // The copy of one dropped item on a thread of its own, which holds the work until it ends.
    // False when no thread could be started.
    bool StartCopyThread(std::function<void()> copy);
    // After RequestStop, as the program ends: waits up to limit for the copy threads, which
    // stop at their next block and remove the file they were writing. True when none runs.
    bool WaitForCopies(std::chrono::milliseconds limit) const;
    // The program is ending: work that can stop early does so at its next step.
    void RequestStop()
    {
        threads_.RequestStop();
        watchThread_.RequestStop();
    }
    std::stop_token stopToken() const { return threads_.stopToken(); }
    FileSystem &files() { return files_; }
    NetworkShares &shares() { return shares_; }

    // The remembered appliances that the last search did not find, as the list shows them.
    std::vector<RememberedAppliance> AwayAppliances();
    // Wakes an appliance on a thread of its own, then ended (there) with the result. False when
    // no thread could be started.
    bool StartWake(const RememberedAppliance &appliance, std::function<void(WakeResult)> ended);

    // Asks a host name or address by unicast on a thread of its own: an appliance that answers
    // is remembered (later searches ask it too). ended runs there with the result.
    bool StartAddByAddress(const QString &host, std::function<void(AddressResult)> ended);
    // The checks of "Why?" on a thread of their own; ended runs there with the findings.
    bool StartDiagnosis(std::function<void(QStringList findings)> ended);

    // Whether a search, a share listing, an operation, a language push or a copy still runs.
    bool Busy() const;

private:
    class AdminDrives;
    // Work on a thread of its own that holds this object until it ends; false when no thread
    // could be started.
    bool TryStart(std::function<void()> work);
    void SearchEnded();
    void RestoreDrives();
    // After the first search: the watcher on a thread of its own until the program ends.
    void StartWatcher(const std::vector<ApplianceInfo> &found);
    class WatchRelay;

    // Declared first: it outlives everything that calls it.
    std::shared_ptr<WorkViews> views_;
    NetworkDrives &drives_;
    NetworkShares &shares_;
    FileSystem &files_;
    Udp &udp_;
    Resolver &resolver_;
    LocalAddresses &localAddresses_;
    std::function<bool(quint32, quint16)> accepts_;
    ApplianceMemoryInProcess ownMemory_;
    ApplianceMemory &memory_;
    WakeTiming wakeTiming_;
    DeviceRegistry registry_;
    ApplianceSearch search_;
    // The watcher's and the wake-ups' searches, beside the program's own.
    ApplianceSearch watchSearch_;
    ApplianceSearch wakeSearch_;
    std::unique_ptr<WatchRelay> watchRelay_;
    ApplianceWatcher watcher_;
    BrowserPath browserPath_;
    HttpFetcher fetcher_;
    std::unique_ptr<AdminDrives> adminDrives_;
    AdminOperations operations_;
    // The window's one slot for the share listing and the operations.
    WorkerSlot workerSlot_;
    WorkThreads threads_;
    // Copy threads running, and their ends.
    mutable std::mutex copiesMutex_;
    mutable std::condition_variable copiesEnded_;
    int copies_ = 0;
    // The restore waits for the first search to end.
    std::mutex restoreMutex_;
    bool restoreWanted_ = false;
    bool searched_ = false;
    bool watching_ = false;
    // The watcher's thread: apart from threads_, whose count tells whether work runs.
    WorkThreads watchThread_;
    // Declared last: everything its search thread uses is there until it ends.
    BackgroundSearch background_;
};

} // namespace nasdock
