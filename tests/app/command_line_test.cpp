/*
 * Checks how the program's arguments become one text, and how that text becomes a start decision
 * once it is known whether this is the first instance. The first test feeds texts straight to
 * DecideStart and compares four fields of the result; the second checks the text CommandLineText
 * builds from an argument list. Spaces matter between the two, because a first instance compares
 * the text exactly while a second one trims it.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/commands.h"

namespace nasdock {
namespace {

using enum CommandId;

// Rows fill these fields by position, and with three bools side by side a swapped pair still
// compiles. The first two fields are the input, the other four the expected StartDecision.
struct DecisionCase {
    const char *commandLine;
    bool firstInstance;
    bool createMainWindow;
    bool showAtStart;
    std::optional<CommandId> command;
    bool removeAutostart;
};

TEST(DecideStart, FirstAndSecondInstances)
{
    const DecisionCase cases[] = {
        // First instance: whole text, exact and case-sensitive.
        {"", true, true, true, std::nullopt, true},
        {"-s", true, true, false, std::nullopt, true},
        {"-S", true, true, true, std::nullopt, true},
        {"-s ", true, true, true, std::nullopt, true},
        {" -s", true, true, true, std::nullopt, true},
        {"-uninstall", true, false, true, std::nullopt, true},
        {"-Uninstall", true, true, true, std::nullopt, true},
        {"-uninstall ", true, true, true, std::nullopt, true},
        {"--help", true, true, true, std::nullopt, true},
        // Second instance: lower-cased and trimmed; only "-uninstall" removes
        // the running instance's autostart entry.
        {"", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"  ", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"-s", false, false, true, std::nullopt, false},
        {"-S", false, false, true, std::nullopt, false},
        {"-s ", false, false, true, std::nullopt, false},
        {"\t-s\n", false, false, true, std::nullopt, false},
        {"-uninstall", false, false, true, ID_EXIT_PROGRAM, true},
        {" -UNINSTALL ", false, false, true, ID_EXIT_PROGRAM, true},
        {"-s -uninstall", false, false, true, ID_SHOW_MAIN_WINDOW, false},
        {"whatever", false, false, true, ID_SHOW_MAIN_WINDOW, false},
    };
    for (const DecisionCase &c : cases) {
        // The text is quoted in the trace so that rows differing by a leading or trailing space
        // can be told apart.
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
    // An empty last argument still adds its separating space. To a first instance "-s " is not
    // "-s", so by the table above the window is shown at start.
    EXPECT_EQ(CommandLineText({"nasdock", "-s", ""}), "-s ");
    EXPECT_EQ(CommandLineText({"/opt/a b/nasdock", "-uninstall", "now"}), "-uninstall now");
}

} // namespace
} // namespace nasdock
