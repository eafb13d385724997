#include "discovery/wake_up.h"

#include "discovery/search.h"
#include "platform/wake_on_lan.h"

#include <QCoreApplication>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace nasdock {

QString WakeFailedText(const QString &deviceName)
{
    //% "%1 did not wake up within two minutes.\n\nCheck that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power."
    return qtTrId("wake.failed").arg(deviceName);
}

QString WakeNotSentText()
{
    //% "The wake-up message could not be sent: this computer is not connected to a network."
    return qtTrId("wake.notsent");
}

WakeOutcome WakeAppliance(Udp &udp, LocalAddresses &localAddresses, ApplianceSearch &search,
                          const RememberedAppliance &appliance, const WakeTiming &timing, std::stop_token stop)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timing.limit;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    bool sent = false;
    for (;;) {
        sent = SendMagicPacket(udp, localAddresses, appliance.macAddress, appliance.ipAddress) || sent;
        if (!sent)
            return {WakeResult::NotSent, {}, {}};
        const Clock::time_point round = Clock::now();
        std::vector<ApplianceInfo> found = search.CollectAppliances();
        const auto awake = std::find_if(found.begin(), found.end(), [&](const ApplianceInfo &r) {
            return r.macAddress == appliance.macAddress;
        });
        if (awake != found.end()) {
            ApplianceInfo record = *awake;
            return {WakeResult::Awake, std::move(record), std::move(found)};
        }
        if (stop.stop_requested())
            return {WakeResult::Stopped, {}, {}};
        if (Clock::now() >= deadline)
            return {WakeResult::NoAnswer, {}, {}};
        const Clock::time_point next = std::min(deadline, round + timing.interval);
        std::unique_lock lock(mutex);
        // Nothing notifies: the wait ends at next, or at once when stop is requested.
        wakeUp.wait_until(lock, stop, next, [] { return false; });
        if (stop.stop_requested())
            return {WakeResult::Stopped, {}, {}};
    }
}

} // namespace nasdock
