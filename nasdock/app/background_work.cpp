/*
 * Owns the program's background activity and ties searches, share operations, drive restores,
 * wake-ups, copies and the watcher to worker threads. Work on the general threads holds a shared
 * pointer to this object and so keeps it alive; the watcher does not, and is stopped by the
 * destructor. The end of a search drives the rest: it updates the remembered appliances, carries
 * out a postponed drive restore and, the first time, starts the watcher. Results go out through
 * the views or through callbacks that run on the worker thread.
 */
#include "app/background_work.h"

#include "admin/share_drives.h"
#include "app/temp_file_path.h"
#include "discovery/datagrams.h"
#include "discovery/diagnosis.h"
#include "platform/network_drives.h"
#include "platform/resolver.h"
#include "shares/drive_mapping.h"

#include <QDateTime>

#include <system_error>

namespace nasdock {

// The drive letters and desktop links of the operations: the platform's, except that the
// selected folder's letter is taken away the way the window's own "Remove Drive Letter" does it.
class BackgroundWork::AdminDrives final : public ShareDrives {
public:
    // The two callbacks keep references to the drives, the table and the views, so all three must
    // outlive this object.
    AdminDrives(NetworkDrives &drives, Shortcuts &shortcuts, MappedDriveTable &driveTable, WorkViews &views)
        : platform_(
              drives, &shortcuts, [&drives, &driveTable] { nasdock::RefreshMappedDrives(drives, driveTable); },
              [&views](const QString &text) { views.ShowErrorText(text); }),
          views_(views)
    {
    }

    QStringList FreeDriveLetters() override { return platform_.FreeDriveLetters(); }
    int ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &shareName,
                     const SecretText &password) override
    {
        return platform_.ConnectDrive(letter, appliance, shareName, password);
    }
    // platform_ is never given a selected share here, so its own removal would return without
    // doing anything.
    void RemoveSelectedFolderLetter() override { views_.RemoveSelectedFolderLetter(); }
    void CreateDesktopShortcut(const QString &name, QChar letter) override
    {
        platform_.CreateDesktopShortcut(name, letter);
    }
    void RefreshMappedDrives() override { platform_.RefreshMappedDrives(); }

private:
    NetworkShareDrives platform_;
    WorkViews &views_;
};

// Between the watcher and the window: letters the watcher connected again are read into the mapped
// drives before the window hears of the change.
class BackgroundWork::WatchRelay final : public WatchView {
public:
    WatchRelay(NetworkDrives &drives, DeviceRegistry &registry, WorkViews &views)
        : drives_(drives),
          registry_(registry),
          views_(views)
    {
    }
    // Runs on the watcher's thread. A change without reconnected letters passes straight through.
    void PresenceChanged(const PresenceEvent &event, const QStringList &letters, const QStringList &reconnected) override
    {
        if (!reconnected.isEmpty()) {
            RefreshMappedDrives(drives_, registry_.driveTable());
            views_.DriveLettersRestored();
        }
        views_.PresenceChanged(event, letters, reconnected);
    }

private:
    NetworkDrives &drives_;
    DeviceRegistry &registry_;
    WorkViews &views_;
};

// Runs one operation at a time: the slot is taken on the caller's thread, so a second call returns
// false at once instead of queueing. The thread refers to slot and operations by reference;
// finished can hold whatever keeps them alive until the end.
bool StartWorker(WorkThreads &threads, WorkerSlot &slot, AdminOperations &operations, OperationCode code,
                 std::function<void()> finished)
{
    const WorkerSlot::Ticket ticket = slot.TryTake();
    if (ticket == 0)
        return false;
    threads.Start([&slot, &operations, code, ticket, finished = std::move(finished)] {
        operations.OperationWorker(code);
        // The slot is free before finished runs, so finished does not find it taken by its own
        // operation.
        slot.Release(ticket);
        if (finished)
            finished();
    });
    return true;
}

// The object must belong to a shared_ptr, because the methods that start work call
// shared_from_this, which throws std::bad_weak_ptr without an owner.
std::shared_ptr<BackgroundWork> BackgroundWork::Create(const BackgroundServices &services,
                                                       std::shared_ptr<WorkViews> views)
{
    return std::make_shared<BackgroundWork>(Private{}, services, std::move(views));
}

// The program, the watcher and the wake-up each get a search object of their own, so that they can
// run beside one another. Without a memory from the services the object's own one is used. The
// relay, the fetcher and the operations get plain references to the views, which views_ keeps
// alive.
BackgroundWork::BackgroundWork(Private, const BackgroundServices &services, std::shared_ptr<WorkViews> views)
    : views_(std::move(views)),
      drives_(services.drives),
      shares_(services.shares),
      files_(services.files),
      udp_(services.udp),
      resolver_(services.resolver),
      localAddresses_(services.localAddresses),
      accepts_(services.accepts),
      memory_(services.memory ? *services.memory : ownMemory_),
      wakeTiming_(services.wakeTiming),
      search_(services.udp, services.resolver, services.localAddresses),
      watchSearch_(services.udp, services.resolver, services.localAddresses),
      wakeSearch_(services.udp, services.resolver, services.localAddresses),
      watchRelay_(std::make_unique<WatchRelay>(services.drives, registry_, *views_)),
      watcher_({watchSearch_, memory_, services.drives, [] { return QDateTime::currentSecsSinceEpoch(); },
                services.watchPeriod},
               *watchRelay_),
      browserPath_(services.shell),
      fetcher_(services.http, TempFilePath(), *views_),
      adminDrives_(std::make_unique<AdminDrives>(services.drives, services.shortcuts, registry_.driveTable(), *views_)),
      operations_(registry_, fetcher_, *views_, *adminDrives_),
      background_(search_, registry_, services.drives, *views_, [this] { SearchEnded(); })
{
    // The watcher's search is left out: the watcher reads the memory itself before each round.
    nasdock::AskRemembered(search_, memory_);
    nasdock::AskRemembered(wakeSearch_, memory_);
}

BackgroundWork::~BackgroundWork()
{
    // The watcher's loop ends only on this request; without it the wait for its thread would not
    // return.
    watchThread_.RequestStop();
}

bool BackgroundWork::StartSearch(SearchShown shown)
{
    // The search thread uses members of this object, so it is handed a shared pointer to hold
    // until it ends.
    return background_.StartSearch(shown, shared_from_this());
}

bool BackgroundWork::StartMenuSearch(std::function<void()> ended)
{
    return background_.StartMenuSearch(std::move(ended), shared_from_this());
}

void BackgroundWork::StartShareListing(quint64 workerId)
{
    threads_.Start([self = shared_from_this(), workerId] {
        ShareListingThread(*self->views_, self->registry_, self->drives_, self->shares_, workerId);
    });
}

bool BackgroundWork::StartOperation(OperationCode code)
{
    // The operation keeps this object alive while it runs.
    return StartWorker(threads_, workerSlot_, operations_, code, [self = shared_from_this()] {});
}

void BackgroundWork::StartPushLanguage(const QString &languageName, std::function<void()> afterwards)
{
    // The wait cursor starts on the caller's thread, before the work is queued, and ends on the
    // worker after afterwards has run.
    views_->BeginWaitCursor();
    threads_.Start([self = shared_from_this(), languageName, afterwards = std::move(afterwards)] {
        PushLanguage(
            self->registry_.selection(), self->registry_.credentials(),
            [&self](quint32 ip) { return self->search_.QueryStatus(ip, self->registry_.lastSearch()); }, self->fetcher_,
            *self->views_, languageName);
        if (afterwards)
            afterwards();
        self->views_->EndWaitCursor();
    });
}

// Letters can be restored only from a list of found appliances. Before the first search has ended
// the wish is just noted, and SearchEnded carries it out.
void BackgroundWork::StartDriveRestore()
{
    // Test and note form one step under the lock. Otherwise a search could end between them, and
    // the wish would wait for the next search.
    std::lock_guard lock(restoreMutex_);
    if (searched_)
        RestoreDrives();
    else
        restoreWanted_ = true;
}

// Runs on the search thread after each search, the menu's included. The memory is updated before
// the watcher starts, because the watcher begins by reading it.
void BackgroundWork::SearchEnded()
{
    const std::vector<ApplianceInfo> found = registry_.lastSearch().result()->deviceList;
    memory_.Update([&](std::vector<RememberedAppliance> &remembered) {
        return RememberFound(remembered, found, QDateTime::currentSecsSinceEpoch());
    });
    std::lock_guard lock(restoreMutex_);
    searched_ = true;
    // The exchange clears the wish as it reads it, so several requests before the first search
    // lead to one restore.
    if (std::exchange(restoreWanted_, false))
        RestoreDrives();
    // True from the first search on, so later searches do not start a second watcher, even if the
    // thread could not be created.
    if (!std::exchange(watching_, true))
        StartWatcher(found);
}

void BackgroundWork::StartWatcher(const std::vector<ApplianceInfo> &found)
{
    try {
        // It never ends by itself, so it does not hold this object: the end of this object stops
        // it and waits for it (watchThread_ goes before what the watcher uses).
        watchThread_.Start([this, found] { watcher_.Run(found, watchThread_.stopToken()); });
    } catch (const std::system_error &) {
        // No thread: the program goes on without the watcher.
    }
}

std::vector<RememberedAppliance> BackgroundWork::AwayAppliances()
{
    // Measured against the last search rather than the watcher's own away list, so it does not
    // depend on the watcher running.
    return AbsentAppliances(memory_.Read(), registry_.lastSearch().result()->deviceList);
}

// A false return means that no thread could be started and ended will not be called; otherwise
// ended gets the outcome, whatever it is. The captured this stays valid because TryStart holds a
// shared pointer while the work runs.
bool BackgroundWork::StartWake(const RememberedAppliance &appliance, std::function<void(WakeResult)> ended)
{
    return TryStart([this, appliance, ended = std::move(ended)] {
        const WakeOutcome outcome =
            WakeAppliance(udp_, localAddresses_, wakeSearch_, appliance, wakeTiming_, threads_.stopToken());
        if (outcome.result == WakeResult::Awake) {
            // The new record goes into the memory before the watcher is woken, since its round
            // reads the memory first.
            memory_.Update([&](std::vector<RememberedAppliance> &remembered) {
                return RememberFound(remembered, outcome.found, QDateTime::currentSecsSinceEpoch());
            });
            watcher_.CheckSoon();
        }
        ended(outcome.result);
    });
}

// Both callers hold restoreMutex_; connecting on a thread of its own keeps the lock from being
// held meanwhile.
void BackgroundWork::RestoreDrives()
{
    threads_.Start([self = shared_from_this()] {
        // With no letter connected there is nothing to read again and nothing to tell the window.
        if (self->drives_.RestoreConnections(self->registry_.lastSearch().result()->deviceList).empty())
            return;
        RefreshMappedDrives(self->drives_, self->registry_.driveTable());
        self->views_->DriveLettersRestored();
    });
}

bool BackgroundWork::StartDriveWork(std::function<void()> work, std::function<void()> ended)
{
    return TryStart([work = std::move(work), ended = std::move(ended)] {
        work();
        ended();
    });
}

bool BackgroundWork::StartCopyThread(std::function<void()> copy)
{
    {
        // Counted before the thread starts, so that a WaitForCopies called right afterwards
        // already sees this copy.
        std::lock_guard lock(copiesMutex_);
        ++copies_;
    }
    const auto ended = [this] {
        std::lock_guard lock(copiesMutex_);
        --copies_;
        copiesEnded_.notify_all();
    };
    if (TryStart([copy = std::move(copy), ended] {
            copy();
            ended();
        }))
        return true;
    // The thread never ran, so the count is taken back here; otherwise WaitForCopies would keep
    // waiting for a copy that does not exist.
    ended();
    return false;
}

bool BackgroundWork::WaitForCopies(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(copiesMutex_);
    // Returns true at once when no copy runs, and false if the limit passes while one still does.
    // Testing the count again on each wake-up covers the end of one copy among several.
    return copiesEnded_.wait_for(lock, limit, [this] { return copies_ == 0; });
}

// Looks the host up, asks that one address and reports one of three results on the worker thread.
// An answer goes into the remembered appliances only; the list of the last search stays as it is.
bool BackgroundWork::StartAddByAddress(const QString &host, std::function<void(AddressResult)> ended)
{
    return TryStart([this, host, ended = std::move(ended)] {
        const std::optional<quint32> address = resolver_.LookupIpv4(host);
        if (!address) {
            ended(AddressResult::UnknownHost);
            return;
        }
        // A search object local to this work leaves the shared ones to the searches that may be
        // running.
        ApplianceSearch search(udp_, resolver_, localAddresses_);
        std::vector<ApplianceInfo> found;
        search.QueryAppliances({*address}, BuildDiscoveryQuery(), found);
        if (found.empty()) {
            ended(AddressResult::NoAnswer);
            return;
        }
        memory_.Update([&](std::vector<RememberedAppliance> &remembered) {
            return RememberFound(remembered, found, QDateTime::currentSecsSinceEpoch());
        });
        ended(AddressResult::Found);
    });
}

bool BackgroundWork::StartDiagnosis(std::function<void(QStringList findings)> ended)
{
    return TryStart([this, ended = std::move(ended)] {
        ApplianceSearch search(udp_, resolver_, localAddresses_);
        std::function<bool(quint32, quint16)> accepts = accepts_;
        // Calling an empty std::function would throw, so without a given test every address and
        // port counts as accepted.
        if (!accepts)
            accepts = [](quint32, quint16) { return true; };
        QStringList findings;
        for (const DiagnosisLine &line :
             Diagnose(GatherFacts(search, localAddresses_, resolver_, memory_.Read(), accepts)))
            findings << line.text;
        ended(findings);
    });
}

// Turns a failure to create the thread into false, in which case work has not run. The lambda
// holds a shared pointer, so work may capture a plain this.
bool BackgroundWork::TryStart(std::function<void()> work)
{
    try {
        threads_.Start([self = shared_from_this(), work = std::move(work)] { work(); });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

bool BackgroundWork::Busy() const
{
    // The search is asked through its flag because it runs on a thread outside threads_. The
    // watcher, on its own thread as well, does not count as busy.
    return registry_.searchGuard().searching() || threads_.running() > 0;
}

} // namespace nasdock
