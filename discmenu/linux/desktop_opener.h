#pragma once

#include "core/launch.h"

namespace discmenu {

// Programs are started in their own folder; documents go to the desktop's default program for
// their type (GIO's association tables, the ones xdg-mime reads and writes), the type told by the
// file's name.
class DesktopOpener : public Opener {
public:
    LaunchOutcome Run(const QString &absolutePath) override;
    LaunchOutcome View(const QString &absolutePath) override;
};

// One menu per user at a time: true when this process holds the lock. The lock is a file lock
// that ends with the process, so a menu that crashed never blocks the next one.
bool TakeMenuLock();

} // namespace discmenu
