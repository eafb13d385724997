// The reply file's private folder, check-box propagation, the user-interface language.
#include "shares/check_propagation.h"
#include "app/temp_file_path.h"
#include "app/ui_language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace nasdock;

namespace {

// Permission bits of the path itself: lstat does not follow a link, so a planted link is not
// mistaken for the folder it points to. A missing path gives -1, which equals no mode.
int ModeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// Each test gets a fresh base folder, deleted with the fixture, in place of the system's temporary
// folder.
class TempFilePathTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a usable base folder.
    void SetUp() override { ASSERT_TRUE(base.isValid()); }
    QString Base() const { return base.path(); }
    // The predictable folder name: for effective user id 1000 it is `corvantis-1000` inside the
    // base folder.
    QString Named() const { return QDir(Base()).filePath(QStringLiteral("corvantis-%1").arg(::geteuid())); }

    QTemporaryDir base;
};

TEST_F(TempFilePathTest, RuntimeDirectoryWhenItIsPrivate)
{
    QTemporaryDir runtime;   // made 0700
    EXPECT_EQ(TempFilePath(runtime.path(), Base()), QDir(runtime.path()).filePath("Corvantis.tmp"));
    // With a usable runtime directory, nothing may be created in the base folder.
    EXPECT_FALSE(QFileInfo::exists(Named()));
}

TEST_F(TempFilePathTest, OtherwiseAPrivateFolderOfItsOwn)
{
    QTemporaryDir open;
    ::chmod(QFile::encodeName(open.path()).constData(), 0755);
    // Four runtime values to refuse: empty, open to others (0755), relative and absent. The first
    // pass finds no named folder; the later ones find the one already made and must accept it
    // again.
    for (const QString &runtime : {QString(), open.path(), QStringLiteral("relative/dir"), QStringLiteral("/nonexistent")}) {
        const QString path = TempFilePath(runtime, Base());
        EXPECT_EQ(path, QDir(Named()).filePath("Corvantis.tmp")) << runtime.toStdString();
        EXPECT_EQ(ModeOf(Named()), 0700);
    }
}

TEST_F(TempFilePathTest, APlantedNameIsNotUsed)
{
    // Someone made the predictable name first: a link to a folder of theirs, or an open folder.
    QTemporaryDir elsewhere;
    // The second argument is the link's name, so Named() becomes a link to `elsewhere`.
    ASSERT_TRUE(QFile::link(elsewhere.path(), Named()));
    const QString viaLink = TempFilePath(QString(), Base());
    // The slash matters: the substitute folder's name also begins with Named(), but continues with
    // '-'.
    EXPECT_FALSE(viaLink.startsWith(Named() + '/'));
    EXPECT_FALSE(viaLink.startsWith(elsewhere.path()));
    const QString folder = QFileInfo(viaLink).path();
    EXPECT_TRUE(folder.startsWith(Named() + '-'));
    EXPECT_EQ(ModeOf(folder), 0700);

    // Removes the link and not the folder behind it, which frees the name for mkdir.
    QFile::remove(Named());
    ASSERT_TRUE(QDir().mkdir(Named()));
    ::chmod(QFile::encodeName(Named()).constData(), 0777);
    const QString viaOpen = TempFilePath(QString(), Base());
    // A different folder is expected, not the open one with its mode tightened.
    EXPECT_NE(QFileInfo(viaOpen).path(), Named());
    EXPECT_EQ(ModeOf(QFileInfo(viaOpen).path()), 0700);

    // Giving a folder to another owner takes root's rights, so other users skip this part.
    if (::geteuid() == 0) {
        // A folder with the right mode but another owner.
        ::chmod(QFile::encodeName(Named()).constData(), 0700);
        ASSERT_EQ(::chown(QFile::encodeName(Named()).constData(), 65534, 65534), 0);
        EXPECT_NE(QFileInfo(TempFilePath(QString(), Base())).path(), Named());
    }
}

TEST_F(TempFilePathTest, CurrentFolderWhenNoFolderCanBeHad)
{
    // The runtime value is empty and even the parent of the base folder is absent, so neither
    // place can hold a private folder and the result is relative to the current one.
    EXPECT_EQ(TempFilePath(QString(), QDir(Base()).filePath("missing/deeper")), "./Corvantis.tmp");
}

// A small tree for the check-mark rules: item -> parent, with check states.
class MapTree final : public CheckTree {
public:
    // An item is the address of a heap integer, so it is unique and stays valid while `nodes`
    // grows: the vector moves the pointers, not the integers. Add the root first, with a null
    // parent, because Root() returns the first item added.
    Item Add(Item parent, bool checked)
    {
        nodes.push_back(std::make_unique<int>(0));
        Item item = nodes.back().get();
        parents[item] = parent;
        order.push_back(item);
        this->checked[item] = checked;
        return item;
    }
    Item Root() const override { return order.empty() ? nullptr : order.front(); }
    Item Parent(Item item) const override { return parents.at(item); }
    std::vector<Item> Children(Item item) const override
    {
        std::vector<Item> children;
        // Walks the items in the order they were added, so children come back in that order.
        for (Item i : order)
            if (parents.at(i) == item)
                children.push_back(i);
        return children;
    }
    bool IsChecked(Item item) const override { return checked.at(item); }
    void SetChecked(Item item, bool on) override { checked[item] = on; }

    std::vector<std::unique_ptr<int>> nodes;
    std::vector<Item> order;
    std::map<Item, Item> parents;
    std::map<Item, bool> checked;
};

TEST(PropagateCheck, DeviceItemAndFolders)
{
    MapTree tree;
    auto root = tree.Add(nullptr, true);   // the user just checked it
    auto music = tree.Add(root, false);
    auto photos = tree.Add(root, false);
    auto sub = tree.Add(music, false);
    PropagateCheck(tree, root);
    EXPECT_TRUE(tree.IsChecked(music));
    EXPECT_TRUE(tree.IsChecked(photos));
    EXPECT_FALSE(tree.IsChecked(sub));   // children only, not deeper

    tree.SetChecked(music, false);
    PropagateCheck(tree, music);         // photos still checked: the device item stays
    EXPECT_TRUE(tree.IsChecked(root));
    tree.SetChecked(photos, false);
    PropagateCheck(tree, photos);        // the last one: unchecked
    EXPECT_FALSE(tree.IsChecked(root));

    tree.SetChecked(sub, true);
    PropagateCheck(tree, sub);           // any folder checks its parent
    EXPECT_TRUE(tree.IsChecked(music));
    // Propagation goes up one level per call: `sub` checked `music`, but the root stays as it was
    // until a direct child of it is propagated.
    EXPECT_FALSE(tree.IsChecked(root));
    tree.SetChecked(photos, true);
    PropagateCheck(tree, photos);
    EXPECT_TRUE(tree.IsChecked(root));
}

TEST(UiLanguageCode, ByPrimaryLanguage)
{
    // The primary language is the low ten bits of the identifier: 1031 is 0x407 and 2055 is 0x807,
    // both ending in 0x007, so both give "de". The last two, 1030 and 1041, have a primary
    // language without a code of its own here and fall back to "en".
    const std::map<quint32, QString> cases{{1031, "de"}, {2055, "de"}, {1033, "en"}, {3082, "es"}, {3084, "fr"},
                                           {2064, "it"}, {2067, "nl"}, {1044, "nb"}, {2068, "nb"}, {1053, "sv"},
                                           {1030, "en"}, {1041, "en"}};
    for (const auto &[lcid, code] : cases)
        EXPECT_EQ(UiLanguageCode(lcid), code) << lcid;
}

} // namespace
