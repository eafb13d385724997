#include "copy/copy_job.h"

#include "copy/copy_helpers.h"
#include "copy/drop_target.h"
#include "platform/file_system.h"
#include "platform/network_shares.h"
#include "platform/smb_url.h"

#include <QLocale>

#include <map>

namespace nasdock {

namespace {

using Clock = std::chrono::steady_clock;

// Helper processes a job copies its files with, each on a connection of its own: on two cores,
// their connections keep both busy, the appliance's as much as this computer's.
constexpr int kCopyHelpers = 4;

// Progress goes out at most this often (and at the end of each item).
constexpr auto kReportInterval = std::chrono::milliseconds(100);
// The rate is that of the last few seconds.
constexpr auto kRateWindow = std::chrono::seconds(5);
// A rate from less than this is not told yet.
constexpr auto kLeastRateSpan = std::chrono::seconds(1);

QString Size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

// "0:20", "12:05", "1:02:03".
QString Duration(std::chrono::seconds time)
{
    const qint64 seconds = time.count();
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + u':' + two(seconds / 60 % 60) + u':' + two(seconds % 60);
    return QString::number(seconds / 60) + u':' + two(seconds % 60);
}

// The files of a folder of this computer or of the network added up, one folder at a time;
// links are not followed (the copy takes only those that stay inside, which are counted where
// they lead anyway).
qint64 FolderBytes(FileSystem &files, const QString &folder, std::stop_token stop)
{
    qint64 total = 0;
    std::vector<QString> waiting{folder};
    const QChar separator = IsNetworkPath(folder) ? u'\\' : u'/';
    while (!waiting.empty() && !stop.stop_requested()) {
        const QString current = waiting.back();
        waiting.pop_back();
        std::vector<FileSystem::Entry> entries;
        if (files.List(current, &entries) != win_error::kSuccess)
            continue;
        for (const FileSystem::Entry &entry : entries) {
            const QString path = current + separator + entry.name;
            if (entry.kind == FileKind::Folder) {
                waiting.push_back(path);
            } else if (entry.kind == FileKind::File) {
                FileKind kind = FileKind::Other;
                qint64 size = 0;
                if (files.Kind(path, &kind, &size) == win_error::kSuccess && kind == FileKind::File)
                    total += size;
            }
        }
    }
    return total;
}

// The reason of an item passed over, said as such.
QString SkippedText(const QString &reason)
{
    //% "skipped: %1"
    return qtTrId("copy.skipped").arg(reason);
}

} // namespace

QString CopyAmountText(const CopyJobProgress &progress)
{
    //% "%1 of %2"
    QString text = qtTrId("copy.amount").arg(Size(progress.bytesDone), Size(progress.bytesTotal));
    if (progress.bytesPerSecond > 0)
        text += QStringLiteral(", ") + Size(progress.bytesPerSecond) + QStringLiteral("/s");
    if (progress.timeLeft)
        //% "%1 left"
        text += QStringLiteral(", ") + qtTrId("copy.timeleft").arg(Duration(*progress.timeLeft));
    return text;
}

void EstimateRate(CopyJobProgress &progress, const std::vector<std::pair<Clock::time_point, qint64>> &samples)
{
    progress.bytesPerSecond = 0;
    progress.timeLeft.reset();
    if (samples.size() < 2)
        return;
    const auto span = samples.back().first - samples.front().first;
    if (span < kLeastRateSpan)
        return;
    const double seconds = std::chrono::duration<double>(span).count();
    progress.bytesPerSecond = qint64((samples.back().second - samples.front().second) / seconds);
    if (progress.bytesPerSecond <= 0)
        return;
    const qint64 left = std::max<qint64>(0, progress.bytesTotal - progress.bytesDone);
    progress.timeLeft = std::chrono::seconds((left + progress.bytesPerSecond - 1) / progress.bytesPerSecond);
}

std::vector<CopyItemResult> CopyJob::PlanItems(FileSystem &files, const DropAppliance &appliance,
                                               const QStringList &paths, std::stop_token stop)
{
    std::vector<CopyItemResult> results;
    results.reserve(paths.size());
    for (const QString &path : paths) {
        CopyItemResult &result = results.emplace_back();
        result.item.path = path;
        // A symbolic link or a desktop link file stands for its target.
        const DroppedItem dropped = ResolveDroppedItem(files, path);
        if (dropped.source.isEmpty()) {
            result.state = CopyItemState::Skipped;
            //% "It is neither a path of this computer nor an smb:// address."
            result.error = SkippedText(qtTrId("copy.notasource"));
            continue;
        }
        // Only files and folders are copied; anything else is passed over.
        if (dropped.error) {
            const bool missing = dropped.error == win_error::kFileNotFound || dropped.error == win_error::kPathNotFound;
            result.state = CopyItemState::Skipped;
            //% "The link's target is missing."
            result.error = SkippedText(dropped.link && missing ? qtTrId("copy.linktargetmissing")
                                                               : SystemErrorText(dropped.error));
            continue;
        }
        if (!dropped.accepted()) {
            result.state = CopyItemState::Skipped;
            //% "It is neither a file nor a folder."
            result.error = SkippedText(qtTrId("copy.notfileorfolder"));
            continue;
        }
        result.item.folder = dropped.kind == FileKind::Folder;
        result.item.route = RouteSourcePath(appliance, dropped.source);
        if (!result.item.route) {
            // The appliance's name cannot make a network path: there is nowhere to copy to.
            result.state = CopyItemState::Failed;
            result.error = SystemErrorText(win_error::kBadNetPath);
            continue;
        }
        result.item.bytes = result.item.folder ? FolderBytes(files, dropped.source, stop) : dropped.size;
    }
    return results;
}

QString CopyJob::SpaceShortage(NetworkShares &shares, const DropAppliance &appliance,
                               const std::vector<CopyItemResult> &items)
{
    // What each shared folder is to take.
    std::map<QString, qint64> needed;
    for (const CopyItemResult &result : items) {
        if (result.state != CopyItemState::NotStarted || !result.item.route)
            continue;
        const QStringList parts = UncPathParts(result.item.route->destination);
        if (parts.size() >= 2)
            needed[QStringLiteral("\\\\") + parts.at(0) + u'\\' + parts.at(1)] += result.item.bytes;
    }
    QStringList lines;
    for (const auto &[share, bytes] : needed) {
        NetworkShares::Space space;
        if (bytes == 0 || shares.GetShareSpace(share, space) != win_error::kSuccess || quint64(bytes) <= space.free)
            continue;
        //% "There is not enough space on %1: the items need %2, and %3 is free."
        lines << qtTrId("copy.nospace").arg(ByDeviceName(share + u'\\', appliance).chopped(1), Size(bytes),
                                           Size(qint64(space.free)));
    }
    return lines.join(u'\n');
}

std::shared_ptr<CopyJob> CopyJob::Create(CopyJobServices services, const DropAppliance &appliance, QStringList paths,
                                         std::shared_ptr<CopyJobView> view)
{
    return std::make_shared<CopyJob>(Private{}, std::move(services), appliance, std::move(paths), std::move(view));
}

CopyJob::CopyJob(Private, CopyJobServices services, const DropAppliance &appliance, QStringList paths,
                 std::shared_ptr<CopyJobView> view)
    : services_(std::move(services)),
      appliance_(appliance),
      paths_(std::move(paths)),
      view_(std::move(view)),
      stopped_(services_.stop, std::function<void()>([this] { cancel_.request_stop(); }))
{
}

bool CopyJob::Start()
{
    return services_.startThread([self = shared_from_this()] { self->Plan(); });
}

void CopyJob::Plan()
{
    results_ = PlanItems(services_.files, appliance_, paths_, cancel_.get_token());
    if (cancel_.stop_requested()) {
        EndJob(CopyJobEnd::Cancelled);
        return;
    }
    for (const CopyItemResult &result : results_)
        bytesTotal_ += result.state == CopyItemState::NotStarted ? result.item.bytes : 0;
    if (services_.shares) {
        if (const QString shortage = SpaceShortage(*services_.shares, appliance_, results_); !shortage.isEmpty()) {
            EndJob(CopyJobEnd::NoSpace, shortage);
            return;
        }
    }
    Next(0);
}

void CopyJob::Next(std::size_t index)
{
    for (; index < results_.size(); ++index) {
        if (cancel_.stop_requested()) {
            EndJob(CopyJobEnd::Cancelled);
            return;
        }
        CopyItemResult &result = results_[index];
        if (result.state != CopyItemState::NotStarted) {
            // Refused when planned: said in its turn.
            view_->ItemEnded(result);
            continue;
        }
        if (services_.startThread([self = shared_from_this(), index] { self->CopyItem(index); }))
            return;
        // Nothing runs this item: it failed, the job goes on.
        result.state = CopyItemState::Failed;
        result.error = SystemErrorText(win_error::kNotEnoughMemory);
        view_->ItemEnded(result);
    }
    EndJob(CopyJobEnd::Finished);
}

void CopyJob::CopyItem(std::size_t index)
{
    CopyItemResult &result = results_[index];
    const DropRoute &route = *result.item.route;
    const QString status = CopyStatusText(route.fileName, route.destinationName);
    view_->ItemStarting(result.item, int(index), status);

    // The helpers start with the first item that copies and serve the job's items one after the
    // other, copying the files of the next items ahead while an item waits for its last ones.
    if (!helpersAsked_) {
        helpersAsked_ = true;
        if (std::unique_ptr<CopyWorkers> workers = services_.files.StartCopyWorkers(kCopyHelpers)) {
            helpers_ = std::make_unique<CopyHelpers>(services_.files, std::move(workers));
            helpers_->SetAhead([this] { return NextAhead(); });
        }
    }
    aheadFrom_ = std::max(aheadFrom_, index + 1);
    FileOperation operation(services_.files);
    operation.SetHelpers(helpers_.get());
    operation.SetProgress([&](const CopyProgress &progress) {
        if (progress.fileDone) {
            ++result.filesCopied;
            result.bytesCopied = progress.totalBytes;
            const QString target = ByDeviceName(progress.target, appliance_);
            if (!result.item.folder)
                result.target = target;
            else if (LastPathPart(progress.source) != target.mid(target.lastIndexOf(u'\\') + 1)) {
                if (result.renamed.size() < CopyItemResult::kRenamedKept)
                    result.renamed.push_back({progress.source, target});
                ++result.renamedCount;
            }
        }
        Report(progress, index);
    });
    const FileOperation::Result ended = operation.Copy(route.source, route.destination, cancel_.get_token());
    result.notCopied = operation.notCopied();
    if (result.item.folder) {
        const QString made = operation.madeFolderName();
        result.target = EnsureBackslash(route.destinationName) + (made.isEmpty() ? route.fileName : made) + u'\\';
    }
    switch (ended) {
    case FileOperation::Result::Copied:
        result.state = CopyItemState::Copied;
        break;
    case FileOperation::Result::Failed:
        result.state = CopyItemState::Failed;
        break;
    case FileOperation::Result::Stopped:
        result.state = CopyItemState::Stopped;
        break;
    }
    if (ended != FileOperation::Result::Copied)
        result.error = ByDeviceName(operation.lastError(), appliance_);
    bytesBefore_ += result.bytesCopied;
    view_->ItemEnded(result);
    if (ended == FileOperation::Result::Stopped) {
        EndJob(CopyJobEnd::Cancelled);
        return;
    }
    Next(index + 1);
}

void CopyJob::Report(const CopyProgress &copied, std::size_t index)
{
    const Clock::time_point now = Clock::now();
    if (now - lastReport_ < kReportInterval)
        return;
    lastReport_ = now;
    const qint64 done = bytesBefore_ + copied.totalBytes + (helpers_ ? helpers_->aheadBytes() : 0);
    samples_.emplace_back(now, done);
    while (samples_.size() > 2 && now - samples_[1].first >= kRateWindow)
        samples_.erase(samples_.begin());
    CopyJobProgress progress;
    progress.item = int(index);
    progress.itemCount = int(results_.size());
    const DropRoute &route = *results_[index].item.route;
    progress.status = CopyStatusText(route.fileName, route.destinationName);
    progress.file = copied.source;
    progress.bytesDone = done;
    progress.bytesTotal = std::max(bytesTotal_, done);
    EstimateRate(progress, samples_);
    view_->Progress(progress);
}

std::optional<std::pair<QString, QString>> CopyJob::NextAhead()
{
    // Only a file item whose folder is there already: nothing appears on the appliance before its
    // item's turn but hidden parts.
    for (; aheadFrom_ < results_.size(); ++aheadFrom_) {
        const CopyItemResult &result = results_[aheadFrom_];
        if (result.state != CopyItemState::NotStarted || result.item.folder || !result.item.route)
            continue;
        const DropRoute &route = *result.item.route;
        FileKind kind = FileKind::Other;
        if (services_.files.Kind(route.destination, &kind, nullptr) != win_error::kSuccess || kind != FileKind::Folder)
            continue;
        ++aheadFrom_;
        return std::pair(route.source, EnsureBackslash(route.destination) + LastPathPart(route.source));
    }
    return std::nullopt;
}

void CopyJob::EndJob(CopyJobEnd end, const QString &message)
{
    helpers_.reset();
    view_->Ended(end, message);
}

} // namespace nasdock
