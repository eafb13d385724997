#pragma once

#include <QChar>
#include <QString>

namespace nasdock {

// The drive-letter marker. A folder with a drive letter is labelled with its name, a blank and
// the letter in parentheses, "Music (Z:)", in the share tree and in the file manager's bookmarks.
// A label is only shown: whether a folder has a letter, and which, comes from the mapped drives
// (DriveLetterOfFolder), since a share's own name may look like a label.

// "Music (Z:)" for the folder Music with the letter Z.
QString FolderLabel(const QString &name, QChar letter);

} // namespace nasdock
