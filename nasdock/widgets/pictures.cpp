#include "widgets/pictures.h"

#include "presentation/translations.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>

namespace nasdock {

namespace {

// A picture of the program's own, which is always a PNG file. The format is named and not
// guessed: guessing makes Qt load every image-format plugin there is (GIF, ICO, JPEG, ...) to ask
// each whether it reads the file, before it takes its own PNG reader.
QPixmap LoadPng(const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

QIcon ProgramIcon(int id)
{
    QIcon icon;
    for (const char *suffix : {"", "_16", "_32", "_48"}) {
        const QString path = QStringLiteral(":/pictures/%1%2.png").arg(id).arg(QLatin1String(suffix));
        if (QFile::exists(path))
            icon.addPixmap(LoadPng(path));
    }
    return icon;
}

QPixmap ProgramPixmap(int id)
{
    return LoadPng(QStringLiteral(":/pictures/%1.png").arg(id));
}

QPixmap ProgramPixmap(int id, const QString &language)
{
    for (const QString &lang : LanguageFallbacks(language)) {
        const QString path = QStringLiteral(":/pictures/%1_%2.png").arg(id).arg(lang);
        if (lang != u"en" && QFile::exists(path))
            return LoadPng(path);
    }
    return ProgramPixmap(id);
}

QPixmap DeviceImage(int index)
{
    if (index < 0 || index >= kDeviceImageCount)
        return {};
    const QPixmap strip = ProgramPixmap(114);
    if (strip.isNull())
        return {};
    return strip.copy(index * 16, 0, 16, 16);
}

} // namespace nasdock
