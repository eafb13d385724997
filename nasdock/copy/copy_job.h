#pragma once

// A copy of dropped or named items to one appliance, as the window's drops and `nasdock-cli copy`
// both run it: each item is routed to the shared folder for its kind, the sizes are added up and
// checked against the free space of those folders before anything is written, then the items are
// copied one after the other, each on a thread of its own, with progress and a result per item.

#include "copy/file_operation.h"
#include "copy/route_by_kind.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace nasdock {

class CopyHelpers;
class FileSystem;
class NetworkShares;

// One item as the job found it before copying.
struct CopyJobItem {
    QString path;                   // as it was given
    std::optional<DropRoute> route; // where it goes; nothing when it goes nowhere
    bool folder = false;
    qint64 bytes = 0;               // its size; a folder's files added up
};

// How an item's copy ended.
enum class CopyItemState {
    Copied,     // whole at the destination (a folder: with what notCopied lists left out)
    Failed,     // error says why
    Skipped,    // not a file or folder that can be copied; error says why (a drop passes over it silently)
    Stopped,    // the job was cancelled during this item: the file being written was removed
    NotStarted, // the job was cancelled or refused before this item
};

// A file that landed under another name than its own ("Copy of ...").
struct RenamedFile {
    QString source;
    QString target; // named by the appliance's device name
};

struct CopyItemResult {
    CopyJobItem item;
    CopyItemState state = CopyItemState::NotStarted;
    QString error;
    // A file's name at the destination, or the folder made for a folder (ending in a backslash);
    // named by the device name.
    QString target;
    int filesCopied = 0;
    qint64 bytesCopied = 0;
    // The first kRenamedKept of the files renamed, and how many there were: a folder copied a
    // second time renames every file, and a result stays small however large the folder.
    std::vector<RenamedFile> renamed;
    int renamedCount = 0;
    static constexpr std::size_t kRenamedKept = 1000;
    std::vector<NotCopied> notCopied;
};

// Where the job stands, reported at most ten times a second and at the end of each file.
struct CopyJobProgress {
    int item = 0; // from 0
    int itemCount = 0;
    QString status;     // "Copying song.mp3 to \\Office\Shared Media\Music..."
    QString file;       // the file being copied
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    qint64 bytesPerSecond = 0; // 0 while not known yet
    std::optional<std::chrono::seconds> timeLeft;
};

// "12.3 MB of 1.1 GB, 45.0 MB/s, 0:20 left" (the rate and the time once they are known).
QString CopyAmountText(const CopyJobProgress &progress);

// Why the job ended.
enum class CopyJobEnd {
    Finished,  // every item was tried (one that got no thread failed)
    Cancelled, // Cancel, the program's end or a signal
    NoSpace,   // the items do not fit; nothing was copied (the message says so)
};

// What a job reports, always on one of its threads, one call at a time and in this order:
// ItemStarting and ItemEnded for each item (Progress between them), then Ended once.
class CopyJobView {
public:
    virtual ~CopyJobView() = default;
    virtual void ItemStarting(const CopyJobItem &item, int index, const QString &status) = 0;
    virtual void Progress(const CopyJobProgress &progress) = 0;
    virtual void ItemEnded(const CopyItemResult &result) = 0;
    // message: for NoSpace, which folder lacks how much.
    virtual void Ended(CopyJobEnd end, const QString &message) = 0;
};

struct CopyJobServices {
    FileSystem &files;
    // The shared folders' free space; null: not asked (then nothing is refused for its size).
    NetworkShares *shares = nullptr;
    // Runs work on a new thread; false when none could be started.
    std::function<bool(std::function<void()> work)> startThread;
    // Stops the job like Cancel (the program's end, a signal).
    std::stop_token stop = {};
};

// The job. Its threads hold it and its view until they end, so the caller may let go at once.
class CopyJob : public std::enable_shared_from_this<CopyJob> {
    struct Private {};

public:
    static std::shared_ptr<CopyJob> Create(CopyJobServices services, const DropAppliance &appliance,
                                           QStringList paths, std::shared_ptr<CopyJobView> view);
    CopyJob(Private, CopyJobServices services, const DropAppliance &appliance, QStringList paths,
            std::shared_ptr<CopyJobView> view);

    // Starts the job on a thread: false (and nothing reported) when none could be started.
    bool Start();
    // The job stops within a second: the file being written is removed, the whole ones stay.
    // From any thread.
    void Cancel() { cancel_.request_stop(); }

    // What the job does before copying, on its own: each path resolved (a link stands for its
    // target), routed and measured, one result per path in their order: NotStarted for an item
    // to copy, Skipped or Failed with the reason for one that cannot be.
    static std::vector<CopyItemResult> PlanItems(FileSystem &files, const DropAppliance &appliance,
                                                 const QStringList &paths, std::stop_token stop = {});

    // The message when the items do not fit on the shared folders they go to, one line for each
    // folder that lacks room; empty when they fit or the space cannot be asked.
    static QString SpaceShortage(NetworkShares &shares, const DropAppliance &appliance,
                                 const std::vector<CopyItemResult> &items);

private:
    void Plan();
    void CopyItem(std::size_t index);
    void Next(std::size_t index);
    void EndJob(CopyJobEnd end, const QString &message = {});
    void Report(const CopyProgress &progress, std::size_t index);
    // A file of a later item to copy ahead: its source and the name it is to take.
    std::optional<std::pair<QString, QString>> NextAhead();

    CopyJobServices services_;
    DropAppliance appliance_;
    QStringList paths_;
    std::shared_ptr<CopyJobView> view_;
    std::stop_source cancel_;
    std::stop_callback<std::function<void()>> stopped_;
    // Used by one thread at a time: the planning thread, then each item's in turn.
    std::vector<CopyItemResult> results_; // one per path
    qint64 bytesTotal_ = 0;
    qint64 bytesBefore_ = 0; // copied by the items before the current one
    std::chrono::steady_clock::time_point lastReport_;
    // The helpers of the job's copies, started with its first copy; none where there are none.
    std::unique_ptr<CopyHelpers> helpers_;
    bool helpersAsked_ = false;
    // The next item whose file may be copied ahead.
    std::size_t aheadFrom_ = 0;
    // Rate samples: the bytes done at moments of the last few seconds.
    std::vector<std::pair<std::chrono::steady_clock::time_point, qint64>> samples_;
};

// The rate and time left of progress samples (time, bytes done) of the last few seconds.
void EstimateRate(CopyJobProgress &progress,
                  const std::vector<std::pair<std::chrono::steady_clock::time_point, qint64>> &samples);

} // namespace nasdock
