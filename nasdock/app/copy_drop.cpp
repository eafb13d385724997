#include "app/copy_drop.h"

#include "app/copy_progress.h"
#include "copy/drop_target.h"
#include "copy/file_operation.h"
#include "copy/route_by_kind.h"
#include "records/device_selection.h"
#include "records/last_search.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <mutex>

namespace nasdock {

namespace {

// How often a wait looks whether the copy has ended.
constexpr int kEndedCheckMs = 10;

// One item's copy, held by the worker and by the waiting side: it goes when both are done.
struct CopyJob {
    QString source;
    QString destination;

    // Cancel, or the program's end: the copy stops at its next block.
    std::stop_source stop;

    std::mutex mutex;
    bool ended = false;
    CopyOutcome outcome;

    bool Ended()
    {
        std::lock_guard lock(mutex);
        return ended;
    }
};

// Keeps the wait cursor up for as long as it lives.
class WaitCursor {
public:
    explicit WaitCursor(CopyDropView &view) : view_(view) { view_.BeginWaitCursor(); }
    ~WaitCursor() { view_.EndWaitCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    CopyDropView &view_;
};

} // namespace

CopyJobs::CopyJobs(CopyProgressValues &values, Services services) : values_(values), services_(std::move(services)) {}

bool CopyJobs::RunCopyJob(const QString &source, const QString &destination, CopyOutcome *outcome)
{
    auto job = std::make_shared<CopyJob>();
    job->source = source;
    job->destination = destination;
    const bool started = services_.startThread([job, &files = services_.files, showProgress = services_.showProgress,
                                                quit = services_.quit] {
        const std::stop_callback quitting(quit, [job] { job->stop.request_stop(); });
        if (showProgress)
            showProgress();
        FileOperation operation(files);
        CopyOutcome ended;
        ended.copied =
            operation.Copy(job->source, job->destination, job->stop.get_token()) == FileOperation::Result::Copied;
        if (!ended.copied)
            ended.error = operation.lastError();
        ended.notCopied = operation.notCopied();
        std::lock_guard lock(job->mutex);
        job->outcome = std::move(ended);
        job->ended = true;
    });
    if (!started) {
        // Nothing runs to wait for: the item failed, the drop goes on.
        if (outcome)
            *outcome = CopyOutcome{false, SystemErrorText(win_error::kNotEnoughMemory), {}};
        return values_.copyCancelled;
    }
    bool ended = false;
    do {
        if (!services_.handleEvents(kWaitSliceMs, [&job] { return job->Ended(); })) {
            job->stop.request_stop();
            return true;
        }
        ended = job->Ended();
    } while (!ended && !values_.copyCancelled);
    if (!ended)
        job->stop.request_stop();
    if (ended && outcome) {
        std::lock_guard lock(job->mutex);
        *outcome = job->outcome;
    }
    return values_.copyCancelled;
}

bool HandleEventsWhileWaiting(int milliseconds, const std::function<bool()> &ended)
{
    if (ended())
        return true;
    QEventLoop loop;
    QTimer slice;
    slice.setSingleShot(true);
    QObject::connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (ended())
            loop.quit();
    });
    slice.start(milliseconds);
    check.start(kEndedCheckMs);
    // Told to quit from outside (the application's exit ends every loop): neither the slice nor
    // the copy has ended.
    return loop.exec() == 0 && (!slice.isActive() || ended());
}

CopyDrops::CopyDrops(DeviceSelection &selection, const LastSearch &lastSearch, FileSystem &files,
                     CopyProgressValues &values, CopyJobs &jobs, CopyDropView &view)
    : selection_(selection),
      lastSearch_(lastSearch),
      files_(files),
      values_(values),
      jobs_(jobs),
      view_(view)
{
}

void CopyDrops::Drop(const QStringList &paths)
{
    // What an earlier drop left behind is not this drop's: the close request of a drop that
    // ended without a dialog, the cancel of one that was abandoned. Left set, they would end
    // this drop after its first item. A drop inside another leaves them to the outer one.
    if (dropDepth_ == 0) {
        values_.progressCloseRequest = false;
        values_.copyCancelled = false;
    }
    ++dropDepth_;
    DropReport report;
    HandleDroppedPaths(files_, paths, kDropOptions, [this, &report](const QString &path, DropItemKind kind) {
        return CopyDroppedItem(report, path, kind);
    });
    --dropDepth_;
}

DropResult CopyDrops::CopyDroppedItem(DropReport &report, const QString &path, DropItemKind kind)
{
    const WaitCursor waitCursor(view_);
    if (path.isEmpty() || kind == DropItemKind::End) {
        values_.progressCloseRequest = true;
        // What did not arrive is said once; a cancelled drop says nothing.
        if (!report.cancelled && !report.failures.isEmpty()) {
            //% "These items were not copied:"
            view_.ShowMessage(qtTrId("copy.notcopied") + QStringLiteral("\n\n") + report.failures.join(u'\n'),
                              MessageIcon::Exclamation);
        }
        return DropResult::StopDrop;
    }
    if (selection_.selectedIndex() < 0 && lastSearch_.result()->deviceCount == 1)
        selection_.SetSelectedIndex(0);
    const std::optional<ApplianceInfo> record = selection_.SelectedRecord();
    if (!record) {
        //% "Highlight and select a device first."
        view_.ShowMessage(qtTrId("14"), MessageIcon::Information);
        return DropResult::StopDrop;
    }
    const DropAppliance appliance{record->deviceName, record->ipText};
    const std::optional<DropRoute> route = RouteSourcePath(appliance, path);
    const QString fileName = LastPathPart(path);
    values_.SetCopyStatusText(CopyStatusText(fileName, route ? route->destinationName : QString()));
    if (!route) {
        // The appliance's name cannot make a network path: there is nowhere to copy to.
        report.failures << fileName + QStringLiteral(": ") + SystemErrorText(win_error::kBadNetPath);
        return DropResult::NextItem;
    }
    CopyOutcome outcome;
    if (jobs_.RunCopyJob(route->source, route->destination, &outcome)) {
        report.cancelled = true;
        return DropResult::StopDrop;
    }
    if (!outcome.copied)
        report.failures << fileName + QStringLiteral(": ") + ByDeviceName(outcome.error, appliance);
    for (const NotCopied &item : outcome.notCopied)
        report.failures << NotCopiedLine(route->source, item);
    return DropResult::NextItem;
}

} // namespace nasdock
