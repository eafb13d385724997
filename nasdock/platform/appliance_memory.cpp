/*
 * Keeps a list of known appliances, told apart by MAC address, and converts it to and from
 * tab-separated text. Search results are merged into the list, and other functions pick from it by
 * name, address or absence from the latest search. Parsing and merging apply the same rules: no
 * entry without a MAC address or a name, one per MAC address, and an upper limit on their number.
 * The in-process store guards its list with a mutex and hands out copies.
 */
#include "platform/appliance_memory.h"

#include "platform/profile_field.h"

#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <set>

namespace nasdock {

namespace {

// A remembered list is a few lines; a longer one is cut to this many appliances.
constexpr size_t kMaxRemembered = 1024;

constexpr std::array<quint8, 6> kNoMac{};

std::optional<quint32> ParseAddress(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    quint32 hostOrder = 0;
    for (QStringView part : parts) {
        // Only ASCII digits pass, so signs and spaces are refused and toUInt cannot fail on what
        // is left.
        if (part.isEmpty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](QChar c) {
                return c >= u'0' && c <= u'9';
            }))
            return std::nullopt;
        const uint value = part.toUInt();
        if (value > 255)
            return std::nullopt;
        hostOrder = hostOrder << 8 | value;
    }
    return qToBigEndian(hostOrder);
}

} // namespace

std::vector<RememberedAppliance> ParseRememberedAppliances(QByteArrayView utf8)
{
    std::vector<RememberedAppliance> appliances;
    std::set<std::array<quint8, 6>> seen;
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Accepts lines ending in CR LF as well.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QList<QStringView> fields = line.split(u'\t');
        // The empty piece after the last line end has a single field and is dropped here too.
        if (fields.size() != 4)
            continue;
        const std::optional<std::array<quint8, 6>> mac = ParseMacAddress(fields.at(0));
        const std::optional<quint32> address = ParseAddress(fields.at(1));
        bool timeOk = false;
        const qint64 lastSeen = fields.at(2).toLongLong(&timeOk);
        // Unescaped before it is fitted, so that the limit applies to the name itself and not to
        // its %XX form.
        const QString name = FitUtf8(UnescapeProfileField(fields.at(3)), kDeviceNameBytes);
        if (!mac || *mac == kNoMac || !address || !timeOk || lastSeen < 0 || name.isEmpty())
            continue;
        // Comes after the validity check, so a broken line does not shut out a later good one with
        // the same MAC address.
        if (!seen.insert(*mac).second)
            continue;
        appliances.push_back({name, *mac, *address, lastSeen});
        if (appliances.size() == kMaxRemembered)
            break;
    }
    return appliances;
}

QByteArray FormatRememberedAppliances(const std::vector<RememberedAppliance> &appliances)
{
    QString text;
    for (const RememberedAppliance &appliance : appliances) {
        // The name must be escaped: a raw tab or line end in it would break the split into four
        // fields.
        text += FormatMacAddress(appliance.macAddress) + u'\t' + FormatIpv4(appliance.ipAddress) + u'\t' +
                QString::number(appliance.lastSeen) + u'\t' + EscapeProfileField(appliance.deviceName) + u'\n';
    }
    return text.toUtf8();
}

// Since now is part of the comparison, an appliance seen again with the same name and address
// still counts as a change: a last sighting of 100 becomes 160, and the result is true.
bool RememberFound(std::vector<RememberedAppliance> &remembered, const std::vector<ApplianceInfo> &found, qint64 now)
{
    bool changed = false;
    for (const ApplianceInfo &record : found) {
        if (record.macAddress == kNoMac || record.deviceName.isEmpty())
            continue;
        const RememberedAppliance seen{record.deviceName, record.macAddress, record.ipAddress, now};
        const auto known = std::find_if(remembered.begin(), remembered.end(), [&](const RememberedAppliance &r) {
            return r.macAddress == record.macAddress;
        });
        if (known == remembered.end()) {
            // A full list takes no new appliances, but known ones are still refreshed.
            if (remembered.size() < kMaxRemembered) {
                remembered.push_back(seen);
                changed = true;
            }
        } else if (*known != seen) {
            *known = seen;
            changed = true;
        }
    }
    return changed;
}

std::vector<size_t> MatchRemembered(const std::vector<RememberedAppliance> &remembered, QStringView nameOrMac)
{
    // Text that reads as a MAC address is compared with addresses only, never with names. A name
    // can match several appliances, so all positions are returned.
    const std::optional<std::array<quint8, 6>> mac = ParseMacAddress(nameOrMac);
    std::vector<size_t> matches;
    for (size_t i = 0; i < remembered.size(); ++i) {
        if (mac ? remembered[i].macAddress == *mac : SameText(remembered[i].deviceName, nameOrMac))
            matches.push_back(i);
    }
    return matches;
}

std::vector<RememberedAppliance> AbsentAppliances(const std::vector<RememberedAppliance> &remembered,
                                                  const std::vector<ApplianceInfo> &found)
{
    std::set<std::array<quint8, 6>> present;
    for (const ApplianceInfo &record : found)
        present.insert(record.macAddress);
    std::vector<RememberedAppliance> absent;
    // Only the MAC address counts, so an appliance that came back under a new name or address is
    // not absent.
    std::copy_if(remembered.begin(), remembered.end(), std::back_inserter(absent),
                 [&](const RememberedAppliance &r) { return !present.contains(r.macAddress); });
    return absent;
}

// Keeps the order of the list, and an address shared by two appliances appears twice.
std::vector<quint32> AddressesOf(const std::vector<RememberedAppliance> &appliances)
{
    std::vector<quint32> addresses;
    for (const RememberedAppliance &appliance : appliances)
        addresses.push_back(appliance.ipAddress);
    return addresses;
}

// Fields not set here keep the defaults of ApplianceInfo.
ApplianceInfo RecordOf(const RememberedAppliance &appliance)
{
    ApplianceInfo record;
    record.deviceName = appliance.deviceName;
    record.macAddress = appliance.macAddress;
    record.ipAddress = appliance.ipAddress;
    record.ipText = FormatIpv4(appliance.ipAddress);
    return record;
}

std::vector<RememberedAppliance> ApplianceMemoryInProcess::Read()
{
    std::lock_guard lock(mutex_);
    return appliances_;
}

bool ApplianceMemoryInProcess::Update(const std::function<bool(std::vector<RememberedAppliance> &)> &change)
{
    std::lock_guard lock(mutex_);
    // The change works on a copy, so returning false or throwing leaves the list as it was. It
    // runs with the mutex held and must not call Read or Update of the same store.
    std::vector<RememberedAppliance> changed = appliances_;
    if (!change(changed))
        return false;
    appliances_ = std::move(changed);
    return true;
}

} // namespace nasdock
