/*
 * Picks a help page for a wizard step, loads it from the resources in the best available language,
 * and works out how large its window should be. The text is measured through a callback, so the
 * search needs no widget.
 */
#include "presentation/help_page.h"

#include "presentation/translations.h"

#include <QFile>

#include <algorithm>

namespace nasdock {

int HelpPageForStep(bool deviceListStep, int deviceCount, bool shareStep)
{
    if (deviceListStep)
        return deviceCount != 0 ? kHelpPageDevices : kHelpPageNotFound;
    return shareStep ? kHelpPageDriveLetters : kHelpPageFinished;
}

QString HelpPagePath(int pageId, const QString &language)
{
    // Tries languages in fallback order; the first existing file wins.
    for (const QString &lang : LanguageFallbacks(language)) {
        const QString path = QStringLiteral(":/help/%1/%2.rtf").arg(lang).arg(pageId);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QByteArray LoadHelpPage(int pageId, const QString &language)
{
    const QString path = HelpPagePath(pageId, language);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QSize SearchHelpSize(const HelpScreen &screen, const std::function<int(int width)> &neededHeight)
{
    int lower = 100;
    int upper = screen.fullScreenWidth & ~1;
    int reference = 0;
    int bestWidth = 0;
    int bestHeight = 0;
    while (lower < upper) {
        const int mid = (lower + upper) / 2;
        const int height = neededHeight(mid);
        // The first measurement becomes the reference, so it also counts as the first fit. With a
        // width of 1920 that is at (100 + 1920) / 2 = 1010.
        if (reference == 0)
            reference = height;
        if (height > reference) {
            lower = mid + 1;
        } else {
            upper = mid - 1;
            bestWidth = mid; // each later fit is narrower
            bestHeight = height;
        }
    }
    // On a screen at most 100 pixels wide the loop never runs, and this gives 5.
    const int width = bestWidth + 5;
    const int height = std::min(bestHeight + screen.menuHeight + 2, screen.fullScreenHeight - 80);
    return {width, height};
}

QRect HelpWindowFrame(const QRect &workArea, const QSize &controlSize)
{
    return {workArea.topLeft(), QSize(controlSize.width() + 14, controlSize.height() + 40)};
}

} // namespace nasdock
