/*
 * Carries out the commands about remembered appliances: list, forget, wake, watch and diagnose.
 * Each one parses its options through Parse, directly or by way of ParseDesignated, then works on
 * the list in services.memory and turns the outcome into an exit status. Results go to out and
 * complaints to err, and appliance names are escaped on their way to the terminal. The services
 * come from the caller, among them the clock and the stop signal.
 */
#include "cli/appliance_commands.h"

#include "app/appliance_watcher.h"
#include "cli/copy_command.h"
#include "cli/search_command.h"
#include "cli/terminal_text.h"
#include "discovery/diagnosis.h"
#include "discovery/search.h"
#include "platform/appliance_memory.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace nasdock {

namespace {

const QString kAppliancesHelp = QStringLiteral(
    "Usage: nasdock-cli appliances [--json]\n"
    "\n"
    "Lists the appliances this computer remembers (every appliance a search listed): device name,\n"
    "MAC address, the address it last answered from and when it was last seen.\n"
    "\n"
    "Options:\n"
    "  --json      print a JSON array of objects with the keys deviceName, macAddress, ipText and lastSeen\n"
    "  -h, --help  show this help\n");
const QString kForgetHelp = QStringLiteral("Usage: nasdock-cli forget NAME|MAC\n"
                                           "\n"
                                           "Forgets a remembered appliance (its drive letters stay).\n");
const QString kWakeHelp = QStringLiteral(
    "Usage: nasdock-cli wake NAME|MAC\n"
    "\n"
    "Wakes a remembered appliance that sleeps: sends it the Wake-on-LAN magic packet, then searches\n"
    "every few seconds until it answers, for two minutes at most.\n"
    "\n"
    "Exit status: 0 when it answered, 1 when it did not, 2 on a usage error, 130 when interrupted.\n");
const QString kDoctorHelp = QStringLiteral(
    "Usage: nasdock-cli doctor\n"
    "\n"
    "Checks why a search finds nothing, or what does not work of what it finds, and prints one line\n"
    "per finding with what to do: this computer's networks, the answers to the broadcast and to the\n"
    "remembered appliances asked directly, each appliance's file sharing (port 445) and web\n"
    "administration (port 80), and where its name leads.\n"
    "\n"
    "Exit status: 0 when an appliance answers and works, 1 otherwise, 2 on a usage error.\n");
const QString kWatchHelp = QStringLiteral(
    "Usage: nasdock-cli watch [--json]\n"
    "\n"
    "Asks the remembered appliances about once a minute whether they are there, and prints a line\n"
    "when one goes away or comes back, until interrupted (Ctrl-C).\n"
    "\n"
    "Options:\n"
    "  --json      one JSON object per line with the keys event (\"away\" or \"back\"), deviceName,\n"
    "              macAddress, ipText, time and letters\n"
    "  -h, --help  show this help\n");

// 128 and the number of the signal that stopped the command (Ctrl-C: 130).
int InterruptedStatus(const ApplianceCommandServices &services)
{
    // The callback may be unset or name no signal; 2, the number of Ctrl-C's signal, stands in
    // then. A signal 15 gives 128 + 15 = 143.
    const int signal = services.stoppedBy ? services.stoppedBy() : 0;
    return kExitSignalBase + (signal > 0 ? signal : 2);
}

// Local time in ISO form without an offset: 0 reads 1970-01-01T00:00:00 on a computer set to UTC.
QString TimeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(Qt::ISODate);
}

// Parses the command's options; false (after saying why, or printing the help) to end with the
// status in *status.
bool Parse(QCommandLineParser &parser, const QStringList &arguments,
                                          const QString &help, qsizetype positional, bool withJson,
                                          QTextStream &out, QTextStream &err, int *status)
{
    // The first entry is the command; the parser takes it for the program's name and does not
    // count it as an argument.
    const QString name = arguments.value(0);
    // Where --json is not defined, giving it is an unknown option and so a usage error.
    if (withJson)
        parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(arguments)) {
        err << "nasdock-cli " << name << ": " << parser.errorText() << "\n\n" << help;
        *status = kExitUsage;
        return false;
    }
    // Comes before the count, so that forget --help needs no NAME.
    if (parser.isSet(QStringLiteral("help"))) {
        out << help;
        *status = kExitFound;
        return false;
    }
    // The count must fit exactly. For a command that takes one, a missing argument and a surplus
    // one get the same message.
    if (parser.positionalArguments().size() != positional) {
        err << "nasdock-cli " << name << ": "
            << (positional == 0 ? QStringLiteral("unexpected argument") : QStringLiteral("NAME or MAC address expected"))
            << "\n\n"
            << help;
        *status = kExitUsage;
        return false;
    }
    // The status is left untouched here, so the caller's starting value still stands.
    return true;
}

// The one remembered appliance NAME|MAC designates; nothing after saying why.
std::optional<RememberedAppliance> Designated(ApplianceCommandServices &services, const QString &command,
                                              const QString &nameOrMac, QTextStream &err)
{
    const std::vector<RememberedAppliance> remembered = services.memory.Read();
    // The matches are positions in remembered, so they are good only for this one reading of the
    // list.
    const std::vector<size_t> matches = MatchRemembered(remembered, nameOrMac);
    // Only a single match will do: picking one of several could forget or wake the wrong
    // appliance.
    if (matches.size() == 1)
        return remembered[matches.front()];
    if (matches.empty())
        err << "nasdock-cli " << command << ": no remembered appliance is called '" << EscapeForTerminal(nameOrMac)
            << "' (nasdock-cli appliances lists them)\n";
    else
        err << "nasdock-cli " << command << ": several remembered appliances are called '"
            << EscapeForTerminal(nameOrMac) << "'; give the MAC address instead\n";
    return std::nullopt;
}

// The options of a command that takes one NAME|MAC, and the remembered appliance it designates;
// nothing (after saying why, or printing the help) to end with the status in *status.
std::optional<RememberedAppliance> ParseDesignated(const QStringList &arguments, ApplianceCommandServices &services,
                                                   const QString &help, QTextStream &out, QTextStream &err,
                                                   int *status)
{
    QCommandLineParser parser;
    // Parse has already set the status, to success for --help and to a usage error otherwise.
    if (!Parse(parser, arguments, help, 1, false, out, err, status))
        return std::nullopt;
    // first() needs a list that is not empty; Parse has made sure of exactly one argument.
    std::optional<RememberedAppliance> appliance =
        Designated(services, arguments.value(0), parser.positionalArguments().first(), err);
    // Designated explains itself on err but does not know the status, so it is set here.
    if (!appliance)
        *status = kExitNotFound;
    return appliance;
}

} // namespace

int RunAppliancesCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                         QTextStream &err)
{
    QCommandLineParser parser;
    int status = kExitFound;
    if (!Parse(parser, arguments, kAppliancesHelp, 0, true, out, err, &status))
        return status;
    const std::vector<RememberedAppliance> remembered = services.memory.Read();
    // Handled before the test for an empty list: with nothing remembered, --json prints an empty
    // array and succeeds, while the table form complains and returns kExitNotFound.
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray array;
        for (const RememberedAppliance &r : remembered) {
            // The name goes in as it is; the finished document is escaped as a whole below, after
            // the JSON quoting has been done.
            array.append(QJsonObject{{QStringLiteral("deviceName"), r.deviceName},
                                     {QStringLiteral("macAddress"), FormatMacAddress(r.macAddress)},
                                     {QStringLiteral("ipText"), FormatIpv4(r.ipAddress)},
                                     {QStringLiteral("lastSeen"), TimeText(r.lastSeen)}});
        }
        out << QString::fromUtf8(EscapeJsonForTerminal(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return kExitFound;
    }
    if (remembered.empty()) {
        err << "No appliance is remembered yet: nasdock-cli search lists and remembers them.\n";
        return kExitNotFound;
    }
    // The first row is the heading. Each row below has the same four columns in the same order.
    std::vector<QStringList> rows{{QStringLiteral("Device Name"), QStringLiteral("MAC Address"),
                                   QStringLiteral("Last Address"), QStringLiteral("Last Seen")}};
    for (const RememberedAppliance &r : remembered) {
        // Only the name is text from outside and needs escaping; the other cells are formatted
        // here from numbers.
        rows.push_back({EscapeForTerminal(r.deviceName), FormatMacAddress(r.macAddress), FormatIpv4(r.ipAddress),
                        QDateTime::fromSecsSinceEpoch(r.lastSeen).toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
    }
    out << FormatTable(rows);
    return kExitFound;
}

// Designates the appliance first and then removes it in a separate update of the list.
int RunForgetCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                     QTextStream &err)
{
    int status = kExitFound;
    const std::optional<RememberedAppliance> appliance =
        ParseDesignated(arguments, services, kForgetHelp, out, err, &status);
    if (!appliance)
        return status;
    // The update works on its own list, which may differ from the one Designated read, so the
    // entry is found again by its MAC address and not by position.
    const bool written = services.memory.Update([&](std::vector<RememberedAppliance> &remembered) {
        // Tells Update whether anything changed: erase_if returns the number removed, so one
        // removal gives 1 > 0, true.
        return std::erase_if(remembered, [&](const RememberedAppliance &r) {
                   return r.macAddress == appliance->macAddress;
               }) > 0;
    });
    if (!written) {
        err << "nasdock-cli forget: the list of remembered appliances could not be written\n";
        return kExitNotFound;
    }
    out << "Forgot " << EscapeForTerminal(appliance->deviceName) << " (" << FormatMacAddress(appliance->macAddress)
        << ").\n";
    return kExitFound;
}

// Sends the wake-up and waits for its outcome. A success also refreshes the remembered list, so
// that later commands know the new address.
int RunWakeCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                   QTextStream &err)
{
    int status = kExitFound;
    const std::optional<RememberedAppliance> appliance = ParseDesignated(arguments, services, kWakeHelp, out, err, &status);
    if (!appliance)
        return status;
    // Escaped once for the lines printed directly. The failure text at the end starts from the raw
    // name, because the whole message is escaped there.
    const QString name = EscapeForTerminal(appliance->deviceName);
    out << "Waking " << name << " (" << FormatMacAddress(appliance->macAddress) << ")...\n";
    // Waking can take minutes, and without the flush this line could stay in the buffer until it
    // is over.
    out.flush();
    const WakeOutcome outcome = WakeAppliance(services.udp, services.localAddresses, services.search, *appliance,
                                              services.wakeTiming, services.stop);
    switch (outcome.result) {
    case WakeResult::Awake:
        // Remembers all that the search found, not just the appliance that was woken. The result
        // is not looked at: the appliance is awake even if the list could not be written.
        services.memory.Update([&](std::vector<RememberedAppliance> &remembered) {
            return RememberFound(remembered, outcome.found, services.now());
        });
        // The address comes from the new answer, since it may differ from the remembered one.
        out << name << " is awake at " << outcome.record.ipText << ".\n";
        return kExitFound;
    case WakeResult::Stopped: err << "nasdock-cli wake: interrupted\n"; return InterruptedStatus(services);
    case WakeResult::NotSent: err << WakeNotSentText() << '\n'; return kExitNotFound;
    // Leaves the switch for the failure text below; the other cases return by themselves.
    case WakeResult::NoAnswer: break;
    }
    err << EscapeMessageForTerminal(WakeFailedText(appliance->deviceName), {appliance->deviceName}) << '\n';
    return kExitNotFound;
}

namespace {

// Prints one line for each change the watcher reports, as JSON or as a sentence, so that a reader
// can take the output line by line.
class TerminalWatchView final : public WatchView {
public:
    // The clock is passed in, so the printed times come from the same source as the rest of the
    // command's.
    TerminalWatchView(QTextStream &out, bool json, std::function<qint64()> now)
        : out_(out),
          json_(json),
          now_(std::move(now))
    {
    }

    void PresenceChanged(const PresenceEvent &event, const QStringList &letters,
                         const QStringList &reconnected) override
    {
        const RememberedAppliance &a = event.appliance;
        // Any change other than CameBack is reported as away.
        const bool back = event.change == PresenceChange::CameBack;
        if (json_) {
            const QJsonObject line{{QStringLiteral("event"), back ? QStringLiteral("back") : QStringLiteral("away")},
                                   {QStringLiteral("deviceName"), a.deviceName},
                                   {QStringLiteral("macAddress"), FormatMacAddress(a.macAddress)},
                                   {QStringLiteral("ipText"), FormatIpv4(a.ipAddress)},
                                   {QStringLiteral("time"), TimeText(now_())},
                                   {QStringLiteral("letters"), QJsonArray::fromStringList(letters)},
                                   {QStringLiteral("reconnected"), QJsonArray::fromStringList(reconnected)}};
            // The compact form has no line breaks of its own, so one object is one line.
            out_ << QString::fromUtf8(EscapeJsonForTerminal(QJsonDocument(line).toJson(QJsonDocument::Compact)))
                 << '\n';
        } else {
            const PresenceNotice notice = NoticeFor(event, letters, reconnected);
            QString body = notice.body;
            // The notice's body may have several lines; they are joined to keep one event on one
            // line.
            body.replace(u'\n', u' ');
            // The names the sentence may hold, handed over so that they are escaped whole.
            QStringList names{a.deviceName};
            names << letters;
            out_ << QDateTime::fromSecsSinceEpoch(now_()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "  "
                 << EscapeMessageForTerminal(notice.title + QStringLiteral(" (") + FormatIpv4(a.ipAddress) +
                                                 QStringLiteral("). ") + body,
                                             names)
                 << '\n';
        }
        // Events can be far apart, and a reader at the other end of a pipe should get each one
        // when it happens.
        out_.flush();
    }

private:
    QTextStream &out_;
    bool json_;
    std::function<qint64()> now_;
};

} // namespace

// Searches once, remembers what it found and then watches. The search comes first so that the
// command also works on a computer that remembers nothing yet.
int RunWatchCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                    QTextStream &err)
{
    QCommandLineParser parser;
    int status = kExitFound;
    if (!Parse(parser, arguments, kWatchHelp, 0, true, out, err, &status))
        return status;
    // What is there now: a search, whose appliances are remembered.
    const std::vector<ApplianceInfo> found = services.search.CollectAppliances();
    // Must come before the test below, which reads the list again and gives up only if it is still
    // empty.
    services.memory.Update([&](std::vector<RememberedAppliance> &remembered) {
        return RememberFound(remembered, found, services.now());
    });
    if (services.memory.Read().empty()) {
        err << "nasdock-cli watch: no appliance is remembered and none was found\n";
        return kExitNotFound;
    }
    // Declared before the watcher, which is given the view and so must not outlive it.
    TerminalWatchView view(out, parser.isSet(QStringLiteral("json")), services.now);
    ApplianceWatcher watcher({services.search, services.memory, services.drives, services.now, services.watchPeriod},
                             view);
    // The search's result tells the watcher which appliances are there at the start.
    watcher.Run(found, services.stop);
    // Watching goes on until it is interrupted, so its end is reported as an interruption and not
    // as success.
    return InterruptedStatus(services);
}

int RunDoctorCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                     QTextStream &err)
{
    QCommandLineParser parser;
    int status = kExitFound;
    if (!Parse(parser, arguments, kDoctorHelp, 0, false, out, err, &status))
        return status;
    // Gathers the facts first and judges them afterwards: Diagnose is handed nothing but these
    // facts. The resolver is a pointer, and the caller must set it for this command.
    const DiagnosisFacts facts = GatherFacts(services.search, services.localAddresses, *services.resolver,
                                             services.memory.Read(), services.accepts);
    const std::vector<DiagnosisLine> lines = Diagnose(facts);
    // The findings may mention appliances by name, so the names are collected for escaping before
    // any line is printed.
    QStringList names;
    for (const ApplianceCheck &check : facts.appliances)
        names << check.record.deviceName;
    bool works = false;
    for (const DiagnosisLine &line : lines) {
        out << EscapeMessageForTerminal(line.text, names) << '\n';
        // One AllWell among the lines is enough: with one such line and one about a fault, the
        // command still returns kExitFound. No lines at all give kExitNotFound.
        works = works || line.finding == Finding::AllWell;
    }
    return works ? kExitFound : kExitNotFound;
}

} // namespace nasdock
