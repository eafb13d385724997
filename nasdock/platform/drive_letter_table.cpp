/*
 * Reads and writes the text table of remembered drive letters, and works out where a letter
 * connects now. The table functions work line by line through the line functions, and both
 * directions use the same checks on paths, flags and MAC addresses. RestoreTargetOf then matches
 * an entry against the appliances found and puts the current address into its path.
 */
#include "platform/drive_letter_table.h"

#include "platform/profile_field.h"

#include "platform/smb_url.h"

#include <QSet>

#include <algorithm>

namespace nasdock {

namespace {

// Tabs and line ends count too: inside a path or flag they would break the table's fields and
// lines apart.
bool HasControlCharacter(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool IsUncPath(QStringView path)
{
    // \\server\share at least: two leading backslashes, a server name, a share name.
    if (!path.startsWith(u"\\\\") || HasControlCharacter(path))
        return false;
    const QStringView rest = path.mid(2);
    const qsizetype separator = rest.indexOf(u'\\');
    // For \\Office\Music the rest is Office\Music and the separator is at 6: the server name is
    // not empty, and a share name starts right after it.
    return separator > 0 && separator + 1 < rest.size() && rest.at(separator + 1) != u'\\';
}

// A comma inside a flag would read back as two flags, and an empty flag could not be told from no
// flags.
bool IsFlag(QStringView flag)
{
    return !flag.isEmpty() && !HasControlCharacter(flag) && !flag.contains(u',');
}

// "00-11-22-33-44-55": six pairs of hex digits.
bool IsMacAddress(QStringView mac)
{
    if (mac.size() != 17)
        return false;
    for (qsizetype i = 0; i < mac.size(); ++i) {
        const QChar c = mac.at(i);
        // Positions 2, 5, 8, 11 and 14 hold the dashes, the other twelve the digits.
        if (i % 3 == 2 ? c != u'-' : !c.isDigit() && !(c >= u'A' && c <= u'F') && !(c >= u'a' && c <= u'f'))
            return false;
    }
    return true;
}

} // namespace

std::optional<DriveLetterEntry> ParseDriveLetterLine(QStringView line)
{
    if (line.endsWith(u'\r'))
        line.chop(1);
    const QList<QStringView> fields = line.split(u'\t');
    // Three fields are the earlier form, five the one with MAC and name.
    if (fields.size() != 3 && fields.size() != 5)
        return std::nullopt;

    const QStringView letter = fields.at(0);
    if (letter.size() != 1 || letter.at(0) < u'A' || letter.at(0) > u'Z')
        return std::nullopt;
    if (!IsUncPath(fields.at(1)))
        return std::nullopt;

    DriveLetterEntry entry;
    entry.letter = letter.at(0);
    entry.uncPath = fields.at(1).toString();
    // Splitting an empty field would give one empty flag, which IsFlag refuses, and the whole line
    // would be lost.
    if (!fields.at(2).isEmpty()) {
        for (QStringView flag : fields.at(2).split(u',')) {
            if (!IsFlag(flag))
                return std::nullopt;
            entry.flags.append(flag.toString());
        }
    }
    if (fields.size() == 5) {
        if (!IsMacAddress(fields.at(3)))
            return std::nullopt;
        entry.appliance.macAddress = fields.at(3).toString().toUpper();
        entry.appliance.deviceName = UnescapeProfileField(fields.at(4));
    }
    return entry;
}

std::optional<QString> FormatDriveLetterLine(const DriveLetterEntry &entry)
{
    if (entry.letter < u'A' || entry.letter > u'Z' || !IsUncPath(entry.uncPath))
        return std::nullopt;
    for (const QString &flag : entry.flags) {
        if (!IsFlag(flag))
            return std::nullopt;
    }
    QString line = QString(entry.letter) + u'\t' + entry.uncPath + u'\t' + entry.flags.join(u',');
    // Without a MAC address the three-field form is written, and a device name in the entry is not
    // kept.
    if (entry.appliance.macAddress.isEmpty())
        return line;
    if (!IsMacAddress(entry.appliance.macAddress))
        return std::nullopt;
    return line + u'\t' + entry.appliance.macAddress + u'\t' + EscapeProfileField(entry.appliance.deviceName);
}

ApplianceIdentity IdentityOf(const ApplianceInfo &record)
{
    const bool noMac = std::all_of(record.macAddress.begin(), record.macAddress.end(), [](quint8 b) { return b == 0; });
    return {record.deviceName, noMac ? QString() : FormatMacAddress(record.macAddress)};
}

// Goes through all the found records instead of stopping at the first match, since a later one may
// make the answer ambiguous. A MAC address in the entry is decisive: the address or name in the
// path is then not tried.
std::optional<RestoreTarget> RestoreTargetOf(const DriveLetterEntry &entry, const std::vector<ApplianceInfo> &found)
{
    const QStringList parts = UncPathParts(entry.uncPath);
    if (parts.isEmpty())
        return std::nullopt;
    const ApplianceInfo *match = nullptr;
    for (const ApplianceInfo &record : found) {
        bool same = false;
        if (!entry.appliance.macAddress.isEmpty())
            same = IdentityOf(record).macAddress.compare(entry.appliance.macAddress, Qt::CaseInsensitive) == 0;
        else if (IsIpv4Address(parts.first()))
            same = record.ipText == parts.first();
        else
            same = SameText(record.deviceName, parts.first());
        if (!same)
            continue;
        // The same appliance may be listed twice under one address; only differing addresses make
        // the match ambiguous.
        if (match && match->ipText != record.ipText)
            return std::nullopt; // two appliances answer to it: not ours to choose
        match = &record;
    }
    if (!match || !IsIpv4Address(match->ipText))
        return std::nullopt;
    ApplianceIdentity appliance = IdentityOf(*match);
    // A record without a MAC address must not wipe out what the entry already knows, so the
    // entry's own identity is kept.
    if (appliance.macAddress.isEmpty())
        appliance = entry.appliance;
    return RestoreTarget{WithServer(entry.uncPath, match->ipText), appliance};
}

std::vector<DriveLetterEntry> ParseDriveLetterTable(QByteArrayView utf8)
{
    std::vector<DriveLetterEntry> entries;
    QSet<QChar> seen;
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).split(u'\n')) {
        std::optional<DriveLetterEntry> entry = ParseDriveLetterLine(line);
        // Only well-formed lines claim their letter: a broken line for Z does not keep a later
        // good one for Z out.
        if (!entry || seen.contains(entry->letter))
            continue;
        seen.insert(entry->letter);
        entries.push_back(std::move(*entry));
    }
    return entries;
}

QByteArray FormatDriveLetterTable(const std::vector<DriveLetterEntry> &entries)
{
    QString text;
    for (const DriveLetterEntry &entry : entries) {
        // An entry that cannot be written is left out, and the others are still written.
        if (std::optional<QString> line = FormatDriveLetterLine(entry))
            text += *line + u'\n';
    }
    return text.toUtf8();
}

} // namespace nasdock
