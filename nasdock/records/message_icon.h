#pragma once

namespace nasdock {

// The icon of a message box of the main window.
enum class MessageIcon { None, Information, Exclamation, Question };

} // namespace nasdock
