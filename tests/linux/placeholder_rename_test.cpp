// The rename that never replaces, over a rename that removes what is in the way (libsmbclient's),
// against a share kept in memory whose connection can break off at any step: the placeholder it
// makes meets only its own removal, and one a broken connection left is removed once the share
// answers again, if it is still the placeholder.

#include "linux/placeholder_rename.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <map>

namespace nasdock {
namespace {

struct File {
    QByteArray contents;
    QDateTime modified;
};

// A folder of a share as libsmbclient reaches it.
class Share {
public:
    std::map<QString, File> files;
    bool down = false;           // the connection is broken
    bool breaksAtRename = false; // it breaks when the rename is asked
    QString takenBetween;        // another writer's file that appears between the library's removal and its rename
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);

    PlaceholderRename::Steps Steps()
    {
        return {[this](const QString &path) {
                    if (down)
                        return int(win_error::kNetNameDeleted);
                    if (files.count(path))
                        return int(win_error::kFileExists);
                    files[path] = {{}, now};
                    return int(win_error::kSuccess);
                },
                [this](const QString &from, const QString &to) {
                    if (breaksAtRename)
                        down = true;
                    if (down)
                        return int(win_error::kNetNameDeleted);
                    // libsmbclient: a file in the way is removed and the rename tried again.
                    files.erase(to);
                    if (!takenBetween.isEmpty()) {
                        files[to] = {takenBetween.toUtf8(), now};
                        return int(win_error::kFileExists);
                    }
                    files[to] = files.at(from);
                    files.erase(from);
                    return int(win_error::kSuccess);
                },
                [this](const QString &path) {
                    if (down)
                        return int(win_error::kNetNameDeleted);
                    return files.erase(path) ? int(win_error::kSuccess) : int(win_error::kFileNotFound);
                },
                [this](const QString &path, FileKind *kind, qint64 *size) {
                    if (down)
                        return int(win_error::kNetNameDeleted);
                    const auto file = files.find(path);
                    if (file == files.end())
                        return int(win_error::kFileNotFound);
                    *kind = FileKind::File;
                    if (size)
                        *size = file->second.contents.size();
                    return int(win_error::kSuccess);
                },
                [this](const QString &path, QDateTime *modified) {
                    if (down)
                        return int(win_error::kNetNameDeleted);
                    const auto file = files.find(path);
                    if (file == files.end())
                        return int(win_error::kFileNotFound);
                    *modified = file->second.modified;
                    return int(win_error::kSuccess);
                }};
    }

    // "name=contents" of every file, in name order.
    QStringList Listing() const
    {
        QStringList listing;
        for (const auto &[name, file] : files)
            listing << name + u'=' + QString::fromUtf8(file.contents);
        return listing;
    }
};

TEST(PlaceholderRename, TakesOnlyAFreeNameAndReplacesOnlyItsOwnPlaceholder)
{
    Share share;
    share.files[u"part"_qs] = {"whole", share.now};
    share.files[u"taken"_qs] = {"theirs", share.now};
    PlaceholderRename rename(share.Steps());
    EXPECT_EQ(rename.RenameNew(u"part"_qs, u"taken"_qs), win_error::kFileExists);
    EXPECT_EQ(share.Listing(), (QStringList{u"part=whole"_qs, u"taken=theirs"_qs}));
    EXPECT_EQ(rename.RenameNew(u"part"_qs, u"free"_qs), win_error::kSuccess);
    EXPECT_EQ(share.Listing(), (QStringList{u"free=whole"_qs, u"taken=theirs"_qs}));
    EXPECT_FALSE(rename.HasLeft());

    // Another writer takes the name in the moment between the placeholder's removal and the
    // rename: theirs stays, the file keeps its hidden name.
    share.files[u"part"_qs] = {"whole", share.now};
    share.takenBetween = u"raced"_qs;
    EXPECT_EQ(rename.RenameNew(u"part"_qs, u"name"_qs), win_error::kFileExists);
    EXPECT_EQ(share.Listing(), (QStringList{u"free=whole"_qs, u"name=raced"_qs, u"part=whole"_qs, u"taken=theirs"_qs}));
    EXPECT_FALSE(rename.HasLeft());
}

TEST(PlaceholderRename, APlaceholderTheConnectionLeftGoesWhenTheShareAnswersAgain)
{
    struct Case {
        const char *what;
        bool exists;                 // the rename says the name is taken (the library's own removal failed)
        QByteArray writtenMeanwhile; // into the placeholder while the connection was down
        bool partGone;               // the file to be renamed was removed meanwhile
        int minutesLater;            // the placeholder is found to be made this long after the part
        QStringList after;
    };
    for (const Case &c : std::vector<Case>{
             {"broken at the rename", false, {}, false, 0, {u"part=whole"_qs}},
             {"broken at the library's removal", true, {}, false, 0, {u"part=whole"_qs}},
             {"written since", false, "theirs", false, 0, {u"name=theirs"_qs, u"part=whole"_qs}},
             {"without its part", false, {}, true, 0, {u"name="_qs}},
             {"made long after its part", false, {}, false, 30, {u"name="_qs, u"part=whole"_qs}},
         }) {
        SCOPED_TRACE(c.what);
        Share share;
        share.files[u"part"_qs] = {"whole", share.now};
        share.now = share.now.addSecs(qint64(c.minutesLater) * 60);
        PlaceholderRename::Steps steps = share.Steps();
        if (c.exists) {
            // The library's removal of the placeholder meets the broken connection, and it says
            // the name is taken.
            steps.rename = [&](const QString &, const QString &) {
                share.down = true;
                return int(win_error::kFileExists);
            };
        } else {
            share.breaksAtRename = true;
        }
        PlaceholderRename rename(steps);
        EXPECT_NE(rename.RenameNew(u"part"_qs, u"name"_qs), win_error::kSuccess);
        ASSERT_TRUE(rename.HasLeft());
        EXPECT_EQ(share.Listing(), (QStringList{u"name="_qs, u"part=whole"_qs}));

        // Still away: it waits.
        rename.RemoveLeft();
        EXPECT_TRUE(rename.HasLeft());

        share.down = false;
        share.breaksAtRename = false;
        if (!c.writtenMeanwhile.isEmpty())
            share.files[u"name"_qs].contents = c.writtenMeanwhile;
        if (c.partGone)
            share.files.erase(u"part"_qs);
        rename.RemoveLeft();
        EXPECT_FALSE(rename.HasLeft());
        EXPECT_EQ(share.Listing(), c.after);
    }
}

} // namespace
} // namespace nasdock
