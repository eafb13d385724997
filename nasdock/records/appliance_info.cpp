/*
 * Helpers for appliance records: they cut text to a byte limit, convert MAC and IPv4 addresses to
 * and from their forms, compare names without case, and sort and check lists.
 * RemoveDuplicateRecords and NameConflicts work alike: StableOrder sorts positions instead of
 * records, which brings equal records side by side, and one pass over neighbours then finds the
 * groups while the list's own order stays untouched.
 */
#include "records/appliance_info.h"

#include <algorithm>
#include <numeric>

namespace nasdock {

// Adds up the UTF-8 width of one character at a time without encoding the text. With maxBytes 4,
// "aé€" counts 1, then 3, and the euro sign would make 6, so "aé" is returned.
QString FitUtf8(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text.at(i).unicode();
        qsizetype units = 1;
        qsizetype width;
        // A surrogate pair is one character of two units and four bytes; stepping over both
        // together keeps the cut from splitting it.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            units = 2;
            width = 4;
        } else if (unit < 0x80) {
            width = 1;
        } else if (unit < 0x800) {
            width = 2;
        } else {
            width = 3; // includes a lone surrogate, which becomes U+FFFD
        }
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return i == text.size() ? text : text.left(i);
}

namespace {
QString Hex2(quint8 byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString UniqueDeviceName(const ApplianceInfo &record)
{
    // Last bytes 0x0A and 0xF3 give "Corvantis-0AF3"; the padding in Hex2 keeps the leading zero.
    return QStringLiteral("Corvantis-") + Hex2(record.macAddress[4]) + Hex2(record.macAddress[5]);
}

QString FormatMacAddress(const std::array<quint8, 6> &macAddress)
{
    QString text;
    for (size_t i = 0; i < macAddress.size(); ++i) {
        if (i > 0)
            text += u'-';
        text += Hex2(macAddress[i]);
    }
    return text;
}

QString FormatIpv4(quint32 networkOrderAddress)
{
    // Network order puts the first octet at the lowest address, so reading the bytes in memory
    // order needs no swap on any host. Ipv4 writes them the same way.
    const auto *octets = reinterpret_cast<const quint8 *>(&networkOrderAddress);
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

quint32 Ipv4(quint8 a, quint8 b, quint8 c, quint8 d)
{
    quint32 address;
    auto *octets = reinterpret_cast<quint8 *>(&address);
    octets[0] = a;
    octets[1] = b;
    octets[2] = c;
    octets[3] = d;
    return address;
}

namespace {

int HexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::array<quint8, 6>> ParseMacAddress(QStringView text)
{
    // Six pairs of digits and five separators make 17; this check also keeps every index below
    // within the text.
    if (text.size() != 17)
        return std::nullopt;
    const QChar separator = text.at(2);
    if (separator != u'-' && separator != u':')
        return std::nullopt;
    std::array<quint8, 6> mac{};
    for (size_t i = 0; i < mac.size(); ++i) {
        const QStringView byte = text.mid(qsizetype(i) * 3, 2);
        // Byte i starts at 3 * i, with its separator just before: for i = 1 the digits are at 3
        // and 4, the separator at 2.
        if (i > 0 && text.at(qsizetype(i) * 3 - 1) != separator)
            return std::nullopt;
        const int high = HexValue(byte.at(0));
        const int low = HexValue(byte.at(1));
        // HexValue gives -1 for a character that is no hexadecimal digit.
        if (high < 0 || low < 0)
            return std::nullopt;
        mac[i] = quint8(high * 16 + low);
    }
    return mac;
}

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool TextLess::operator()(QStringView a, QStringView b) const
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

void SortByDeviceName(std::vector<ApplianceInfo> &deviceList)
{
    std::stable_sort(deviceList.begin(), deviceList.end(), [](const ApplianceInfo &a, const ApplianceInfo &b) {
        return TextLess()(a.deviceName, b.deviceName);
    });
}

namespace {

// The positions of deviceList ordered by `less` on their records; equal records keep the
// order of their positions, so the first of each group is the earliest record.
template <typename Less> std::vector<size_t> StableOrder(const std::vector<ApplianceInfo> &deviceList, Less less)
{
    std::vector<size_t> order(deviceList.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return less(deviceList[a], deviceList[b]); });
    return order;
}

} // namespace

void RemoveDuplicateRecords(std::vector<ApplianceInfo> &deviceList)
{
    // Orders by name, then by address text; two records are duplicates when neither is less than
    // the other.
    const auto less = [](const ApplianceInfo &a, const ApplianceInfo &b) {
        if (const int byName = QStringView(a.deviceName).compare(b.deviceName, Qt::CaseInsensitive))
            return byName < 0;
        return TextLess()(a.ipText, b.ipText);
    };
    const std::vector<size_t> order = StableOrder(deviceList, less);
    std::vector<bool> keep(deviceList.size(), false);
    // Only the first of each sorted group is greater than its predecessor. For A/1, B/2, a/1 the
    // order is 0, 2, 1, so position 2 is dropped and A and B stay.
    for (size_t k = 0; k < order.size(); ++k)
        keep[order[k]] = k == 0 || less(deviceList[order[k - 1]], deviceList[order[k]]);

    size_t kept = 0;
    for (size_t i = 0; i < deviceList.size(); ++i) {
        if (!keep[i])
            continue;
        // Kept records move down over dropped ones, and kept never passes i; the test avoids
        // moving a record onto itself.
        if (kept != i)
            deviceList[kept] = std::move(deviceList[i]);
        ++kept;
    }
    // What remains past kept is dropped or moved-from records.
    deviceList.erase(deviceList.begin() + qsizetype(kept), deviceList.end());
}

std::vector<bool> NameConflicts(const std::vector<ApplianceInfo> &deviceList)
{
    const auto less = [](const ApplianceInfo &a, const ApplianceInfo &b) {
        return TextLess()(a.deviceName, b.deviceName);
    };
    const std::vector<size_t> order = StableOrder(deviceList, less);
    std::vector<bool> conflicts(deviceList.size(), false);
    for (size_t k = 1; k < order.size(); ++k) {
        // In sorted order the earlier neighbour is never greater, so not less means equal. "nas",
        // "Box", "NAS" sort as 1, 0, 2, and positions 0 and 2 are marked.
        if (!less(deviceList[order[k - 1]], deviceList[order[k]])) {
            conflicts[order[k - 1]] = true;
            conflicts[order[k]] = true;
        }
    }
    return conflicts;
}

} // namespace nasdock
