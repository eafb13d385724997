/*
 * Turns an appliance's address or network path into the address text to open.
 */
#include "discovery/device_actions.h"

#include <QStringList>
#include <QUrl>

namespace nasdock {

QString ManagerAddress(const QString &ipText)
{
    return QStringLiteral("http://%1").arg(ipText);
}

QString SmbUrlFromUncPath(const QString &uncPath)
{
    if (!uncPath.startsWith(QLatin1String("\\\\")))
        return {};
    const QStringList parts = uncPath.mid(2).split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString url = QStringLiteral("smb://");
    for (const QString &part : parts)
        url += QString::fromLatin1(QUrl::toPercentEncoding(part)) + u'/';
    return url;
}

} // namespace nasdock
