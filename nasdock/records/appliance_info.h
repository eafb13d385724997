#pragma once

#include "records/secret_text.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace nasdock {

// Text fields hold at most this many UTF-8 bytes (the appliance's fields are 64 and 32
// bytes with their terminator).
inline constexpr qsizetype kDeviceNameBytes = 63;
inline constexpr qsizetype kCredentialBytes = 31;

// Both bits are set in the flags word of every appliance that is listed.
inline constexpr quint32 kFlagBit30 = 0x40000000u;
inline constexpr quint32 kFlagBit17 = 0x00020000u;
inline constexpr quint32 kRequiredServiceFlags = kFlagBit30 | kFlagBit17;

// The name every appliance carries when it leaves the factory.
inline constexpr QStringView defaultDeviceName = u"KX-Corvantis";

// One appliance found on the network, copied by value. A new record starts all zero/empty.
struct ApplianceInfo {
    std::array<quint8, 6> macAddress{}; // first byte first
    quint32 serviceFlags = 0;           // flags word of the discovery reply
    quint32 statusFlags = 0;            // starts as serviceFlags; status replies add bits 30 / 17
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
