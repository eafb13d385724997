#pragma once

// Files and folders dropped on the device list, copied to the selected appliance: one worker
// thread per item, waited for while the user-interface thread goes on handling its events.

#include "copy/drop_target.h"
#include "copy/file_operation.h"
#include "records/message_icon.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace nasdock {

class CopyProgressValues;
class DeviceSelection;
class FileSystem;
class LastSearch;

// How one item's copy ended.
struct CopyOutcome {
    bool copied = false;
    QString error;                    // why not, when not
    std::vector<NotCopied> notCopied; // what a copied folder left behind
};

// RunCopyJob: the copy of one item on a worker thread of its own.
class CopyJobs {
public:
    struct Services {
        FileSystem &files;
        // Runs work on a new thread; false when none could be started.
        std::function<bool(std::function<void()> work)> startThread;
        // ID_SHOW_COPY_PROGRESS posted to the main window; called on the worker thread.
        std::function<void()> showProgress;
        // Handles the events of the user-interface thread for up to milliseconds, returning
        // early once ended() is true; false when the event handling itself is ending (the
        // program quits), and there is no waiting any more.
        std::function<bool(int milliseconds, const std::function<bool()> &ended)> handleEvents;
        // Asked to stop when the program ends: a copy still running stops too.
        std::stop_token quit = {};
    };

    CopyJobs(CopyProgressValues &values, Services services);
    CopyJobs(const CopyJobs &) = delete;
    CopyJobs &operator=(const CopyJobs &) = delete;

    // Copies source into the folder destination on a worker thread and handles this thread's
    // events in slices of kWaitSliceMs until the copy has ended or copyCancelled is set. Returns
    // copyCancelled at that moment, or true when the program is quitting; a copy that is still
    // running then stops within a second, removing the file it was writing (the files it has
    // finished stay). *outcome tells how a copy that ended went.
    bool RunCopyJob(const QString &source, const QString &destination, CopyOutcome *outcome);

    static constexpr int kWaitSliceMs = 500;

private:
    CopyProgressValues &values_;
    Services services_;
};

// The events of the calling thread handled for up to milliseconds, or until ended() (looked at
// every few milliseconds): CopyJobs' handleEvents for a Qt event loop. False once the
// application has been told to quit, which ends every event loop.
bool HandleEventsWhileWaiting(int milliseconds, const std::function<bool()> &ended);

// What a drop shows besides the progress dialog.
class CopyDropView {
public:
    virtual ~CopyDropView() = default;
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // Nested: the wait cursor shows until the last End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The device list's drops.
class CopyDrops {
public:
    // The items go to the selected appliance of lastSearch's list.
    CopyDrops(DeviceSelection &selection, const LastSearch &lastSearch, FileSystem &files, CopyProgressValues &values,
              CopyJobs &jobs, CopyDropView &view);
    CopyDrops(const CopyDrops &) = delete;
    CopyDrops &operator=(const CopyDrops &) = delete;

    // One drop, its paths as the list got them (paths of this computer, smb:// addresses). Each
    // accepted item is copied into the selected appliance's folder for its kind before the next
    // one starts; the drop runs to its end, to the first cancelled copy, or to message 14 when no
    // appliance is chosen. Items that could not be copied are listed in one message at the end,
    // unless the drop was cancelled. Another drop may run to its end inside this one.
    void Drop(const QStringList &paths);

    // Files and folders, each handed to CopyDroppedItem (0x23).
    static constexpr DropOptions kDropOptions =
        DropOption::AcceptFiles | DropOption::AcceptFolders | DropOption::HandEveryItem;

private:
    struct DropReport {
        QStringList failures;
        bool cancelled = false;
    };
    // The drop handler.
    DropResult CopyDroppedItem(DropReport &report, const QString &path, DropItemKind kind);

    DeviceSelection &selection_;
    const LastSearch &lastSearch_;
    FileSystem &files_;
    CopyProgressValues &values_;
    CopyJobs &jobs_;
    CopyDropView &view_;
    // Drops running, one inside the other.
    int dropDepth_ = 0;
};

} // namespace nasdock
