#pragma once

#include <QString>

namespace nasdock {

class Shell;

// The program started when nothing better is known: the desktop's own opener.
inline constexpr char kFallbackBrowser[] = "xdg-open";

// The default browser, looked up once and then kept for the life of the object: its desktop
// entry, which the shell runs as the desktop does. When the desktop names no browser, or its
// program cannot be started, it is kFallbackBrowser.
class BrowserPath {
public:
    explicit BrowserPath(Shell &shell);

    QString GetBrowserPath();

private:
    Shell &shell_;
    QString cache_;
};

} // namespace nasdock
