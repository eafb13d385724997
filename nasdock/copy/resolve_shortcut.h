#pragma once

#include <QByteArray>
#include <QString>

namespace nasdock {

// The target of a desktop link file (a .desktop file of Type=Link, as the desktop and
// nasdock's own desktop shortcuts make them), in the form a drop gives: a path of this computer
// for a file:// address, the address itself for smb://. Empty for anything else: another type of
// entry, no URL, an address of another kind, text that is no desktop entry.
QString DesktopLinkTarget(const QByteArray &contents);

} // namespace nasdock
