// appliance-sim: simulated Corvantis appliances for trials and tests, inside a
// private network namespace. See README.md.

#include "control.h"
#include "discovery_service.h"
#include "power_switch.h"
#include "samba_host.h"
#include "udp.h"
#include "wake_service.h"
#include "web_service.h"
#include "world.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

const char *const kUsage =
    "usage:\n"
    "  appliance-sim --world FILE --state-dir DIR [--no-smb]\n"
    "      Serve every appliance of the world (discovery on UDP 15582, web pages on port 80,\n"
    "      shares through smbd on port 445, Wake-on-LAN on UDP 9 and 7) until SIGTERM or\n"
    "      SIGINT. Everything it makes lives under DIR; DIR/ready appears once every service\n"
    "      listens. Requests in DIR/control (kill-smbd, start-smbd, power) are served on SIGUSR1.\n"
    "  appliance-sim --world FILE --print addresses|computer|router|hosts\n"
    "      addresses: the appliance-side addresses with prefix, one a line; \"routed\" after\n"
    "                 those behind the router (198.51.100.0/24, outside the computer's subnets)\n"
    "      computer:  the computer-side addresses with prefix, one a line\n"
    "      router:    the router's addresses with prefix, one a line, \"routed\" after the one\n"
    "                 on 198.51.100.0/24; nothing when no appliance lies behind it\n"
    "      hosts:     /etc/hosts lines for the computer side\n"
    "  appliance-sim --help\n";

// Returns the exit status, so main() can report and leave in one statement.
int usageError(const std::string &what)
{
    std::cerr << "appliance-sim: " << what << "\n" << kUsage;
    return 1;
}

void print(const sim::World &world, const std::string &what)
{
    if (what == "addresses") {
        for (const auto &a : world.appliances)
            std::cout << a.address << "/" << a.prefix << (a.routed ? " routed" : "") << "\n";
    } else if (what == "computer") {
        for (const auto &c : world.computer)
            std::cout << c.text << "\n";
    } else if (what == "router") {
        // Without a router nothing is printed, which callers can tell from a list of addresses.
        if (world.router) {
            for (const auto &l : world.router->lan)
                std::cout << l.text << "\n";
            std::cout << world.router->routed.text << " routed\n";
        }
    } else {
        // Names that would not be valid in a hosts file are left out one by one, and an appliance
        // with none left gets no line. Each name brings its own leading space, so the address can
        // go straight in front.
        for (const auto &a : world.appliances) {
            std::string line;
            if (sim::isValidHostName(a.deviceName))
                line += " " + a.deviceName;
            for (const auto &alias : a.hostAliases)
                if (sim::isValidHostName(alias))
                    line += " " + alias;
            if (!line.empty())
                std::cout << a.address << line << "\n";
        }
    }
}

// Written under another name and then renamed, so whoever waits for "ready" never finds it without
// the process id. Any failure throws and ends the start in main().
void writeReady(const std::string &dir)
{
    std::string tmp = dir + "/ready.tmp";
    {
        std::ofstream out(tmp);
        out << getpid() << "\n";
        if (!out)
            throw std::runtime_error("cannot write " + tmp);
    }
    fs::rename(tmp, dir + "/ready");
}

} // namespace

int main(int argc, char **argv)
{
    std::string worldPath, stateDir, printWhat;
    bool noSmb = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on through the reference, so the loop does not see the value as an argument of
        // its own. As the last argument, an option has no value and gives nothing.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--world" || arg == "--state-dir" || arg == "--print") {
            auto v = value();
            if (!v)
                return usageError(arg + " needs a value");
            (arg == "--world" ? worldPath : arg == "--state-dir" ? stateDir : printWhat) = *v;
        } else if (arg == "--no-smb") {
            noSmb = true;
        } else {
            return usageError("unknown argument " + arg);
        }
    }
    if (worldPath.empty())
        return usageError("--world is required");
    // Checked before the world is loaded, so a mistyped word gives the usage text rather than an
    // error about the file.
    if (!printWhat.empty() && printWhat != "addresses" && printWhat != "computer" && printWhat != "router" &&
        printWhat != "hosts")
        return usageError("--print takes addresses, computer, router or hosts");
    if (printWhat.empty() && stateDir.empty())
        return usageError("--state-dir is required");

    sim::SharedWorld shared;
    try {
        shared.world = sim::loadWorld(worldPath);
    } catch (const sim::WorldError &e) {
        std::cerr << "appliance-sim: " << e.what() << "\n";
        return 1;
    }
    // Printing ends here, before the state directory is touched, which is why --state-dir is
    // needed only for serving.
    if (!printWhat.empty()) {
        print(shared.world, printWhat);
        return 0;
    }

    std::error_code ec;
    fs::create_directories(stateDir, ec);
    // Paths built from it no longer depend on the working directory.
    stateDir = fs::absolute(stateDir).string();
    // A file left by an earlier run would announce services that do not listen yet.
    fs::remove(stateDir + "/ready", ec);
    // The error of create_directories() is not looked at; this test decides, and also covers a
    // path that exists but is no directory.
    if (!fs::is_directory(stateDir)) {
        std::cerr << "appliance-sim: cannot make the state directory " << stateDir << "\n";
        return 1;
    }

    // Signals are taken synchronously by this thread; every later thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    // SIGUSR2: a magic packet scheduled a wake (sent by the Wake-on-LAN thread).
    for (int s : {SIGTERM, SIGINT, SIGCHLD, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then fails with EPIPE instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    // A broadcast reaches only the appliances on the link it arrived on (those behind the sandbox's
    // router have a link of their own).
    for (auto &a : shared.world.appliances)
        a.link = sim::linkOf(a.ip);

    // Both the world and the command line can turn smbd off. samba then stays empty, which is why
    // its uses outside the smb branches test it first.
    const bool smb = shared.world.smb && !noSmb;
    std::unique_ptr<sim::SambaHost> samba;
    sim::DiscoveryService discovery(shared);
    // Captures the pointer by reference because the host is only made further down.
    sim::WebService web(shared, [&samba](const sim::Appliance &a) {
        if (samba)
            samba->apply(a);
    });

    // The signal is blocked in every thread, so it stays pending until the main loop takes it with
    // sigtimedwait(). The loop then works out its waiting time afresh, with the new wake included.
    sim::PowerSwitch power(shared, samba, [] { ::kill(::getpid(), SIGUSR2); });
    sim::WakeService wake(
        [&power](uint32_t to, int link, const std::array<uint8_t, 6> &mac) { power.magicPacket(to, link, mac); });

    const std::string controlDir = stateDir + "/control";
    fs::remove_all(controlDir, ec); // requests to an earlier run
    fs::create_directories(controlDir, ec);
    // Runs on the main thread from serveControlRequests(), which turns an exception from here into
    // an error reply.
    auto perform = [&samba, &power](const sim::ControlRequest &r) {
        // Comes before the test for samba, so power requests work without smbd too.
        if (r.action == sim::ControlRequest::Action::SetPower)
            return power.set(r.address, r.power);
        if (!samba)
            throw std::runtime_error("this simulator runs without smbd");
        if (r.action == sim::ControlRequest::Action::KillSmbd)
            samba->killSmbd(r.address, r.restartAfter);
        else
            samba->startSmbd(r.address, std::chrono::seconds(20));
    };

    try {
        // Before any thread: the private mount namespace applies to this thread only otherwise.
        if (smb) {
            samba = std::make_unique<sim::SambaHost>(stateDir);
            samba->isolate();
        }
        power.start(); // appliances that start asleep or off are silent before anything answers
        // All sockets are bound before any service thread starts, so a port that is taken ends the
        // start before a query is answered.
        discovery.bind();
        web.bind();
        wake.bind();
        if (smb) {
            samba->start(shared.world);
            // Waits for smbd before the other services start and "ready" is written, so whoever
            // waits for that file finds the shares reachable.
            samba->waitListening(std::chrono::seconds(30));
        }
        discovery.start();
        web.start();
        wake.start();
        writeReady(stateDir);
    } catch (const std::exception &e) {
        std::cerr << "appliance-sim: " << e.what() << "\n";
        // Some services may not have been started when an exception arrives;
        // DiscoveryService::stop() for one returns at once without a thread.
        wake.stop();
        web.stop();
        discovery.stop();
        if (samba)
            samba->stop();
        power.stop();
        return 1;
    }

    for (;;) {
        // A second, or until a restart of an smbd or a wake is due.
        auto wait = std::chrono::milliseconds(1000);
        // Each time due can only shorten the wait: with a restart in 300 ms it becomes 301, and
        // something overdue makes it 0. The extra millisecond makes up for the cast, which cuts
        // off fractions and would wake the loop just too early.
        for (auto next : {samba ? samba->nextRestart() : std::nullopt, power.nextWake()})
            if (next)
                wait = std::clamp(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      *next - std::chrono::steady_clock::now() + std::chrono::milliseconds(1)),
                                  std::chrono::milliseconds(0), wait);
        // Splits the wait into seconds and nanoseconds: 301 ms gives 0 and 301,000,000.
        timespec timeout{wait.count() / 1000, (wait.count() % 1000) * 1000000};
        // Returns -1 when the time runs out, which leads to the regular work below. SIGCHLD,
        // SIGHUP and SIGUSR2 have no branch of their own and merely end the wait early.
        int sig = sigtimedwait(&signals, nullptr, &timeout);
        if (sig == SIGTERM || sig == SIGINT)
            break;
        // Several SIGUSR1 sent while one is pending arrive as one. That is enough, as each call
        // serves all the files waiting.
        if (sig == SIGUSR1)
            sim::serveControlRequests(controlDir, perform);
        if (samba) {
            // Done in every round and not just on SIGCHLD, because the exits of several children
            // can merge into one signal.
            samba->reap();
            try {
                samba->restartDue();
            } catch (const std::exception &e) {
                // A failed restart is reported and the simulator goes on serving.
                std::cerr << "appliance-sim: " << e.what() << "\n";
            }
        }
        power.wakeDue();
    }

    // The services go before what they call: web uses samba through its callback, and wake uses
    // power.
    wake.stop();
    web.stop();
    discovery.stop();
    if (samba)
        samba->stop();
    power.stop();
    // Removed last, so the file is there until every service has stopped.
    fs::remove(stateDir + "/ready", ec);
    return 0;
}
