#pragma once

#include <QString>

namespace nasdock {

class Shell;

// The program started when nothing better is known: the desktop's own opener.
inline constexpr char kFallbackBrowser[] = "xdg-open";

// The program of an Exec value: leading blanks removed; a value that starts with a double quote
// and has a closing one gives the quoted text (with \" \\ \` \$ undone); otherwise the text up to
// the first blank. Empty for an empty value.
QString BrowserProgramFromExec(const QString &exec);

// The default browser's program, looked up once and then kept for the life of the object. When
// the desktop names no browser, or its program cannot be started, it is kFallbackBrowser.
class BrowserPath {
public:
    explicit BrowserPath(Shell &shell);

    QString GetBrowserPath();

private:
    Shell &shell_;
    QString cache_;
};

} // namespace nasdock
