#include "widgets/pictures.h"

#include "presentation/translations.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmapCache>

#include <array>

namespace nasdock {

namespace {

// The device pixel ratios the pictures are rendered for besides 1 (scripts/make-pictures).
constexpr std::array<qreal, 2> kRenderedScales{1.5, 2};

// The rendering for the screens' device pixel ratio: the least dense one that is at least as
// dense as the screen, else the densest.
qreal RenderingScale()
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio <= 1.0)
        return 1.0;
    for (const qreal scale : kRenderedScales) {
        if (scale >= ratio - 0.01)
            return scale;
    }
    return kRenderedScales.back();
}

// A picture of the program's own, which is always a PNG file. The format is named and not
// guessed: guessing makes Qt load every image-format plugin there is (GIF, ICO, JPEG, ...) to ask
// each whether it reads the file, before it takes its own PNG reader.
QPixmap LoadPng(const QString &path, qreal scale)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(scale);
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QString RenderingPath(const QString &name, qreal scale)
{
    return scale == 1.0 ? QStringLiteral(":/pictures/%1.png").arg(name)
                        : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(scale);
}

// Picture `name` (an id with its suffix) for `scale`, or its own size when it has no rendering
// for that scale.
QPixmap LoadPicture(const QString &name, qreal scale)
{
    const QString path = RenderingPath(name, scale);
    if (scale != 1.0 && !QFile::exists(path))
        return LoadPng(RenderingPath(name, 1.0), 1.0);
    return LoadPng(path, scale);
}

bool PictureExists(const QString &name)
{
    return QFile::exists(RenderingPath(name, 1.0));
}

} // namespace

QIcon ProgramIcon(int id)
{
    QIcon icon;
    for (const char *suffix : {"", "_16", "_32", "_48"}) {
        const QString name = QStringLiteral("%1%2").arg(id).arg(QLatin1String(suffix));
        if (!PictureExists(name))
            continue;
        icon.addPixmap(LoadPicture(name, 1.0));
        for (const qreal scale : kRenderedScales)
            icon.addPixmap(LoadPicture(name, scale));
    }
    return icon;
}

QPixmap ProgramPixmap(int id)
{
    return NamedPixmap(QString::number(id));
}

QPixmap NamedPixmap(const QString &name)
{
    return LoadPicture(name, RenderingScale());
}

QPixmap ProgramPixmap(int id, const QString &language, const QPalette &palette)
{
    QString name = QString::number(id);
    for (const QString &lang : LanguageFallbacks(language)) {
        const QString own = QStringLiteral("%1_%2").arg(id).arg(lang);
        if (lang != u"en" && PictureExists(own)) {
            name = own;
            break;
        }
    }
    const QString dark = name + QStringLiteral("-dark");
    if (IsDarkPalette(palette) && PictureExists(dark))
        name = dark;
    return LoadPicture(name, RenderingScale());
}

QPixmap DeviceImage(int index)
{
    if (index < 0 || index >= kDeviceImageCount)
        return {};
    const QPixmap strip = ProgramPixmap(114);
    if (strip.isNull())
        return {};
    const qreal scale = strip.devicePixelRatio();
    const int side = qRound(16 * scale);
    QPixmap image = strip.copy(index * side, 0, side, side);
    image.setDevicePixelRatio(scale);
    return image;
}

bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace nasdock
