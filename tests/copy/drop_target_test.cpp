// What a dropped or named item stands for before it is copied: links stand for their targets, an
// address of the appliances is read in its network form, and only files and folders are taken.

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

    // What a path stands for: "source kind" relative to the folder, kind 'f' a file, 'd' a folder,
    // 'o' anything else or "!" and the error that hides it; "+link" for a link's target, " taken"
    // when a copy takes it.
    QString Resolved(const QString &name)
    {
        const DroppedItem item = ResolveDroppedItem(files, name.contains(u':') ? name : Path(name));
        QString text = QString(item.source).replace(dir.path() + u'/', QString());
        text += u' ';
        if (item.error)
            text += u'!' + QString::number(item.error);
        else
            text += item.kind == FileKind::File ? u'f' : item.kind == FileKind::Folder ? u'd' : u'o';
        if (item.link)
            text += u"+link"_qs;
        if (item.accepted())
            text += u" taken"_qs;
        return text;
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

TEST_F(DropTargetTest, FilesAndFoldersAreTakenLinksForTheirTargets)
{
    const QString notFound = QString::number(win_error::kFileNotFound);
    struct Case {
        const char *name;
        QString resolved;
    };
    for (const Case &c : std::vector<Case>{
             {"song.mp3", u"song.mp3 f taken"_qs},
             {"Trip/", u"Trip d taken"_qs},
             {"tune-link", u"song.mp3 f+link taken"_qs},
             {"trip-link", u"Trip d+link taken"_qs},
             {"Holiday.desktop", u"song.mp3 f+link taken"_qs},
             // A desktop file that is no link is a file like any other.
             {"App.desktop", u"App.desktop f taken"_qs},
             {"pipe", u"pipe o"_qs},
             {"missing.txt", u"missing.txt !"_qs + notFound},
             {"dangling.mp3", u"gone.mp3 !"_qs + notFound + u"+link"_qs},
             {"Away.desktop", u"gone.jpg !"_qs + notFound + u"+link"_qs},
             {"https://x/a.mp3", u" o"_qs}, // no path of this computer nor an smb:// address
         })
        EXPECT_EQ(Resolved(QString::fromUtf8(c.name)), c.resolved) << c.name;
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
    for (const QString &address :
         {u"smb://nas/Shared%20Media/a%20b.mp3"_qs, u"smb://nas/Music/away.mp3"_qs, u"smb://nas/"_qs})
        EXPECT_FALSE(ResolveDroppedItem(files, address).accepted()) << address.toStdString();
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
