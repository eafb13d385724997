#pragma once

#include <QString>
#include <QStringList>

namespace nasdock {

// The desktop's ways of opening things: addresses in their handler (file manager for smb://,
// browser for http://), programs with arguments, and the default web browser's launcher entry.
// Failures are not reported: nothing opens.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens an address with the desktop's handler for it.
    virtual void OpenUrl(const QString &url) = 0;
    // Starts a program with these arguments, each passed as one argument (no shell in between).
    // The program may be a desktop entry file (a path ending in ".desktop"): it is launched as the
    // desktop launches it, its Exec line with its field codes and prefixes, the arguments as the
    // files or addresses it opens.
    virtual void Run(const QString &program, const QStringList &arguments) = 0;
    // The path of the default web browser's desktop entry; empty when there is none.
    virtual QString DefaultBrowserEntry() = 0;
    // Whether the program can be started: an executable file, by path or found in PATH; for a
    // desktop entry, a valid entry whose program can be started.
    virtual bool IsRunnable(const QString &program) = 0;
};

} // namespace nasdock
