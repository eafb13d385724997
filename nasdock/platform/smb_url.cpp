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

} // namespace nasdock
