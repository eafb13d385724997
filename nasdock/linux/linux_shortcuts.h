#pragma once

#include "platform/shortcuts.h"

namespace nasdock {

// Desktop links as .desktop files (Type=Link) in the XDG desktop folder: "name.desktop" with
// Name=name and URL=target. Characters of the name that could lead out of the folder ("/",
// control characters) are replaced, and a name that is "." or ".." gets an underscore in front.
class LinuxShortcuts final : public Shortcuts {
public:
    // desktopFolder empty: the user's desktop folder (XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop).
    explicit LinuxShortcuts(QString desktopFolder = {});

    bool Create(const QString &name, const QUrl &target) override;
    bool Remove(const QString &name) override;
    bool Exists(const QString &name) override;

    // The file that holds the link "name".
    QString LinkPath(const QString &name) const;
    static QString SafeFileName(const QString &name);
    // The contents of a link file.
    static QByteArray LinkFile(const QString &name, const QUrl &target);

private:
    QString desktopFolder_;
};

} // namespace nasdock
