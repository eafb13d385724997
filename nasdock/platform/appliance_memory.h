#pragma once

#include "records/appliance_info.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace nasdock {

// An appliance the program has listed once, as it was last seen: enough to show it while it is
// away, to watch for it and to wake it.
struct RememberedAppliance {
    QString deviceName;
    std::array<quint8, 6> macAddress{};
    quint32 ipAddress = 0; // network byte order: where it last answered from
    qint64 lastSeen = 0;   // seconds since the epoch

    bool operator==(const RememberedAppliance &) const = default;
};

// The remembered appliances' file in the user's profile: one line per appliance,
//   MAC <TAB> address <TAB> last seen (seconds since the epoch) <TAB> name
// for example "02-00-00-12-34-AB\t192.0.2.20\t1797552000\tOffice"; the name is kept with '%' and
// control characters as %XX. A line that is not an entry is skipped; of two lines with the same
// MAC address the first wins.
std::vector<RememberedAppliance> ParseRememberedAppliances(QByteArrayView utf8);
QByteArray FormatRememberedAppliances(const std::vector<RememberedAppliance> &appliances);

// The appliances a search listed are remembered: a known MAC address takes the record's name,
// address and now as its last sighting, a new one is added. Records without a MAC address (all
// zero) are not remembered. Returns whether anything changed.
bool RememberFound(std::vector<RememberedAppliance> &remembered, const std::vector<ApplianceInfo> &found, qint64 now);

// The remembered appliances that a name (without regard to case) or a MAC address ("-" or ":"
// between its bytes) designates, by their positions.
std::vector<size_t> MatchRemembered(const std::vector<RememberedAppliance> &remembered, QStringView nameOrMac);

// The remembered appliances that are not among found (by MAC address), in the order remembered.
std::vector<RememberedAppliance> AbsentAppliances(const std::vector<RememberedAppliance> &remembered,
                                                  const std::vector<ApplianceInfo> &found);

// The addresses the remembered appliances last answered from, for the search to ask by unicast.
std::vector<quint32> AddressesOf(const std::vector<RememberedAppliance> &appliances);

// The record an appliance had when it was last seen (its name, MAC address and address), for the
// parts that act on a record.
ApplianceInfo RecordOf(const RememberedAppliance &appliance);

// The file itself. Update reads the file, lets change edit the list and writes it back whole and
// atomically when change returns true (under a lock of the store: callers on several threads
// lose no update). Read of a missing file gives an empty list.
class ApplianceMemory {
public:
    virtual ~ApplianceMemory() = default;
    virtual std::vector<RememberedAppliance> Read() = 0;
    virtual bool Update(const std::function<bool(std::vector<RememberedAppliance> &)> &change) = 0;
};

// The remembered list without a file, for as long as the program runs: where no file is given.
class ApplianceMemoryInProcess final : public ApplianceMemory {
public:
    std::vector<RememberedAppliance> Read() override;
    bool Update(const std::function<bool(std::vector<RememberedAppliance> &)> &change) override;

private:
    std::mutex mutex_;
    std::vector<RememberedAppliance> appliances_;
};

} // namespace nasdock
