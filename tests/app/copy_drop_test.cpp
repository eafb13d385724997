// Drops on the device list, end to end below the window: the appliance chosen, each item copied
// by the drop's job into its folder while the test runs what the job carries to its thread (as
// the window's event loop does), Cancel, a drop during a drop, the space checked first, and the
// one message about what did not arrive. The appliance's shares are folders of
// this computer here (the real Samba is the sandbox tests').

#include "app/copy_drop.h"
#include "app/copy_progress.h"
#include "platform/work_threads.h"
#include "linux/linux_file_system.h"
#include "platform/network_shares.h"
#include "records/device_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace nasdock {
namespace {

// Appliance paths \\DEVICE\Share\... as folders below a root of this computer; a share without
// its folder cannot be reached, as on the network. A test may hold the start of a file's writing
// and the making of a file under its name.
class ShareFolders final : public FileSystem {
public:
    explicit ShareFolders(QString root) : root_(std::move(root)) {}

    int Kind(const QString &path, FileKind *kind, qint64 *size) override
    {
        if (IsNetworkPath(path) && !QDir(Local(path).section(u'/', 0, -1 - (PartsAfterShare(path)))).exists())
            return win_error::kBadNetName;
        return real_.Kind(Local(path), kind, size);
    }
    int CreateFolder(const QString &path) override { return real_.CreateFolder(Local(path)); }
    int List(const QString &folder, std::vector<Entry> *entries) override { return real_.List(Local(folder), entries); }
    std::unique_ptr<Reader> OpenRead(const QString &path, int *error) override
    {
        return real_.OpenRead(Local(path), error);
    }
    std::unique_ptr<Writer> CreateNew(const QString &path, int *error) override
    {
        if (beforeWrite)
            beforeWrite(path);
        return real_.CreateNew(Local(path), error);
    }
    int RemoveFile(const QString &path) override { return real_.RemoveFile(Local(path)); }
    int RemoveFolder(const QString &path) override { return real_.RemoveFolder(Local(path)); }
    // A file, or a new folder, is made under its name when it is whole.
    int RenameNew(const QString &from, const QString &to) override
    {
        {
            std::lock_guard lock(mutex_);
            created_ << to.section(u'\\', -1);
        }
        if (beforeCreate)
            beforeCreate(to);
        return real_.RenameNew(Local(from), Local(to));
    }
    int Modified(const QString &path, QDateTime *modified) override { return real_.Modified(Local(path), modified); }
    std::optional<QString> LinkTarget(const QString &path) override { return real_.LinkTarget(path); }
    std::optional<QString> CanonicalPath(const QString &path) override { return real_.CanonicalPath(path); }

    QStringList created() const
    {
        std::lock_guard lock(mutex_);
        return created_;
    }

    std::function<void(const QString &)> beforeCreate;
    std::function<void(const QString &)> beforeWrite;

private:
    QString Local(const QString &path) const
    {
        return IsNetworkPath(path) ? root_ + u'/' + path.mid(2).replace(u'\\', u'/') : path;
    }
    static int PartsAfterShare(const QString &path) { return std::max<int>(0, path.mid(2).count(u'\\') - 1); }

    QString root_;
    LinuxFileSystem real_;
    mutable std::mutex mutex_;
    QStringList created_;
};

class RecordingView final : public CopyDropView {
public:
    void ShowMessage(const QString &text, MessageIcon icon) override { messages.push_back({text, icon}); }
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }

    std::vector<std::pair<QString, MessageIcon>> messages;
    int waitDepth = 0;
};

// A gate a worker waits at until the test opens it.
class Gate {
public:
    void Wait()
    {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The fake shares of an appliance lie in a folder named after its address, where the copy
// writes; the texts name the appliance.
ApplianceInfo Appliance(const QString &name, const QString &address = u"192.0.2.20"_qs)
{
    ApplianceInfo record;
    record.deviceName = name;
    record.ipText = address;
    return record;
}

class CopyDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"items/song.mp3", "items/photo.jpg", "items/notes.txt", "items/Trip/beach.txt"})
            Write(QString::fromUtf8(name), name);
        for (const char *share : {"192.0.2.20/Shared Media", "192.0.2.20/Shared Data"})
            QDir(dir.path()).mkpath(QString::fromUtf8(share));
        registry.lastSearch().PublishSearchResult({Appliance(u"Office"_qs)});
    }

    void Write(const QString &name, const QByteArray &contents)
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QString Item(const QString &name) const { return dir.filePath(u"items/"_qs + name); }
    bool Arrived(const QString &path) const { return QFile::exists(dir.filePath(u"192.0.2.20/"_qs + path)); }

    // Runs what the jobs carry to this thread until no drop runs or waits, as the window's event
    // loop does; between two calls, and every few milliseconds while none comes, the test's hook
    // (what the user does meanwhile).
    void RunDrops(CopyDrops &target)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (target.busy()) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "the drop does not end";
            std::function<void(CopyDrops &)> call;
            {
                std::unique_lock lock(postedMutex);
                postedArrived.wait_for(lock, std::chrono::milliseconds(5), [this] { return !posted.empty(); });
                if (!posted.empty()) {
                    call = std::move(posted.front());
                    posted.pop_front();
                }
            }
            if (meanwhile)
                meanwhile();
            if (call)
                call(target);
        }
    }
    void RunDrops() { RunDrops(drops); }

    CopyDrops::Services Services(std::function<bool(std::function<void()>)> startThread)
    {
        return {files,
                &shares,
                std::move(startThread),
                [this](std::function<void(CopyDrops &)> call) {
                    std::lock_guard lock(postedMutex);
                    posted.push_back(std::move(call));
                    postedArrived.notify_all();
                },
                [this] { ++progressShown; },
                quit.get_token()};
    }

    // The shared folders' space as the appliance tells it: unknown unless set.
    class ShareSpace final : public NetworkShares {
    public:
        int GetResourceInformation(const NetResourceNode &, NetResourceNode &) override { return win_error::kBadNetPath; }
        std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &, int *error) override
        {
            *error = win_error::kBadNetPath;
            return nullptr;
        }
        int TestAccess(const QString &) override { return win_error::kBadNetPath; }
        int GetShareSpace(const QString &uncPath, Space &space) override
        {
            const auto found = spaces.find(uncPath);
            if (found == spaces.end())
                return win_error::kNotSupported;
            space = found->second;
            return win_error::kSuccess;
        }
        std::map<QString, Space> spaces;
    };

    QTemporaryDir dir;
    ShareFolders files{dir.path()};
    ShareSpace shares;
    DeviceRegistry registry;
    CopyProgressValues values;
    RecordingView view;
    std::atomic<int> progressShown{0};
    std::function<void()> meanwhile;
    std::stop_source quit; // the program's end
    std::mutex postedMutex;
    std::condition_variable postedArrived;
    std::deque<std::function<void(CopyDrops &)>> posted;
    // Declared after what the workers use: its end waits for them.
    WorkThreads threads;
    CopyDrops drops{registry.selection(), registry.lastSearch(), values, Services([this](std::function<void()> work) {
                                                                             threads.Start(std::move(work));
                                                                             return true;
                                                                         }),
                    view};
};

TEST_F(CopyDropTest, EachItemGoesToTheFolderOfItsKindOnTheOnlyAppliance)
{
    drops.Drop({Item(u"song.mp3"_qs), Item(u"photo.jpg"_qs), Item(u"notes.txt"_qs), Item(u"Trip/"_qs)});
    RunDrops();
    EXPECT_TRUE(Arrived(u"Shared Media/Music/song.mp3"_qs));
    EXPECT_TRUE(Arrived(u"Shared Media/Photo/photo.jpg"_qs));
    EXPECT_TRUE(Arrived(u"Shared Data/Document/notes.txt"_qs));
    EXPECT_TRUE(Arrived(u"Shared Data/Others/Trip/beach.txt"_qs));
    EXPECT_EQ(files.created(), (QStringList{u"song.mp3"_qs, u"photo.jpg"_qs, u"notes.txt"_qs, u"Trip"_qs}));
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
    EXPECT_EQ(progressShown, 4);
    EXPECT_EQ(values.copyStatusText(), u"Copying Trip to \\\\Office\\Shared Data\\Others..."_qs);
    // The end of the drop asks the dialog to close; nothing to say.
    EXPECT_TRUE(values.progressCloseRequest);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.waitDepth, 0);
}

TEST_F(CopyDropTest, NoApplianceChosenSaysSoOnceAndCopiesNothing)
{
    for (const std::vector<ApplianceInfo> &listed :
         {std::vector<ApplianceInfo>{Appliance(u"Office"_qs), Appliance(u"Den"_qs, u"192.0.2.21"_qs)}, std::vector<ApplianceInfo>{}}) {
        registry.lastSearch().PublishSearchResult(listed);
        registry.selection().SetSelectedIndex(-1);
        view.messages.clear();
        drops.Drop({Item(u"song.mp3"_qs), Item(u"photo.jpg"_qs), Item(u"notes.txt"_qs)});
        RunDrops();
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].first, u"Highlight and select a device first."_qs);
        EXPECT_EQ(view.messages[0].second, MessageIcon::Information);
        EXPECT_TRUE(files.created().isEmpty());
        EXPECT_TRUE(values.progressCloseRequest);
    }
}

TEST_F(CopyDropTest, CancelStopsTheDropAndTheCurrentCopy)
{
    // Large enough to be written in several blocks: the copy looks at Cancel between them.
    Write(u"items/photo.jpg"_qs, QByteArray(3 * 1024 * 1024, 'p'));
    Gate gate;
    std::atomic<bool> photoStarted{false};
    files.beforeWrite = [&](const QString &path) {
        if (path.contains(u"\\Photo\\")) {
            photoStarted = true;
            gate.Wait();
        }
    };
    // Cancel pressed while the second item is copied; the first item fails (no such share).
    QDir(dir.filePath(u"192.0.2.20/Shared Data"_qs)).removeRecursively();
    bool cancelled = false;
    meanwhile = [&] {
        if (photoStarted && !std::exchange(cancelled, true)) {
            values.Cancelled();
            // A drop made after Cancel is not the cancelled one's: it waits, then runs.
            drops.Drop({Item(u"Trip"_qs)});
            gate.Open();
        }
    };
    drops.Drop({Item(u"notes.txt"_qs), Item(u"photo.jpg"_qs), Item(u"song.mp3"_qs)});
    RunDrops();
    EXPECT_FALSE(Arrived(u"Shared Media/Music/song.mp3"_qs));
    // The photo being copied stopped: nothing of it is left, under its name or any other.
    EXPECT_FALSE(Arrived(u"Shared Media/Photo/photo.jpg"_qs));
    EXPECT_EQ(QDir(dir.filePath(u"192.0.2.20/Shared Media/Photo"_qs)).entryList(QDir::Files | QDir::Hidden),
              QStringList());
    // The cancelled drop said nothing; the later one says what it could not copy.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first,
              u"These items were not copied:\n\nTrip: \\\\Office\\Shared Data\\Others: The network name cannot be found."_qs);
    EXPECT_TRUE(values.progressCloseRequest);
    EXPECT_EQ(view.waitDepth, 0);
}

TEST_F(CopyDropTest, WhatDidNotArriveIsListedInOneMessage)
{
    QDir(dir.filePath(u"192.0.2.20/Shared Data"_qs)).removeRecursively();
    registry.lastSearch().PublishSearchResult({Appliance(u"Office"_qs), Appliance(u"Off\\ice"_qs, u"192.0.2.22"_qs)});
    registry.selection().SetSelectedIndex(0);
    drops.Drop({Item(u"notes.txt"_qs), Item(u"song.mp3"_qs), Item(u"Trip"_qs), Item(u"missing.txt"_qs)});
    RunDrops();
    EXPECT_TRUE(Arrived(u"Shared Media/Music/song.mp3"_qs));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, MessageIcon::Exclamation);
    const QStringList lines = view.messages[0].first.split(u'\n');
    EXPECT_EQ(lines, (QStringList{u"These items were not copied:"_qs, QString(),
                                  u"notes.txt: \\\\Office\\Shared Data\\Document: The network name cannot be found."_qs,
                                  u"Trip: \\\\Office\\Shared Data\\Others: The network name cannot be found."_qs}));

    // An appliance whose name cannot make a network path: nothing is tried, and it is said.
    view.messages.clear();
    registry.selection().SetSelectedIndex(1);
    drops.Drop({Item(u"song.mp3"_qs)});
    RunDrops();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_TRUE(view.messages[0].first.endsWith(u"song.mp3: The network path cannot be found."_qs));
}

// A dropped folder's link to the user's key is left and said; the same key dropped by itself,
// through a link, is the user's own choice and arrives.
TEST_F(CopyDropTest, ALinkOutOfADroppedFolderIsLeftAndListed)
{
    Write(u"home/.ssh/id_ed25519"_qs, "key");
    ASSERT_EQ(::symlink(qPrintable(dir.filePath(u"home/.ssh/id_ed25519"_qs)), qPrintable(Item(u"Trip/key"_qs))), 0);
    ASSERT_EQ(::symlink(qPrintable(dir.filePath(u"home/.ssh/id_ed25519"_qs)), qPrintable(Item(u"key-link"_qs))), 0);
    drops.Drop({Item(u"Trip"_qs)});
    RunDrops();
    EXPECT_TRUE(Arrived(u"Shared Data/Others/Trip/beach.txt"_qs));
    EXPECT_FALSE(Arrived(u"Shared Data/Others/Trip/key"_qs));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first,
              u"These items were not copied:\n\nTrip/key: The link leads outside the copied folder."_qs);

    view.messages.clear();
    drops.Drop({Item(u"key-link"_qs)});
    RunDrops();
    EXPECT_TRUE(Arrived(u"Shared Data/Others/id_ed25519"_qs));
    EXPECT_TRUE(view.messages.empty());
}

// The window's thread never waits for a copy: a drop made while another runs is copied after it,
// in the order of the drops.
TEST_F(CopyDropTest, ADropDuringADropWaitsForIt)
{
    bool dropped = false;
    meanwhile = [&] {
        if (progressShown > 0 && !std::exchange(dropped, true))
            drops.Drop({Item(u"photo.jpg"_qs)});
    };
    drops.Drop({Item(u"song.mp3"_qs), Item(u"notes.txt"_qs)});
    RunDrops();
    EXPECT_EQ(files.created(), (QStringList{u"song.mp3"_qs, u"notes.txt"_qs, u"photo.jpg"_qs}));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.waitDepth, 0);
}

// A cancelled drop, or one that ended without a dialog, leaves the cancel and the close request
// set: the next drop copies all its items all the same.
TEST_F(CopyDropTest, WhatAnEarlierDropLeftDoesNotEndTheNext)
{
    values.copyCancelled = true;
    values.progressCloseRequest = true;
    drops.Drop({Item(u"song.mp3"_qs), Item(u"photo.jpg"_qs), Item(u"notes.txt"_qs)});
    RunDrops();
    EXPECT_EQ(files.created(), (QStringList{u"song.mp3"_qs, u"photo.jpg"_qs, u"notes.txt"_qs}));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(CopyDropTest, ProgramQuittingEndsTheDropAndItsCopyWithoutAWord)
{
    // Written in several blocks: the copy looks at the program's end between them.
    Write(u"items/song.mp3"_qs, QByteArray(3 * 1024 * 1024, 's'));
    Gate gate;
    std::atomic<bool> writing{false};
    files.beforeWrite = [&](const QString &) {
        writing = true;
        gate.Wait();
    };
    meanwhile = [&] {
        if (writing && !quit.stop_requested()) {
            quit.request_stop();
            gate.Open();
        }
    };
    drops.Drop({Item(u"song.mp3"_qs), Item(u"photo.jpg"_qs)});
    RunDrops();
    EXPECT_TRUE(view.messages.empty());
    // The copy under way stopped: nothing was made under a name, nothing is left.
    EXPECT_EQ(files.created(), QStringList());
    EXPECT_EQ(QDir(dir.filePath(u"192.0.2.20/Shared Media/Music"_qs)).entryList(QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(CopyDropTest, WorkerThatCannotStartFailsTheItemsTheWindowGoesOn)
{
    CopyDrops failing{registry.selection(), registry.lastSearch(), values,
                      Services([](std::function<void()>) { return false; }), view};
    failing.Drop({Item(u"song.mp3"_qs), Item(u"photo.jpg"_qs)});
    RunDrops(failing);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first.count(u'\n'), 3);
    EXPECT_EQ(view.waitDepth, 0);
}

// The sizes are added up per shared folder before anything is written: items that do not fit
// are refused whole, with the folder, what they need and what is free.
TEST_F(CopyDropTest, ItemsThatDoNotFitAreRefusedWithTheSizes)
{
    Write(u"items/song.mp3"_qs, QByteArray(3000, 's'));
    Write(u"items/photo.jpg"_qs, QByteArray(2500, 'p'));
    shares.spaces[u"\\\\192.0.2.20\\Shared Media"_qs] = {5000, 1000000};
    shares.spaces[u"\\\\192.0.2.20\\Shared Data"_qs] = {1000000, 1000000};
    drops.Drop({Item(u"song.mp3"_qs), Item(u"notes.txt"_qs), Item(u"photo.jpg"_qs)});
    RunDrops();
    EXPECT_EQ(files.created(), QStringList());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first.toStdString(), u"There is not enough space on \\\\Office\\Shared Media: the items need 5.37 KiB, "
                                      "and 4.88 KiB is free.\n\nNothing was copied."_qs.toStdString());
    EXPECT_EQ(progressShown, 0);

    // With room enough, all of them go.
    view.messages.clear();
    shares.spaces[u"\\\\192.0.2.20\\Shared Media"_qs] = {5500, 1000000};
    drops.Drop({Item(u"song.mp3"_qs), Item(u"notes.txt"_qs), Item(u"photo.jpg"_qs)});
    RunDrops();
    EXPECT_EQ(files.created().size(), 3);
    EXPECT_TRUE(view.messages.empty());
}

} // namespace
} // namespace nasdock
