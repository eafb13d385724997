#pragma once

// The remembered appliances on the command line: list them, forget one, wake one, watch them.

#include "discovery/wake_up.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <stop_token>

class QTextStream;

namespace nasdock {

class ApplianceMemory;
class ApplianceSearch;
class LocalAddresses;
class NetworkDrives;
class Resolver;
class Udp;

struct ApplianceCommandServices {
    ApplianceMemory &memory;
    Udp &udp;
    LocalAddresses &localAddresses;
    ApplianceSearch &search;
    NetworkDrives &drives;
    // Ctrl-C, SIGTERM, SIGHUP (wake, watch), and the signal that asked to stop.
    std::stop_token stop;
    std::function<int()> stoppedBy;
    std::function<qint64()> now;
    WakeTiming wakeTiming;
    std::chrono::milliseconds watchPeriod;
    // doctor: names looked up, and whether an address takes a TCP connection on a port.
    Resolver *resolver = nullptr;
    std::function<bool(quint32 address, quint16 port)> accepts = {};
};

// "appliances [--json]": the remembered appliances, with where and when each was last seen.
int RunAppliancesCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                         QTextStream &err);
// "forget NAME|MAC": the appliance is no longer remembered.
int RunForgetCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                     QTextStream &err);
// "wake NAME|MAC": the magic packet, then searches until it answers (two minutes at most).
int RunWakeCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                   QTextStream &err);
// "watch [--json]": a line per appliance that goes away or comes back, until interrupted.
int RunWatchCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                    QTextStream &err);

// "doctor": why a search finds nothing, or what does not work of what it finds; a line each.
int RunDoctorCommand(const QStringList &arguments, ApplianceCommandServices &services, QTextStream &out,
                     QTextStream &err);

} // namespace nasdock
