#pragma once

#include <QString>

#include "platform/autostart.h"

namespace nasdock {

// The XDG autostart entry "KX Corvantis Quorvale.desktop" in
// $XDG_CONFIG_HOME/autostart, starting the program file with "-s".
class LinuxAutostart final : public Autostart {
public:
    // programPath: the program file to start. configHome: the user's
    // configuration directory; empty for $XDG_CONFIG_HOME (or ~/.config).
    explicit LinuxAutostart(const QString &programPath, const QString &configHome = {});

    void Write() override;
    void Remove() override;

    QString entryPath() const { return entryPath_; }

    // The Exec value that starts programPath with "-s": the path as one quoted
    // argument, escaped for the Exec key and for a desktop-file string.
    static QString ExecValue(const QString &programPath);

private:
    QString programPath_;
    QString entryPath_;
};

} // namespace nasdock
