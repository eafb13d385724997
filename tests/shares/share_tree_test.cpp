// The share tree's rules over a fake network: which folders are shown, with which texts,
// images and check marks, and how the lazy expansion behaves.

#include "share_fakes.h"

#include "records/device_registry.h"
#include "shares/memory_tree_model.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using test::ChildTexts;
using test::FakeHost;
using test::FakeNetworkShares;
using test::SelectOffice;
using Item = MemoryTreeModel::Item;

class ShareTreeTest : public ::testing::Test {
protected:
    ShareTreeTest()
    {
        SelectOffice(registry);
        // The path names the device in capitals and the folder in small letters, while the folders
        // are listed as Music at the appliance's address. The "Music (Z:)" expected below
        // therefore depends on a comparison that ignores case and accepts the device name as well
        // as the address.
        registry.driveTable().Replace({{u'Z', QStringLiteral("\\\\OFFICE\\music")}});
    }

    // What ListDeviceShares does: root the tree at the appliance and expand it.
    Item *ListShares()
    {
        tree.SetRoot(ServerResource(QStringLiteral("Office"), QStringLiteral("192.0.2.20")), 0);
        if (model.topItems().empty())
            return nullptr;
        Item *appliance = model.topItems().front().get();
        // Both notifications are needed, in this order: the first puts in the placeholder, the
        // second replaces it with the folders. The returned pointer belongs to the model and dies
        // with model.Clear().
        tree.OnItemExpanding(appliance);
        tree.OnItemExpanded(appliance);
        return appliance;
    }

    FakeNetworkShares shares;
    DeviceRegistry registry;
    FakeHost host;
    MemoryTreeModel model;
    std::vector<int> sleeps;
    // Declared last because it is built from the members above, which must exist before it and
    // outlive it. Its wait function records the milliseconds instead of sleeping, so retries cost
    // no time and can be counted.
    ShareTree tree{model, shares, registry, host, [this](int ms) { sleeps.push_back(ms); }};
};

TEST_F(ShareTreeTest, FoldersAreFilteredMarkedSortedAndPreChecked)
{
    // The third field lists the results of successive access tests. Both spellings of config are
    // left out, Odd falls to its provider text, and Gone fails all three attempts. Old passes with
    // its other provider name, and Private stays because a refused password still shows that the
    // folder exists.
    shares.shares = {
        {QStringLiteral("Shared Files")},
        {QStringLiteral("config")},
        {QStringLiteral("CONFIG")},
        {QStringLiteral("Music")},
        {QStringLiteral("Odd"), QStringLiteral("Microsoft windows network")},
        {QStringLiteral("Old"), QStringLiteral("Microsoft Network")},
        {QStringLiteral("Private"), QString::fromUtf16(kWindowsNetworkProvider), {win_error::kInvalidPassword}},
        {QStringLiteral("Flaky"),
         QString::fromUtf16(kWindowsNetworkProvider),
         {win_error::kBadNetPath, win_error::kUnexpectedNetworkError, win_error::kSuccess}},
        {QStringLiteral("Gone"), QString::fromUtf16(kWindowsNetworkProvider), {win_error::kBadNetName}},
    };
    Item *appliance = ListShares();
    ASSERT_NE(appliance, nullptr);
    ASSERT_EQ(model.topItems().size(), 1u);

    // The appliance: its device name, the server picture, the node with the address path.
    EXPECT_EQ(appliance->text, u"Office");
    EXPECT_EQ(appliance->image, kImageServer);
    ASSERT_TRUE(appliance->node);
    EXPECT_EQ(appliance->node->localName, u"\\\\192.0.2.20");
    EXPECT_EQ(appliance->node->comment, u"Office");
    EXPECT_EQ(appliance->node->provider, QString::fromUtf16(kWindowsNetworkProvider));

    EXPECT_EQ(ChildTexts(*appliance),
              (QStringList{u"Flaky"_qs, u"Music (Z:)"_qs, u"Old"_qs, u"Private"_qs, u"Shared Files"_qs}));
    // The third attempt counts; a folder that never opens costs three attempts and three waits.
    EXPECT_EQ(shares.accessTests.count(u"\\\\192.0.2.20\\Flaky"_qs), 3);
    EXPECT_EQ(shares.accessTests.count(u"\\\\192.0.2.20\\Gone"_qs), 3);
    // A password error is a final answer: no second attempt, no wait.
    EXPECT_EQ(shares.accessTests.count(u"\\\\192.0.2.20\\Private"_qs), 1);
    // Flaky waits after its two failures and Gone after its three, which makes 2 + 3 = 5 waits of
    // 100 ms; a successful test is not followed by one.
    EXPECT_EQ(sleeps, (std::vector<int>{100, 100, 100, 100, 100}));

    for (const auto &child : appliance->children) {
        ASSERT_TRUE(child->node);
        EXPECT_EQ(child->node->comment, u"Office");
        EXPECT_EQ(child->node->localName, u"\\\\192.0.2.20\\"_qs + child->node->DisplayName());
        EXPECT_EQ(child->image, kImageDiskShare);
        EXPECT_FALSE(child->hasChildren);
        // Only Shared Files is ticked in advance, and only while it has no drive letter; with one
        // its text would read "Shared Files (Y:)".
        EXPECT_EQ(child->checked, child->text == u"Shared Files") << child->text.toStdString();
    }
    EXPECT_TRUE(appliance->checked);
    EXPECT_TRUE(appliance->hasChildren);
    EXPECT_FALSE(host.noNetworkResource);
}

// Each folder carries the space of its disk, asked at the appliance's address, when it tells it.
TEST_F(ShareTreeTest, FoldersCarryTheSpaceTheirDiskReports)
{
    shares.shares = {{QStringLiteral("Music"), QString::fromUtf16(kWindowsNetworkProvider), {win_error::kSuccess},
                      NetworkShares::Space{1024, 4096}},
                     {QStringLiteral("Private"), QString::fromUtf16(kWindowsNetworkProvider),
                      {win_error::kInvalidPassword}}};
    Item *appliance = ListShares();
    ASSERT_NE(appliance, nullptr);
    const Item *music = test::ChildStartingWith(*appliance, u"Music"_qs);
    const Item *closed = test::ChildStartingWith(*appliance, u"Private"_qs);
    ASSERT_TRUE(music && closed);
    ASSERT_TRUE(music->space);
    EXPECT_EQ(music->space->free, 1024u);
    EXPECT_EQ(music->space->total, 4096u);
    EXPECT_FALSE(closed->space);
    // The question goes out for Private too, although its password was refused; it just brings no
    // figures, and the item's space stays unset.
    EXPECT_EQ(shares.spaceAsks, (QStringList{u"\\\\192.0.2.20\\Music"_qs, u"\\\\192.0.2.20\\Private"_qs}));
}

TEST_F(ShareTreeTest, FinishStepChecksNothingAndMappedSharedFilesStaysUnchecked)
{
    shares.shares = {{QStringLiteral("Shared Files")}, {QStringLiteral("Music")}};
    // Stands for the finish step, where even an unmapped Shared Files is left unticked.
    host.step = false;
    Item *appliance = ListShares();
    ASSERT_NE(appliance, nullptr);
    EXPECT_FALSE(appliance->checked);
    for (const auto &child : appliance->children)
        EXPECT_FALSE(child->checked);

    // Destroys the items, so appliance must not be used until the second ListShares sets it again.
    model.Clear();
    host.step = true;
    // Here the mapping uses the address instead of the device name and must be recognised all the
    // same. Replace drops the Z: entry of the fixture, hence Music without a letter.
    registry.driveTable().Replace({{u'Y', QStringLiteral("\\\\192.0.2.20\\Shared Files")}});
    appliance = ListShares();
    EXPECT_EQ(ChildTexts(*appliance), (QStringList{u"Music"_qs, u"Shared Files (Y:)"_qs}));
    EXPECT_FALSE(appliance->checked);
    EXPECT_FALSE(appliance->children.back()->checked);
}

TEST_F(ShareTreeTest, EmptyDeviceListShowsNotFound)
{
    // An empty search result outweighs the server resource handed to SetRoot: one message item
    // without a node appears, and no enumeration is opened.
    registry.lastSearch().PublishSearchResult({});
    tree.SetRoot(ServerResource(QStringLiteral("Office"), QStringLiteral("192.0.2.20")), 0);
    ASSERT_EQ(model.topItems().size(), 1u);
    EXPECT_EQ(model.topItems().front()->text, u"Corvantis not found.");
    EXPECT_EQ(model.topItems().front()->image, kImageNotFound);
    EXPECT_FALSE(model.topItems().front()->node);
    EXPECT_EQ(shares.openEnums, 0);
}

TEST_F(ShareTreeTest, UnreachableApplianceIsShownWithoutFoldersAndReported)
{
    shares.reachable = false;
    Item *appliance = ListShares();
    ASSERT_NE(appliance, nullptr);
    // Made from the program's own server resource.
    EXPECT_EQ(appliance->text, u"Office");
    // An appliance read from the network carries the Windows provider name, as in the first test;
    // an empty provider marks the item as made without it.
    EXPECT_TRUE(appliance->node->provider.isEmpty());
    EXPECT_TRUE(host.noNetworkResource);
    EXPECT_TRUE(appliance->children.empty());
    EXPECT_FALSE(appliance->hasChildren); // the expansion found nothing: no expand button
}

TEST_F(ShareTreeTest, ExpansionIsLazyAndRefreshEnumeratesAgain)
{
    shares.shares = {{QStringLiteral("Music")}};
    Item *appliance = ListShares();
    EXPECT_EQ(shares.openEnums, 2); // the top level (whether it opens) and the folders
    EXPECT_EQ(tree.placeholderItem(), nullptr);

    // Collapsing and expanding again keeps the children.
    tree.OnItemExpanding(appliance);
    tree.OnItemExpanded(appliance);
    EXPECT_EQ(shares.openEnums, 2);
    EXPECT_EQ(ChildTexts(*appliance), QStringList{u"Music (Z:)"_qs});

    // After the letter goes, a refresh of the appliance shows the folder without it.
    registry.driveTable().Replace({});
    tree.RefreshItem(appliance);
    // The refresh adds one enumeration, for the folders; the top level is not opened again.
    EXPECT_EQ(shares.openEnums, 3);
    EXPECT_EQ(ChildTexts(*appliance), QStringList{u"Music"_qs});

    // An item marked as having no children is not refreshed.
    Item *music = appliance->children.front().get();
    tree.RefreshItem(music);
    EXPECT_EQ(shares.openEnums, 3);
}

// The share listing reads the appliance and its folders on its own thread and the tree shows
// what was read: the same items as a listing on the spot, without a network call of the tree.
TEST_F(ShareTreeTest, ReadAheadShowsTheSameTreeWithoutNetworkCalls)
{
    shares.shares = {
        {QStringLiteral("Shared Files")},
        {QStringLiteral("config")},
        {QStringLiteral("Music")},
        {QStringLiteral("Odd"), QStringLiteral("Microsoft windows network")},
        {QStringLiteral("Private"), QString::fromUtf16(kWindowsNetworkProvider), {win_error::kInvalidPassword}},
        {QStringLiteral("Gone"), QString::fromUtf16(kWindowsNetworkProvider), {win_error::kBadNetName}},
    };
    // Flattens the shown items to strings holding text, tick and, for folders, the address path,
    // for example "Private-" followed by the path. The strings are copies, so they can still be
    // compared after model.Clear() has destroyed the items.
    auto snapshot = [](const Item &appliance) {
        const auto mark = [](bool checked) { return checked ? QStringLiteral("+") : QStringLiteral("-"); };
        QStringList items{appliance.text + mark(appliance.checked)};
        for (const auto &child : appliance.children)
            items << child->text + mark(child->checked) + child->node.value_or(NetResourceNode{}).localName;
        return items;
    };
    const QStringList onTheSpot = snapshot(*ListShares());
    EXPECT_EQ(onTheSpot,
              (QStringList{u"Office+"_qs, u"Music (Z:)-\\\\192.0.2.20\\Music"_qs, u"Private-\\\\192.0.2.20\\Private"_qs,
                           u"Shared Files+\\\\192.0.2.20\\Shared Files"_qs}));
    model.Clear();
    // Cleared so that the list saved below holds the tests of the read-ahead alone. The
    // enumeration count is not reset; it is compared with a saved value instead.
    shares.accessTests.clear();

    const NetResourceNode root = ServerResource(QStringLiteral("Office"), QStringLiteral("192.0.2.20"));
    const auto noWait = [](int) {};
    ApplianceShares read = ReadApplianceShares(shares, registry.selection(), registry.lastSearch(), root, noWait);
    // Second stage: it fills read.folders for the appliance found by the first, and leaves it
    // empty when that could not be reached.
    ReadApplianceFolders(shares, registry.lastSearch(), read, noWait);
    ASSERT_TRUE(read.folders);
    const int openEnums = shares.openEnums;
    const QStringList accessTests = shares.accessTests;

    tree.SetRoot(root, 0, &read);
    ASSERT_EQ(model.topItems().size(), 1u);
    Item *appliance = model.topItems().front().get();
    tree.OnItemExpanding(appliance);
    ASSERT_TRUE(tree.PaintPlaceholder(appliance));
    EXPECT_EQ(ChildTexts(*appliance), QStringList{u"Connecting..."_qs});
    // Takes the place of OnItemExpanded: the placeholder put in by OnItemExpanding gives way to
    // the folders already read. The comparison that follows covers ticks, drive letters and order.
    tree.FinishExpansionWith(appliance, *read.folders);
    EXPECT_EQ(snapshot(*appliance), onTheSpot);
    // Unchanged since the read-ahead, which shows that neither SetRoot nor the expansion opened an
    // enumeration.
    EXPECT_EQ(shares.openEnums, openEnums);
    EXPECT_EQ(shares.accessTests, accessTests);
    EXPECT_EQ(tree.placeholderItem(), nullptr);

    // An appliance that cannot be reached: read so, shown so, no folders to wait for.
    model.Clear();
    shares.reachable = false;
    read = ReadApplianceShares(shares, registry.selection(), registry.lastSearch(), root, noWait);
    ReadApplianceFolders(shares, registry.lastSearch(), read, noWait);
    EXPECT_FALSE(read.folders);
    tree.SetRoot(root, 0, &read);
    // The report comes from SetRoot, as the two read functions are given no host.
    EXPECT_TRUE(host.noNetworkResource);
    EXPECT_EQ(model.topItems().front()->text, u"Office");
}

// The placeholder exists, with its text and no image, between the two notifications.
TEST_F(ShareTreeTest, PlaceholderWhileExpanding)
{
    shares.shares = {{QStringLiteral("Music")}};
    tree.SetRoot(ServerResource(QStringLiteral("Office"), QStringLiteral("192.0.2.20")), 0);
    Item *appliance = model.topItems().front().get();
    tree.OnItemExpanding(appliance);
    ASSERT_EQ(appliance->children.size(), 1u);
    EXPECT_EQ(appliance->children.front()->text, u"Connecting...");
    EXPECT_FALSE(appliance->children.front()->image);
    EXPECT_FALSE(appliance->children.front()->node);
    tree.OnItemExpanded(appliance);
    EXPECT_EQ(ChildTexts(*appliance), QStringList{u"Music (Z:)"_qs});
}

// A folder offers Map or Remove depending on whether it has a drive letter, and the appliance
// offers Manage first. Adding and deleting shares appear only with English, in whatever case the
// language is spelled.
TEST(ShareTreeMenu, ContentsByItemAndLanguage)
{
    using enum TreeMenuCommand;
    using Commands = std::vector<std::optional<TreeMenuCommand>>;
    const std::nullopt_t separator = std::nullopt;
    struct Case {
        bool folder;
        bool hasDriveLetter;
        QString language;
        Commands commands;
    };
    const std::vector<Case> cases = {
        {true, false, u"English"_qs, {ID_TREE_OPEN, separator, ID_TREE_MAP_DRIVE, separator, ID_TREE_DELETE_SHARE}},
        {true, true, u"english"_qs, {ID_TREE_OPEN, separator, ID_TREE_REMOVE_DRIVE, separator, ID_TREE_DELETE_SHARE}},
        {true, true, u"German"_qs, {ID_TREE_OPEN, separator, ID_TREE_REMOVE_DRIVE}},
        {true, false, u"French"_qs, {ID_TREE_OPEN, separator, ID_TREE_MAP_DRIVE}},
        {false, false, u"ENGLISH"_qs, {ID_TREE_MANAGE, separator, ID_TREE_OPEN, separator, ID_TREE_ADD_SHARE}},
        {false, false, u"Dutch"_qs, {ID_TREE_MANAGE, separator, ID_TREE_OPEN}},
    };
    for (const Case &c : cases) {
        Commands commands;
        for (const TreeMenuEntry &entry : ShareTreeMenu(c.folder, c.hasDriveLetter, c.language)) {
            commands.push_back(entry.command);
            // Separators are the entries without a command, and exactly those have no text.
            EXPECT_EQ(entry.text.isEmpty(), !entry.command);
        }
        EXPECT_EQ(commands, c.commands) << c.hasDriveLetter << " " << c.language.toStdString();
    }
    EXPECT_EQ(ShareTreeMenu(true, false, u"English"_qs).at(2).text, u"Map Network Drive...");
    // Mapping and removing share one message; its second value tells them apart, 1 to map and 0 to
    // remove.
    EXPECT_EQ(MessageForTreeCommand(ID_TREE_MAP_DRIVE), (TreeCommandMessage{TreeMessage::WM_TREE_MAP_SHARE, 1}));
    EXPECT_EQ(MessageForTreeCommand(ID_TREE_REMOVE_DRIVE), (TreeCommandMessage{TreeMessage::WM_TREE_MAP_SHARE, 0}));
    // A value without a message of its own gives an empty result.
    EXPECT_FALSE(MessageForTreeCommand(TreeMenuCommand{1}));
}

} // namespace
} // namespace nasdock
