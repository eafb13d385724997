#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nasdock {

class FileSystem;

// What a drop target accepts and does with it.
enum class DropOption : unsigned {
    AcceptFiles = 0x01,
    AcceptFolders = 0x02,
    HandEveryItem = 0x20, // every accepted item goes to the drop handler
};
Q_DECLARE_FLAGS(DropOptions, DropOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(DropOptions)

// The kind of an item handed to the drop handler; End with an empty path ends the drop.
enum class DropItemKind : int {
    End = 0,
    Folder = 0x40,
    File = 0x80,
};

// What the drop handler says after an item.
enum class DropResult : int {
    NextItem = 0,  // go on with the next dropped item
    StopDrop = -1, // end the drop here
};

// Called for every accepted item of a drop with the item in the form a copy reads it (a path of
// this computer, or a network path \\server\share\...) and its kind; anything but NextItem ends
// the drop. Called once more with DropItemKind::End at the end of every drop.
using DropHandler = std::function<DropResult(const QString &path, DropItemKind kind)>;

// The kind a dropped item is accepted as under options (Folder, File), or nothing when it is not:
// its kind cannot be read, it is neither file nor folder, or options leave it out.
std::optional<DropItemKind> AcceptedDropKind(FileSystem &files, const QString &source, DropOptions options);

// One drop, the paths in the order they were dropped (paths of this computer or smb://
// addresses): each path stands for the target of a link (ResolveShortcut), is accepted or skipped,
// and with DropOption::HandEveryItem goes to handler; then the end call, also after a handler
// ended the drop early.
void HandleDroppedPaths(FileSystem &files, const QStringList &paths, DropOptions options, const DropHandler &handler);

} // namespace nasdock
