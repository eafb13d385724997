#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nasdock {

class FileSystem;

// What a drop target accepts and does with it.
enum DropOption : unsigned {
    kDropAcceptFiles = 0x01,
    kDropAcceptFolders = 0x02,
    kDropHandEveryItem = 0x20, // every accepted item goes to the drop handler
};

// The kind of an item handed to the drop handler; kDropEnd with an empty path ends the drop.
enum DropItemKind : int {
    kDropEnd = 0,
    kDropFolder = 0x40,
    kDropFile = 0x80,
};

// Called for every accepted item of a drop with the item in the form a copy reads it (a path of
// this computer, or a network path \\server\share\...) and its kind; 0 goes on with the next item,
// anything else ends the drop. Called once more with kDropEnd at the end of every drop.
using DropHandler = std::function<int(const QString &path, int kind)>;

// The kind a dropped item is accepted as under options (kDropFolder, kDropFile), or 0 when it is
// not: its kind cannot be read, it is neither file nor folder, or options leave it out.
int AcceptedDropKind(FileSystem &files, const QString &source, unsigned options);

// One drop, the paths in the order they were dropped (paths of this computer or smb://
// addresses): each path stands for the target of a link (ResolveShortcut), is accepted or skipped,
// and with kDropHandEveryItem goes to handler; then the end call, also after a handler ended the
// drop early.
void HandleDroppedPaths(FileSystem &files, const QStringList &paths, unsigned options, const DropHandler &handler);

} // namespace nasdock
