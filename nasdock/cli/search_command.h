#pragma once

#include "records/appliance_info.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QTextStream;

namespace nasdock {

class ApplianceSearch;

// Exit status of nasdock-cli commands.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitUsage = 2;

// "search [--json]": one complete search, then the device list as a table or as JSON.
// arguments[0] is the command name.
// listed (if any) gets the appliances found, to remember them; resolveHost (if any) turns the
// hosts of --address into addresses, which the search also asks by unicast.
int RunSearchCommand(const QStringList &arguments, ApplianceSearch &search, QTextStream &out, QTextStream &err,
                     const std::function<void(const std::vector<ApplianceInfo> &)> &listed = {},
                     const std::function<std::optional<quint32>(const QString &)> &resolveHost = {});

// The device list as the window would show it: name, address, MAC address, name conflict.
QString FormatDeviceTable(const std::vector<ApplianceInfo> &deviceList);
// A JSON array of {deviceName, ipText, macAddress, conflict}.
QByteArray FormatDeviceJson(const std::vector<ApplianceInfo> &deviceList);

} // namespace nasdock
