#pragma once

#include "records/image_strip.h"

#include "platform/appliance_memory.h"
#include "records/appliance_info.h"

#include <QString>

#include <array>
#include <vector>

namespace nasdock {

class DeviceSelection;
class LastSearch;

// Notification-area icons by the state of the last search.
inline constexpr int kTrayIconNormal = 186;
inline constexpr int kTrayIconSearching = 143;
inline constexpr int kTrayIconNotFound = 125;
inline constexpr int kTrayIconConflict = 185;

// One row of the device list: device name, IP address, MAC address, and its list picture (image_strip.h).
struct DeviceRow {
    QString name;
    QString ip;
    QString mac;
    int image = kImageAppliance;
    // A remembered appliance that did not answer: shown greyed, after the appliances found.
    bool away = false;
    QString tip; // the row's tooltip; empty for none

    bool operator==(const DeviceRow &) const = default;
};

// What the device list shows after a search.
struct DeviceViewState {
    std::vector<DeviceRow> rows;
    bool notFound = false; // the single "Corvantis not found." row
    bool conflict = false; // two listed appliances share a name
    QString statusText;    // text above the list
    int trayIcon = kTrayIconNormal;
};

// The single row shown while a search collects replies.
DeviceRow SearchingRow(const QString &text);

// The rows for the records of a search: one per record with image 3, or 9 for every record whose
// name another listed record has too (names compared without regard to case; the list is sorted
// by name so equal names are neighbours). With deviceCount below 1 the not-found state.
DeviceViewState DeviceViewFor(const std::vector<ApplianceInfo> &deviceList, int deviceCount);

// The rows of remembered appliances that did not answer, greyed, each with "Not found since …"
// (its last sighting in the user's format) as its tooltip, in the order given.
std::vector<DeviceRow> AwayRows(const std::vector<RememberedAppliance> &away);

// "Office is away: not found since …" with what the user can do, for every action on an
// appliance that is away.
QString AwayText(const RememberedAppliance &appliance);

// Column widths for a list whose client area is `clientWidth` pixels wide: half of it for the
// name, the rest shared by address and MAC address.
std::array<int, 3> DeviceColumnWidths(int clientWidth);

// The notification-area tooltip for an icon (string 2 for any icon but 125, 185 and 143).
QString TrayTipForIcon(int iconId);

enum class SelectionCheck {
    Selected,    // an appliance is selected (possibly just now: the only one)
    AskToSelect, // several listed, none selected: tell the user (string 14)
    NoDevice,    // nothing listed: do nothing, say nothing
};

// A device action may go on when an appliance is selected; a single listed appliance is
// selected for the user.
SelectionCheck EnsureSelected(DeviceSelection &selection, const LastSearch &lastSearch);

// A row index of a mouse notification is valid when it names a record of deviceList.
bool ValidDeviceRow(int row, const std::vector<ApplianceInfo> &deviceList);

} // namespace nasdock
