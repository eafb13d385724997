#pragma once

// The quiet watcher: while the program runs, asks the remembered appliances about once a minute
// whether they are there (ApplianceWatch: a unicast query each, nothing shown meanwhile), tells
// its view when one goes away or comes back, keeps the remembered list up to date and connects
// the remembered drive letters of an appliance that came back.

#include "discovery/appliance_watch.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

namespace nasdock {

class ApplianceSearch;
class NetworkDrives;

// How often the watcher asks: about once a minute.
inline constexpr std::chrono::milliseconds kWatchPeriod{std::chrono::minutes(1)};

// A duration in milliseconds from the environment (tests shorten the watcher's period and the
// wake-up's limit: NASDOCK_WATCH_PERIOD_MS, NASDOCK_WAKE_LIMIT_MS), else fallback.
std::chrono::milliseconds MillisecondsFromEnvironment(const char *name, std::chrono::milliseconds fallback);

// The drive letters that belong to an appliance (by its MAC address, or the address in their
// path for letters kept without one), as the program shows them: "Music (Z:)".
QStringList LettersOfAppliance(NetworkDrives &drives, const RememberedAppliance &appliance);

// The desktop notification of a change: "Office went away" / "Office is back", and what it means
// for the drive letters.
struct PresenceNotice {
    QString title;
    QString body;
};
PresenceNotice NoticeFor(const PresenceEvent &event, const QStringList &letters, const QStringList &reconnected);

// What the watcher tells: the window (a desktop notification) or nasdock-cli watch (a line).
// Called on the watcher's thread.
class WatchView {
public:
    virtual ~WatchView() = default;
    // letters: the appliance's drive letters ("Music (Z:)"); for one that came back, reconnected
    // says which of them were connected again just now.
    virtual void PresenceChanged(const PresenceEvent &event, const QStringList &letters,
                                 const QStringList &reconnected) = 0;
};

struct WatchServices {
    // The watcher's own search (it runs beside the program's other searches).
    ApplianceSearch &search;
    ApplianceMemory &memory;
    NetworkDrives &drives;
    std::function<qint64()> now;
    std::chrono::milliseconds period = kWatchPeriod;
    // Whether an appliance that comes back gets its remembered letters connected again.
    bool reconnectLetters = true;
};

class ApplianceWatcher {
public:
    ApplianceWatcher(WatchServices services, WatchView &view);
    ApplianceWatcher(const ApplianceWatcher &) = delete;
    ApplianceWatcher &operator=(const ApplianceWatcher &) = delete;

    // Watches until stop is requested: found (what a search found just now) counts as there, the
    // other remembered appliances as away; then a round every period, the remembered list read
    // again before each (appliances found meanwhile join, forgotten ones leave).
    void Run(const std::vector<ApplianceInfo> &found, std::stop_token stop);

    // The next round starts at once (any thread): after a wake-up, say.
    void CheckSoon();

    // The appliances away at the last round (any thread).
    std::vector<RememberedAppliance> Away() const;

private:
    void Round();

    WatchServices services_;
    WatchView &view_;
    ApplianceWatch watch_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    bool checkSoon_ = false;
    std::vector<RememberedAppliance> away_;
};

} // namespace nasdock
