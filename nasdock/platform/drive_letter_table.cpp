#include "platform/drive_letter_table.h"

#include <QSet>

namespace nasdock {

namespace {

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
    return separator > 0 && separator + 1 < rest.size() && rest.at(separator + 1) != u'\\';
}

bool IsFlag(QStringView flag)
{
    return !flag.isEmpty() && !HasControlCharacter(flag) && !flag.contains(u',');
}

} // namespace

std::optional<DriveLetterEntry> ParseDriveLetterLine(QStringView line)
{
    if (line.endsWith(u'\r'))
        line.chop(1);
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != 3)
        return std::nullopt;

    const QStringView letter = fields.at(0);
    if (letter.size() != 1 || letter.at(0) < u'A' || letter.at(0) > u'Z')
        return std::nullopt;
    if (!IsUncPath(fields.at(1)))
        return std::nullopt;

    DriveLetterEntry entry;
    entry.letter = letter.at(0);
    entry.uncPath = fields.at(1).toString();
    if (!fields.at(2).isEmpty()) {
        for (QStringView flag : fields.at(2).split(u',')) {
            if (!IsFlag(flag))
                return std::nullopt;
            entry.flags.append(flag.toString());
        }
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
    return QString(entry.letter) + u'\t' + entry.uncPath + u'\t' + entry.flags.join(u',');
}

std::vector<DriveLetterEntry> ParseDriveLetterTable(QByteArrayView utf8)
{
    std::vector<DriveLetterEntry> entries;
    QSet<QChar> seen;
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).split(u'\n')) {
        std::optional<DriveLetterEntry> entry = ParseDriveLetterLine(line);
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
        if (std::optional<QString> line = FormatDriveLetterLine(entry))
            text += *line + u'\n';
    }
    return text.toUtf8();
}

} // namespace nasdock
