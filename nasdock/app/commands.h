#pragma once

#include <QtGlobal>

#include <vector>

namespace nasdock {

// Program-level commands. A second instance passes ID_SHOW_MAIN_WINDOW and
// ID_EXIT_PROGRAM to the running instance; the main window handles all four.
enum class CommandId : int {
    ID_SHOW_MAIN_WINDOW = 9001,
    ID_SHOW_ABOUT = 9002,
    ID_EXIT_PROGRAM = 9003,
    ID_SHOW_COPY_PROGRESS = 9004,
};

// A command's number, as a later start passes it to the running instance.
constexpr int CommandNumber(CommandId command)
{
    return qToUnderlying(command);
}

// The commands a later start passes to the running instance.
inline const std::vector<int> kPassedCommands{CommandNumber(CommandId::ID_SHOW_MAIN_WINDOW),
                                              CommandNumber(CommandId::ID_EXIT_PROGRAM)};

} // namespace nasdock
