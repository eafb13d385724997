/*
 * Asks the shell for the default browser on the first call and answers later calls from the cache,
 * fallback included.
 */
#include "discovery/browser_path.h"

#include "platform/shell.h"

namespace nasdock {

BrowserPath::BrowserPath(Shell &shell) : shell_(shell) {}

QString BrowserPath::GetBrowserPath()
{
    if (cache_.isEmpty()) {
        cache_ = shell_.DefaultBrowserEntry();
        if (cache_.isEmpty() || !shell_.IsRunnable(cache_))
            cache_ = QString::fromLatin1(kFallbackBrowser);
    }
    return cache_;
}

} // namespace nasdock
