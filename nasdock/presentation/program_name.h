#pragma once

namespace nasdock {

// The program's name: the main window's caption and the caption of its message boxes and
// dialogs, the same in every language.
inline constexpr char kProgramName[] = "Corvantis Quorvale";

} // namespace nasdock
