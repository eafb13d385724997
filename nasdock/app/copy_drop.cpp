#include "app/copy_drop.h"

#include "app/copy_progress.h"
#include "copy/file_operation.h"
#include "records/device_selection.h"
#include "records/last_search.h"

namespace nasdock {

// The job's reports, carried to the user-interface thread; each names its job, so that the
// reports of a job that has been left are passed over.
class CopyDrops::JobView final : public CopyJobView {
public:
    JobView(quint64 job, const Services &services) : job_(job), post_(services.post), showProgress_(services.showProgress)
    {
    }

    void ItemStarting(const CopyJobItem &, int, const QString &status) override
    {
        post_([status](CopyDrops &drops) { drops.values_.SetCopyStatusText(status); });
        if (showProgress_)
            showProgress_();
    }
    void Progress(const CopyJobProgress &progress) override
    {
        post_([job = job_, progress](CopyDrops &drops) { drops.Progress(job, progress); });
    }
    void ItemEnded(const CopyItemResult &result) override
    {
        post_([job = job_, result](CopyDrops &drops) { drops.ItemEnded(job, result); });
    }
    void Ended(CopyJobEnd end, const QString &message) override
    {
        post_([job = job_, end, message](CopyDrops &drops) { drops.Ended(job, end, message); });
    }

private:
    quint64 job_;
    std::function<void(std::function<void(CopyDrops &)>)> post_;
    std::function<void()> showProgress_;
};

CopyDrops::CopyDrops(DeviceSelection &selection, const LastSearch &lastSearch, CopyProgressValues &values,
                     Services services, CopyDropView &view)
    : selection_(selection), lastSearch_(lastSearch), values_(values), services_(std::move(services)), view_(view)
{
    values_.SetCancelHandler([this] { Cancel(); });
}

CopyDrops::~CopyDrops()
{
    values_.SetCancelHandler({});
    if (job_)
        job_->Cancel();
}

void CopyDrops::Drop(const QStringList &paths)
{
    waiting_.push_back(paths);
    if (!job_)
        StartNext();
}

void CopyDrops::Cancel()
{
    waiting_.clear();
    if (job_)
        job_->Cancel();
}

void CopyDrops::StartNext()
{
    while (!job_ && !waiting_.empty()) {
        const QStringList paths = waiting_.front();
        waiting_.pop_front();
        // What an earlier drop left behind is not this drop's: the close request of a drop that
        // ended without a dialog, the cancel of one that was abandoned. Left set, they would end
        // this drop at once.
        values_.progressCloseRequest = false;
        values_.copyCancelled = false;
        values_.SetAmountText(QString());
        failures_.clear();

        if (selection_.selectedIndex() < 0 && lastSearch_.result()->deviceCount == 1)
            selection_.SetSelectedIndex(0);
        const std::optional<ApplianceInfo> record = selection_.SelectedRecord();
        if (!record) {
            //% "Highlight and select a device first."
            view_.ShowMessage(qtTrId("14"), MessageIcon::Information);
            values_.progressCloseRequest = true;
            continue;
        }
        appliance_ = DropAppliance{record->deviceName, record->ipText};
        const quint64 number = ++jobNumber_;
        job_ = CopyJob::Create(CopyJobServices{services_.files, services_.shares, services_.startThread, services_.quit},
                               appliance_, paths, std::make_shared<JobView>(number, services_));
        view_.BeginWaitCursor();
        if (!job_->Start()) {
            // Nothing runs: every item failed.
            job_.reset();
            for (const QString &path : paths)
                failures_ << LastPathPart(path) + QStringLiteral(": ") + SystemErrorText(win_error::kNotEnoughMemory);
            EndDrop(false);
        }
    }
}

void CopyDrops::ItemEnded(quint64 job, const CopyItemResult &result)
{
    if (job != jobNumber_ || !job_)
        return;
    // A drop passes silently over what is neither file nor folder; a stopped item is the
    // cancelled drop's, which says nothing.
    if (result.state == CopyItemState::Failed)
        failures_ << LastPathPart(result.item.route ? result.item.route->source : result.item.path) +
                         QStringLiteral(": ") + result.error;
    for (const NotCopied &item : result.notCopied)
        failures_ << NotCopiedLine(result.item.route->source, item);
}

void CopyDrops::Progress(quint64 job, const CopyJobProgress &progress)
{
    if (job == jobNumber_ && job_)
        values_.SetAmountText(CopyAmountText(progress));
}

void CopyDrops::Ended(quint64 job, CopyJobEnd end, const QString &message)
{
    if (job != jobNumber_ || !job_)
        return;
    job_.reset();
    if (end == CopyJobEnd::NoSpace) {
        //% "Nothing was copied."
        view_.ShowMessage(message + QStringLiteral("\n\n") + qtTrId("copy.nothingcopied"), MessageIcon::Exclamation);
        failures_.clear();
    }
    EndDrop(end == CopyJobEnd::Cancelled);
    StartNext();
}

void CopyDrops::EndDrop(bool cancelled)
{
    values_.progressCloseRequest = true;
    // What did not arrive is said once; a cancelled drop says nothing.
    if (!cancelled && !failures_.isEmpty()) {
        //% "These items were not copied:"
        view_.ShowMessage(qtTrId("copy.notcopied") + QStringLiteral("\n\n") + failures_.join(u'\n'),
                          MessageIcon::Exclamation);
    }
    failures_.clear();
    view_.EndWaitCursor();
}

} // namespace nasdock
