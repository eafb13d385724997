// Device-list rules, the device actions' addresses and the default browser.
#include "platform_fakes.h"

#include "discovery/browser_path.h"
#include "discovery/device_actions.h"
#include "discovery/device_list_state.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

#include <random>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// Image 9 marks a name conflict and 3 an ordinary appliance. Names are compared without regard to
// case, beyond ASCII too, as the pair with Ä shows. A single conflict anywhere also sets the
// conflict flag and changes the tray icon.
TEST(DeviceViewFor, ConflictsAreMarkedOnEveryRowOfASharedName)
{
    struct Case {
        std::vector<QString> names;
        std::vector<int> images;
    } cases[] = {
        {{"Alpha", "ALPHA", "beta"}, {9, 9, 3}}, {{"a", "b", "c"}, {3, 3, 3}}, {{"x", "X", "x"}, {9, 9, 9}},
        {{"a", "b", "B", "c"}, {3, 9, 9, 3}},    {{"Ärger", "ärger"}, {9, 9}},
    };
    for (const Case &c : cases) {
        std::vector<ApplianceInfo> list;
        for (const QString &name : c.names)
            list.push_back(NamedRecord(name, "192.0.2.20"));
        const DeviceViewState state = DeviceViewFor(list, int(list.size()));
        std::vector<int> images;
        for (const DeviceRow &row : state.rows)
            images.push_back(row.image);
        EXPECT_EQ(images, c.images) << c.names.front().toStdString();
        EXPECT_EQ(state.conflict, std::count(c.images.begin(), c.images.end(), 9) > 0);
        EXPECT_EQ(state.trayIcon, state.conflict ? kTrayIconConflict : kTrayIconNormal);
    }
}

TEST(DeviceViewFor, ConflictImagesAsTheRowByRowRule)
{
    // The rule row by row: a row whose name an earlier row has marks itself and the row before it.
    const auto imagesRowByRow = [](const std::vector<ApplianceInfo> &list) {
        // A slow but plain version of the rule, comparing each row with all the earlier ones, to
        // hold DeviceViewFor against. The mark goes to the row just before, whatever its name:
        // Office, Office2, OFFICE gives 3, 9, 9. Only where equal names stand together does each
        // of their rows get marked.
        std::vector<int> images;
        for (size_t i = 0; i < list.size(); ++i) {
            bool nameInView = false;
            for (size_t j = 0; j < i; ++j)
                nameInView = nameInView || SameText(list[j].deviceName, list[i].deviceName);
            images.push_back(nameInView ? kImageNameConflict : kImageAppliance);
            // nameInView needs an earlier row to have matched, so i is at least 1 here.
            if (nameInView)
                images[i - 1] = kImageNameConflict;
        }
        return images;
    };
    const QStringList names = {"Office", "OFFICE", "Office2", "Ärger", "ärger", "KX-Corvantis", ""};
    // The fixed seed gives the same lists on each run, so a failing round can be repeated. With
    // seven names for up to 30 rows, repeats are frequent, and "Office2" checks that a shared
    // beginning is not taken for a shared name.
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        std::vector<ApplianceInfo> list;
        const int size = 1 + int(random() % 30);
        for (int i = 0; i < size; ++i)
            list.push_back(NamedRecord(names[random() % names.size()], QStringLiteral("192.0.2.%1").arg(i)));
        // The even rounds stay unsorted, so equal names also occur apart from each other, where
        // the mark on the previous row makes a difference.
        if (round % 2)
            SortByDeviceName(list); // as the search publishes it
        const DeviceViewState state = DeviceViewFor(list, int(list.size()));
        std::vector<int> images;
        for (const DeviceRow &row : state.rows)
            images.push_back(row.image);
        const std::vector<int> expected = imagesRowByRow(list);
        EXPECT_EQ(images, expected);
        EXPECT_EQ(state.conflict, std::count(expected.begin(), expected.end(), kImageNameConflict) > 0);
    }
}

TEST(DeviceViewFor, RowsOfALongList)
{
    // 40,000 appliances with one pair of names that differ in case only.
    std::vector<ApplianceInfo> list;
    // Padding to five digits keeps the names in sorted order, as in a list sorted by name.
    for (int i = 0; i < 40000; ++i)
        list.push_back(
            NamedRecord(QStringLiteral("nas-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("192.0.2.1")));
    // Index 18 is right behind "nas-00017" at index 17, so the two equal names are neighbours and
    // rows 17 and 18 are the ones to be marked.
    list.insert(list.begin() + 18, NamedRecord(QStringLiteral("NAS-00017"), QStringLiteral("192.0.2.2")));
    const DeviceViewState state = DeviceViewFor(list, int(list.size()));
    // The loop indexes rows by the list's positions, so a shorter result must stop the test here.
    ASSERT_EQ(state.rows.size(), list.size());
    EXPECT_TRUE(state.conflict);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(state.rows[i].name, list[i].deviceName);
        // An assertion rather than an expectation, so that a wrong rule stops at the first row
        // instead of reporting thousands.
        ASSERT_EQ(state.rows[i].image, i == 17 || i == 18 ? kImageNameConflict : kImageAppliance) << i;
    }
    EXPECT_EQ(state.rows[18].ip, QStringLiteral("192.0.2.2"));
}

TEST(DeviceViewFor, NoDeviceCountedIsNotFoundEvenWithRecords)
{
    // The count decides, not the list. With a count of 0 the record given is not shown as an
    // appliance: the one row carries the not-found image.
    const DeviceViewState state = DeviceViewFor({NamedRecord("A", "192.0.2.20")}, 0);
    EXPECT_TRUE(state.notFound);
    ASSERT_EQ(state.rows.size(), 1u);
    EXPECT_EQ(state.rows[0].image, kImageNotFound);
    EXPECT_EQ(state.trayIcon, kTrayIconNotFound);
}

TEST(DeviceList, ColumnWidthsAndTrayTips)
{
    // The first column gets half the width and the other two a quarter each, rounded down. For 437
    // that is 218, 109 and 109, which leaves one pixel unused.
    EXPECT_EQ(DeviceColumnWidths(438), (std::array<int, 3>{219, 109, 109}));
    EXPECT_EQ(DeviceColumnWidths(437), (std::array<int, 3>{218, 109, 109}));
    EXPECT_EQ(TrayTipForIcon(kTrayIconNotFound), "Corvantis not found.");
    EXPECT_EQ(TrayTipForIcon(kTrayIconConflict), "Device names conflict!");
    EXPECT_EQ(TrayTipForIcon(kTrayIconSearching), "Searching for Corvantis...");
    EXPECT_EQ(TrayTipForIcon(kTrayIconNormal), "About Corvantis Quorvale");
    // An icon number outside the known ones gets the normal tip.
    EXPECT_EQ(TrayTipForIcon(112), "About Corvantis Quorvale");
}

TEST(EnsureSelected, Cases)
{
    struct Case {
        int devices;
        int selected;
        SelectionCheck result;
        int selectedAfter;
    } cases[] = {
        {2, 1, SelectionCheck::Selected, 1},
        {1, -1, SelectionCheck::Selected, 0},
        {3, -1, SelectionCheck::AskToSelect, -1},
        {0, -1, SelectionCheck::NoDevice, -1},
    };
    // An index of -1 means nothing is selected. A lone device is then selected without asking,
    // which is the one case where EnsureSelected changes the index. With several devices the user
    // has to choose, and the index stays at -1.
    for (const Case &c : cases) {
        DeviceRegistry registry;
        std::vector<ApplianceInfo> list(size_t(c.devices), NamedRecord("A", "192.0.2.20"));
        registry.lastSearch().PublishSearchResult(list);
        registry.selection().SetSelectedIndex(c.selected);
        EXPECT_EQ(EnsureSelected(registry.selection(), registry.lastSearch()), c.result)
            << c.devices << " " << c.selected;
        EXPECT_EQ(registry.selection().selectedIndex(), c.selectedAfter);
    }
}

TEST(DeviceActions, Addresses)
{
    EXPECT_EQ(ManagerAddress("192.0.2.20"), "http://192.0.2.20");
    // Backslashes become slashes and the folder gets one at its end. Blanks, # and ? are
    // percent-encoded, since a bare # or ? would end the path and begin a fragment or a query. A
    // path that doesn't start with two backslashes, or names no host after them, gives an empty
    // string.
    EXPECT_EQ(SmbUrlFromUncPath("\\\\192.0.2.20"), "smb://192.0.2.20/");
    EXPECT_EQ(SmbUrlFromUncPath("\\\\Office\\Shared Media\\Music"), "smb://Office/Shared%20Media/Music/");
    EXPECT_EQ(SmbUrlFromUncPath("\\\\host\\a#b?c"), "smb://host/a%23b%3Fc/");
    EXPECT_EQ(SmbUrlFromUncPath("C:\\x"), "");
    EXPECT_EQ(SmbUrlFromUncPath("\\\\"), "");
}

TEST(BrowserPath, CachedAndFallsBackToTheDesktopOpener)
{
    FakeShell shell;
    shell.browserEntry = "/usr/share/applications/firefox-esr.desktop";
    shell.runnable = QStringList{"/usr/share/applications/firefox-esr.desktop"};
    BrowserPath path(shell);
    EXPECT_EQ(path.GetBrowserPath(), "/usr/share/applications/firefox-esr.desktop");
    // The default browser changes after the first lookup. The same BrowserPath must go on
    // returning its first answer, and the lookup count of 1 shows that it did not ask the shell
    // again.
    shell.browserEntry = "/usr/share/applications/other.desktop";
    EXPECT_EQ(path.GetBrowserPath(), "/usr/share/applications/firefox-esr.desktop");
    EXPECT_EQ(shell.browserLookups, 1);

    FakeShell missing; // no default browser named
    EXPECT_EQ(BrowserPath(missing).GetBrowserPath(), "xdg-open");
    // An entry that is named but not in the shell's runnable list counts as no browser, so the
    // result is xdg-open here as well.
    FakeShell gone; // named, but not installed
    gone.browserEntry = "/usr/share/applications/gone.desktop";
    EXPECT_EQ(BrowserPath(gone).GetBrowserPath(), "xdg-open");
}

} // namespace
