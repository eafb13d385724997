/*
 * Watches remembered appliances in a loop of timed rounds and reports each one that goes away or
 * comes back. A round reads the remembered list, checks presence, publishes who is away, writes
 * changed records back and then tells the view, reconnecting drive letters first where that is
 * wanted. Run and its rounds stay on one thread; other threads reach only the early-round flag and
 * the published away list, both under one mutex. The free functions match letters to appliances
 * and word the notices.
 */
#include "app/appliance_watcher.h"

#include "platform/network_drives.h"
#include "platform/smb_url.h"

#include <QCoreApplication>

#include <algorithm>

namespace nasdock {

namespace {

// A recorded MAC address decides alone, so an appliance keeps its letters when its network address
// changes.
bool BelongsTo(const DriveLetterEntry &entry, const RememberedAppliance &appliance)
{
    if (!entry.appliance.macAddress.isEmpty())
        return ParseMacAddress(entry.appliance.macAddress) == appliance.macAddress;
    // A letter kept without a MAC address: the address in its path.
    const QStringList parts = entry.uncPath.mid(2).split(u'\\');
    return entry.uncPath.startsWith(QStringLiteral("\\\\")) && parts.value(0) == FormatIpv4(appliance.ipAddress);
}

QString LetterLabel(const DriveLetterEntry &entry)
{
    const QStringList parts = entry.uncPath.mid(2).split(u'\\', Qt::SkipEmptyParts);
    return QStringLiteral("%1 (%2:)").arg(parts.value(parts.size() - 1), QString(entry.letter));
}

std::vector<DriveLetterEntry> EntriesOfAppliance(NetworkDrives &drives, const RememberedAppliance &appliance)
{
    std::vector<DriveLetterEntry> entries = drives.Connections();
    std::erase_if(entries, [&](const DriveLetterEntry &entry) { return !BelongsTo(entry, appliance); });
    return entries;
}

} // namespace

std::chrono::milliseconds MillisecondsFromEnvironment(const char *name, std::chrono::milliseconds fallback)
{
    // An unset variable reads as empty and fails to convert, so it gives the fallback, as do
    // "abc", "0" and "-5".
    bool ok = false;
    const qint64 ms = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && ms > 0 ? std::chrono::milliseconds(ms) : fallback;
}

PresenceNotice NoticeFor(const PresenceEvent &event, const QStringList &letters, const QStringList &reconnected)
{
    PresenceNotice notice;
    const QString list = letters.join(QStringLiteral(", "));
    if (event.change == PresenceChange::WentAway) {
        //% "%1 went away"
        notice.title = qtTrId("watch.away").arg(event.appliance.deviceName);
        //% "It no longer answers on the network."
        notice.body = qtTrId("watch.away.body");
        if (!letters.isEmpty())
            //% "Drive letters affected: %1"
            notice.body += u'\n' + qtTrId("watch.letters").arg(list);
    } else {
        //% "%1 is back"
        notice.title = qtTrId("watch.back").arg(event.appliance.deviceName);
        //% "It answers on the network again."
        notice.body = qtTrId("watch.back.body");
        // Letters that were connected again take precedence: if only some of them were, the others
        // are not mentioned.
        if (!reconnected.isEmpty())
            //% "Drive letters connected again: %1"
            notice.body += u'\n' + qtTrId("watch.reconnected").arg(reconnected.join(QStringLiteral(", ")));
        else if (!letters.isEmpty())
            notice.body += u'\n' + qtTrId("watch.letters").arg(list);
    }
    return notice;
}

QStringList LettersOfAppliance(NetworkDrives &drives, const RememberedAppliance &appliance)
{
    QStringList letters;
    for (const DriveLetterEntry &entry : EntriesOfAppliance(drives, appliance))
        letters << LetterLabel(entry);
    return letters;
}

ApplianceWatcher::ApplianceWatcher(WatchServices services, WatchView &view)
    : services_(std::move(services)),
      view_(view),
      watch_(services_.search)
{
}

void ApplianceWatcher::Run(const std::vector<ApplianceInfo> &found, std::stop_token stop)
{
    watch_.Follow(services_.memory.Read(), found);
    {
        // Published before the first wait, so that Away has an answer before the first round.
        std::lock_guard lock(mutex_);
        away_ = watch_.Away();
    }
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Ends on a stop request, on CheckSoon or after the period. A CheckSoon that arrives
            // during a round leaves the flag set, and the next wait returns at once.
            wake_.wait_for(lock, stop, services_.period, [this] { return checkSoon_; });
            checkSoon_ = false;
        }
        if (stop.stop_requested())
            return;
        Round();
    }
}

void ApplianceWatcher::Round()
{
    watch_.Follow(services_.memory.Read());
    const std::vector<PresenceEvent> events = watch_.Check(services_.now());
    {
        // The lock covers just the copy, so Away and CheckSoon do not wait for the presence check.
        std::lock_guard lock(mutex_);
        away_ = watch_.Away();
    }
    if (events.empty())
        return;
    // Where each was last seen, and where one that came back answers now.
    services_.memory.Update([&](std::vector<RememberedAppliance> &remembered) {
        // Records are replaced and never added, so an appliance no longer in the list does not
        // return to it here. The result tells whether a record really differed.
        bool changed = false;
        for (const PresenceEvent &event : events) {
            for (RememberedAppliance &r : remembered) {
                if (r.macAddress == event.appliance.macAddress && r != event.appliance) {
                    r = event.appliance;
                    changed = true;
                }
            }
        }
        return changed;
    });
    for (const PresenceEvent &event : events) {
        const std::vector<DriveLetterEntry> entries = EntriesOfAppliance(services_.drives, event.appliance);
        QStringList letters;
        for (const DriveLetterEntry &entry : entries)
            letters << LetterLabel(entry);
        QStringList reconnected;
        if (event.change == PresenceChange::CameBack && services_.reconnectLetters && !entries.empty()) {
            const std::vector<QChar> connected = services_.drives.RestoreConnections({RecordOf(event.appliance)});
            // The restore returns bare letters; going through the entries again gives them their
            // labels and keeps the order of the full list.
            for (const DriveLetterEntry &entry : entries) {
                if (std::find(connected.begin(), connected.end(), entry.letter) != connected.end())
                    reconnected << LetterLabel(entry);
            }
        }
        view_.PresenceChanged(event, letters, reconnected);
    }
}

void ApplianceWatcher::CheckSoon()
{
    {
        // Setting the flag under the mutex keeps the wake-up from being lost between the watcher's
        // test of the flag and its going to sleep.
        std::lock_guard lock(mutex_);
        checkSoon_ = true;
    }
    wake_.notify_all();
}

std::vector<RememberedAppliance> ApplianceWatcher::Away() const
{
    std::lock_guard lock(mutex_);
    return away_;
}

} // namespace nasdock
