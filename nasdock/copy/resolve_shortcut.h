#pragma once

#include <QByteArray>
#include <QString>

namespace nasdock {

class FileSystem;

// The target of a desktop link file (a .desktop file of Type=Link, as the desktop and
// nasdock's own desktop shortcuts make them), in the form a drop gives: a path of this computer
// for a file:// address, the address itself for smb://. Empty for anything else: another type of
// entry, no URL, an address of another kind, text that is no desktop entry.
QString DesktopLinkTarget(const QByteArray &contents);

// What a dropped path of this computer stands for: the end of a symbolic link's chain (the missing
// path itself when the link leads nowhere, so that the item is then skipped as missing), or the
// target of a desktop link file. Empty for any other path, which stands for itself.
QString ResolveShortcut(FileSystem &files, const QString &path);

} // namespace nasdock
