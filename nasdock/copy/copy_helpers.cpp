#include "copy/copy_helpers.h"

#include <algorithm>

namespace nasdock {

using namespace copy_failures;

namespace {

// Tasks out per helper: one under way and the next waiting, so that no helper waits for the copy
// between two files; as many files may be copied ahead.
constexpr int kTasksPerHelper = 2;
// How long one wait for answers lasts before the stop is looked at again.
constexpr std::chrono::milliseconds kWaitStep{100};
// How long the helpers have to answer a stop before their files count as lost.
constexpr std::chrono::seconds kStopAnswer{15};

QString HelperLostText()
{
    //% "The helper process that copied the file ended unexpectedly."
    return qtTrId("copy.helperlost");
}

} // namespace

CopyHelpers::CopyHelpers(FileSystem &files, std::unique_ptr<CopyWorkers> workers)
    : files_(files),
      workers_(std::move(workers)),
      load_(std::size_t(std::max(0, workers_->Count())), 0),
      connected_(load_.size(), false)
{
}

CopyHelpers::~CopyHelpers()
{
    Close();
}

int CopyHelpers::Alive() const
{
    int alive = 0;
    for (int worker = 0; workers_ && worker < workers_->Count(); ++worker)
        alive += workers_->Alive(worker) ? 1 : 0;
    return alive;
}

void CopyHelpers::Attach(FileOperation &operation)
{
    current_ = &operation;
    operation.attached_ = true;
    failure_.reset();
    stopping_ = false;
    lastProgress_ = {};
}

void CopyHelpers::Detach()
{
    current_->attached_ = false;
    current_ = nullptr;
    failure_.reset();
}

void CopyHelpers::Throw()
{
    if (failure_)
        throw *failure_;
    current_->CheckStop();
}

void CopyHelpers::Report(const CopyProgress &progress)
{
    lastProgress_ = progress;
    current_->Report(progress);
}

quint64 CopyHelpers::Hand(const QString &source, const QString &target, bool sweep, bool ahead, bool direct)
{
    FileTask task;
    task.kind = FileTask::Kind::Whole;
    task.id = ++lastTask_;
    task.source = source;
    task.target = target;
    task.sweep = sweep;
    task.hold = ahead;
    task.direct = direct;
    File &file = tasks_[task.id];
    file.task = task;
    file.source = source;
    file.target = target;
    file.ahead = ahead;
    file.held = ahead;
    file.tasks = 1;
    ready_.push_back(std::move(task));
    return lastTask_;
}

void CopyHelpers::Submit(const QString &source, const QString &target, bool sweep, bool listed, quint64 entry,
                         bool direct)
{
    Pump(std::chrono::milliseconds(0));
    Throw();
    if (TakeAhead(source, target, listed, entry))
        return;
    if (Alive() == 0) {
        try {
            current_->CopyFileHere(source, target, sweep, true, direct);
        } catch (const EntryRefused &refused) {
            if (!listed)
                throw;
            current_->listed_.push_back({entry, NotCopied{source, refused.reason}});
        }
        return;
    }
    File &file = tasks_[Hand(source, target, sweep, false, direct)];
    file.listed = listed;
    file.entry = entry;
    // Back to the walk once the file is with a helper.
    while (!ready_.empty()) {
        SendReady();
        if (ready_.empty())
            break;
        Pump(kWaitStep);
        Throw();
    }
}

bool CopyHelpers::TakeAhead(const QString &source, const QString &target, bool listed, quint64 entry)
{
    for (auto &[id, file] : tasks_) {
        if (!file.ahead || file.source != source || file.target != target)
            continue;
        const quint64 task = id;
        file.ahead = false;
        file.listed = listed;
        file.entry = entry;
        aheadBytes_ -= file.written;
        current_->totalBytes_ += file.written;
        if (file.tasks > 0)
            return true; // its answers come to this copy now
        if (file.stopped || file.lost || file.failed || file.refused) {
            // Stopped with the helpers, its helper ended, or it failed ahead of its turn (the disk
            // full while the item before it filled it): it is copied afresh.
            if (file.lost && !file.part.isEmpty())
                current_->RemoveAbandonedPart(file.part);
            current_->totalBytes_ -= file.written;
            tasks_.erase(task);
            return false;
        }
        Conclude(task);
        return true;
    }
    return false;
}

void CopyHelpers::CopyAhead()
{
    // Those copied ahead and stopped wait to be copied afresh in their turn: they hold no room.
    int aheadFiles = 0;
    for (const auto &[id, file] : tasks_)
        aheadFiles += file.ahead && !file.stopped && !file.lost ? 1 : 0;
    const int room = kTasksPerHelper * Alive();
    while (ahead_ && !failure_ && Out() < room && aheadFiles < room) {
        const std::optional<std::pair<QString, QString>> next = ahead_();
        if (!next)
            return;
        // Its item's own copy sweeps the folder: parts being written need not be looked at twice.
        Hand(next->first, next->second, false, true);
        ++aheadFiles;
    }
}

void CopyHelpers::SendReady()
{
    while (!ready_.empty()) {
        int chosen = -1;
        // One helper at a time makes its connection, with its first task.
        const bool connecting = std::any_of(sentTo_.begin(), sentTo_.end(),
                                            [&](const auto &sent) { return !connected_[std::size_t(sent.second)]; });
        for (int worker = 0; worker < workers_->Count(); ++worker) {
            const std::size_t w = std::size_t(worker);
            if (!connected_[w] && (connecting || load_[w] > 0))
                continue;
            if (workers_->Alive(worker) && load_[w] < kTasksPerHelper &&
                (chosen < 0 || load_[w] < load_[std::size_t(chosen)]))
                chosen = worker;
        }
        if (chosen < 0) {
            if (Alive() > 0)
                return;
            // Every helper has ended: what is left is copied here, or in its turn.
            const FileTask task = ready_.front();
            ready_.pop_front();
            RunHere(task);
            continue;
        }
        const FileTask task = ready_.front();
        if (!workers_->Send(chosen, task))
            continue; // it has ended: the next round passes it over
        ready_.pop_front();
        sentTo_[task.id] = chosen;
        ++load_[std::size_t(chosen)];
    }
}

void CopyHelpers::RunHere(const FileTask &task)
{
    File &file = tasks_.at(task.id);
    if (file.ahead || !current_) {
        Handle(TaskEvent{TaskEvent::Kind::Stopped, task.id, 0, {}, 0});
        return;
    }
    TaskEvent answer{TaskEvent::Kind::Stopped, task.id, 0, {}, 0};
    try {
        // Copied, counted and told as a file copied here.
        current_->CopyFileHere(task.source, task.target, task.sweep, true, task.direct);
        tasks_.erase(task.id);
        return;
    } catch (const CFExeption &failure) {
        answer = {TaskEvent::Kind::Failed, task.id, 0, failure.message, failure.code};
    } catch (const EntryRefused &refused) {
        answer = {TaskEvent::Kind::Refused, task.id, 0, refused.reason, quint32(refused.code)};
    } catch (const StopRequested &) {
    }
    Handle(answer);
}

void CopyHelpers::Pump(std::chrono::milliseconds timeout)
{
    if (sentTo_.empty())
        return;
    for (const TaskEvent &event : workers_->Wait(timeout))
        Handle(event);
    SendReady();
}

void CopyHelpers::Handle(const TaskEvent &event)
{
    if (const auto sent = sentTo_.find(event.id); sent != sentTo_.end() && event.kind != TaskEvent::Kind::Lost)
        connected_[std::size_t(sent->second)] = true;
    const auto found = tasks_.find(event.id);
    if (found == tasks_.end())
        return;
    File &file = found->second;
    const bool ahead = file.ahead || !current_;
    switch (event.kind) {
    case TaskEvent::Kind::PartMade:
        file.part = event.text;
        if (!ahead)
            Report(CopyProgress{file.source, file.target, file.written, current_->totalBytes_, false});
        return;
    case TaskEvent::Kind::Progress:
        file.written += event.bytes;
        if (ahead) {
            aheadBytes_ += event.bytes;
            if (current_)
                current_->Report(lastProgress_); // the job counts the bytes written ahead
        } else {
            current_->totalBytes_ += event.bytes;
            Report(CopyProgress{file.source, file.target, file.written, current_->totalBytes_, false});
        }
        return;
    case TaskEvent::Kind::Done:
        file.done = true;
        (file.held ? file.part : file.target) = event.text;
        break;
    case TaskEvent::Kind::Refused: file.refused = EntryRefused{int(event.code), event.text}; break;
    case TaskEvent::Kind::Failed: file.failed = CFExeption{event.text, event.code}; break;
    case TaskEvent::Kind::Stopped: file.stopped = true; break;
    case TaskEvent::Kind::Lost:
        if (file.part.isEmpty() && !stopping_) {
            // Its helper ended before it began the file: another takes it.
            if (const auto sent = sentTo_.find(event.id); sent != sentTo_.end()) {
                --load_[std::size_t(sent->second)];
                sentTo_.erase(sent);
            }
            ready_.push_front(file.task);
            return;
        }
        file.lost = true;
        break;
    }
    file.tasks = 0;
    if (const auto sent = sentTo_.find(event.id); sent != sentTo_.end()) {
        --load_[std::size_t(sent->second)];
        sentTo_.erase(sent);
    }
    if (!ahead) {
        Conclude(event.id);
    } else if (!file.done) {
        // Only whole files count.
        aheadBytes_ -= file.written;
        file.written = 0;
    }
}

void CopyHelpers::Conclude(quint64 id)
{
    File file = std::move(tasks_.at(id));
    tasks_.erase(id);
    if (file.lost) {
        // Its helper ended in the middle: what it left is removed here, the file is left out.
        if (!file.part.isEmpty())
            current_->RemoveAbandonedPart(file.part);
        file.refused = EntryRefused{0, HelperLostText()};
    } else if (file.done && file.held) {
        // Copied ahead: it takes its name in its turn, now.
        try {
            file.target = current_->GiveName(file.part, file.target);
        } catch (const EntryRefused &refused) {
            files_.RemoveFile(file.part);
            file.done = false;
            file.refused = refused;
        } catch (const CFExeption &failure) {
            files_.RemoveFile(file.part);
            file.done = false;
            file.failed = failure;
        }
    }
    if (file.done) {
        Report(CopyProgress{file.source, file.target, file.written, current_->totalBytes_, true});
        return;
    }
    current_->totalBytes_ -= file.written;
    if (file.failed)
        Fail(*file.failed);
    else if (file.refused && file.listed)
        current_->listed_.push_back({file.entry, NotCopied{file.source, file.refused->reason}});
    else if (file.refused)
        Fail(CFExeption{file.refused->reason, quint32(file.refused->code)});
}

void CopyHelpers::Fail(const CFExeption &failure)
{
    if (failure_)
        return;
    // What fails for one file fails for the next: the files under way are stopped.
    failure_ = failure;
    StopAll();
}

void CopyHelpers::StopAll()
{
    stopping_ = true;
    workers_->StopAll();
    // Tasks no helper has yet end here.
    std::deque<FileTask> unsent;
    unsent.swap(ready_);
    for (const FileTask &task : unsent)
        Handle(TaskEvent{TaskEvent::Kind::Stopped, task.id, 0, {}, 0});
}

void CopyHelpers::Finish()
{
    const auto ownLeft = [this] {
        return std::any_of(tasks_.begin(), tasks_.end(), [](const auto &task) { return !task.second.ahead; });
    };
    while (ownLeft()) {
        CopyAhead();
        SendReady();
        Pump(kWaitStep);
        Throw();
    }
    Throw();
}

void CopyHelpers::AwaitAnswers() noexcept
{
    const auto until = std::chrono::steady_clock::now() + kStopAnswer;
    while (!sentTo_.empty() && std::chrono::steady_clock::now() < until) {
        for (const TaskEvent &event : workers_->Wait(kWaitStep))
            Handle(event);
    }
    // A helper that does not answer counts as ended.
    while (!sentTo_.empty())
        Handle(TaskEvent{TaskEvent::Kind::Lost, sentTo_.begin()->first, 0, {}, 0});
}

void CopyHelpers::Abandon() noexcept
{
    StopAll();
    AwaitAnswers();
}

void CopyHelpers::Close() noexcept
{
    if (!workers_)
        return;
    if (!tasks_.empty()) {
        StopAll();
        AwaitAnswers();
    }
    // What was copied ahead for items that never took it.
    FileOperation operation(files_);
    for (const auto &[id, file] : tasks_) {
        if (file.lost && !file.part.isEmpty())
            operation.RemoveAbandonedPart(file.part);
        else if (file.done && file.held)
            files_.RemoveFile(file.part);
    }
    tasks_.clear();
    workers_.reset();
}

} // namespace nasdock
