#pragma once

#include "records/appliance_info.h"

#include <QString>

#include <optional>
#include <vector>

namespace nasdock {

// Hot keys of the main window: the diagnostic hot key Alt+W, claimed while the window exists.
enum class WindowHotKey : int {
    HOTKEY_DIAGNOSTICS = 8888,
};

// The page the hot key opens: the diagnostic dump of the record at selectedIndex, or of the first
// record when selectedIndex is negative. Nothing while the window is hidden, or when deviceList
// has no record at that position.
std::optional<QString> DiagnosticsPageAddress(const std::vector<ApplianceInfo> &deviceList, int selectedIndex,
                                              bool windowVisible);

} // namespace nasdock
