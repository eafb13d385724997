#pragma once

#include "platform/shell.h"

namespace nasdock {

// xdg-open for addresses, the file manager for smb:// ones; the default browser from `xdg-settings get default-web-browser` and its
// desktop entry in the XDG application folders, launched through GIO (GDesktopAppInfo) the way
// the desktop launches it.
class LinuxShell final : public Shell {
public:
    void OpenUrl(const QString &url) override;
    void Run(const QString &program, const QStringList &arguments) override;
    QString DefaultBrowserEntry() override;
    bool IsRunnable(const QString &program) override;
};

} // namespace nasdock
