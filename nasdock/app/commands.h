#pragma once

#include <vector>

namespace nasdock {

// Program-level commands. A second instance passes ID_SHOW_MAIN_WINDOW and
// ID_EXIT_PROGRAM to the running instance; the main window handles all four.
enum CommandId : int {
    ID_SHOW_MAIN_WINDOW = 9001,
    ID_SHOW_ABOUT = 9002,
    ID_EXIT_PROGRAM = 9003,
    ID_SHOW_COPY_PROGRESS = 9004,
};

// The commands a later start passes to the running instance.
inline const std::vector<int> kPassedCommands{ID_SHOW_MAIN_WINDOW, ID_EXIT_PROGRAM};

} // namespace nasdock
