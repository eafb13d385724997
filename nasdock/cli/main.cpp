// nasdock-cli: the companion program's core without a window, for scripts and headless machines.

#include "app/appliance_watcher.h"
#include "app/companion_app.h"
#include "app/ui_language.h"
#include "cli/admin_commands.h"
#include "cli/appliance_commands.h"
#include "cli/copy_command.h"
#include "cli/interrupt_stop.h"
#include "cli/search_command.h"
#include "cli/shares_command.h"
#include "cli/terminal_text.h"
#include "discovery/search.h"
#include "linux/linux_file_system.h"
#include "linux/linux_http_client.h"
#include "linux/linux_local_addresses.h"
#include "linux/linux_network_drives.h"
#include "linux/linux_network_shares.h"
#include "linux/linux_resolver.h"
#include "linux/linux_shortcuts.h"
#include "linux/linux_system_locale.h"
#include "linux/linux_udp.h"
#include "linux/profile_files.h"
#include "linux/server_probe.h"
#include "presentation/translations.h"
#include "records/secret_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <QTranslator>

#include <unistd.h>

#include <cstdio>

namespace {

// Goes to stdout when help is asked for, and to stderr below the message when the command is
// missing or unknown. Commands are matched by the branches of main, not by this text, so a new one
// needs an entry here and a branch there.
const char kUsage[] = "Usage: nasdock-cli COMMAND [options]\n"
                      "\n"
                      "Commands:\n"
                      "  search [--json]   find the Corvantis appliances on the local networks\n"
                      "  add-share DEVICE NAME [--volume V] [--private] [--letter X]\n"
                      "                    create a shared folder (and map it to a drive letter)\n"
                      "  delete-share DEVICE NAME\n"
                      "                    delete a shared folder (or safely remove its USB disk)\n"
                      "  unique-name DEVICE\n"
                      "                    give the appliance its unique default device name\n"
                      "  push-language DEVICE\n"
                      "                    tell the appliance this computer's language\n"
                      "  shares DEVICE     list an appliance's shared folders with their drive letters\n"
                      "  map DEVICE SHARE [--letter X] [--shortcut]\n"
                      "                    give a shared folder a drive letter\n"
                      "  unmap LETTER      remove a drive letter\n"
                      "  drives [--restore]\n"
                      "                    list the drive letters\n"
                      "  copy DEVICE PATH... [--json]\n"
                      "                    copy files and folders into the appliance's folders for their kind\n"
                      "  appliances [--json]\n"
                      "                    list the remembered appliances and when each was last seen\n"
                      "  forget NAME|MAC   forget a remembered appliance\n"
                      "  wake NAME|MAC     wake a sleeping appliance (Wake-on-LAN) and wait until it answers\n"
                      "  watch [--json]    print a line whenever an appliance goes away or comes back\n"
                      "  doctor            say why no appliance is found, or what does not work\n"
                      "\n"
                      "Options:\n"
                      "  -h, --help        show this help\n"
                      "  --version         print the version\n"
                      "\n"
                      "Run 'nasdock-cli COMMAND --help' for the options of a command.\n";

} // namespace

// Picks the command by the first argument, builds what that command needs as locals of its branch,
// and returns the command's result as the exit status. The services hold references and lambdas
// into those locals, which works because each Run function is called while its branch's scope is
// still open. A branch builds only its own objects, so help and version create no sockets or
// search objects here.
int main(int argc, char *argv[])
{
    // Passwords may be typed later (administrator, share): no core file or debugger sees them.
    nasdock::KeepProcessFromDumps();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nasdock-cli"));

    // Messages of the string table in the language of the locale (LC_ALL, LC_MESSAGES, LANG), as the
    // window shows them; scripts that read them set LC_ALL=C.
    const auto translators =
        nasdock::LoadTranslations(nasdock::UiLanguageCode(nasdock::LinuxSystemLocale().DefaultLcid()));
    // Has to come before any command runs: qtTrId() gives back the bare id, such as
    // "copy.help.usage", when no installed translator knows it. The result of LoadTranslations
    // stays in a local of main, so it lives until the command has returned.
    nasdock::InstallTranslations(translators);

    // Both streams buffer what is written and flush when main returns and destroys them. A command
    // that wants its output seen earlier has to flush itself, as TerminalView does after each
    // item; leaving through exit() would skip these destructors.
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    // value(1) yields an empty string when the program is started without arguments, where at(1)
    // would be out of range. No branch matches the empty string by comparison, and the end of main
    // reports it as a missing command.
    const QString command = arguments.value(1);

    // Only the first argument is compared, so "copy --help" does not stop here: it reaches
    // RunCopyCommand, which prints its own help.
    if (command == QLatin1String("-h") || command == QLatin1String("--help") || command == QLatin1String("help")) {
        out << kUsage;
        return nasdock::kExitFound;
    }
    if (command == QLatin1String("--version")) {
        // The version is joined to the text by the preprocessor's string concatenation, so
        // CORVANTIS_VERSION must be defined as a quoted literal.
        out << "nasdock-cli " CORVANTIS_VERSION "\n";
        return nasdock::kExitFound;
    }
    if (command == QLatin1String("search")) {
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        // The search is built from the three objects above it, so they are declared first and,
        // destruction running backwards, are destroyed after it. The other branches keep the same
        // order.
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        nasdock::ApplianceMemoryFile memory;
        nasdock::AskRemembered(search, memory);
        // mid(1) drops the program name and leaves the command name at index 0, where
        // QCommandLineParser expects a program name and skips it. For example "nasdock-cli copy
        // box a.txt" hands over {copy, box, a.txt}, of which box and a.txt are the positional
        // arguments.
        return nasdock::RunSearchCommand(arguments.mid(1), search, out, err,
                                         [&](const std::vector<nasdock::ApplianceInfo> &found) {
                                             // The remembered list is changed inside the callback,
                                             // on the list that Update passes in, and the result
                                             // of RememberFound goes back to Update. The time is
                                             // in whole seconds since the epoch, the same unit as
                                             // the clock given to the appliance commands below.
                                             memory.Update([&](std::vector<nasdock::RememberedAppliance> &r) {
                                                 return nasdock::RememberFound(r, found,
                                                                               QDateTime::currentSecsSinceEpoch());
                                             });
                                         },
                                         [&](const QString &host) { return resolver.LookupIpv4(host); });
    }
    if (nasdock::IsAdminCommand(command)) {
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        nasdock::ApplianceMemoryFile memory;
        nasdock::AskRemembered(search, memory);
        nasdock::LinuxHttpClient httpClient;
        nasdock::LinuxNetworkDrives networkDrives;
        nasdock::TerminalInput input;
        const nasdock::LinuxSystemLocale locale;
        nasdock::LinuxShortcuts shortcuts;
        // Filled by position, so the order here must follow the order of the members in
        // AdminCliContext. The language name is worked out once, from the default locale of this
        // computer, before the command runs.
        nasdock::AdminCliContext context{search,     httpClient, networkDrives,
                                         &shortcuts, input,      nasdock::LanguageNameFromLcid(locale.DefaultLcid()),
                                         {}};
        // An unset or empty variable leaves the context's own timeout in place; a value of 1500
        // sets it to 1500 ms. This has to happen before the context is handed to the command.
        if (const QByteArray ms = qgetenv("NASDOCK_NO_DATA_TIMEOUT_MS"); !ms.isEmpty())
            context.timeouts.noData = std::chrono::milliseconds(ms.toLongLong());
        return nasdock::RunAdminCommand(arguments.mid(1), context, out, err);
    }
    if (command == QLatin1String("shares") || command == QLatin1String("map") || command == QLatin1String("unmap") ||
        command == QLatin1String("drives")) {
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        nasdock::ApplianceMemoryFile memory;
        nasdock::AskRemembered(search, memory);
        nasdock::LinuxNetworkShares shares;
        nasdock::LinuxNetworkDrives drives;
        nasdock::LinuxShortcuts shortcuts;
        // The lambdas put the search off until the command calls them, so building the services
        // does not send anyone looking for appliances. The last one searches without a name and
        // passes what it finds to RestoreConnections. ReadPasswordFromTerminal is handed over as a
        // function too, not called here.
        nasdock::SharesCommandServices services{shares,
                                                drives,
                                                shortcuts,
                                                [&](const QString &name) { return search.CollectAppliances(name); },
                                                nasdock::ReadPasswordFromTerminal,
                                                [&] { drives.RestoreConnections(search.CollectAppliances()); }};
        const QStringList rest = arguments.mid(1);
        if (command == QLatin1String("shares"))
            return nasdock::RunSharesCommand(rest, services, out, err);
        if (command == QLatin1String("map"))
            return nasdock::RunMapCommand(rest, services, out, err);
        if (command == QLatin1String("unmap"))
            return nasdock::RunUnmapCommand(rest, services, out, err);
        // Needs no comparison: the outer condition lets four names in and three have returned
        // above, so this is "drives". A name added to that condition needs its own test before
        // this line.
        return nasdock::RunDrivesCommand(rest, services, out, err);
    }
    if (command == QLatin1String("copy")) {
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        nasdock::ApplianceMemoryFile memory;
        nasdock::AskRemembered(search, memory);
        nasdock::LinuxFileSystem files;
        nasdock::LinuxNetworkShares shares;
        // Before any thread starts: Ctrl-C then stops the copy instead of ending the process.
        nasdock::InterruptStop interrupt;
        // The width is that of stderr because the live progress line is written there, so it still
        // shows when stdout goes into a file or a pipe. RunCopyCommand asks the last lambda for
        // the number once a stop was requested: SIGINT is 2 and gives 130, SIGTERM is 15 and gives
        // 143.
        nasdock::CopyCommandServices services{files,
                                              &shares,
                                              [&](const QString &name) { return search.CollectAppliances(name); },
                                              nasdock::TerminalColumns(STDERR_FILENO),
                                              interrupt.token(),
                                              [&interrupt] { return interrupt.signal(); }};
        return nasdock::RunCopyCommand(arguments.mid(1), services, out, err);
    }
    if (command == QLatin1String("appliances") || command == QLatin1String("forget") ||
        command == QLatin1String("wake") || command == QLatin1String("watch") || command == QLatin1String("doctor")) {
        // Before any thread starts: Ctrl-C then ends a wait or a watch cleanly.
        nasdock::InterruptStop interrupt;
        nasdock::LinuxUdp udp;
        nasdock::LinuxResolver resolver;
        nasdock::LinuxLocalAddresses localAddresses;
        nasdock::ApplianceSearch search(udp, resolver, localAddresses);
        nasdock::LinuxNetworkDrives drives;
        nasdock::ApplianceMemoryFile memory;
        nasdock::AskRemembered(search, memory);
        nasdock::WakeTiming wakeTiming;
        // The limit that WakeTiming starts with is passed along as the second argument. The
        // services below take a copy of wakeTiming, so a change made after they are built would
        // not reach the command.
        wakeTiming.limit = nasdock::MillisecondsFromEnvironment("NASDOCK_WAKE_LIMIT_MS", wakeTiming.limit);
        // Filled by position in the order of ApplianceCommandServices. The resolver and the
        // connection test at the end have defaults in the struct and are there for doctor; the
        // stop token and signal number come from interrupt, which is declared first in this branch
        // and so outlives everything that uses them.
        nasdock::ApplianceCommandServices services{memory,
                                                   udp,
                                                   localAddresses,
                                                   search,
                                                   drives,
                                                   interrupt.token(),
                                                   [&interrupt] { return interrupt.signal(); },
                                                   [] { return QDateTime::currentSecsSinceEpoch(); },
                                                   wakeTiming,
                                                   nasdock::MillisecondsFromEnvironment("NASDOCK_WATCH_PERIOD_MS", nasdock::kWatchPeriod),
                                                   &resolver,
                                                   [](quint32 address, quint16 port) {
                                                       // The services pass an address as a number, while
                                                       // AcceptsConnection is given it as text, hence the
                                                       // conversion. The two seconds apply to each call, so
                                                       // they are spent anew for every address and port
                                                       // tried.
                                                       return nasdock::AcceptsConnection(nasdock::FormatIpv4(address), port,
                                                                                         std::chrono::seconds(2));
                                                   }};
        const QStringList rest = arguments.mid(1);
        if (command == QLatin1String("appliances"))
            return nasdock::RunAppliancesCommand(rest, services, out, err);
        if (command == QLatin1String("forget"))
            return nasdock::RunForgetCommand(rest, services, out, err);
        if (command == QLatin1String("wake"))
            return nasdock::RunWakeCommand(rest, services, out, err);
        if (command == QLatin1String("doctor"))
            return nasdock::RunDoctorCommand(rest, services, out, err);
        // What is left of the five names is "watch", by the same reasoning as for "drives" above.
        return nasdock::RunWatchCommand(rest, services, out, err);
    }
    if (command.isEmpty())
        err << "nasdock-cli: a command is missing\n\n" << kUsage;
    else
        err << "nasdock-cli: unknown command '" << command << "'\n\n" << kUsage;
    // Reached only when no branch matched. Message and help both went to stderr, so a script
    // reading stdout gets nothing and can tell the usage error by this status.
    return nasdock::kExitUsage;
}
