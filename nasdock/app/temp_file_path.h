#pragma once

#include <QString>

namespace nasdock {

// The name of the reply file the administration pages are fetched into.
inline constexpr char kReplyFileName[] = "Corvantis.tmp";

// Where the reply file lives: a folder only this user can enter. `runtimeDirectory` (normally
// $XDG_RUNTIME_DIR) when it is a real folder owned by the user with no access for others;
// otherwise a folder "corvantis-<uid>" made with mode 0700 in `tempBase` (normally the system's
// temporary folder), taken only when it is that user's own, not a link, and closed to others;
// otherwise a new private folder made there under a random name. Empty when none can be had.
QString PrivateTempFolder(const QString &runtimeDirectory, const QString &tempBase);

// tempFilePath: kReplyFileName in the private folder; "./Corvantis.tmp" in the current folder
// when there is none.
QString TempFilePath(const QString &runtimeDirectory, const QString &tempBase);

// The same for this process: $XDG_RUNTIME_DIR and the system's temporary folder.
QString TempFilePath();

} // namespace nasdock
