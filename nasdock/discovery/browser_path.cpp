#include "discovery/browser_path.h"

#include "platform/shell.h"

namespace nasdock {

QString BrowserProgramFromExec(const QString &exec)
{
    qsizetype start = 0;
    while (start < exec.size() && exec[start].isSpace())
        ++start;
    const QStringView text = QStringView(exec).mid(start);
    if (text.startsWith(u'"')) {
        QString quoted;
        for (qsizetype i = 1; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'"')
                return quoted;
            if (c == u'\\' && i + 1 < text.size() && QStringView(u"\"`$\\").contains(text[i + 1]))
                quoted += text[++i];
            else
                quoted += c;
        }
        // No closing quote: fall through and take the first word as it stands.
    }
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return text.left(end).toString();
}

BrowserPath::BrowserPath(Shell &shell) : shell_(shell) {}

QString BrowserPath::GetBrowserPath()
{
    if (cache_.isEmpty()) {
        cache_ = BrowserProgramFromExec(shell_.DefaultBrowserExec());
        if (cache_.isEmpty() || !shell_.IsRunnable(cache_))
            cache_ = QString::fromLatin1(kFallbackBrowser);
    }
    return cache_;
}

} // namespace nasdock
