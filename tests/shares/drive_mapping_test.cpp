// Free drive letters, mapping the checked folders, the map and remove commands and the
// desktop shortcuts, over fake drives and a fake network.

#include "installed_language.h"
#include "share_fakes.h"

#include "records/device_registry.h"
#include "shares/memory_tree_model.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using namespace test;
using Item = MemoryTreeModel::Item;

std::uint32_t Bits(const QString &letters)
{
    std::uint32_t mask = 0;
    for (QChar c : letters)
        mask |= 1u << (c.unicode() - u'A');
    return mask;
}

TEST(FindFreeDriveLetter, SearchOrderAndRememberedConnections)
{
    std::vector<int> sleeps;
    const SleepFunction sleep = [&](int ms) { sleeps.push_back(ms); };
    {
        // A, C, D are drives; Z is remembered but not connected: Y.
        FakeNetworkDrives drives;
        drives.otherDrives = Bits(u"ACD"_qs);
        drives.connections[u'Z'] = {u"\\\\Office\\Music"_qs, false};
        EXPECT_EQ(FindFreeDriveLetter(drives, sleep), u"Y");
    }
    {
        // C to Z are drives, A and B remembered: A, the lowest letter examined.
        FakeNetworkDrives drives;
        drives.otherDrives = Bits(u"CDEFGHIJKLMNOPQRSTUVWXYZ"_qs);
        drives.connections[u'A'] = {u"\\\\Office\\a"_qs, false};
        drives.connections[u'B'] = {u"\\\\Office\\b"_qs, false};
        EXPECT_EQ(FindFreeDriveLetter(drives, sleep), u"A");
        EXPECT_TRUE(FreeDriveLetters(drives, sleep).empty());
    }
    {
        // Every letter a drive: empty.
        FakeNetworkDrives drives;
        drives.otherDrives = (1u << 26) - 1;
        EXPECT_EQ(FindFreeDriveLetter(drives, sleep), QString());
    }
    {
        // Z answers pending twice, then free: asked again every 500 ms.
        sleeps.clear();
        FakeNetworkDrives drives;
        drives.pending[u'Z'] = 2;
        EXPECT_EQ(FindFreeDriveLetter(drives, sleep), u"Z");
        EXPECT_EQ(sleeps, (std::vector<int>{500, 500}));
        // A letter that stays pending is passed over after the bound.
        sleeps.clear();
        drives.pending[u'Z'] = 1000;
        EXPECT_EQ(FindFreeDriveLetter(drives, sleep), u"Y");
        EXPECT_EQ(int(sleeps.size()), kPendingRetries);
    }
}

class DriveMappingTest : public ::testing::Test {
protected:
    DriveMappingTest()
    {
        test::SelectOffice(registry);
        shares.shares = {{u"Music"_qs}, {u"Private"_qs}, {u"Shared Files"_qs}};
        drives.otherDrives = Bits(u"C"_qs);
    }

    Item *List()
    {
        RefreshMappedDrives(drives, registry.driveTable(), [](int) {});
        model.Clear();
        tree.SetRoot(ServerResource(u"Office"_qs, u"192.0.2.20"_qs), 0);
        Item *appliance = model.topItems().front().get();
        tree.OnItemExpanding(appliance);
        tree.OnItemExpanded(appliance);
        return appliance;
    }
    static Item *Child(Item *appliance, const QString &startsWith)
    {
        return test::ChildStartingWith(*appliance, startsWith);
    }

    FakeNetworkShares shares;
    FakeNetworkDrives drives;
    FakeShortcuts shortcuts;
    FakeMappingView view;
    FakeHost host;
    DeviceRegistry registry;
    MemoryTreeModel model;
    ShareTree tree{model, shares, registry, host, [](int) {}};
    DriveMapping mapping{model, tree, view, drives, shortcuts, registry.selection(), registry.driveTable(), [](int) {}};
};

// The mapped drives are the letters that are drives now: a letter the table only remembers
// (its folder not mounted) stays for restoring but marks no folder; a local drive is none.
TEST_F(DriveMappingTest, OnlyConnectedLettersAreMappedDrives)
{
    drives.connections[u'Z'] = {u"\\\\Office\\Music"_qs, false};
    drives.connections[u'Y'] = {u"\\\\Office\\Shared Files"_qs, true};
    drives.connections[u'X'] = {u"\\\\Office\\Private"_qs, true};
    // Y answers only on the second look-up; X's look-up fails.
    drives.pending[u'Y'] = 1;
    drives.answers[u'X'] = win_error::kNoNetwork;
    Item *appliance = List();
    EXPECT_EQ(registry.driveTable().Entries(),
              (std::vector<MappedDrive>{{u'X', QString()}, {u'Y', u"\\\\Office\\Shared Files"_qs}}));
    EXPECT_EQ(Child(appliance, u"Music"_qs)->text, u"Music");
    EXPECT_EQ(Child(appliance, u"Private"_qs)->text, u"Private");
    EXPECT_EQ(Child(appliance, u"Shared"_qs)->text, u"Shared Files (Y:)");
    EXPECT_EQ(drives.Connections().size(), 3u);
}

TEST_F(DriveMappingTest, NothingHappensWhenTheApplianceIsUnchecked)
{
    Item *appliance = List();
    appliance->checked = false;
    Child(appliance, u"Music"_qs)->checked = true;
    mapping.MapCheckedShares();
    EXPECT_TRUE(view.questions.isEmpty());
    EXPECT_TRUE(drives.attempts.empty());
    EXPECT_FALSE(mapping.mappingFailed());
}

TEST_F(DriveMappingTest, CheckedFoldersGetFreeLettersAndShortcuts)
{
    drives.connections[u'Z'] = {u"\\\\Office\\Music"_qs, true};
    Item *appliance = List();
    ASSERT_TRUE(appliance->checked); // by Shared Files
    Item *music = Child(appliance, u"Music"_qs);
    ASSERT_EQ(music->text, u"Music (Z:)");
    music->checked = true;

    mapping.MapCheckedShares();

    EXPECT_EQ(view.questions, QStringList{u"Do you want to create Desktop shortcut(s) to the drive letter(s)?"_qs});
    // Music (Z:) is not connected again; Shared Files gets Y, persistent, as a guest, at the
    // address the appliance answered from, remembered with its MAC address and name.
    ASSERT_EQ(drives.attempts.size(), 1u);
    EXPECT_EQ(drives.attempts[0].letter, u'Y');
    EXPECT_EQ(drives.attempts[0].uncPath, u"\\\\192.0.2.20\\Shared Files");
    EXPECT_EQ(drives.attempts[0].appliance, (ApplianceIdentity{u"Office"_qs, u"02-00-00-12-34-AB"_qs}));
    EXPECT_FALSE(drives.attempts[0].password);
    EXPECT_TRUE(drives.attempts[0].updateProfile);
    EXPECT_EQ(shortcuts.links.keys(),
              (QStringList{u"Music on Office (Corvantis) (Z)"_qs, u"Shared Files on Office (Corvantis) (Y)"_qs}));
    EXPECT_EQ(shortcuts.links.value(u"Music on Office (Corvantis) (Z)"_qs), QUrl(u"smb://Office/Music"_qs));
    EXPECT_EQ(registry.driveTable().Entries().size(), 2u);
    EXPECT_FALSE(mapping.mappingFailed());
    EXPECT_EQ(view.busy.front(), true);
    EXPECT_EQ(view.busy.back(), false);

    // Listed again (finish step): both show their letters.
    appliance = List();
    EXPECT_EQ(Child(appliance, u"Shared"_qs)->text, u"Shared Files (Y:)");

    // No shortcuts wanted: none made.
    shortcuts.links.clear();
    view.yes = false;
    mapping.MapCheckedShares();
    EXPECT_TRUE(shortcuts.links.isEmpty());
}

TEST_F(DriveMappingTest, PrivateFolderAsksForItsPasswordOnce)
{
    Item *appliance = List();
    Child(appliance, u"Shared Files"_qs)->checked = false;
    Child(appliance, u"Private"_qs)->checked = true;
    view.password = SecretText(u"private-pw");
    drives.addResults = {win_error::kInvalidPassword, win_error::kSuccess};

    mapping.MapCheckedShares();

    EXPECT_EQ(view.prompts,
              QStringList{u"Enter password to connect to the private shared folder: \\\\Office\\Private"_qs});
    ASSERT_EQ(drives.attempts.size(), 2u);
    EXPECT_FALSE(drives.attempts[0].password);
    ASSERT_TRUE(drives.attempts[1].password);
    // The typed password itself, not a copy made on the way: no plain string held it.
    EXPECT_TRUE(drives.attempts[1].password->SharesBufferWith(*view.password));
    EXPECT_EQ(*drives.attempts[1].password, u"private-pw");
    EXPECT_TRUE(view.warnings.isEmpty());
    EXPECT_FALSE(mapping.mappingFailed());
    EXPECT_EQ(drives.connections.size(), 1);
}

TEST_F(DriveMappingTest, FailuresAreReportedAndTheOtherFoldersStillTried)
{
    Item *appliance = List();
    Child(appliance, u"Private"_qs)->checked = true;
    // Private: refused twice (asked once); Shared Files: server gone.
    view.password = SecretText(u"wrong");
    drives.addResults = {win_error::kInvalidPassword, win_error::kInvalidPassword, win_error::kBadNetPath};

    mapping.MapCheckedShares();

    EXPECT_EQ(view.prompts.size(), 1);
    // The reason follows the folder, unless the message has said it already.
    EXPECT_EQ(view.warnings,
              (QStringList{u"Invalid password.\n\nCould not map the network shared folder \\\\Office\\Private (Z:)."_qs,
                           u"Could not map the network shared folder \\\\Office\\Shared Files (Z:).\n\n"
                           "The network path cannot be found."_qs}));
    EXPECT_TRUE(mapping.mappingFailed());
    EXPECT_TRUE(shortcuts.links.isEmpty());

    // A cancelled prompt gives the password failure at once.
    view.warnings.clear();
    view.prompts.clear();
    view.password.reset();
    drives.addResults = {win_error::kInvalidPassword, win_error::kSuccess};
    mapping.MapCheckedShares();
    EXPECT_EQ(view.prompts.size(), 1);
    ASSERT_EQ(view.warnings.size(), 1);
    EXPECT_TRUE(view.warnings[0].startsWith(u"Invalid password.\n\n"_qs));
}

TEST_F(DriveMappingTest, MapAndRemoveTheSelectedFolder)
{
    Item *appliance = List();
    mapping.MapSelectedShare(true);
    EXPECT_EQ(view.errors, QStringList{u"Highlight and select a shared folder first."_qs});

    model.SelectItem(Child(appliance, u"Music"_qs));
    mapping.MapSelectedShare(true);
    EXPECT_EQ(view.dialogPaths, QStringList{u"\\\\Office\\Music"_qs});
    EXPECT_EQ(view.offered.front(), u'Z');
    EXPECT_EQ(std::find(view.offered.begin(), view.offered.end(), u'C'), view.offered.end());
    // The dialog names the folder by the appliance's name; the letter connects to its address.
    EXPECT_EQ(drives.connections.value(u'Z').uncPath, u"\\\\192.0.2.20\\Music");
    EXPECT_TRUE(shortcuts.Exists(u"Music on Office (Corvantis) (Z)"_qs));
    // The parent was refreshed: the folder shows its letter.
    Item *music = Child(appliance, u"Music"_qs);
    EXPECT_EQ(music->text, u"Music (Z:)");

    // On the finish step the selection gives the letter.
    mapping.OnSelectionChanged(music, false);
    EXPECT_EQ(mapping.selectedLetter(), u"Z");
    mapping.OnSelectionChanged(appliance, false);
    EXPECT_EQ(mapping.selectedLetter(), QString());

    // A drive in use stays, with its shortcut.
    model.SelectItem(music);
    drives.cancelResult = win_error::kOpenFiles;
    EXPECT_FALSE(UnmapSelected(mapping));
    EXPECT_EQ(view.errors.last(),
              u"Cannot remove the drive letter. The network drive might be in use or disconnected.");
    EXPECT_TRUE(shortcuts.Exists(u"Music on Office (Corvantis) (Z)"_qs));

    drives.cancelResult = win_error::kSuccess;
    EXPECT_TRUE(UnmapSelected(mapping));
    EXPECT_FALSE(shortcuts.Exists(u"Music on Office (Corvantis) (Z)"_qs));
    EXPECT_TRUE(drives.connections.isEmpty());
    EXPECT_EQ(mapping.selectedLetter(), QString());
    EXPECT_EQ(Child(appliance, u"Music"_qs)->text, u"Music");

    // The map dialog cancelled: nothing happens; the private folder asks for its password.
    view.chooseFirst = false;
    model.SelectItem(Child(appliance, u"Private"_qs));
    mapping.MapSelectedShare(true);
    EXPECT_TRUE(drives.attempts.size() == 1);
    view.chooseFirst = true;
    view.password = SecretText(u"private-pw");
    drives.addResults = {win_error::kInvalidPassword, win_error::kSuccess};
    mapping.MapSelectedShare(true);
    ASSERT_TRUE(drives.attempts.back().password);
    EXPECT_TRUE(drives.attempts.back().password->SharesBufferWith(*view.password));
    EXPECT_EQ(Child(appliance, u"Private"_qs)->text, u"Private (Z:)");

    // A letter that cannot be connected says why.
    model.SelectItem(Child(appliance, u"Shared Files"_qs));
    drives.addResults = {win_error::kAlreadyAssigned};
    mapping.MapSelectedShare(true);
    EXPECT_EQ(view.errors.last(), u"Cannot map the drive letter now.\n\nThe drive letter is already in use.");
    drives.addResults = {win_error::kExtendedError};
    mapping.MapSelectedShare(true);
    EXPECT_EQ(view.errors.last(), u"Cannot map the drive letter now.") << "no reason the program has a text for";
}

// In another language the whole message reads in it, the reason from the program's own table
// among it, and the folder's name follows the words that name it (in German and Dutch the verb
// ends a clause: a name appended after it would dangle).
TEST_F(DriveMappingTest, FailuresReadInTheUsersLanguage)
{
    const struct {
        const char *language;
        const char16_t *warning;
        const char16_t *error;
    } cases[] = {
        {"de",
         u"Fehler beim Verbinden des freigegebenen Netzwerkordners \\\\Office\\Shared Files (Z:).\n\n"
         u"Der Netzwerkname wurde nicht gefunden.",
         u"Der Laufwerksbuchstabe kann jetzt nicht verbunden werden.\n\n"
         u"Das Netzwerk ist nicht vorhanden oder nicht gestartet."},
        {"nl",
         u"Fout bij het koppelen van de gedeelde netwerkmap \\\\Office\\Shared Files (Z:).\n\n"
         u"De netwerknaam kan niet worden gevonden.",
         u"Kan de stationsletter nu niet koppelen.\n\nHet netwerk is niet aanwezig of niet gestart."},
    };
    Item *appliance = List();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        view.warnings.clear();
        view.errors.clear();
        {
            const test::InstalledLanguage installed(QString::fromLatin1(c.language));
            Child(appliance, u"Shared Files"_qs)->checked = true;
            drives.addResults = {win_error::kBadNetName};
            mapping.MapCheckedShares();
            model.SelectItem(Child(appliance, u"Music"_qs));
            drives.addResults = {win_error::kNoNetwork};
            mapping.MapSelectedShare(true);
        }

        EXPECT_EQ(view.warnings, QStringList{QString::fromUtf16(c.warning)});
        EXPECT_EQ(view.errors, QStringList{QString::fromUtf16(c.error)});
    }
}

TEST_F(DriveMappingTest, AFolderWhoseNameLooksLikeALabelHasNoLetter)
{
    // The appliance serves a share named like a mapped folder's label; the user's real Z: leads
    // elsewhere.
    shares.shares = {{u"Music (Z:)"_qs}, {u"Shared Files"_qs}};
    drives.connections[u'Z'] = {u"\\\\Elsewhere\\Home"_qs, true};
    Item *appliance = List();
    Item *odd = Child(appliance, u"Music (Z:)"_qs);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->text, u"Music (Z:)"); // its own name, with no marker added

    // On the finish step it gives no letter; "Remove Drive Letter" leaves the real Z: alone.
    mapping.OnSelectionChanged(odd, false);
    EXPECT_EQ(mapping.selectedLetter(), QString());
    model.SelectItem(odd);
    mapping.UnmapSelectedShare(true);
    EXPECT_EQ(drives.connections.value(u'Z').uncPath, u"\\\\Elsewhere\\Home");

    // Checked on the shared-folder step it is connected like any folder without a letter.
    odd->checked = true;
    Child(appliance, u"Shared Files"_qs)->checked = false;
    mapping.MapCheckedShares();
    ASSERT_EQ(drives.attempts.size(), 1u);
    EXPECT_EQ(drives.attempts[0].uncPath, u"\\\\192.0.2.20\\Music (Z:)");
}

} // namespace
} // namespace nasdock
