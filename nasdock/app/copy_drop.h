#pragma once

// Files and folders dropped on the device list, copied to the selected appliance by a copy job
// (copy/copy_job.h): its threads report to the user-interface thread, which never waits for them.

#include "copy/copy_job.h"
#include "records/message_icon.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <stop_token>

namespace nasdock {

class CopyProgressValues;
class DeviceSelection;
class FileSystem;
class LastSearch;
class NetworkShares;

// What a drop shows besides the progress dialog.
class CopyDropView {
public:
    virtual ~CopyDropView() = default;
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // Nested: the wait cursor shows until the last End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The device list's drops, on the user-interface thread.
class CopyDrops {
public:
    struct Services {
        FileSystem &files;
        // The shared folders' free space, asked before anything is copied; null: not asked.
        NetworkShares *shares;
        // Runs work on a new thread; false when none could be started.
        std::function<bool(std::function<void()> work)> startThread;
        // Carries a call from a job's thread to the user-interface thread, where it runs on these
        // drops unless they are gone by then.
        std::function<void(std::function<void(CopyDrops &)> call)> post;
        // ID_SHOW_COPY_PROGRESS posted to the main window; called on a job's thread as each
        // item's copy starts.
        std::function<void()> showProgress;
        // Asked to stop when the program ends: a copy still running stops too.
        std::stop_token quit = {};
    };

    // The items go to the selected appliance of lastSearch's list.
    CopyDrops(DeviceSelection &selection, const LastSearch &lastSearch, CopyProgressValues &values,
              Services services, CopyDropView &view);
    ~CopyDrops();
    CopyDrops(const CopyDrops &) = delete;
    CopyDrops &operator=(const CopyDrops &) = delete;

    // One drop, its paths as the list got them (paths of this computer, smb:// addresses). It
    // starts at once, or after the drops before it have ended. Each accepted item is copied into
    // the appliance's folder for its kind, in their order, unless they do not fit there (then
    // nothing is copied and a message says so); the drop runs to its end, to Cancel (the progress
    // dialog's), or to message 14 when no appliance is chosen. Items that could not be copied are
    // listed in one message at the end, unless the drop was cancelled.
    void Drop(const QStringList &paths);
    // The progress dialog's Cancel: the drop under way stops within a second (the file being
    // written is removed) and the drops waiting after it are dropped too.
    void Cancel();
    // A drop runs or waits.
    bool busy() const { return job_ != nullptr || !waiting_.empty(); }

private:
    class JobView;
    void StartNext();
    // The job's reports, carried to this thread.
    void ItemEnded(quint64 job, const CopyItemResult &result);
    void Progress(quint64 job, const CopyJobProgress &progress);
    void Ended(quint64 job, CopyJobEnd end, const QString &message);
    // The drop's end: the dialog is asked to close, what did not arrive is said.
    void EndDrop(bool cancelled);

    DeviceSelection &selection_;
    const LastSearch &lastSearch_;
    CopyProgressValues &values_;
    Services services_;
    CopyDropView &view_;
    std::deque<QStringList> waiting_;
    std::shared_ptr<CopyJob> job_;
    quint64 jobNumber_ = 0;
    DropAppliance appliance_;
    QStringList failures_;
};

} // namespace nasdock
