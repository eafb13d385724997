/*
 * Runs CompanionApp through Start and End against fakes for the instance claim, the autostart
 * entry and the system locale, with a plain QObject as the main window. Start returns whether the
 * event loop is to run; the tests then look at what the fakes recorded, call End and look again.
 * End matters even when Start returned false, because that is where the autostart entry is
 * removed. The last test checks by itself the mapping from locale number to language name that
 * decides the app's language.
 */
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

#include "app/commands.h"
#include "app/companion_app.h"
#include "platform/autostart.h"
#include "platform/single_instance.h"
#include "platform/system_locale.h"

namespace nasdock {
namespace {

// The numbers a later start passes to the running instance.
constexpr int kShowMainWindow = CommandNumber(CommandId::ID_SHOW_MAIN_WINDOW);
constexpr int kExitProgram = CommandNumber(CommandId::ID_EXIT_PROGRAM);

class FakeSingleInstance : public SingleInstance {
public:
    // The test fixes the answer to Claim, so one process can play the first instance or a later
    // one without a real lock.
    explicit FakeSingleInstance(bool first) : first_(first) {}
    bool Claim() override { return first_; }
    void Listen() override { listening = true; }
    // Numbers are kept in the order sent, so comparing the whole list also catches a command sent
    // twice or sent where none is expected.
    void SendCommand(int commandId) override { sent.push_back(commandId); }
    std::vector<int> sent;
    bool listening = false;

private:
    bool first_;
};

// The entry on disk, shared by every process of the scenario.
class FakeAutostart : public Autostart {
public:
    explicit FakeAutostart(bool present) : present(present) {}
    void Write() override { present = true; }
    void Remove() override { present = false; }
    bool present;
};

class FakeSystemLocale : public SystemLocale {
public:
    explicit FakeSystemLocale(quint32 lcid) : lcid_(lcid) {}
    quint32 DefaultLcid() const override { return lcid_; }

private:
    quint32 lcid_;
};

struct Scenario {
    const char *name;
    const char *commandLine;
    bool firstInstance;
    bool entryBefore; // a running first instance has written it
    bool runsEventLoop;
    bool showAtStart;
    std::vector<int> sent;
    // Read between Start and End. For a second instance this is the entry the running one wrote,
    // which Start leaves alone even for "-uninstall"; it goes at End.
    bool entryWhileRunning;
    bool entryAfterEnd;
};

TEST(CompanionApp, StartAndEnd)
{
    // In the first instance's "-uninstall" row Start returns false and creates no window, yet the
    // entry is still present afterwards; End then removes it. A plain second instance sends its
    // command and leaves the entry present even after End, since the running instance still owns
    // it.
    const Scenario scenarios[] = {
        {"first instance", "", true, false, true, true, {}, true, false},
        {"first instance hidden", "-s", true, false, true, false, {}, true, false},
        {"first instance, -S is no option", "-S", true, false, true, true, {}, true, false},
        {"first instance, left-over entry", "-s ", true, true, true, true, {}, true, false},
        {"first instance -uninstall", "-uninstall", true, true, false, true, {}, true, false},
        {"second instance", "", false, true, false, true, {kShowMainWindow}, true, true},
        {"second instance other text", "-x", false, true, false, true, {kShowMainWindow}, true, true},
        {"second instance -s", "-s", false, true, false, true, {}, true, true},
        {"second instance -S ", " -S ", false, true, false, true, {}, true, true},
        {"second instance -uninstall", "-uninstall", false, true, false, true, {kExitProgram}, true, false},
        {"second instance -UNINSTALL", "-UNINSTALL ", false, true, false, true, {kExitProgram}, true, false},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        FakeSingleInstance instance(s.firstInstance);
        FakeAutostart autostart(s.entryBefore);
        FakeSystemLocale locale(1033);
        // Declared before app because the factory captures both by reference; they have to live as
        // long as app can call it.
        int windowsCreated = 0;
        bool shownAtStart = false;
        CompanionApp app(instance, autostart, locale, [&](bool showAtStart) {
            ++windowsCreated;
            shownAtStart = showAtStart;
            return std::make_unique<QObject>();
        });

        EXPECT_EQ(app.Start(QString::fromUtf8(s.commandLine)), s.runsEventLoop);
        EXPECT_EQ(windowsCreated, s.runsEventLoop ? 1 : 0);
        EXPECT_EQ(app.mainWindow() != nullptr, s.runsEventLoop);
        // Without an event loop the factory is not called and shownAtStart keeps its initial
        // false, so the showAtStart value of those rows is not compared.
        if (s.runsEventLoop) {
            EXPECT_EQ(shownAtStart, s.showAtStart);
            EXPECT_EQ(app.showAtStart(), s.showAtStart);
        }
        EXPECT_EQ(instance.sent, s.sent);
        // Only the instance with a window takes commands.
        EXPECT_EQ(instance.listening, s.runsEventLoop);
        EXPECT_EQ(autostart.present, s.entryWhileRunning);

        app.End();
        EXPECT_EQ(autostart.present, s.entryAfterEnd);
        EXPECT_EQ(app.mainWindow(), nullptr);
    }
}

TEST(CompanionApp, EndDestroysTheMainWindow)
{
    FakeSingleInstance instance(true);
    FakeAutostart autostart(false);
    FakeSystemLocale locale(1033);
    // A QPointer turns null when its object is destroyed, so the test can watch the window without
    // owning it or touching a dangling pointer.
    QPointer<QObject> window;
    CompanionApp app(instance, autostart, locale, [&](bool) {
        auto created = std::make_unique<QObject>();
        // The address has to be taken before the return hands ownership to the app.
        window = created.get();
        return created;
    });
    ASSERT_TRUE(app.Start(""));
    EXPECT_FALSE(window.isNull());
    app.End();
    EXPECT_TRUE(window.isNull());
}

TEST(CompanionApp, MainWindowThatCannotBeCreatedEndsTheProgramAndRemovesTheEntry)
{
    FakeSingleInstance instance(true);
    FakeAutostart autostart(false);
    FakeSystemLocale locale(1033);
    CompanionApp app(instance, autostart, locale, [](bool) { return std::unique_ptr<QObject>(); });
    EXPECT_FALSE(app.Start(""));
    EXPECT_FALSE(instance.listening);
    // The entry was absent before Start, so Start has written it although no window came about.
    // The caller therefore still has to call End to leave no entry behind.
    EXPECT_TRUE(autostart.present);
    app.End();
    EXPECT_FALSE(autostart.present);
}

TEST(CompanionApp, LanguageComesFromTheSystemLocale)
{
    struct Case {
        quint32 lcid;
        const char *languageName;
    } cases[] = {{2055, "German"}, {1030, "English"}, {2068, "Norwegian"}, {3082, "Spanish"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lcid);
        FakeSingleInstance instance(true);
        FakeAutostart autostart(false);
        FakeSystemLocale locale(c.lcid);
        CompanionApp app(instance, autostart, locale, [](bool) { return std::make_unique<QObject>(); });
        // Before Start the name is English whatever the locale says; the German row would fail
        // here if the constructor already read the locale.
        EXPECT_EQ(app.languageName(), "English");
        ASSERT_TRUE(app.Start(""));
        EXPECT_EQ(app.languageName(), c.languageName);
        // The full locale number is kept, not just the language part: 2055 and 1031 both give
        // German but stay different here.
        EXPECT_EQ(app.uiLocale(), c.lcid);
        app.End();
    }
}

TEST(LanguageNameFromLcid, PrimaryLanguageDecides)
{
    // The low ten bits pick the language: 2055 is 0x807, which leaves 7, as does 1031 (0x407), so
    // both are German. 1030 is 0x406 and leaves 6, which has no name of its own here and falls
    // back to English, as 0 does.
    struct Case {
        quint32 lcid;
        const char *name;
    } cases[] = {
        {1031, "German"},
        {2055, "German"},
        {3079, "German"},
        {1034, "Spanish"},
        {2058, "Spanish"},
        {3082, "Spanish"},
        {1036, "French"},
        {4108, "French"},
        {1040, "Italian"},
        {2064, "Italian"},
        {1043, "Dutch"},
        {2067, "Dutch"},
        {1044, "Norwegian"},
        {2068, "Norwegian"},
        {1053, "Swedish"},
        {1033, "English"},
        {1030, "English"},
        {0, "English"},
        // Only the low ten bits count.
        {0x10407, "German"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanguageNameFromLcid(c.lcid), c.name) << c.lcid;
}

} // namespace
} // namespace nasdock
