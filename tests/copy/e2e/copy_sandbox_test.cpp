// The file-operation engine against the real Samba of a simulated appliance (world copy.json:
// Office at 192.0.2.20 with the standard shares and a read-only share "Archive").

#include "copy/file_operation.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stop_token>
#include <unistd.h>

namespace nasdock {
namespace {

using test::Contents;
using test::WriteFile;

class CopySandboxTest : public ::testing::Test {
protected:
    CopySandboxTest()
    {
        // A folder of its own on the share for each test.
        const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        share = u"\\\\Office\\Shared Files\\"_qs + name + u'-' + QString::number(getpid());
        EXPECT_EQ(files.CreateFolder(share), win_error::kSuccess);
    }

    QString Local(const QString &relative) const { return dir.path() + u'/' + relative; }

    // Every file and folder below a network folder, relative, sorted; folders end in "\".
    QStringList SmbTree(const QString &folder, const QString &prefix = {})
    {
        QStringList paths;
        std::vector<FileSystem::Entry> entries;
        EXPECT_EQ(files.List(folder, &entries), win_error::kSuccess) << folder.toStdString();
        for (const FileSystem::Entry &entry : entries) {
            if (entry.kind == FileKind::Folder) {
                paths << prefix + entry.name + u'\\';
                paths << SmbTree(folder + u'\\' + entry.name, prefix + entry.name + u'\\');
            } else {
                paths << prefix + entry.name;
            }
        }
        paths.sort();
        return paths;
    }

    QByteArray ReadSmb(const QString &path)
    {
        int error = 0;
        const std::unique_ptr<FileSystem::Reader> reader = files.OpenRead(path, &error);
        if (!reader)
            return "<missing>";
        QByteArray data;
        char block[65536];
        for (qint64 n; (n = reader->Read(block, sizeof block, &error)) > 0;)
            data.append(block, n);
        return data;
    }

    QTemporaryDir dir;
    LinuxFileSystem files;
    FileOperation operation{files};
    QString share;
};

TEST_F(CopySandboxTest, TakenNamesOnTheShareGetCopyNames)
{
    WriteFile(Local(u"song.mp3"_qs), "tune");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(operation.Copy(Local(u"song.mp3"_qs), share), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share), (QStringList{u"Copy (1) of song.mp3"_qs, u"Copy of song.mp3"_qs, u"song.mp3"_qs}));
    EXPECT_EQ(ReadSmb(share + u"\\Copy (1) of song.mp3"_qs), "tune");

    // The share refuses to make a file whose name is taken, by a file or a folder.
    int error = 0;
    EXPECT_FALSE(files.CreateNew(share + u"\\song.mp3"_qs, &error));
    EXPECT_EQ(error, win_error::kFileExists);
    ASSERT_EQ(files.CreateFolder(share + u"\\Folder"_qs), win_error::kSuccess);
    EXPECT_FALSE(files.CreateNew(share + u"\\Folder"_qs, &error));
    EXPECT_EQ(error, win_error::kFileExists);
    EXPECT_EQ(ReadSmb(share + u"\\song.mp3"_qs), "tune");

    // A whole file takes its name only where nothing is: a file or folder there stays as it is.
    const QString part = share + u'\\' + NewPartName(u"new.mp3"_qs);
    std::unique_ptr<FileSystem::Writer> writer = files.CreateNew(part, &error);
    ASSERT_TRUE(writer);
    ASSERT_EQ(writer->Write("new", 3), win_error::kSuccess);
    ASSERT_EQ(writer->Close(), win_error::kSuccess);
    EXPECT_EQ(files.RenameNew(part, share + u"\\song.mp3"_qs), win_error::kFileExists);
    EXPECT_EQ(files.RenameNew(part, share + u"\\Folder"_qs), win_error::kFileExists);
    EXPECT_EQ(ReadSmb(share + u"\\song.mp3"_qs), "tune");
    EXPECT_EQ(files.RenameNew(part, share + u"\\new.mp3"_qs), win_error::kSuccess);
    EXPECT_EQ(ReadSmb(share + u"\\new.mp3"_qs), "new");
    EXPECT_EQ(SmbTree(share), (QStringList{u"Copy (1) of song.mp3"_qs, u"Copy of song.mp3"_qs, u"Folder\\"_qs,
                                           u"new.mp3"_qs, u"song.mp3"_qs}));
}

TEST_F(CopySandboxTest, TreeCopiedTwice)
{
    WriteFile(Local(u"Photos/a.jpg"_qs), "a");
    WriteFile(Local(u"Photos/2005/big.jpg"_qs), Contents(5 * 1024 * 1024 + 17));
    QDir().mkpath(Local(u"Photos/empty"_qs));

    ASSERT_EQ(operation.Copy(Local(u"Photos"_qs), share), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share), (QStringList{u"Photos\\"_qs, u"Photos\\2005\\"_qs, u"Photos\\2005\\big.jpg"_qs,
                                           u"Photos\\a.jpg"_qs, u"Photos\\empty\\"_qs}));
    EXPECT_EQ(ReadSmb(share + u"\\Photos\\2005\\big.jpg"_qs), Contents(5 * 1024 * 1024 + 17));

    ASSERT_EQ(operation.Copy(Local(u"Photos"_qs), share), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share + u"\\Photos"_qs),
              (QStringList{u"2005\\"_qs, u"2005\\Copy of big.jpg"_qs, u"2005\\big.jpg"_qs, u"Copy of a.jpg"_qs,
                           u"a.jpg"_qs, u"empty\\"_qs}));
}

// Source and destination on the share: a folder into the folder that holds it does nothing (the
// comparison ignores case), a destination inside the source enters one subfolder.
TEST_F(CopySandboxTest, FolderIntoItselfOnTheShare)
{
    WriteFile(Local(u"A/a.txt"_qs), "a");
    WriteFile(Local(u"A/C/c.txt"_qs), "c");
    QDir().mkpath(Local(u"A/B"_qs));
    ASSERT_EQ(operation.Copy(Local(u"A"_qs), share), kCopied);
    const QString a = share + u"\\A"_qs;

    EXPECT_EQ(operation.Copy(a, share.toUpper()), kCopied);
    ASSERT_EQ(operation.Copy(a, a + u"\\B"_qs), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(a), (QStringList{u"B\\"_qs, u"B\\A\\"_qs, u"B\\A\\B\\"_qs, u"B\\A\\a.txt"_qs, u"C\\"_qs,
                                       u"C\\c.txt"_qs, u"a.txt"_qs}));

    // And back to this computer.
    ASSERT_EQ(operation.Copy(a + u"\\C"_qs, Local(u"back"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(test::ReadFile(Local(u"back/C/c.txt"_qs)), "c");
}

TEST_F(CopySandboxTest, EmptyFolderIsMade)
{
    QDir().mkpath(Local(u"Empty"_qs));
    ASSERT_EQ(operation.Copy(Local(u"Empty"_qs), share), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share), QStringList{u"Empty\\"_qs});
}

// Names the share cannot take are left and listed; the rest of the folder is copied.
TEST_F(CopySandboxTest, NamesTheShareCannotTakeAreListed)
{
    for (const char *name : {"a.txt", "colon:.txt", "what?.txt", "pipe|.txt", "tab\t.txt", "z.txt"})
        WriteFile(Local(u"Mixed/"_qs + QString::fromUtf8(name)), name);
    ASSERT_EQ(operation.Copy(Local(u"Mixed"_qs), share), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share), (QStringList{u"Mixed\\"_qs, u"Mixed\\a.txt"_qs, u"Mixed\\z.txt"_qs}));
    QStringList lines;
    for (const NotCopied &item : operation.notCopied())
        lines << NotCopiedLine(Local(u"Mixed"_qs), item);
    const QString invalid = u": The file name, folder name or volume label is not valid."_qs;
    EXPECT_EQ(lines, (QStringList{u"Mixed/colon:.txt"_qs + invalid, u"Mixed/pipe|.txt"_qs + invalid,
                                  u"Mixed/tab\t.txt"_qs + invalid, u"Mixed/what?.txt"_qs + invalid}));
}

TEST_F(CopySandboxTest, FailuresSayWhatWentWrong)
{
    WriteFile(Local(u"a.txt"_qs), "a");
    struct Case {
        QString source, destination, error;
        quint32 code;
    };
    for (const Case &c : std::vector<Case>{
             {Local(u"gone.txt"_qs), share, Local(u"gone.txt not found"_qs), 0},
             {share + u"\\gone"_qs, Local(u"x"_qs), share + u"\\gone not found"_qs, 0},
             {Local(u"a.txt"_qs), u"\\\\Office\\No Such Share\\Music"_qs,
              u"\\\\Office\\No Such Share\\Music: The network name cannot be found."_qs, win_error::kBadNetName},
             {Local(u"a.txt"_qs), u"\\\\Office\\Archive\\Old"_qs, u"Access is denied."_qs, win_error::kAccessDenied},
         }) {
        FileOperation op(files);
        EXPECT_EQ(op.Copy(c.source, c.destination), kFailed) << c.destination.toStdString();
        EXPECT_EQ(op.lastError(), c.error);
        EXPECT_EQ(op.lastErrorCode(), c.code);
    }
    EXPECT_EQ(SmbTree(u"\\\\Office\\Archive"_qs), QStringList{u"Old\\"_qs});
    EXPECT_EQ(SmbTree(share), QStringList{});
}

// Ends the smbd processes that serve clients of this sandbox's appliance (its children; the main
// smbd stays and takes new connections): the share goes away under the clients' feet.
int EndSmbConnections()
{
    const QByteArray config = qgetenv("COPY_SANDBOX_STATE") + "/sim/smb/";
    int ended = 0;
    for (const QString &pid : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
        const QString proc = u"/proc/"_qs + pid;
        if (test::ReadFile(proc + u"/comm"_qs) != "smbd\n" || !test::ReadFile(proc + u"/cmdline"_qs).contains(config))
            continue;
        const QList<QByteArray> stat = test::ReadFile(proc + u"/stat"_qs).split(' ');
        const QString parent = u"/proc/"_qs + QString::fromLatin1(stat.value(3));
        if (test::ReadFile(parent + u"/comm"_qs) == "smbd\n" && ::kill(pid.toInt(), SIGKILL) == 0)
            ++ended;
    }
    return ended;
}

// The connection goes in the middle of a large file: the copy fails, the part written is removed
// (through a new connection), the files before it stay, the source is untouched.
TEST_F(CopySandboxTest, ShareGoneMidCopyLeavesNoHalfFile)
{
    ASSERT_FALSE(qgetenv("COPY_SANDBOX_STATE").isEmpty());
    WriteFile(Local(u"T/1.txt"_qs), "first");
    WriteFile(Local(u"T/2.bin"_qs), Contents(64 * 1024 * 1024));
    int ended = 0;
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.source.endsWith(u"2.bin") && p.fileBytes >= 8 * 1024 * 1024 && ended == 0)
            ended = EndSmbConnections();
    });
    EXPECT_EQ(operation.Copy(Local(u"T"_qs), share), kFailed);
    EXPECT_GT(ended, 0);
    EXPECT_NE(operation.lastErrorCode(), 0u) << operation.lastError().toStdString();
    EXPECT_EQ(SmbTree(share), (QStringList{u"T\\"_qs, u"T\\1.txt"_qs}));
    EXPECT_EQ(test::ReadFile(Local(u"T/2.bin"_qs)), Contents(64 * 1024 * 1024));
}

// Stopped in the middle of a large file: the copy ends within a second, nothing of that file is
// left on the share, neither under its name nor under the hidden one it was written under; the
// file before it stays.
TEST_F(CopySandboxTest, StopInTheMiddleOfALargeFileLeavesNothing)
{
    WriteFile(Local(u"T/1.txt"_qs), "first");
    WriteFile(Local(u"T/2.bin"_qs), Contents(64 * 1024 * 1024));
    std::stop_source stop;
    QStringList whileWritten;
    std::chrono::steady_clock::time_point stopped;
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.source.endsWith(u"2.bin") && p.fileBytes >= 8 * 1024 * 1024 && !stop.stop_requested()) {
            whileWritten = SmbTree(share);
            stopped = std::chrono::steady_clock::now();
            stop.request_stop();
        }
    });
    EXPECT_EQ(operation.Copy(Local(u"T"_qs), share, stop.get_token()), kStopped);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(1));
    // The folder is filled under a hidden name, and takes its name with the files that were whole.
    ASSERT_EQ(whileWritten.size(), 3) << whileWritten.join(u", "_qs).toStdString();
    const QString hidden = whileWritten[0];
    EXPECT_TRUE(IsPartName(hidden.chopped(1))) << hidden.toStdString();
    EXPECT_EQ(whileWritten.mid(1), (QStringList{hidden + u"1.txt"_qs, hidden + u"2.bin"_qs}));
    EXPECT_EQ(SmbTree(share), (QStringList{u"T\\"_qs, u"T\\1.txt"_qs}));
}

} // namespace
} // namespace nasdock
