#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace nasdock {

// The drive-letter marker. A folder with a drive letter is labelled with its name, a blank and
// the letter in parentheses, "Music (Z:)", in the share tree and in the file manager's bookmarks.
// Everything that writes or reads that label is here.

// "Music (Z:)" for the folder Music with the letter Z.
QString FolderLabel(const QString &name, QChar letter);

// Whether a label carries the marker (":)").
bool HasDriveLetterMarker(const QString &label);

// The letter of a label with the marker: the character before the first ":)" when that is not at
// the start.
std::optional<QChar> DriveLetterOfText(const QString &label);

// The folder name of a label: the text before its first "(", without blanks at its end.
QString FolderNameOfLabel(const QString &label);

} // namespace nasdock
