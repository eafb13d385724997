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
    virtual void Run(const QString &program, const QStringList &arguments) = 0;
    // The Exec value of the default web browser's desktop entry; empty when there is none.
    virtual QString DefaultBrowserExec() = 0;
    // Whether the program can be started: an executable file, by path or found in PATH.
    virtual bool IsRunnable(const QString &program) = 0;
};

} // namespace nasdock
