#include "discovery/device_list_state.h"

#include "records/device_selection.h"
#include "records/last_search.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <set>

namespace nasdock {

DeviceRow SearchingRow(const QString &text)
{
    return DeviceRow{text, {}, {}, kImageSearching};
}

DeviceViewState DeviceViewFor(const std::vector<ApplianceInfo> &deviceList, int deviceCount)
{
    DeviceViewState state;
    if (deviceCount < 1) {
        state.notFound = true;
        //% "Corvantis not found."
        state.rows.push_back(DeviceRow{qtTrId("3"), {}, {}, kImageNotFound});
        //% "Quorvale(tm) can't find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips."
        state.statusText = qtTrId("57360");
        state.trayIcon = kTrayIconNotFound;
        return state;
    }
    //% "Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network."
    state.statusText = qtTrId("57352");
    // The names of the rows so far; deviceList outlives the views into its names.
    std::set<QStringView, TextLess> namesInView;
    state.rows.reserve(deviceList.size());
    for (const ApplianceInfo &record : deviceList) {
        const bool nameInView = !namesInView.insert(record.deviceName).second;
        DeviceRow row{record.deviceName, record.ipText, FormatMacAddress(record.macAddress), kImageAppliance};
        if (nameInView) {
            state.rows.back().image = kImageNameConflict;
            row.image = kImageNameConflict;
            state.conflict = true;
        }
        state.rows.push_back(std::move(row));
    }
    state.trayIcon = state.conflict ? kTrayIconConflict : kTrayIconNormal;
    return state;
}

std::array<int, 3> DeviceColumnWidths(int clientWidth)
{
    const int name = static_cast<int>(clientWidth * 0.5);
    const int rest = (clientWidth - name) / 2;
    return {name, rest, rest};
}

namespace {

QString SeenText(qint64 lastSeen)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(lastSeen), QLocale::ShortFormat);
}

} // namespace

std::vector<DeviceRow> AwayRows(const std::vector<RememberedAppliance> &away)
{
    std::vector<DeviceRow> rows;
    for (const RememberedAppliance &appliance : away) {
        //% "Not found since %1"
        rows.push_back({appliance.deviceName, FormatIpv4(appliance.ipAddress), FormatMacAddress(appliance.macAddress),
                        kImageAppliance, true, qtTrId("device.awaysince").arg(SeenText(appliance.lastSeen))});
    }
    return rows;
}

QString AwayText(const RememberedAppliance &appliance)
{
    //% "%1 is not answering: it has not been found since %2.\n\nSwitch it on, or, if it is asleep, wake it with Wake Up in its menu."
    return qtTrId("device.away").arg(appliance.deviceName, SeenText(appliance.lastSeen));
}

QString TrayTipForIcon(int iconId)
{
    switch (iconId) {
    case kTrayIconNotFound: return qtTrId("3");
    case kTrayIconConflict:
        //% "Device names conflict!"
        return qtTrId("57390");
    case kTrayIconSearching:
        //% "Searching for Corvantis..."
        return qtTrId("15");
    default:
        //% "About Corvantis Quorvale"
        return qtTrId("2");
    }
}

SelectionCheck EnsureSelected(DeviceSelection &selection, const LastSearch &lastSearch)
{
    if (selection.selectedIndex() >= 0)
        return SelectionCheck::Selected;
    const int count = lastSearch.result()->deviceCount;
    if (count == 1) {
        selection.SetSelectedIndex(0);
        return SelectionCheck::Selected;
    }
    return count > 1 ? SelectionCheck::AskToSelect : SelectionCheck::NoDevice;
}

bool ValidDeviceRow(int row, const std::vector<ApplianceInfo> &deviceList)
{
    return row >= 0 && size_t(row) < deviceList.size();
}

} // namespace nasdock
