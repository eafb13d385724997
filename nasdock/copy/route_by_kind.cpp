/*
 * Decides where a dropped item comes from and which folder of the appliance receives it.
 * DroppedPathOfUrl gives a drop as text, DroppedSourcePath turns that text into a local or
 * \\server\share path, and RouteSourcePath joins the appliance with the folder RouteByKind picks
 * from the extension. A refused drop travels as an empty path, which RouteSourcePath turns into no
 * route. The kind is judged from the name alone, so a folder is routed like a file.
 */
#include "copy/route_by_kind.h"

#include "platform/file_system.h"
#include "platform/smb_url.h"

#include <QUrl>

namespace nasdock {

namespace {

struct Route {
    const char16_t *list;
    const char16_t *share;
    const char16_t *folder;
};

// Searched in this order; the list texts are kept exactly as the appliance's folders were planned.
constexpr Route kRoutes[] = {
    {u".mp3 .mp2 ..wma .wav .voc .vox .mod .mid .au .ra .aiff", u"Shared Media", u"Music"},
    {u".avi .mpg .mpeg .mpeg1. mpeg2 .wmv .aac .dv .rm .mov .qt .ram", u"Shared Media", u"Video"},
    {u".jpeg .jpg .bmp .gif .jfif .tiff", u"Shared Media", u"Photo"},
    {u".exe .dll .bin .js .bat .vs", u"Shared Data", u"Program"},
};

// Starts with a single backslash so that it can directly follow \\server: "\Shared Media\Music".
QString Destination(QStringView share, QStringView folder)
{
    return QStringLiteral("\\%1\\%2").arg(share, folder);
}

// The extension as the shell sees it: from the last dot of the last part, dot included.
QString Extension(const QString &path)
{
    const qsizetype partStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // Without a dot, dot is -1 and below partStart; in "/a.b/song" the dot at 2 lies before
    // partStart 5, so a folder's dot gives no extension either.
    return dot >= partStart ? path.mid(dot) : QString();
}

QString WithoutTrailingSlashes(QString path)
{
    // The size check keeps "/" itself from becoming empty.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QString RouteByKind(const QString &path)
{
    const QString extension = Extension(path).toLower();
    if (extension.isEmpty())
        return Destination(u"Shared Data", u"Others");
    for (const Route &route : kRoutes) {
        if (QStringView(route.list).contains(extension))
            return Destination(route.share, route.folder);
    }
    return Destination(u"Shared Data", u"Document");
}

QString DroppedSourcePath(const QString &path)
{
    if (path.startsWith(u'/'))
        return WithoutTrailingSlashes(path);
    if (!path.startsWith(u"smb://", Qt::CaseInsensitive))
        return {};
    const QUrl url(path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() != -1 || url.hasQuery() ||
        url.hasFragment())
        return {};
    // Each part decoded on its own: an encoded slash or backslash stays inside its name and
    // makes the path invalid, it does not make a new part.
    QStringList parts{url.host()};
    for (const QString &part : url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts))
        parts << QUrl::fromPercentEncoding(part.toUtf8());
    // A host alone names no share to copy from.
    if (parts.size() < 2)
        return {};
    for (const QString &part : parts) {
        if (part.contains(u'\\'))
            return {};
    }
    const QString source = QStringLiteral("\\\\") + parts.join(u'\\');
    return UncPathParts(source).size() == parts.size() ? source : QString();
}

QString DroppedPathOfUrl(const QUrl &url)
{
    // A file URL with a host stays URL text, which DroppedSourcePath refuses; toLocalFile would
    // give "//host/...", which would pass for a local path there.
    if (url.isLocalFile() && url.host().isEmpty())
        return url.toLocalFile();
    return url.toString(QUrl::FullyEncoded);
}

std::optional<DropRoute> RouteSourcePath(const DropAppliance &appliance, const QString &source)
{
    if (source.isEmpty() || UncPathParts(QStringLiteral("\\\\") + appliance.deviceName).size() != 1 ||
        !IsIpv4Address(appliance.address))
        return std::nullopt;
    DropRoute route;
    route.source = source;
    route.fileName = LastPathPart(source);
    route.destination = QStringLiteral("\\\\") + appliance.address + RouteByKind(source);
    route.destinationName = QStringLiteral("\\\\") + appliance.deviceName + RouteByKind(source);
    return route;
}

QString ByDeviceName(QString text, const DropAppliance &appliance)
{
    if (appliance.address.isEmpty() || UncPathParts(QStringLiteral("\\\\") + appliance.deviceName).size() != 1)
        return text;
    // The closing backslash keeps an address ending in .1 from matching the start of one ending in
    // .10.
    return text.replace(QStringLiteral("\\\\") + appliance.address + u'\\',
                        QStringLiteral("\\\\") + appliance.deviceName + u'\\');
}

std::optional<DropRoute> RouteDroppedPath(const DropAppliance &appliance, const QString &path)
{
    return RouteSourcePath(appliance, DroppedSourcePath(path));
}

// Both values go in with one arg call, so a "%2" within a file name is not taken for the place of
// the destination.
QString CopyStatusText(const QString &fileName, const QString &destination)
{
    //% "Copying %1 to %2..."
    return qtTrId("copy.status").arg(fileName, destination);
}

} // namespace nasdock
