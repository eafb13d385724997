#include "records/appliance_info.h"

#include <algorithm>

namespace nasdock {

QString FitUtf8(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text.at(i).unicode();
        qsizetype units = 1;
        qsizetype width;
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

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void SortByDeviceName(std::vector<ApplianceInfo> &deviceList)
{
    std::stable_sort(deviceList.begin(), deviceList.end(), [](const ApplianceInfo &a, const ApplianceInfo &b) {
        return QStringView(a.deviceName).compare(b.deviceName, Qt::CaseInsensitive) < 0;
    });
}

void RemoveDuplicateRecords(std::vector<ApplianceInfo> &deviceList)
{
    std::vector<ApplianceInfo> kept;
    kept.reserve(deviceList.size());
    for (ApplianceInfo &record : deviceList) {
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const ApplianceInfo &earlier) {
            return SameText(earlier.deviceName, record.deviceName) && SameText(earlier.ipText, record.ipText);
        });
        if (!duplicate)
            kept.push_back(std::move(record));
    }
    deviceList = std::move(kept);
}

std::vector<bool> NameConflicts(const std::vector<ApplianceInfo> &deviceList)
{
    std::vector<bool> conflicts(deviceList.size(), false);
    for (size_t i = 0; i < deviceList.size(); ++i) {
        for (size_t j = i + 1; j < deviceList.size(); ++j) {
            if (SameText(deviceList[i].deviceName, deviceList[j].deviceName)) {
                conflicts[i] = true;
                conflicts[j] = true;
            }
        }
    }
    return conflicts;
}

} // namespace nasdock
