// A drop on the device list as the list hands it on: links stand for their targets, only files
// and folders are accepted, the handler sees each item in order and always the end of the drop.

#include "copy/drop_target.h"
#include "copy/resolve_shortcut.h"
#include "copy/route_by_kind.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace nasdock {
namespace {

using test::HookedFiles;
using test::WriteFile;

// Files and folders, each handed to the handler (0x23): what the device list installs.
constexpr DropOptions kAllOptions = DropOption::AcceptFiles | DropOption::AcceptFolders | DropOption::HandEveryItem;

class DropTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WriteFile(Path("song.mp3"), "tune");
        WriteFile(Path("Trip/beach.txt"), "sand");
        WriteFile(Path("Holiday.desktop"),
                  "[Desktop Entry]\nType=Link\nURL=file://" + Path("song.mp3").toUtf8() + "\n");
        WriteFile(Path("Away.desktop"), "[Desktop Entry]\nType=Link\nURL=file://" + Path("gone.jpg").toUtf8() + "\n");
        WriteFile(Path("App.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
        ASSERT_EQ(::symlink("song.mp3", Path("tune-link").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink("tune-link", Path("link-to-link").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink("Trip", Path("trip-link").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink("gone.mp3", Path("dangling.mp3").toUtf8().constData()), 0);
        ASSERT_EQ(::mkfifo(Path("pipe").toUtf8().constData(), 0600), 0);
    }

    QString Path(const QString &name) const { return dir.filePath(name); }
    QString Path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // One drop: what the handler saw, "path kind" each, relative to the folder.
    QStringList Drop(const QStringList &names, DropOptions options, int stopAfter = -1)
    {
        QStringList paths;
        for (const QString &name : names)
            paths << (name.contains(u':') ? name : Path(name));
        QStringList seen;
        HandleDroppedPaths(files, paths, options, [&](const QString &path, DropItemKind kind) {
            seen << QString(path).replace(dir.path() + u'/', QString()) + u' ' +
                        QString::number(qToUnderlying(kind), 16);
            return --stopAfter == 0 ? DropResult::StopDrop : DropResult::NextItem;
        });
        return seen;
    }

    QTemporaryDir dir;
    HookedFiles files;
};

TEST_F(DropTargetTest, ResolveShortcut)
{
    struct Case {
        const char *name;
        QString target; // relative to the folder; "-" for none
    };
    for (const Case &c : std::vector<Case>{
             {"tune-link", u"song.mp3"_qs},
             {"link-to-link", u"song.mp3"_qs},
             {"trip-link", u"Trip"_qs},
             {"dangling.mp3", u"gone.mp3"_qs}, // the missing end, so that the item is skipped
             {"Holiday.desktop", u"song.mp3"_qs},
             {"Away.desktop", u"gone.jpg"_qs},
             {"App.desktop", u"-"_qs},
             {"song.mp3", u"-"_qs},
             {"Trip", u"-"_qs},
             {"missing.desktop", u"-"_qs},
         }) {
        const QString expected = c.target == u"-" ? QString() : Path(c.target);
        EXPECT_EQ(ResolveShortcut(files, Path(c.name)), expected) << c.name;
    }
    EXPECT_EQ(ResolveShortcut(files, u"smb://nas/share/a.desktop"_qs), QString());
    EXPECT_EQ(ResolveShortcut(files, QString()), QString());
}

TEST_F(DropTargetTest, AcceptedItemsInOrderThenTheEnd)
{
    const QStringList all{u"song.mp3"_qs,        u"Trip/"_qs,       u"tune-link"_qs,      u"trip-link"_qs,
                          u"Holiday.desktop"_qs, u"pipe"_qs,        u"missing.txt"_qs,    u"dangling.mp3"_qs,
                          u"Away.desktop"_qs,    u"App.desktop"_qs, u"https://x/a.mp3"_qs};
    EXPECT_EQ(Drop(all, kAllOptions), (QStringList{u"song.mp3 80"_qs, u"Trip 40"_qs, u"song.mp3 80"_qs, u"Trip 40"_qs,
                                                   u"song.mp3 80"_qs, u"App.desktop 80"_qs, u" 0"_qs}));
    // Files only, folders only, and nobody handed anything: the end comes all the same.
    EXPECT_EQ(Drop({u"song.mp3"_qs, u"Trip"_qs}, DropOption::AcceptFiles | DropOption::HandEveryItem),
              (QStringList{u"song.mp3 80"_qs, u" 0"_qs}));
    EXPECT_EQ(Drop({u"song.mp3"_qs, u"Trip"_qs}, DropOption::AcceptFolders | DropOption::HandEveryItem),
              (QStringList{u"Trip 40"_qs, u" 0"_qs}));
    EXPECT_EQ(Drop({u"song.mp3"_qs, u"Trip"_qs}, DropOption::AcceptFiles | DropOption::AcceptFolders),
              (QStringList{u" 0"_qs}));
}

TEST_F(DropTargetTest, HandlerEndsTheDropEarly)
{
    EXPECT_EQ(Drop({u"song.mp3"_qs, u"Trip"_qs, u"tune-link"_qs}, kAllOptions, 2),
              (QStringList{u"song.mp3 80"_qs, u"Trip 40"_qs, u" 0"_qs}));
}

TEST_F(DropTargetTest, AddressesOfTheAppliancesAreAskedInTheirNetworkForm)
{
    // No appliance here: the kind of a network path is answered by the hook.
    QStringList asked;
    files.kind = [&](const QString &path) {
        if (!IsNetworkPath(path))
            return 0;
        asked << path;
        return path.endsWith(u"away.mp3") ? int(win_error::kBadNetPath) : int(win_error::kFileNotFound);
    };
    Drop({u"smb://nas/Shared%20Media/a%20b.mp3"_qs, u"smb://nas/Music/away.mp3"_qs, u"smb://nas/"_qs}, kAllOptions);
    EXPECT_EQ(asked, (QStringList{u"\\\\nas\\Shared Media\\a b.mp3"_qs, u"\\\\nas\\Music\\away.mp3"_qs}));
}

TEST(DroppedPathOfUrl, Table)
{
    struct Case {
        const char *url;
        QString path;
    };
    for (const Case &c : std::vector<Case>{
             {"file:///home/u/a%20b.mp3", u"/home/u/a b.mp3"_qs},
             {"file:///home/u/Trip/", u"/home/u/Trip/"_qs},
             {"smb://nas/Shared%20Media/a%20b.mp3", u"smb://nas/Shared%20Media/a%20b.mp3"_qs},
             {"file://otherhost/a.mp3", u"file://otherhost/a.mp3"_qs},
             {"https://example.invalid/a.mp3", u"https://example.invalid/a.mp3"_qs},
         })
        EXPECT_EQ(DroppedPathOfUrl(QUrl(QString::fromUtf8(c.url))), c.path) << c.url;
}

} // namespace
} // namespace nasdock
