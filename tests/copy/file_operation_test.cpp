// The file-operation engine on this computer's files; failures the real files cannot show are
// made by hooks on the file system.

#include "copy/file_operation.h"
#include "test_files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stop_token>
#include <thread>

namespace nasdock {
namespace {

using test::Contents;
using test::ReadFile;
using test::Tree;
using test::WriteFile;

class FileOperationTest : public ::testing::Test {
protected:
    QString Path(const QString &relative) const { return dir.path() + u'/' + relative; }

    QTemporaryDir dir;
    test::HookedFiles files;
    FileOperation operation{files};
};

TEST_F(FileOperationTest, TakenNamesGetTheNextCopyName)
{
    WriteFile(Path(u"Music/song.mp3"_qs), "new");
    WriteFile(Path(u"to/song.mp3"_qs), "old");
    WriteFile(Path(u"to/Copy of song.mp3"_qs), "older");

    EXPECT_EQ(operation.Copy(Path(u"Music/song.mp3"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(ReadFile(Path(u"to/Copy (1) of song.mp3"_qs)), "new");
    EXPECT_EQ(ReadFile(Path(u"to/song.mp3"_qs)), "old");
    EXPECT_EQ(ReadFile(Path(u"to/Copy of song.mp3"_qs)), "older");
    EXPECT_EQ(operation.lastError(), u"No error");
    EXPECT_EQ(operation.lastErrorCode(), 0u);

    // A file as destination: the copy lands beside it.
    EXPECT_EQ(operation.Copy(Path(u"Music/song.mp3"_qs), Path(u"to/song.mp3"_qs)), kCopied);
    EXPECT_EQ(ReadFile(Path(u"to/Copy (2) of song.mp3"_qs)), "new");
}

// Another writer takes the name while the file is copied, and the next name just before the
// whole file takes it: the engine never replaces their file, it goes on to the next name.
TEST_F(FileOperationTest, NameTakenDuringTheCopyIsNotOverwritten)
{
    WriteFile(Path(u"a.txt"_qs), "mine");
    QDir().mkpath(Path(u"to"_qs));
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.fileBytes == 0)
            WriteFile(Path(u"to/a.txt"_qs), "theirs");
    });
    files.beforeRename = [&](const QString &path) {
        if (path.endsWith(u"/Copy of a.txt"))
            WriteFile(path, "theirs");
    };
    EXPECT_EQ(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"Copy (1) of a.txt"_qs, u"Copy of a.txt"_qs, u"a.txt"_qs}));
    EXPECT_EQ(ReadFile(Path(u"to/a.txt"_qs)), "theirs");
    EXPECT_EQ(ReadFile(Path(u"to/Copy (1) of a.txt"_qs)), "mine");
}

// A new folder is filled under a hidden name and takes its name once whole. Another writer makes a
// folder of that name meanwhile: theirs is left as it is, the copy's takes the next name.
TEST_F(FileOperationTest, NewFolderTakesItsNameWhenWholeAndNeverReplaces)
{
    WriteFile(Path(u"Trip/a.txt"_qs), "mine");
    WriteFile(Path(u"Trip/Day 1/b.txt"_qs), "mine too");
    QDir().mkpath(Path(u"to"_qs));
    QStringList told;
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.fileBytes == 0 && told.isEmpty())
            WriteFile(Path(u"to/Trip/a.txt"_qs), "theirs");
        if (p.fileDone)
            told << p.target;
    });
    ASSERT_EQ(operation.Copy(Path(u"Trip"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"to"_qs)),
              (QStringList{u"Copy of Trip/"_qs, u"Copy of Trip/Day 1/"_qs, u"Copy of Trip/Day 1/b.txt"_qs,
                           u"Copy of Trip/a.txt"_qs, u"Trip/"_qs, u"Trip/a.txt"_qs}));
    EXPECT_EQ(ReadFile(Path(u"to/Trip/a.txt"_qs)), "theirs");
    EXPECT_EQ(ReadFile(Path(u"to/Copy of Trip/a.txt"_qs)), "mine");
    EXPECT_EQ(operation.madeFolderName(), u"Copy of Trip"_qs);
    // The files are told by the folder's own name, never by its hidden one.
    EXPECT_EQ(told, (QStringList{Path(u"to/Trip/a.txt"_qs), Path(u"to/Trip/Day 1/b.txt"_qs)}));
}

TEST_F(FileOperationTest, TreeCopiedTwiceReusesFoldersAndRenamesFiles)
{
    WriteFile(Path(u"Photos/a.jpg"_qs), "a");
    WriteFile(Path(u"Photos/2005/b.jpg"_qs), Contents(3 * 1024 * 1024 + 5));
    QDir().mkpath(Path(u"Photos/empty"_qs));
    // A link back up is not followed; a link to a file is copied as the file.
    ASSERT_EQ(symlink("..", Path(u"Photos/2005/up"_qs).toLocal8Bit().constData()), 0);
    ASSERT_EQ(symlink("../a.jpg", Path(u"Photos/2005/a-link.jpg"_qs).toLocal8Bit().constData()), 0);
    QDir().mkpath(Path(u"share"_qs));

    std::vector<CopyProgress> done;
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.fileDone)
            done.push_back(p);
    });
    ASSERT_EQ(operation.Copy(Path(u"Photos"_qs), Path(u"share"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"share"_qs)), (QStringList{u"Photos/"_qs, u"Photos/2005/"_qs, u"Photos/2005/a-link.jpg"_qs,
                                                    u"Photos/2005/b.jpg"_qs, u"Photos/a.jpg"_qs, u"Photos/empty/"_qs}));
    EXPECT_EQ(ReadFile(Path(u"share/Photos/2005/b.jpg"_qs)), Contents(3 * 1024 * 1024 + 5));
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done.back().totalBytes, 3 * 1024 * 1024 + 5 + 2);

    ASSERT_EQ(operation.Copy(Path(u"Photos"_qs), Path(u"share"_qs)), kCopied);
    EXPECT_EQ(Tree(Path(u"share/Photos"_qs)),
              (QStringList{u"2005/"_qs, u"2005/Copy of a-link.jpg"_qs, u"2005/Copy of b.jpg"_qs, u"2005/a-link.jpg"_qs,
                           u"2005/b.jpg"_qs, u"Copy of a.jpg"_qs, u"a.jpg"_qs, u"empty/"_qs}));
}

// A downloaded folder whose links point at the user's other files: each link whose chain ends
// outside the folder (absolute, through "..", through another link, at a folder, at nothing, at a
// sibling whose name begins with the folder's) is left and listed; links that stay inside are
// copied as their files. The folder is reached through a linked parent, as a canonical path differs.
TEST_F(FileOperationTest, LinksInsideAFolderAreFollowedOnlyWithinIt)
{
    WriteFile(Path(u"home/.ssh/id_ed25519"_qs), "secret");
    WriteFile(Path(u"home/Downloads/Photos-old/x.jpg"_qs), "secret too");
    WriteFile(Path(u"home/Downloads/Photos/2005/b.jpg"_qs), "b");
    ASSERT_EQ(symlink(Path(u"home"_qs).toLocal8Bit().constData(), Path(u"alias"_qs).toLocal8Bit().constData()), 0);
    const std::pair<const char *, QString> links[] = {
        {"absolute", Path(u"home/.ssh/id_ed25519"_qs)},
        {"up", u"../../.ssh/id_ed25519"_qs},
        {"down-and-up", u"2005/../../../.ssh/id_ed25519"_qs},
        {"chain", u"2005/inner"_qs},
        {"2005/inner", u"../../../.ssh/id_ed25519"_qs},
        {"folder", u"../../.ssh"_qs},
        {"nowhere", u"../../missing"_qs},
        {"sibling", u"../Photos-old/x.jpg"_qs},
        {"inside", u"2005/b.jpg"_qs},
        {"inside-chain", u"inside"_qs},
    };
    for (const auto &[name, target] : links) {
        const QString link = Path(u"home/Downloads/Photos/"_qs + QString::fromLatin1(name));
        ASSERT_EQ(symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0) << name;
    }
    QDir().mkpath(Path(u"share"_qs));

    const QString folder = Path(u"alias/Downloads/Photos"_qs);
    ASSERT_EQ(operation.Copy(folder, Path(u"share"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"share"_qs)), (QStringList{u"Photos/"_qs, u"Photos/2005/"_qs, u"Photos/2005/b.jpg"_qs,
                                                    u"Photos/inside"_qs, u"Photos/inside-chain"_qs}));
    EXPECT_EQ(ReadFile(Path(u"share/Photos/inside-chain"_qs)), "b");
    QStringList lines;
    for (const NotCopied &item : operation.notCopied())
        lines << NotCopiedLine(folder, item);
    const QString reason = u": "_qs + LinkLeadsOutsideText();
    EXPECT_EQ(lines,
              (QStringList{u"Photos/2005/inner"_qs + reason, u"Photos/absolute"_qs + reason,
                           u"Photos/chain"_qs + reason, u"Photos/down-and-up"_qs + reason, u"Photos/folder"_qs + reason,
                           u"Photos/nowhere"_qs + reason, u"Photos/sibling"_qs + reason, u"Photos/up"_qs + reason}));

    // A link given by itself is its target, as a drop resolves it; nothing is left.
    ASSERT_EQ(operation.Copy(Path(u"home/Downloads/Photos/absolute"_qs), Path(u"share"_qs)), kCopied);
    EXPECT_EQ(ReadFile(Path(u"share/absolute"_qs)), "secret");
    EXPECT_TRUE(operation.notCopied().empty());
}

TEST_F(FileOperationTest, FolderIntoTheFolderThatHoldsItDoesNothing)
{
    WriteFile(Path(u"Photos/a.jpg"_qs), "a");
    EXPECT_EQ(operation.Copy(Path(u"Photos"_qs), dir.path()), kCopied);
    EXPECT_EQ(Tree(dir.path()), (QStringList{u"Photos/"_qs, u"Photos/a.jpg"_qs}));
}

// A destination inside the source: the whole copy enters as many subfolders as the destination
// lies deeper, here one, the first in name order; without the limit it would copy itself for ever.
TEST_F(FileOperationTest, DestinationInsideTheSourceEntersOneSubfolder)
{
    WriteFile(Path(u"A/a.txt"_qs), "a");
    WriteFile(Path(u"A/C/c.txt"_qs), "c");
    QDir().mkpath(Path(u"A/B"_qs));
    ASSERT_EQ(operation.Copy(Path(u"A"_qs), Path(u"A/B"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"A/B"_qs)), (QStringList{u"A/"_qs, u"A/B/"_qs, u"A/a.txt"_qs}));

    // The allowance is one Copy's: the next starts without a limit.
    QDir().mkpath(Path(u"to"_qs));
    ASSERT_EQ(operation.Copy(Path(u"A/C"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"C/"_qs, u"C/c.txt"_qs}));
}

TEST_F(FileOperationTest, FoldersWithNoneOrOneEntryAreCopied)
{
    QDir().mkpath(Path(u"empty"_qs));
    WriteFile(Path(u"one/only.txt"_qs), "1");
    QDir().mkpath(Path(u"to"_qs));
    EXPECT_EQ(operation.Copy(Path(u"empty"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(operation.Copy(Path(u"one"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"empty/"_qs, u"one/"_qs, u"one/only.txt"_qs}));
}

TEST_F(FileOperationTest, FailuresAndTheirTexts)
{
    WriteFile(Path(u"a.txt"_qs), "a");
    QDir().mkpath(Path(u"folder"_qs));
    struct Case {
        QString source, destination, error;
        quint32 code;
    };
    for (const Case &c : std::vector<Case>{
             {Path(u"missing.txt"_qs), Path(u"to"_qs), Path(u"missing.txt not found"_qs), 0},
             {Path(u"folder"_qs), Path(u"a.txt"_qs), u"Wrong operation"_qs, 0},
             // Only the last level of the destination is made.
             {Path(u"a.txt"_qs), Path(u"no/such"_qs), u"The path cannot be found."_qs, 3},
         }) {
        FileOperation op(files);
        EXPECT_EQ(op.Copy(c.source, c.destination), kFailed) << c.source.toStdString();
        EXPECT_EQ(op.lastError(), c.error);
        EXPECT_EQ(op.lastErrorCode(), c.code);
    }
    EXPECT_EQ(Tree(dir.path()), (QStringList{u"a.txt"_qs, u"folder/"_qs}));
}

// A destination whose kind cannot be told (the appliance is away) fails and says where.
TEST_F(FileOperationTest, UndeterminedDestinationFails)
{
    WriteFile(Path(u"a.txt"_qs), "a");
    files.kind = [&](const QString &path) { return path.endsWith(u"/to") ? win_error::kBadNetPath : 0; };
    EXPECT_EQ(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)), kFailed);
    EXPECT_EQ(operation.lastError(), Path(u"to: The network path cannot be found."_qs));
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kBadNetPath));
}

// A file that fails or is stopped in the middle never shows under its name, not even while it is
// written, and leaves no part behind; the files before it stay, the source is untouched. A new
// folder is filled under a hidden name and named at the end, with the files that were whole.
TEST_F(FileOperationTest, FileCutShortIsRemoved)
{
    WriteFile(Path(u"T/1.bin"_qs), "first");
    WriteFile(Path(u"T/2.bin"_qs), Contents(3 * 1024 * 1024));
    WriteFile(Path(u"T/3.bin"_qs), "third");
    struct Case {
        const char *what;
        int writeError; // for the second block written; 0: the copy is stopped after the first
        FileOperation::Result result;
        QString error;
        int code;
    };
    for (const Case &c : std::vector<Case>{
             {"disk full", win_error::kDiskFull, kFailed, u"There is not enough space on the disk."_qs,
              win_error::kDiskFull},
             {"share gone", win_error::kNetNameDeleted, kFailed, u"The network name is no longer available."_qs,
              win_error::kNetNameDeleted},
             {"stopped", 0, kStopped, u"The operation was cancelled by the user."_qs, win_error::kCancelled},
         }) {
        SCOPED_TRACE(c.what);
        QDir(Path(u"to"_qs)).removeRecursively();
        QDir().mkpath(Path(u"to"_qs));
        std::stop_source stop;
        QStringList whileWritten;
        files.write = [&](qint64 written, qint64) { return written > 0 ? c.writeError : 0; };
        operation.SetProgress([&](const CopyProgress &p) {
            if (!p.source.endsWith(u"2.bin") || p.fileBytes == 0 || !whileWritten.isEmpty())
                return;
            whileWritten = Tree(Path(u"to"_qs));
            if (c.writeError == 0)
                stop.request_stop();
        });
        EXPECT_EQ(operation.Copy(Path(u"T"_qs), Path(u"to"_qs), stop.get_token()), c.result);
        EXPECT_EQ(operation.lastError(), c.error);
        EXPECT_EQ(operation.lastErrorCode(), quint32(c.code));
        ASSERT_EQ(whileWritten.size(), 3) << whileWritten.join(u", "_qs).toStdString();
        const QString hidden = whileWritten[0];
        EXPECT_TRUE(hidden.endsWith(u'/') && IsPartName(hidden.chopped(1))) << hidden.toStdString();
        EXPECT_EQ(whileWritten.mid(1), (QStringList{hidden + u"1.bin"_qs, hidden + u"2.bin"_qs}));
        EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"T/"_qs, u"T/1.bin"_qs}));
    }
    EXPECT_EQ(ReadFile(Path(u"T/2.bin"_qs)), Contents(3 * 1024 * 1024));
}

// A source cut shorter while it is read ends early: what was read is no longer the file, and under
// the file's name it would look whole. It is not copied (inside a folder it is listed and the rest
// is copied); cut beyond what was read, the rest is read and the copy is the file as it is now.
TEST_F(FileOperationTest, SourceCutShorterWhileCopied)
{
    const QString changed = SourceChangedText();
    struct Case {
        const char *what;
        qint64 cutTo; // after the first block (1 MiB) of 2.bin
        QStringList tree;
        QStringList notCopied;
    };
    for (const Case &c : std::vector<Case>{
             {"below what was read", 512 * 1024, {u"T/"_qs, u"T/1.bin"_qs, u"T/3.bin"_qs}, {u"T/2.bin: "_qs + changed}},
             {"beyond what was read", 2 * 1024 * 1024, {u"T/"_qs, u"T/1.bin"_qs, u"T/2.bin"_qs, u"T/3.bin"_qs}, {}},
         }) {
        SCOPED_TRACE(c.what);
        WriteFile(Path(u"T/1.bin"_qs), "first");
        WriteFile(Path(u"T/2.bin"_qs), Contents(3 * 1024 * 1024));
        WriteFile(Path(u"T/3.bin"_qs), "third");
        QDir(Path(u"to"_qs)).removeRecursively();
        QDir().mkpath(Path(u"to"_qs));
        operation.SetProgress([&](const CopyProgress &p) {
            if (p.source.endsWith(u"2.bin") && p.fileBytes == 1024 * 1024) {
                ASSERT_TRUE(QFile::resize(p.source, c.cutTo));
            }
        });
        ASSERT_EQ(operation.Copy(Path(u"T"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
        EXPECT_EQ(Tree(Path(u"to"_qs)), c.tree);
        QStringList lines;
        for (const NotCopied &item : operation.notCopied())
            lines << NotCopiedLine(Path(u"T"_qs), item);
        EXPECT_EQ(lines, c.notCopied);
        if (c.tree.contains(u"T/2.bin"_qs)) {
            EXPECT_EQ(ReadFile(Path(u"to/T/2.bin"_qs)), Contents(3 * 1024 * 1024).left(c.cutTo));
        }
    }

    // The file as the item itself: the copy fails with the reason.
    WriteFile(Path(u"T/2.bin"_qs), Contents(3 * 1024 * 1024));
    QDir(Path(u"to"_qs)).removeRecursively();
    QDir().mkpath(Path(u"to"_qs));
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.fileBytes == 1024 * 1024) {
            ASSERT_TRUE(QFile::resize(p.source, 0));
        }
    });
    EXPECT_EQ(operation.Copy(Path(u"T/2.bin"_qs), Path(u"to"_qs)), kFailed);
    EXPECT_EQ(operation.lastError(), changed);
    EXPECT_EQ(operation.lastErrorCode(), 0u);
    EXPECT_EQ(Tree(Path(u"to"_qs)), QStringList());
}

// On a slow link the blocks shrink, so that a stop waits a quarter of a second at most, not for a
// whole block of a megabyte.
TEST_F(FileOperationTest, SlowLinkShrinksTheBlocks)
{
    WriteFile(Path(u"big.bin"_qs), Contents(2 * 1024 * 1024));
    QDir().mkpath(Path(u"to"_qs));
    std::vector<qint64> sizes;
    // About 2.5 MiB a second: a block of 1 MiB takes 400 ms.
    files.write = [&](qint64, qint64 size) {
        sizes.push_back(size);
        std::this_thread::sleep_for(std::chrono::microseconds(size * 400000 / (1024 * 1024)));
        return 0;
    };
    EXPECT_EQ(operation.Copy(Path(u"big.bin"_qs), Path(u"to"_qs)), kCopied);
    ASSERT_GE(sizes.size(), 3u);
    EXPECT_EQ(sizes.front(), 1024 * 1024);
    for (std::size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LE(sizes[i], 512 * 1024) << i;
    EXPECT_EQ(ReadFile(Path(u"to/big.bin"_qs)), Contents(2 * 1024 * 1024));
}

// Names in a listing are data: one that would reach outside its folder is left and listed, and so
// is an entry that cannot be read; the rest of the folder is copied. A failure that stands for the
// network as a whole ends the copy.
TEST_F(FileOperationTest, OneBadEntryDoesNotStopTheRest)
{
    for (const char *name : {"a.txt", "b.txt", "locked.txt", "sub/c.txt", "closed/d.txt", "z.txt"})
        WriteFile(Path(u"src/"_qs + QString::fromLatin1(name)), name);
    QDir().mkpath(Path(u"to"_qs));
    files.listed = [&](const QString &folder, std::vector<FileSystem::Entry> &entries) {
        if (folder == Path(u"src"_qs))
            for (const QString &bad : {u".."_qs, u"../escaped"_qs, u"a\\b"_qs})
                entries.push_back({bad, FileKind::File});
        return folder == Path(u"src/closed/"_qs) ? win_error::kAccessDenied : 0;
    };
    files.open = [](const QString &path) { return path.endsWith(u"/locked.txt") ? win_error::kAccessDenied : 0; };
    ASSERT_EQ(operation.Copy(Path(u"src"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"src/"_qs, u"src/a.txt"_qs, u"src/b.txt"_qs, u"src/sub/"_qs,
                                                 u"src/sub/c.txt"_qs, u"src/z.txt"_qs}));
    EXPECT_EQ(ReadFile(Path(u"to/src/z.txt"_qs)), "z.txt");
    QStringList lines;
    for (const NotCopied &item : operation.notCopied())
        lines << NotCopiedLine(Path(u"src"_qs), item);
    const QString invalid = u": The file name, folder name or volume label is not valid."_qs;
    EXPECT_EQ(lines, (QStringList{u"src/.."_qs + invalid, u"src/../escaped"_qs + invalid, u"src/a\\b"_qs + invalid,
                                  u"src/closed: Access is denied."_qs, u"src/locked.txt: Access is denied."_qs}));
    EXPECT_FALSE(QFileInfo::exists(Path(u"escaped"_qs)));

    // The share gone while a file is opened: the next file would meet it too.
    files.open = [](const QString &path) { return path.endsWith(u"/b.txt") ? win_error::kNetNameDeleted : 0; };
    QDir().mkpath(Path(u"to2"_qs));
    EXPECT_EQ(operation.Copy(Path(u"src"_qs), Path(u"to2"_qs)), kFailed);
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kNetNameDeleted));
    EXPECT_EQ(Tree(Path(u"to2"_qs)), (QStringList{u"src/"_qs, u"src/a.txt"_qs}));
}

// Ages a file or folder by hours (and seconds), by its time of last writing.
void Age(const QString &path, int hours, int seconds = 0)
{
    const timespec when{std::time(nullptr) - hours * 3600 - seconds, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// Parts left by a copy that never ended: the next copy of a file into their folder removes those
// of exactly their form that are older than a day, told by the clock of the folder's own system
// (here once right, once three days behind, once three days ahead of this computer's); nothing
// else is touched. A folder the copy enters again is swept as well.
TEST_F(FileOperationTest, StalePartsAreRemovedOnlyWhenOldAndOfTheirForm)
{
    const QString stale = u".~nasdock-0123456789abcdef.part"_qs;
    const QString fresh = u".~nasdock-fedcba9876543210.part"_qs;
    const QStringList kept = {fresh,
                              u".~nasdock-0123456789ABCDEF.part"_qs,
                              u".~nasdock-0123456789abcde.part"_qs,
                              u".~nasdock-0123456789abcdeg.part"_qs,
                              u".~nasdock-0123456789abcdef.part.txt"_qs,
                              u"~nasdock-0123456789abcdef.part"_qs,
                              u"notes.txt"_qs};
    WriteFile(Path(u"a.txt"_qs), "a");
    WriteFile(Path(u"Photos/2005/b.jpg"_qs), "b");
    for (const int skewHours : {0, -72, 72}) {
        SCOPED_TRACE(skewHours);
        QDir(Path(u"to"_qs)).removeRecursively();
        for (const QString &name : kept + QStringList{stale, u"Photos/2005/"_qs + stale}) {
            WriteFile(Path(u"to/"_qs + name), "data");
            Age(Path(u"to/"_qs + name), name == fresh ? 1 : 48);
        }
        // Only files are parts.
        QDir().mkpath(Path(u"to/.~nasdock-00000000000000aa.part"_qs));
        Age(Path(u"to/.~nasdock-00000000000000aa.part"_qs), 48);
        files.modifiedTime = [&](QDateTime &time) { time = time.addSecs(qint64(skewHours) * 3600); };

        ASSERT_EQ(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
        ASSERT_EQ(operation.Copy(Path(u"Photos"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
        QStringList expected = kept;
        expected << u".~nasdock-00000000000000aa.part/"_qs << u"a.txt"_qs << u"Photos/"_qs << u"Photos/2005/"_qs
                 << u"Photos/2005/b.jpg"_qs;
        expected.sort();
        EXPECT_EQ(Tree(Path(u"to"_qs)), expected);
    }
}

// A copy that never ended leaves its folder hidden: the next copy of a new folder beside it removes
// it, with all it holds, once it is a day old. A younger one may belong to a copy still running.
TEST_F(FileOperationTest, StaleHiddenFoldersGoWithTheNextNewFolder)
{
    const QString stale = u"to/.~nasdock-0123456789abcdef.part"_qs;
    const QString fresh = u"to/.~nasdock-fedcba9876543210.part"_qs;
    WriteFile(Path(stale + u"/Day 1/a.jpg"_qs), "a");
    WriteFile(Path(fresh + u"/b.jpg"_qs), "b");
    QDir().mkpath(Path(u"to/Old"_qs));
    Age(Path(stale), 48);
    Age(Path(fresh), 1);
    Age(Path(u"to/Old"_qs), 48);
    WriteFile(Path(u"Photos/c.jpg"_qs), "c");

    ASSERT_EQ(operation.Copy(Path(u"Photos"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{fresh.mid(3) + u'/', fresh.mid(3) + u"/b.jpg"_qs, u"Old/"_qs,
                                                 u"Photos/"_qs, u"Photos/c.jpg"_qs}));
}

// Each part is named after the name it is to take, also after a collision: a rename that cannot do
// without an empty file of its own under that name leaves it there when the program or the
// connection ends right then, and the next copy into the folder tells it by its stale part.
TEST_F(FileOperationTest, PartsArePairedWithTheNameTheyTake)
{
    WriteFile(Path(u"a.txt"_qs), "new");
    WriteFile(Path(u"to/a.txt"_qs), "old");
    QStringList renamed;
    files.renaming = [&](const QString &from, const QString &to) {
        if (IsPartName(LastPathPart(to)))
            return;
        EXPECT_TRUE(IsPairedName(LastPathPart(from), LastPathPart(to))) << from.toStdString();
        renamed << LastPathPart(to);
    };
    EXPECT_EQ(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)), kCopied);
    EXPECT_EQ(renamed, (QStringList{u"a.txt"_qs, u"Copy of a.txt"_qs}));

    const QString part = NewPartName(u"song.mp3"_qs);
    EXPECT_TRUE(IsPartName(part));
    EXPECT_TRUE(IsPairedName(part, u"song.mp3"_qs));
    EXPECT_FALSE(IsPairedName(part, u"Song.mp3"_qs));
    EXPECT_TRUE(IsPairedName(PartNameFor(part, u"Copy of song.mp3"_qs), u"Copy of song.mp3"_qs));
    EXPECT_EQ(PartNameFor(part, u"x"_qs).left(26), part.left(26));
    // The earlier form, with the random digits alone, is a part too but pairs with nothing.
    EXPECT_FALSE(IsPairedName(u".~nasdock-0123456789abcdef.part"_qs, u"song.mp3"_qs));
}

TEST_F(FileOperationTest, EmptyFileLeftUnderAStalePartsNameGoesWithIt)
{
    struct Case {
        const char *what;
        int partHours;       // the part's age
        QByteArray contents; // of the file under the paired name
        int afterPart;       // seconds it was made after the part was last written
        bool paired;
        bool removed;
    };
    WriteFile(Path(u"a.txt"_qs), "a");
    for (const Case &c : std::vector<Case>{
             {"left by a rename", 48, "", 2, true, true},
             {"written since", 48, "theirs", 2, true, false},
             {"made long after the part", 48, "", 3600, true, false},
             {"under another name", 48, "", 2, false, false},
             {"of a copy that may still run", 1, "", 2, true, false},
         }) {
        SCOPED_TRACE(c.what);
        QDir(Path(u"to"_qs)).removeRecursively();
        const QString name = u"song.mp3"_qs;
        const QString part = NewPartName(c.paired ? name : u"other.mp3"_qs);
        WriteFile(Path(u"to/"_qs + part), "whole");
        WriteFile(Path(u"to/"_qs + name), c.contents);
        Age(Path(u"to/"_qs + part), c.partHours);
        Age(Path(u"to/"_qs + name), c.partHours, -c.afterPart);
        ASSERT_EQ(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)), kCopied) << operation.lastError().toStdString();
        QStringList expected{u"a.txt"_qs};
        if (!c.removed)
            expected << name;
        if (c.partHours < 24)
            expected << part;
        expected.sort();
        EXPECT_EQ(Tree(Path(u"to"_qs)), expected);
    }
}

} // namespace
} // namespace nasdock
