/*
 * Runs one search for appliances and writes the result as a table or as JSON, with an exit status
 * that tells whether anything was found. RunSearchCommand checks the arguments, turns the
 * --address hosts into addresses the search asks as well, searches into a registry of its own and
 * passes a copy of the device list to the caller's callback and to a formatter. Both formatters
 * work out the name conflicts over the whole list first, then walk it by index. Results go to out;
 * usage errors and notes go to err, so that the output stays parseable.
 */
#include "cli/search_command.h"

#include "cli/terminal_text.h"
#include "discovery/search.h"
#include "records/device_registry.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace nasdock {

namespace {

const QString kSearchHelp =
    QStringLiteral("Usage: nasdock-cli search [--json] [--address HOST]...\n"
                   "\n"
                   "Searches the local networks for Corvantis appliances, the way the device list does,\n"
                   "and prints what it found: device name, IP address, MAC address and whether another\n"
                   "appliance has the same name. The appliances it finds are remembered, and later\n"
                   "searches ask them by unicast too, wherever they are.\n"
                   "\n"
                   "Options:\n"
                   "  --json      print a JSON array of objects with the keys deviceName, ipText,\n"
                   "              macAddress and conflict\n"
                   "  --address HOST\n"
                   "              also ask this host name or IPv4 address by unicast: an appliance\n"
                   "              the broadcast does not reach (behind a router, over a VPN)\n"
                   "  -h, --help  show this help\n"
                   "\n"
                   "At most 1024 appliances are listed; when more answer, a note on standard error says so.\n"
                   "\n"
                   "Exit status: 0 when at least one appliance was found, 1 when none, 2 on a usage error.\n");
static_assert(kMaxAppliances == 1024, "the help names the cap");

} // namespace

QString FormatDeviceTable(const std::vector<ApplianceInfo> &deviceList)
{
    const std::vector<bool> conflicts = NameConflicts(deviceList);
    std::vector<QStringList> rows{
        {QStringLiteral("Device Name"), QStringLiteral("IP Address"), QStringLiteral("MAC Address"),
         QStringLiteral("Conflict")}};
    for (size_t i = 0; i < deviceList.size(); ++i) {
        // Names are escaped before FormatTable measures them, so the widths fit what is shown and
        // a line break in a name cannot split its row. The header counts too: "Device Name" has 11
        // characters, so with the gap of 2 the next column starts at 13 or later.
        rows.push_back({EscapeForTerminal(deviceList[i].deviceName), deviceList[i].ipText,
                        FormatMacAddress(deviceList[i].macAddress),
                        conflicts[i] ? QStringLiteral("yes") : QStringLiteral("no")});
    }
    return FormatTable(rows);
}

QByteArray FormatDeviceJson(const std::vector<ApplianceInfo> &deviceList)
{
    const std::vector<bool> conflicts = NameConflicts(deviceList);
    QJsonArray array;
    for (size_t i = 0; i < deviceList.size(); ++i) {
        // The name goes in raw and the finished text is escaped at the end, so a JSON parser gets
        // the original name back. The cast hands QJsonValue a plain bool, whatever type the
        // vector<bool> element access returns.
        array.append(QJsonObject{
            {QStringLiteral("deviceName"), deviceList[i].deviceName},
            {QStringLiteral("ipText"), deviceList[i].ipText},
            {QStringLiteral("macAddress"), FormatMacAddress(deviceList[i].macAddress)},
            {QStringLiteral("conflict"), bool(conflicts[i])},
        });
    }
    return EscapeJsonForTerminal(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

int RunSearchCommand(const QStringList &arguments, ApplianceSearch &search, QTextStream &out, QTextStream &err,
                     const std::function<void(const std::vector<ApplianceInfo> &)> &listed,
                     const std::function<std::optional<quint32>(const QString &)> &resolveHost)
{
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption address(QStringLiteral("address"), QString(), QStringLiteral("HOST"));
    parser.addOption(json);
    parser.addOption(help);
    parser.addOption(address);
    // parse() reports errors by its return value, where process() would end the program. It skips
    // arguments[0], the command name.
    if (!parser.parse(arguments)) {
        err << "nasdock-cli search: " << parser.errorText() << "\n\n" << kSearchHelp;
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        out << kSearchHelp;
        return kExitFound;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "nasdock-cli search: unexpected argument '" << parser.positionalArguments().first() << "'\n\n"
            << kSearchHelp;
        return kExitUsage;
    }

    std::vector<quint32> asked;
    // One host that cannot be resolved ends the command before any search starts. Without
    // resolveHost that goes for every --address, a numeric one included.
    for (const QString &host : parser.values(address)) {
        const std::optional<quint32> ip = resolveHost ? resolveHost(host) : std::nullopt;
        if (!ip) {
            err << "nasdock-cli search: '" << EscapeForTerminal(host) << "' is neither an IPv4 address nor a known host name\n";
            return kExitUsage;
        }
        asked.push_back(*ip);
    }
    if (!asked.empty()) {
        // The capture reads the current address source before the setter replaces it, so the
        // addresses it supplies are still asked. The lambda holds copies, as it outlives this
        // block.
        search.SetUnicastAddresses([previous = search.unicastAddresses(), asked] {
            std::vector<quint32> all = previous ? previous() : std::vector<quint32>{};
            all.insert(all.end(), asked.begin(), asked.end());
            return all;
        });
    }

    DeviceRegistry registry;
    search.SearchAppliances(registry.lastSearch(), registry.credentials());
    // The result is dereferenced unchecked: SearchAppliances must have published one by the time
    // it returns.
    const std::vector<ApplianceInfo> deviceList = registry.lastSearch().result()->deviceList;
    if (listed)
        listed(deviceList);
    if (search.capReached())
        err << "nasdock-cli search: more than " << kMaxAppliances << " appliances answered; only the first "
            << kMaxAppliances << " to answer are listed\n";

    // With --json an empty result is still printed, as an empty array without the message; the
    // exit status is 1 either way.
    if (parser.isSet(json))
        out << QString::fromUtf8(FormatDeviceJson(deviceList));
    else if (!deviceList.empty())
        out << FormatDeviceTable(deviceList);
    else
        err << "Corvantis not found.\n";
    return deviceList.empty() ? kExitNotFound : kExitFound;
}

} // namespace nasdock
