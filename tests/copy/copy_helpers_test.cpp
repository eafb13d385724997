// The files of a copy handed to helpers, against helpers that are threads of the test, each with a
// file-operation engine of its own, and that can end in the middle of a file as a killed helper
// process does: the rules of the engine hold however the answers come.

#include "copy/copy_helpers.h"
#include "test_files.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace nasdock {
namespace {

using test::ReadFile;
using test::Tree;
using test::WriteFile;

// Helpers as threads. The helper that starts a task lose() names ends there, after making the
// file's part: it answers nothing more, its tasks are lost, the part stays.
class ThreadHelpers final : public CopyWorkers {
public:
    ThreadHelpers(FileSystem &files, int count)
    {
        for (int i = 0; i < count; ++i)
            helpers_.push_back(std::make_unique<Helper>(files));
        for (auto &helper : helpers_)
            helper->thread = std::thread([this, h = helper.get()] { Serve(*h); });
    }
    ~ThreadHelpers() override
    {
        for (auto &helper : helpers_) {
            {
                std::lock_guard lock(mutex_);
                helper->ended = true;
                helper->stop.request_stop();
            }
            changed_.notify_all();
            helper->thread.join();
        }
    }

    std::function<bool(const FileTask &)> lose;
    int tasksSent = 0;
    // First tasks sent to a helper while another had its first one and had not answered yet (it
    // was connecting).
    int connectingTogether = 0;
    // How long a helper takes to connect, before its first task.
    std::chrono::milliseconds connectTime{0};

    int Count() const override { return int(helpers_.size()); }
    bool Alive(int worker) const override
    {
        std::lock_guard lock(mutex_);
        return !helpers_[std::size_t(worker)]->dead;
    }
    bool Send(int worker, const FileTask &task) override
    {
        std::lock_guard lock(mutex_);
        Helper &helper = *helpers_[std::size_t(worker)];
        if (helper.dead)
            return false;
        if (task.kind == FileTask::Kind::Stop) {
            helper.stop.request_stop();
            helper.stop = std::stop_source();
            for (const FileTask &left : helper.waiting)
                Answer(helper, TaskEvent{TaskEvent::Kind::Stopped, left.id, 0, {}, 0});
            helper.waiting.clear();
        } else {
            ++tasksSent;
            if (!helper.sent && std::any_of(helpers_.begin(), helpers_.end(),
                                            [](const auto &other) { return other->sent && !other->answered; }))
                ++connectingTogether;
            helper.sent = true;
            helper.open.insert(task.id);
            helper.waiting.push_back(task);
        }
        changed_.notify_all();
        return true;
    }
    std::vector<TaskEvent> Wait(std::chrono::milliseconds timeout) override
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [this] { return !events_.empty(); });
        std::vector<TaskEvent> events(events_.begin(), events_.end());
        events_.clear();
        return events;
    }
    void StopAll() override
    {
        FileTask stop;
        stop.kind = FileTask::Kind::Stop;
        for (int worker = 0; worker < Count(); ++worker)
            Send(worker, stop);
    }

private:
    struct Helper {
        explicit Helper(FileSystem &files) : operation(files) {}
        FileOperation operation;
        std::thread thread;
        std::deque<FileTask> waiting;
        std::set<quint64> open;
        std::stop_source stop;
        bool dead = false;
        bool ended = false;
        bool connected = false; // on its own thread
        bool sent = false;      // it has had a task
        bool answered = false;  // it has answered one
    };
    // The helper's end in the middle of its task.
    struct Killed {};

    void Answer(Helper &helper, const TaskEvent &event)
    {
        if (helper.dead)
            return;
        helper.answered = true;
        if (event.Ends())
            helper.open.erase(event.id);
        events_.push_back(event);
        changed_.notify_all();
    }

    void Serve(Helper &helper)
    {
        for (;;) {
            FileTask task;
            std::stop_token stop;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return helper.ended || (!helper.dead && !helper.waiting.empty()); });
                if (helper.ended)
                    return;
                task = helper.waiting.front();
                helper.waiting.pop_front();
                stop = helper.stop.get_token();
            }
            if (!std::exchange(helper.connected, true))
                std::this_thread::sleep_for(connectTime);
            const bool doomed = lose && lose(task);
            try {
                helper.operation.RunTask(task, stop, [&](const TaskEvent &event) {
                    std::lock_guard lock(mutex_);
                    Answer(helper, event);
                    if (doomed && event.kind == TaskEvent::Kind::PartMade) {
                        for (const quint64 id : helper.open)
                            events_.push_back(TaskEvent{TaskEvent::Kind::Lost, id, 0, {}, 0});
                        helper.open.clear();
                        helper.waiting.clear();
                        helper.dead = true;
                        throw Killed{};
                    }
                });
            } catch (const Killed &) {
            }
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TaskEvent> events_;
    std::vector<std::unique_ptr<Helper>> helpers_;
};

class CopyHelpersTest : public ::testing::Test {
protected:
    QString Path(const QString &relative) const { return dir.path() + u'/' + relative; }

    QTemporaryDir dir;
    test::HookedFiles files;
};

TEST_F(CopyHelpersTest, AHelperThatEndsLosesItsFileOnlyTheRestIsCopiedInOrder)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt"})
        WriteFile(Path(u"src/"_qs + QString::fromLatin1(name)), name);
    WriteFile(Path(u"src/bad:name.txt"_qs), "x");
    // Into a new folder (each file written under its name inside the folder's hidden one), and into
    // the folder that is there (each file through a part of its own).
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there ? "folder there" : "new folder");
        QDir(Path(u"to"_qs)).removeRecursively();
        if (there)
            QDir().mkpath(Path(u"to/src"_qs));
        auto owned = std::make_unique<ThreadHelpers>(files, 3);
        ThreadHelpers &helpers = *owned;
        CopyHelpers copy(files, std::move(owned));
        // What the ended helper wrote stays where it left it (no helper removes anything); an
        // unreadable file is refused.
        const std::thread::id copying = std::this_thread::get_id();
        files.keep = [&](const QString &) { return std::this_thread::get_id() != copying; };
        // The ended helper's connection holds its file a moment longer: the first removals fail.
        int refusedRemovals = 0;
        files.removeFails = [&](const QString &path) {
            return path.endsWith(u"/c.txt") && refusedRemovals++ < 2 ? int(win_error::kNetworkBusy) : 0;
        };
        helpers.lose = [](const FileTask &task) { return task.source.endsWith(u"/c.txt"); };
        helpers.connectTime = std::chrono::milliseconds(20);
        files.open = [](const QString &path) { return path.endsWith(u"/e.txt") ? int(win_error::kAccessDenied) : 0; };
        std::vector<QString> done;
        FileOperation operation(files);
        operation.SetHelpers(&copy);
        operation.SetProgress([&](const CopyProgress &progress) {
            if (progress.fileDone)
                done.push_back(LastPathPart(progress.target));
        });

        EXPECT_EQ(operation.Copy(Path(u"src"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
        QStringList left;
        for (const NotCopied &item : operation.notCopied())
            left << LastPathPart(item.path) + u": "_qs + item.reason;
        EXPECT_EQ(left, (QStringList{u"c.txt: The helper process that copied the file ended unexpectedly."_qs,
                                     u"e.txt: Access is denied."_qs}));
        EXPECT_EQ(Tree(Path(u"to"_qs)),
                  (QStringList{u"src/"_qs, u"src/a.txt"_qs, u"src/b.txt"_qs, u"src/bad:name.txt"_qs, u"src/d.txt"_qs,
                               u"src/f.txt"_qs, u"src/g.txt"_qs}));
        EXPECT_EQ(done.size(), 6u);
        EXPECT_EQ(ReadFile(Path(u"to/src/g.txt"_qs)), "g.txt");
        EXPECT_GE(helpers.tasksSent, 8);
        // The helpers connect one after the other.
        EXPECT_EQ(helpers.connectingTogether, 0);
    }
}

// The file an ended helper left cut short in a new folder cannot be removed at all: the folder stays
// hidden rather than show it under its name, and the copy fails.
TEST_F(CopyHelpersTest, ANewFolderWithAFileCutShortThatStaysIsNotNamed)
{
    for (const char *name : {"a.txt", "b.txt"})
        WriteFile(Path(u"src/"_qs + QString::fromLatin1(name)), name);
    auto owned = std::make_unique<ThreadHelpers>(files, 2);
    owned->lose = [](const FileTask &task) { return task.source.endsWith(u"/b.txt"); };
    CopyHelpers copy(files, std::move(owned));
    files.removeFails = [](const QString &path) { return path.endsWith(u"/b.txt") ? int(win_error::kNetworkBusy) : 0; };
    FileOperation operation(files);
    operation.SetHelpers(&copy);

    EXPECT_EQ(operation.Copy(Path(u"src"_qs), Path(u"to"_qs)), kFailed);
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kNetworkBusy));
    EXPECT_TRUE(operation.madeFolderName().isEmpty());
    const QStringList left = Tree(Path(u"to"_qs));
    ASSERT_FALSE(left.isEmpty());
    EXPECT_TRUE(IsPartName(left[0].chopped(1))) << left.join(u", "_qs).toStdString();
}

TEST_F(CopyHelpersTest, FilesCopiedAheadTakeTheirNamesInTheirTurn)
{
    for (const char *name : {"one.txt", "two.txt", "three.txt"})
        WriteFile(Path(u"src/"_qs + QString::fromLatin1(name)), name);
    QDir().mkpath(Path(u"to"_qs));
    CopyHelpers copy(files, std::make_unique<ThreadHelpers>(files, 2));
    QStringList ahead{u"two.txt"_qs, u"three.txt"_qs};
    copy.SetAhead([&]() -> std::optional<std::pair<QString, QString>> {
        if (ahead.isEmpty())
            return std::nullopt;
        const QString name = ahead.takeFirst();
        return std::pair(Path(u"src/"_qs + name), Path(u"to/"_qs + name));
    });
    FileOperation operation(files);
    operation.SetHelpers(&copy);

    ASSERT_EQ(operation.Copy(Path(u"src/one.txt"_qs), Path(u"to"_qs)), kCopied);
    // The next items' files are there, whole, but only under hidden names.
    for (int tries = 0; tries < 100 && copy.aheadBytes() < 16; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QStringList there = Tree(Path(u"to"_qs));
    EXPECT_EQ(there.size(), 3) << there.join(u", "_qs).toStdString();
    EXPECT_EQ(there.filter(u"one.txt"_qs).size(), 1);
    EXPECT_EQ(there.filter(QRegularExpression(u"^\\.~nasdock-"_qs)).size(), 2);

    ASSERT_EQ(operation.Copy(Path(u"src/two.txt"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(ReadFile(Path(u"to/two.txt"_qs)), "two.txt");
    // The third item never comes (the job was cancelled before it): its part goes with the helpers.
    copy.Close();
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"one.txt"_qs, u"two.txt"_qs}));
}

// A file that fails while it is copied ahead (the disk full while the item before it filled it) is
// copied afresh in its turn, when the space may be back.
TEST_F(CopyHelpersTest, AFileThatFailedAheadIsCopiedAfreshInItsTurn)
{
    for (const char *name : {"one.txt", "two.txt"})
        WriteFile(Path(u"src/"_qs + QString::fromLatin1(name)), name);
    QDir().mkpath(Path(u"to"_qs));
    CopyHelpers copy(files, std::make_unique<ThreadHelpers>(files, 2));
    bool aheadAsked = false;
    copy.SetAhead([&]() -> std::optional<std::pair<QString, QString>> {
        if (std::exchange(aheadAsked, true))
            return std::nullopt;
        return std::pair(Path(u"src/two.txt"_qs), Path(u"to/two.txt"_qs));
    });
    std::atomic<int> twoOpened = 0;
    files.open = [&](const QString &path) {
        return path.endsWith(u"/two.txt") && twoOpened++ == 0 ? int(win_error::kDiskFull) : 0;
    };
    FileOperation operation(files);
    operation.SetHelpers(&copy);

    ASSERT_EQ(operation.Copy(Path(u"src/one.txt"_qs), Path(u"to"_qs)), kCopied);
    for (int tries = 0; tries < 100 && twoOpened == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(operation.Copy(Path(u"src/two.txt"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(twoOpened, 2);
    EXPECT_EQ(ReadFile(Path(u"to/two.txt"_qs)), "two.txt");
}

TEST_F(CopyHelpersTest, AStopEndsEveryHelpersFileAndLeavesNoPart)
{
    for (int i = 0; i < 6; ++i)
        WriteFile(Path(u"src/%1.bin"_qs.arg(i)), test::Contents(2 * 1024 * 1024));
    CopyHelpers copy(files, std::make_unique<ThreadHelpers>(files, 3));
    std::stop_source stop;
    int blocks = 0;
    // Each block takes a while, as on a slow link; the stop comes once three files are under way.
    files.write = [&](qint64, qint64) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (++blocks == 3)
            stop.request_stop();
        return 0;
    };
    FileOperation operation(files);
    operation.SetHelpers(&copy);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(operation.Copy(Path(u"src"_qs), Path(u"to"_qs), stop.get_token()), kStopped);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    for (const QString &name : Tree(Path(u"to"_qs)))
        EXPECT_FALSE(IsPartName(LastPathPart(name))) << name.toStdString();
}

} // namespace
} // namespace nasdock
