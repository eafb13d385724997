// The notification icon's menu: its items for a device list, the icon and tooltip while it is
// built, when a right click shows nothing, the one-minute rule of its search, and what its items do.
#include "discovery_fakes.h"
#include "platform_fakes.h"

#include "app/commands.h"
#include "app/tray_menu.h"
#include "app/worker_slot.h"
#include "discovery/browser_path.h"
#include "discovery/device_list_state.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// Appliances "NAS-01" at 192.0.2.101, "NAS-02" at 192.0.2.102, ...
std::vector<ApplianceInfo> Numbered(int count)
{
    std::vector<ApplianceInfo> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(NamedRecord(QStringLiteral("NAS-%1").arg(i, 2, 10, QLatin1Char('0')),
                              QStringLiteral("192.0.2.%1").arg(100 + i)));
    return list;
}

// One line per item: "-" for a separator, text, picture in brackets, "*" for an item without an
// act, submenus in braces.
QString Outline(const TrayMenu &menu)
{
    QStringList lines;
    for (const TrayMenuItem &item : menu) {
        if (item.kind == TrayMenuItem::Kind::Separator) {
            lines << QStringLiteral("-");
            continue;
        }
        QString line = item.text;
        if (item.bitmap)
            line += QStringLiteral("[%1]").arg(item.bitmap);
        if (item.kind == TrayMenuItem::Kind::Action && item.action == TrayAction::None)
            line += u'*';
        if (item.checkable)
            line += item.checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        if (item.kind == TrayMenuItem::Kind::Submenu)
            line += u'{' + Outline(item.items).replace(u'\n', u',') + u'}';
        lines << line;
    }
    return lines.join(u'\n');
}

// What the window shows of the menu, and the item the user picks when it shows.
class FakeTrayView final : public TrayMenuView {
public:
    void SetTrayIcon(int iconId) override
    {
        icons.push_back(iconId);
        tips << TrayTipForIcon(iconId);
    }
    std::optional<TrayMenuItem> ShowTrayMenu(const TrayMenu &menu) override
    {
        shown.push_back(menu);
        if (pick)
            return pick(menu);
        return std::nullopt;
    }
    void ShowAboutBox() override { ++aboutBoxes; }
    void PostCommand(CommandId command) override { posted.push_back(command); }

    std::vector<int> icons;
    QStringList tips;
    std::vector<TrayMenu> shown;
    std::function<std::optional<TrayMenuItem>(const TrayMenu &)> pick;
    int aboutBoxes = 0;
    std::vector<CommandId> posted;
};

class TrayMenuTest : public ::testing::Test {
protected:
    TrayMenuTest()
        : browserPath(shell),
          controller(view, TrayMenuServices{registry.lastSearch(), registry.searchGuard(), shell, browserPath, slot,
                                            [this](std::function<void()> ended) {
                                                if (!registry.searchGuard().TryStartSearching())
                                                    return false;
                                                searchEnded = std::move(ended);
                                                return true;
                                            },
                                            [this] { return now; },
                                            [this] { return away; },
                                            [this](const RememberedAppliance &a) { woken.push_back(a); },
                                            [this] { return notifications; },
                                            [this](bool on) { notifications = on; }})
    {
        registry.lastSearch().SetLastSearchTime(now);
    }

    // The running menu search finds these appliances and ends.
    void EndSearch(std::vector<ApplianceInfo> found)
    {
        ASSERT_TRUE(searchEnded);
        registry.lastSearch().BeginSearch(now);
        registry.lastSearch().PublishSearchResult(std::move(found));
        registry.searchGuard().StopSearching();
        std::exchange(searchEnded, nullptr)();
    }

    FakeTrayView view;
    FakeShell shell;
    DeviceRegistry registry;
    BrowserPath browserPath;
    WorkerSlot slot;
    qint64 now = 100000;
    std::function<void()> searchEnded;
    std::vector<RememberedAppliance> away;
    std::vector<RememberedAppliance> woken;
    bool notifications = true;
    TrayMenuController controller;
};

TEST(TrayMenuFor, ItemsForTheDeviceList)
{
    const QString devices20 = [] {
        QStringList lines{"About Corvantis Quorvale", "-"};
        for (const ApplianceInfo &record : Numbered(20))
            lines << record.deviceName + "[121]{Manage[120],Open[121]}";
        lines << "-"
              << "Show Notifications[x]"
              << "Exit";
        return lines.join(u'\n');
    }();
    const struct {
        const char *name;
        std::vector<ApplianceInfo> devices;
        QString outline;
    } cases[] = {
        {"none", {}, "About Corvantis Quorvale\n-\nCorvantis not found.[142]*\n-\nShow Notifications[x]\nExit"},
        {"two",
         {NamedRecord("KX-Corvantis", "192.0.2.21"), NamedRecord("Office", "192.0.2.20")},
         "About Corvantis Quorvale\n-\nKX-Corvantis[121]{Manage[120],Open[121]}\nOffice[121]{Manage[120],Open[121]}\n-"
         "\nShow Notifications[x]\nExit"},
        // A name from the network stays as it came, markup and accelerator marks included.
        {"name as given",
         {NamedRecord("<b>R&D</b>", "192.0.2.30")},
         "About Corvantis Quorvale\n-\n<b>R&D</b>[121]{Manage[120],Open[121]}\n-\nShow Notifications[x]\nExit"},
        {"twenty", Numbered(20), devices20},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Outline(TrayMenuFor(c.devices)), c.outline) << c.name;
    // Remembered appliances that are away follow, with "Wake Up"; the check item shows the setting.
    const RememberedAppliance garage{QStringLiteral("Garage"), {2, 0, 0, 0, 0, 9}, Ipv4(192, 0, 2, 40), 5};
    EXPECT_EQ(Outline(TrayMenuFor({NamedRecord("Office", "192.0.2.20")}, {garage}, false)),
              "About Corvantis Quorvale\n-\nOffice[121]{Manage[120],Open[121]}\nGarage[142]{Wake Up}\n-\n"
              "Show Notifications[ ]\nExit");
    EXPECT_EQ(Outline(TrayMenuFor({}, {garage})),
              "About Corvantis Quorvale\n-\nCorvantis not found.[142]*\nGarage[142]{Wake Up}\n-\n"
              "Show Notifications[x]\nExit");

    const TrayMenu menu = TrayMenuFor(Numbered(20));
    EXPECT_EQ(menu.front().action, TrayAction::About);
    EXPECT_EQ(menu.back().action, TrayAction::Exit);
    // Each appliance's items carry that appliance, the seventeenth's as well as the first's.
    for (int i : {0, 16, 19}) {
        const TrayMenuItem &submenu = menu[size_t(2 + i)];
        ASSERT_EQ(submenu.items.size(), 2u);
        EXPECT_EQ(submenu.items[0].action, TrayAction::Manage);
        EXPECT_EQ(submenu.items[1].action, TrayAction::Open);
        for (const TrayMenuItem &item : submenu.items) {
            EXPECT_EQ(item.deviceIndex, i);
            EXPECT_EQ(item.ipText, QStringLiteral("192.0.2.%1").arg(101 + i));
        }
    }
}

TEST_F(TrayMenuTest, IconAndTooltipWhileTheMenuIsBuilt)
{
    controller.RightClick(); // nothing found
    registry.lastSearch().PublishSearchResult({NamedRecord("Office", "192.0.2.20")});
    controller.RightClick();
    EXPECT_EQ(view.icons, (std::vector<int>{143, 125, 143, 186}));
    EXPECT_EQ(view.tips, (QStringList{"Searching for Corvantis...", "Corvantis not found.",
                                      "Searching for Corvantis...", "About Corvantis Quorvale"}));
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[1], TrayMenuFor(registry.lastSearch().result()->deviceList));
    EXPECT_FALSE(controller.menuOpen());
}

TEST_F(TrayMenuTest, NoMenuWhileASearchTheWorkerOrAnotherMenuRuns)
{
    ASSERT_TRUE(registry.searchGuard().TryStartSearching());
    controller.RightClick();
    registry.searchGuard().StopSearching();

    const WorkerSlot::Ticket ticket = slot.TryTake();
    controller.RightClick();
    slot.Release(ticket);

    // A second right click while the menu is open.
    view.pick = [this](const TrayMenu &) {
        controller.RightClick();
        return std::nullopt;
    };
    controller.RightClick();
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.icons, (std::vector<int>{143, 125}));
}

TEST_F(TrayMenuTest, AListOlderThanAMinuteIsSearchedAgainFirst)
{
    registry.lastSearch().PublishSearchResult({NamedRecord("Office", "192.0.2.20")});

    now += 60; // a minute: the list as it is
    controller.RightClick();
    EXPECT_FALSE(searchEnded);
    ASSERT_EQ(view.shown.size(), 1u);

    now += 1; // more than a minute: the searching picture, the search, then the new list's menu
    view.icons.clear();
    controller.RightClick();
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.icons, std::vector<int>{143});
    EXPECT_TRUE(controller.menuOpen());
    controller.RightClick(); // meanwhile: nothing
    EXPECT_EQ(view.shown.size(), 1u);
    EndSearch({NamedRecord("KX-Corvantis", "192.0.2.21"), NamedRecord("Office", "192.0.2.20")});
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(Outline(view.shown[1]).count("{Manage"), 2);
    EXPECT_EQ(view.icons, (std::vector<int>{143, 186}));
    EXPECT_FALSE(controller.menuOpen());

    // A search that finds nothing: the not-found entry and picture.
    now += 61;
    controller.RightClick();
    EndSearch({});
    EXPECT_EQ(view.shown.back(), TrayMenuFor({}));
    EXPECT_EQ(view.icons.back(), 125);
}

// A menu the desktop shows itself: the last list's items at once; a stale list is searched again
// meanwhile, under the searching picture, and the new items follow; never while a search or the
// worker runs, never two searches at a time.
TEST_F(TrayMenuTest, TheDesktopsMenuGetsTheListAtOnceAndTheRenewedOneAfter)
{
    registry.lastSearch().PublishSearchResult({NamedRecord("Office", "192.0.2.20")});
    std::vector<TrayMenu> renewed;
    auto itemsToShow = [&] { return controller.ItemsToShow([&](const TrayMenu &items) { renewed.push_back(items); }); };

    now += 60;
    EXPECT_EQ(itemsToShow(), TrayMenuFor(registry.lastSearch().result()->deviceList));
    EXPECT_FALSE(searchEnded);
    EXPECT_TRUE(view.icons.empty());

    now += 1;
    EXPECT_EQ(itemsToShow(), TrayMenuFor(registry.lastSearch().result()->deviceList));
    EXPECT_EQ(view.icons, std::vector<int>{143});
    EXPECT_EQ(Outline(itemsToShow()).count("{Manage"), 1); // meanwhile: no second search
    EndSearch({NamedRecord("KX-Corvantis", "192.0.2.21"), NamedRecord("Office", "192.0.2.20")});
    ASSERT_EQ(renewed.size(), 1u);
    EXPECT_EQ(Outline(renewed[0]).count("{Manage"), 2);
    EXPECT_EQ(view.icons, (std::vector<int>{143, 186}));
    EXPECT_TRUE(view.shown.empty());

    now += 61;
    const WorkerSlot::Ticket ticket = slot.TryTake();
    itemsToShow();
    slot.Release(ticket);
    ASSERT_TRUE(registry.searchGuard().TryStartSearching());
    itemsToShow();
    registry.searchGuard().StopSearching();
    EXPECT_FALSE(searchEnded);
    EXPECT_EQ(view.icons.size(), 2u);
    itemsToShow();
    EndSearch({});
    EXPECT_EQ(renewed.back(), TrayMenuFor({}));
    EXPECT_EQ(view.icons.back(), 125);
}

TEST_F(TrayMenuTest, TheItemsActOnTheirOwnAppliance)
{
    registry.lastSearch().PublishSearchResult(Numbered(20));
    shell.browserEntry = "/usr/share/applications/browser.desktop";
    shell.runnable << shell.browserEntry;
    // The seventeenth appliance's "Open", then its "Manage".
    for (int action : {1, 0}) {
        view.pick = [action](const TrayMenu &menu) { return menu[2 + 16].items[size_t(action)]; };
        controller.RightClick();
    }
    EXPECT_EQ(shell.opened, QStringList{"smb://192.0.2.117/"});
    ASSERT_EQ(shell.runs.size(), 1u);
    EXPECT_EQ(shell.runs[0].first, shell.browserEntry);
    EXPECT_EQ(shell.runs[0].second, QStringList{"http://192.0.2.117"});

    view.pick = [](const TrayMenu &menu) { return menu.front(); };
    controller.RightClick();
    EXPECT_EQ(view.aboutBoxes, 1);
    view.pick = [](const TrayMenu &menu) { return menu.back(); };
    controller.RightClick();
    EXPECT_EQ(view.posted, std::vector<CommandId>{CommandId::ID_EXIT_PROGRAM});

    // The check item turns the notifications off, and on again.
    for (bool expected : {false, true}) {
        view.pick = [](const TrayMenu &menu) { return menu[menu.size() - 2]; };
        controller.RightClick();
        EXPECT_EQ(notifications, expected);
    }
    // "Wake Up" of an appliance that is away wakes that one.
    away = {{QStringLiteral("Garage"), {2, 0, 0, 0, 0, 9}, Ipv4(192, 0, 2, 40), 5}};
    view.pick = [](const TrayMenu &menu) { return menu[2 + 20].items.at(0); };
    controller.RightClick();
    ASSERT_EQ(woken.size(), 1u);
    EXPECT_EQ(woken[0].deviceName, QStringLiteral("Garage"));
    away.clear();

    // "Corvantis not found." does nothing.
    registry.lastSearch().PublishSearchResult({});
    view.pick = [](const TrayMenu &menu) { return menu[2]; };
    controller.RightClick();
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.runs.size(), 1u);
    EXPECT_EQ(view.aboutBoxes, 1);
    EXPECT_EQ(view.posted.size(), 1u);
}

} // namespace
