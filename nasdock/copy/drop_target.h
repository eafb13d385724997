#pragma once

#include "platform/file_system.h"

#include <QString>

namespace nasdock {

// A dropped or named item (a path of this computer or an smb:// address) as a copy takes it: a link
// stands for its target, the item is read in the form a copy reads it, and what is there decides
// whether it is copied.
struct DroppedItem {
    QString source;                  // "/..." or \\server\share\...; empty for anything else
    bool link = false;               // the item is a link, source its target
    int error = win_error::kSuccess; // why the kind of source cannot be told
    FileKind kind = FileKind::Other;
    qint64 size = 0; // of a file

    // Whether a copy takes it: a file or a folder.
    bool accepted() const
    {
        return !source.isEmpty() && error == win_error::kSuccess &&
               (kind == FileKind::File || kind == FileKind::Folder);
    }
};

// What one dropped path stands for: the target of a symbolic link or a desktop link file
// (ResolveShortcut) in place of the link, in the form DroppedSourcePath gives, with its kind and size.
DroppedItem ResolveDroppedItem(FileSystem &files, const QString &path);

} // namespace nasdock
