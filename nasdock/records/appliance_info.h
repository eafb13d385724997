#pragma once

#include "records/secret_text.h"

#include <QFlags>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace nasdock {

// Text fields hold at most this many UTF-8 bytes (the appliance's fields are 64 and 32
// bytes with their terminator).
inline constexpr qsizetype kDeviceNameBytes = 63;
inline constexpr qsizetype kCredentialBytes = 31;

// The bits of an appliance's flags word that the program tests and sets; the word keeps its other
// bits as they came. A status reply sets them again, each by its status item (StatusItem). What
// they stand for beyond that is the appliance's own.
enum class ServiceFlag : quint32 {
    Service = 0x40000000u,     // bit 30, status item 7
    ServicePort = 0x00020000u, // bit 17, status item 10, which carries servicePort
};
Q_DECLARE_FLAGS(ServiceFlags, ServiceFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ServiceFlags)

// Both bits are set in the flags word of every appliance that is listed.
inline constexpr ServiceFlags kRequiredServiceFlags = ServiceFlag::Service | ServiceFlag::ServicePort;

// The name every appliance carries when it leaves the factory.
inline constexpr QStringView defaultDeviceName = u"KX-Corvantis";

// One appliance found on the network, copied by value. A new record starts all zero/empty.
struct ApplianceInfo {
    std::array<quint8, 6> macAddress{}; // first byte first
    ServiceFlags serviceFlags;          // flags word of the discovery reply
    ServiceFlags statusFlags;           // starts as serviceFlags; status replies add their ServiceFlag
    quint16 servicePort = 0;            // from status item 10, host order
    QString deviceName;                 // at most kDeviceNameBytes UTF-8 bytes
    QString ipText;                     // dotted decimal
    SecretText adminUser;               // credentials this appliance last accepted (memory only),
    SecretText adminPassword;           // at most kCredentialBytes UTF-8 bytes each
    quint32 ipAddress = 0;              // network byte order
    quint32 languageSet = 0;            // 0 or 1

    bool operator==(const ApplianceInfo &) const = default;
};

// The longest prefix of text whose UTF-8 form fits in maxBytes, cut between characters.
QString FitUtf8(const QString &text, qsizetype maxBytes);

// "Corvantis-%02X%02X" from the last two bytes of the MAC address.
QString UniqueDeviceName(const ApplianceInfo &record);

// "%02X-%02X-%02X-%02X-%02X-%02X".
QString FormatMacAddress(const std::array<quint8, 6> &macAddress);
// "%d.%d.%d.%d", first octet first, of an address in network byte order.
QString FormatIpv4(quint32 networkOrderAddress);
// An address in network byte order from its four octets, first octet first.
quint32 Ipv4(quint8 a, quint8 b, quint8 c, quint8 d);
// Six two-digit hexadecimal bytes separated by '-' or ':' (one separator throughout); nothing for
// anything else.
std::optional<std::array<quint8, 6>> ParseMacAddress(QStringView text);

// Names (and address texts) are compared without regard to case, Unicode-aware.
bool SameText(QStringView a, QStringView b);

// The order of names that SortByDeviceName sorts by: without regard to case, and two texts
// are in no order exactly when SameText holds, so sets and sorts keyed by it group records
// as SameText does.
struct TextLess {
    bool operator()(QStringView a, QStringView b) const;
};

// Stable sort by deviceName, ascending without regard to case; equal names keep their order.
void SortByDeviceName(std::vector<ApplianceInfo> &deviceList);

// Keeps the first of every group of records whose deviceName and ipText are both equal;
// the records kept stay in their order. O(n log n).
void RemoveDuplicateRecords(std::vector<ApplianceInfo> &deviceList);

// For each record: whether another record in the list has the same name (a name conflict).
// O(n log n).
std::vector<bool> NameConflicts(const std::vector<ApplianceInfo> &deviceList);

} // namespace nasdock
