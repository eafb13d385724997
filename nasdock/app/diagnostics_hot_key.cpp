/*
 * Turns a list position into the address of that appliance's dump page, or into nothing.
 */
#include "app/diagnostics_hot_key.h"

namespace nasdock {

std::optional<QString> DiagnosticsPageAddress(const std::vector<ApplianceInfo> &deviceList, int selectedIndex,
                                              bool windowVisible)
{
    if (!windowVisible)
        return std::nullopt;
    // -1 becomes 0; with an empty list, 0 >= 0 still gives nothing.
    const size_t index = selectedIndex < 0 ? 0 : size_t(selectedIndex);
    if (index >= deviceList.size())
        return std::nullopt;
    return QStringLiteral("http://%1/generalsetup/dump.asp").arg(deviceList[index].ipText);
}

} // namespace nasdock
