#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/commands.h"

namespace nasdock {
namespace {

struct DecisionCase {
    const char *commandLine;
    bool firstInstance;
    bool createMainWindow;
    bool showAtStart;
    int command;
    bool removeAutostart;
};

TEST(DecideStart, FirstAndSecondInstances)
{
    const DecisionCase cases[] = {
        // First instance: whole text, exact and case-sensitive.
        {"", true, true, true, 0, true},
        {"-s", true, true, false, 0, true},
        {"-S", true, true, true, 0, true},
        {"-s ", true, true, true, 0, true},
        {" -s", true, true, true, 0, true},
        {"-uninstall", true, false, true, 0, true},
        {"-Uninstall", true, true, true, 0, true},
        {"-uninstall ", true, true, true, 0, true},
        {"--help", true, true, true, 0, true},
        // Second instance: lower-cased and trimmed; only "-uninstall" removes
        // the running instance's autostart entry.
        {"", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"  ", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"-s", false, false, true, 0, false},
        {"-S", false, false, true, 0, false},
        {"-s ", false, false, true, 0, false},
        {"\t-s\n", false, false, true, 0, false},
        {"-uninstall", false, false, true, ID_EXIT_PROGRAM, true},
        {" -UNINSTALL ", false, false, true, ID_EXIT_PROGRAM, true},
        {"-s -uninstall", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"whatever", false, false, true, ID_SHOW_MAIN_WINDOW, false},
    };
    for (const DecisionCase &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.commandLine << "\" first=" << c.firstInstance);
        const StartDecision d = DecideStart(QString::fromUtf8(c.commandLine), c.firstInstance);
        EXPECT_EQ(d.createMainWindow, c.createMainWindow);
        EXPECT_EQ(d.showAtStart, c.showAtStart);
        EXPECT_EQ(d.command, c.command);
        EXPECT_EQ(d.removeAutostart, c.removeAutostart);
    }
}

TEST(CommandLineText, JoinsTheArgumentsAfterTheProgram)
{
    EXPECT_EQ(CommandLineText({"nasdock"}), "");
    EXPECT_EQ(CommandLineText({"nasdock", "-s"}), "-s");
    EXPECT_EQ(CommandLineText({"nasdock", "-s", ""}), "-s ");
    EXPECT_EQ(CommandLineText({"/opt/a b/nasdock", "-uninstall", "now"}), "-uninstall now");
}

} // namespace
} // namespace nasdock
