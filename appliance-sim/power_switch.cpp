/*
 * Keeps three things in step for an appliance: the power recorded in the shared world, the
 * nftables set that mutes its address, and its smbd. A control acts at once through set(), while
 * magicPacket() merely books a time in wakes_, which nextWake() reports and wakeDue() carries out.
 * The world is guarded by shared_.mutex and the booked wakes by wakesMutex_; nft is run with
 * neither held. The table comes into being with the first address that silence() handles, and
 * stop() takes it away again.
 */
#include "power_switch.h"

#include "programs.h"
#include "samba_host.h"

#include <iostream>
#include <stdexcept>

namespace sim {

namespace {

// Family and name in one string, as nft wants them after "table" and after "element".
const char *const kTable = "inet appliance_sim";

// Everything to and from a silent address is dropped, except Wake-on-LAN coming in. Traffic
// on lo is the simulator's own (its check that an smbd listens) and passes. The first two
// commands remove the table of an earlier simulator in this namespace.
std::string tableScript()
{
    // "add table" succeeds whether or not the table exists, so the delete after it has something
    // to delete; a lone delete would fail on a fresh namespace.
    return std::string("add table ") + kTable + "\ndelete table " + kTable + "\ntable " + kTable +
           " {\n"
           "  set silent { type ipv4_addr; }\n"
           "  chain input {\n"
           "    type filter hook input priority filter - 10; policy accept;\n"
           "    iifname \"lo\" accept\n"
           "    ip daddr @silent udp dport { 7, 9 } accept\n"
           "    ip daddr @silent drop\n"
           "  }\n"
           "  chain output {\n"
           "    type filter hook output priority filter - 10; policy accept;\n"
           "    oifname \"lo\" accept\n"
           "    ip saddr @silent drop\n"
           "  }\n"
           "}\n";
}

void nft(const std::string &script)
{
    try {
        runProgram({findProgram("nft", "nftables"), "-f", "-"}, script);
    } catch (const std::exception &e) {
        throw std::runtime_error(std::string("cannot silence or unsilence an appliance: ") + e.what());
    }
}

} // namespace

PowerSwitch::PowerSwitch(SharedWorld &shared, const std::unique_ptr<SambaHost> &samba, std::function<void()> nudge)
    : shared_(shared),
      samba_(samba),
      nudge_(std::move(nudge))
{
}

PowerSwitch::~PowerSwitch() = default;

void PowerSwitch::start()
{
    // Addresses are copied out under the lock and silenced after it is released, so the world is
    // not locked while nft runs.
    std::vector<std::string> silent;
    {
        std::lock_guard lock(shared_.mutex);
        for (const Appliance &a : shared_.world.appliances)
            if (a.power != Power::On)
                silent.push_back(a.address);
    }
    for (const std::string &address : silent)
        silence(address, true);
}

void PowerSwitch::silence(const std::string &address, bool silent)
{
    // The first call sends the table and its element in one script, which nft applies as a whole
    // or not at all. Deleting an element that is not in the set is an error, so callers unsilence
    // an address only when it was silenced before.
    std::string script;
    if (!tableMade_)
        script = tableScript();
    script += std::string(silent ? "add" : "delete") + " element " + kTable + " silent { " + address + " }\n";
    nft(script);
    // Set after nft succeeded: when it throws, the next call sends the table again.
    tableMade_ = true;
}

void PowerSwitch::setPower(const std::string &address, Power power)
{
    std::lock_guard lock(shared_.mutex);
    for (Appliance &a : shared_.world.appliances)
        if (a.address == address)
            a.power = power;
}

void PowerSwitch::set(const std::string &address, Power power)
{
    // This start value is not used for an unknown address: that throws below, before a wake is
    // cancelled.
    Power now = Power::On;
    {
        std::lock_guard lock(shared_.mutex);
        bool known = false;
        for (const Appliance &a : shared_.world.appliances) {
            if (a.address == address) {
                now = a.power;
                known = true;
            }
        }
        if (!known)
            throw std::runtime_error("no appliance at " + address);
    }
    {
        std::lock_guard lock(wakesMutex_);
        wakes_.erase(address); // the control has the last word over a magic packet on its way
    }
    // Comes after the erase on purpose: "sleep" for an appliance that sleeps with a wake pending
    // changes no power, but it does cancel that wake.
    if (now == power)
        return;
    if (now == Power::Off && power == Power::Sleep)
        throw std::runtime_error(address + " is off: only \"power on\" starts it");

    // The power is recorded last. If smbd does not listen within the 20 seconds, or nft fails, the
    // exception leaves the appliance recorded as it was.
    if (power == Power::On) {
        // An appliance that was off comes back whole: smbd first (the check that it listens goes
        // over lo), then its address, then discovery.
        if (now == Power::Off && samba_)
            samba_->startSmbd(address, std::chrono::seconds(20));
        silence(address, false);
        setPower(address, Power::On);
        return;
    }
    // From Sleep to Off the address is in the set already, so just the power changes and smbd
    // ends.
    if (now == Power::On)
        silence(address, true); // this also drops replies from its address that are under way
    setPower(address, power);
    if (power == Power::Off && samba_)
        samba_->killSmbd(address, std::nullopt);
}

void PowerSwitch::magicPacket(uint32_t to, int link, const std::array<uint8_t, 6> &mac)
{
    bool scheduled = false;
    {
        std::lock_guard lock(shared_.mutex);
        for (const Appliance &a : shared_.world.appliances) {
            if (a.mac != mac || !a.reachedBy(to, link) || a.power != Power::Sleep)
                continue;
            // Taken while shared_.mutex is held. The other methods here take the two locks one
            // after the other, so no opposite nesting can deadlock with this one; keep it that
            // way.
            std::lock_guard wakes(wakesMutex_);
            // emplace() leaves an existing entry alone, so repeated packets do not put off the
            // wake: with a delay of 3000 ms, packets at 0 and 1000 ms still wake it at 3000 ms.
            if (wakes_.emplace(a.address, Clock::now() + std::chrono::milliseconds(a.wakeDelayMs)).second) {
                std::cerr << "appliance-sim: " << a.address << ": magic packet, awake in " << a.wakeDelayMs << " ms\n";
                scheduled = true;
            }
        }
    }
    // Called with both locks released, so the callback may take them itself.
    if (scheduled && nudge_)
        nudge_();
}

std::optional<PowerSwitch::Clock::time_point> PowerSwitch::nextWake()
{
    std::lock_guard lock(wakesMutex_);
    std::optional<Clock::time_point> next;
    for (const auto &[address, at] : wakes_)
        if (!next || at < *next)
            next = at;
    return next;
}

void PowerSwitch::wakeDue()
{
    // Due entries are moved out first, because the work on them runs nft and takes shared_.mutex.
    std::vector<std::string> due;
    {
        std::lock_guard lock(wakesMutex_);
        const auto now = Clock::now();
        for (auto it = wakes_.begin(); it != wakes_.end();) {
            if (it->second <= now) {
                due.push_back(it->first);
                it = wakes_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const std::string &address : due) {
        bool asleep = false;
        {
            std::lock_guard lock(shared_.mutex);
            for (const Appliance &a : shared_.world.appliances)
                asleep = asleep || (a.address == address && a.power == Power::Sleep);
        }
        if (!asleep)
            continue; // switched by a control meanwhile
        // One failure is logged and the remaining wakes go on. The entry is gone by now and the
        // appliance still counts as asleep, so a new magic packet can book another wake.
        try {
            silence(address, false);
            setPower(address, Power::On);
            std::cerr << "appliance-sim: " << address << " is awake\n";
        } catch (const std::exception &e) {
            std::cerr << "appliance-sim: " << address << ": " << e.what() << "\n";
        }
    }
}

void PowerSwitch::stop()
{
    // Nothing to remove when no address was ever silenced, or on a second call.
    if (!tableMade_)
        return;
    try {
        nft(std::string("delete table ") + kTable + "\n");
    } catch (const std::exception &e) {
        std::cerr << "appliance-sim: " << e.what() << "\n";
    }
    tableMade_ = false;
}

} // namespace sim
