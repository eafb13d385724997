// The file-operation engine on this computer's files; failures the real files cannot show are
// made by hooks on the file system.

#include "copy/file_operation.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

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

    EXPECT_TRUE(operation.Copy(Path(u"Music/song.mp3"_qs), Path(u"to"_qs)));
    EXPECT_EQ(ReadFile(Path(u"to/Copy (1) of song.mp3"_qs)), "new");
    EXPECT_EQ(ReadFile(Path(u"to/song.mp3"_qs)), "old");
    EXPECT_EQ(ReadFile(Path(u"to/Copy of song.mp3"_qs)), "older");
    EXPECT_EQ(operation.lastError(), u"No error");
    EXPECT_EQ(operation.lastErrorCode(), 0u);

    // A file as destination: the copy lands beside it.
    EXPECT_TRUE(operation.Copy(Path(u"Music/song.mp3"_qs), Path(u"to/song.mp3"_qs)));
    EXPECT_EQ(ReadFile(Path(u"to/Copy (2) of song.mp3"_qs)), "new");
}

// Another writer takes the name between the engine's choice and its creation: the engine never
// opens that file, it goes on to the next name.
TEST_F(FileOperationTest, NameTakenDuringTheCopyIsNotOverwritten)
{
    WriteFile(Path(u"a.txt"_qs), "mine");
    QDir().mkpath(Path(u"to"_qs));
    files.beforeCreate = [&](const QString &path) {
        if (path.endsWith(u"/a.txt") || path.endsWith(u"/Copy of a.txt"))
            WriteFile(path, "theirs");
    };
    EXPECT_TRUE(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)));
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"Copy (1) of a.txt"_qs, u"Copy of a.txt"_qs, u"a.txt"_qs}));
    EXPECT_EQ(ReadFile(Path(u"to/a.txt"_qs)), "theirs");
    EXPECT_EQ(ReadFile(Path(u"to/Copy (1) of a.txt"_qs)), "mine");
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
    ASSERT_TRUE(operation.Copy(Path(u"Photos"_qs), Path(u"share"_qs))) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"share"_qs)), (QStringList{u"Photos/"_qs, u"Photos/2005/"_qs, u"Photos/2005/a-link.jpg"_qs,
                                                    u"Photos/2005/b.jpg"_qs, u"Photos/a.jpg"_qs, u"Photos/empty/"_qs}));
    EXPECT_EQ(ReadFile(Path(u"share/Photos/2005/b.jpg"_qs)), Contents(3 * 1024 * 1024 + 5));
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done.back().totalBytes, 3 * 1024 * 1024 + 5 + 2);

    ASSERT_TRUE(operation.Copy(Path(u"Photos"_qs), Path(u"share"_qs)));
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
    ASSERT_TRUE(operation.Copy(folder, Path(u"share"_qs))) << operation.lastError().toStdString();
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
    ASSERT_TRUE(operation.Copy(Path(u"home/Downloads/Photos/absolute"_qs), Path(u"share"_qs)));
    EXPECT_EQ(ReadFile(Path(u"share/absolute"_qs)), "secret");
    EXPECT_TRUE(operation.notCopied().empty());
}

TEST_F(FileOperationTest, FolderIntoTheFolderThatHoldsItDoesNothing)
{
    WriteFile(Path(u"Photos/a.jpg"_qs), "a");
    EXPECT_TRUE(operation.Copy(Path(u"Photos"_qs), dir.path()));
    EXPECT_EQ(Tree(dir.path()), (QStringList{u"Photos/"_qs, u"Photos/a.jpg"_qs}));
}

// A destination inside the source: the whole copy enters as many subfolders as the destination
// lies deeper, here one, the first in name order; without the limit it would copy itself for ever.
TEST_F(FileOperationTest, DestinationInsideTheSourceEntersOneSubfolder)
{
    WriteFile(Path(u"A/a.txt"_qs), "a");
    WriteFile(Path(u"A/C/c.txt"_qs), "c");
    QDir().mkpath(Path(u"A/B"_qs));
    ASSERT_TRUE(operation.Copy(Path(u"A"_qs), Path(u"A/B"_qs))) << operation.lastError().toStdString();
    EXPECT_EQ(Tree(Path(u"A/B"_qs)), (QStringList{u"A/"_qs, u"A/B/"_qs, u"A/a.txt"_qs}));

    // The allowance is one Copy's: the next starts without a limit.
    QDir().mkpath(Path(u"to"_qs));
    ASSERT_TRUE(operation.Copy(Path(u"A/C"_qs), Path(u"to"_qs)));
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"C/"_qs, u"C/c.txt"_qs}));
}

TEST_F(FileOperationTest, FoldersWithNoneOrOneEntryAreCopied)
{
    QDir().mkpath(Path(u"empty"_qs));
    WriteFile(Path(u"one/only.txt"_qs), "1");
    QDir().mkpath(Path(u"to"_qs));
    EXPECT_TRUE(operation.Copy(Path(u"empty"_qs), Path(u"to"_qs)));
    EXPECT_TRUE(operation.Copy(Path(u"one"_qs), Path(u"to"_qs))) << operation.lastError().toStdString();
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
        EXPECT_FALSE(op.Copy(c.source, c.destination)) << c.source.toStdString();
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
    EXPECT_FALSE(operation.Copy(Path(u"a.txt"_qs), Path(u"to"_qs)));
    EXPECT_EQ(operation.lastError(), Path(u"to: The network path cannot be found."_qs));
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kBadNetPath));
}

// A failed and a cancelled file leave nothing under their names; the files before them stay.
TEST_F(FileOperationTest, FileCutShortIsRemoved)
{
    WriteFile(Path(u"T/1.bin"_qs), "first");
    WriteFile(Path(u"T/2.bin"_qs), Contents(3 * 1024 * 1024));
    WriteFile(Path(u"T/3.bin"_qs), "third");
    QDir().mkpath(Path(u"to"_qs));

    files.write = [](qint64 written) { return written > 0 ? win_error::kDiskFull : 0; };
    EXPECT_FALSE(operation.Copy(Path(u"T"_qs), Path(u"to"_qs)));
    EXPECT_EQ(operation.lastError(), u"There is not enough space on the disk.");
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kDiskFull));
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"T/"_qs, u"T/1.bin"_qs}));

    files.write = nullptr;
    std::atomic<bool> cancelled = false;
    operation.SetCancelFlag(&cancelled);
    operation.SetProgress([&](const CopyProgress &p) {
        if (p.source.endsWith(u"2.bin") && p.fileBytes > 0)
            cancelled = true;
    });
    EXPECT_FALSE(operation.Copy(Path(u"T"_qs), Path(u"to"_qs)));
    EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kCancelled));
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"T/"_qs, u"T/1.bin"_qs, u"T/Copy of 1.bin"_qs}));
    EXPECT_EQ(ReadFile(Path(u"T/2.bin"_qs)), Contents(3 * 1024 * 1024));
}

// Names in a listing are data: one that would reach outside its folder ends the copy.
TEST_F(FileOperationTest, ListedNameCannotLeaveItsFolder)
{
    WriteFile(Path(u"src/ok.txt"_qs), "ok");
    QDir().mkpath(Path(u"to/in"_qs));
    for (const QString &bad : {u".."_qs, u"../escaped"_qs, u"a\\b"_qs}) {
        files.listed = [&](const QString &, std::vector<FileSystem::Entry> &entries) {
            entries.push_back({bad, FileKind::File});
        };
        EXPECT_FALSE(operation.Copy(Path(u"src"_qs), Path(u"to/in"_qs))) << bad.toStdString();
        EXPECT_EQ(operation.lastErrorCode(), quint32(win_error::kInvalidName));
    }
    EXPECT_EQ(Tree(Path(u"to"_qs)), (QStringList{u"in/"_qs, u"in/src/"_qs}));
}

} // namespace
} // namespace nasdock
