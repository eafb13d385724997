#include "platform/smb_url.h"

#include <QUrl>

namespace nasdock {

namespace {

bool IsSafePart(const QString &part)
{
    if (part.isEmpty() || part == u"." || part == u"..")
        return false;
    for (QChar c : part) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'/')
            return false;
    }
    return true;
}

} // namespace

QStringList UncPathParts(const QString &uncPath)
{
    if (!uncPath.startsWith(u"\\\\"))
        return {};
    QString rest = uncPath.mid(2);
    // One trailing backslash is tolerated; a second leaves an empty part, which refuses the whole
    // path.
    if (rest.endsWith(u'\\'))
        rest.chop(1);
    const QStringList parts = rest.split(u'\\');
    for (const QString &part : parts) {
        if (!IsSafePart(part))
            return {};
    }
    return parts;
}

QByteArray SmbUrl(const QString &uncPath)
{
    const QStringList parts = UncPathParts(uncPath);
    if (parts.isEmpty())
        return {};
    QByteArray url = "smb://" + QUrl::toPercentEncoding(parts.first()) + '/';
    for (qsizetype i = 1; i < parts.size(); ++i) {
        url += QUrl::toPercentEncoding(parts.at(i));
        if (i + 1 < parts.size())
            url += '/';
    }
    return url;
}

bool IsIpv4Address(QStringView server)
{
    const QList<QStringView> numbers = server.split(u'.');
    if (numbers.size() != 4)
        return false;
    for (QStringView number : numbers) {
        // Three digits at most keep value within 999, so it cannot overflow. A leading zero is
        // refused because some parsers read it as octal: "010" may mean 8.
        if (number.isEmpty() || number.size() > 3 || (number.size() > 1 && number.front() == u'0'))
            return false;
        int value = 0;
        for (QChar digit : number) {
            if (digit < u'0' || digit > u'9')
                return false;
            value = value * 10 + (digit.unicode() - u'0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

QByteArray SmbAddressUrl(const QString &uncPath)
{
    const QStringList parts = UncPathParts(uncPath);
    if (parts.isEmpty() || !IsIpv4Address(parts.first()))
        return {};
    return SmbUrl(uncPath);
}

QString WithServer(const QString &uncPath, const QString &server)
{
    QStringList parts = UncPathParts(uncPath);
    if (parts.isEmpty())
        return {};
    const qsizetype count = parts.size();
    parts.first() = server;
    const QString path = QStringLiteral("\\\\") + parts.join(u'\\');
    // Parsing the result again checks the new server too: "a\b" in place of Office in
    // \\Office\Music gives three parts instead of two, so the path is refused.
    return UncPathParts(path).size() == count ? path : QString();
}

} // namespace nasdock
