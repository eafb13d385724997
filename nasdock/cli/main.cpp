// nasdock-cli: the companion program's core without a window, for scripts and headless machines.

#include "cli/search_command.h"
#include "discovery/search.h"
#include "platform/linux_local_addresses.h"
#include "platform/linux_resolver.h"
#include "platform/linux_udp.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char kUsage[] =
    "Usage: nasdock-cli COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  search [--json]   find the Corvantis appliances on the local networks\n"
    "\n"
    "Run 'nasdock-cli COMMAND --help' for the options of a command.\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nasdock-cli"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);

    if (command == QLatin1String("-h") || command == QLatin1String("--help") || command == QLatin1String("help")) {
        out << kUsage;
        return nasdock::kExitFound;
    }
    if (command == QLatin1String("search")) {
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        return nasdock::RunSearchCommand(arguments.mid(1), search, out, err);
    }
    if (command.isEmpty())
        err << "nasdock-cli: a command is missing\n\n" << kUsage;
    else
        err << "nasdock-cli: unknown command '" << command << "'\n\n" << kUsage;
    return nasdock::kExitUsage;
}
