#pragma once

#include <QString>

#include <optional>

class QUrl;

namespace nasdock {

// The folder of an appliance a file of this kind goes to, by its extension alone: "\Shared
// Media\Music", "\Shared Media\Video", "\Shared Media\Photo", "\Shared Data\Program", "\Shared
// Data\Document" (an extension of no list), "\Shared Data\Others" (no extension). An extension
// is looked for as a piece of each list's text, so ".m" goes to Music (inside ".mod").
QString RouteByKind(const QString &path);

// A dropped (or named) item on its way to an appliance.
struct DropRoute {
    QString source;      // the item as the copy reads it: "/..." or \\server\share\...
    QString destination; // \\DEVICE\Shared ...\Folder
    QString fileName;    // the item's own name
};

// A dropped or named item in the form a copy reads it: a path of this computer ("/home/u/a.mp3",
// trailing slashes taken off) as it stands, an address smb://server/share/... as the network path
// \\server\share\...; empty for anything else (another kind of address, a bare server).
QString DroppedSourcePath(const QString &path);

// How a dropped address reaches the list: a local file:// address as its path, an smb:// address
// as it stands, anything else as its text (which no route accepts).
QString DroppedPathOfUrl(const QUrl &url);

// Where an item in the form DroppedSourcePath gives goes on the appliance deviceName; nothing when
// the device name is not one part of a network path.
std::optional<DropRoute> RouteSourcePath(const QString &deviceName, const QString &source);

// Where an item goes: a path of this computer ("/home/u/song.mp3", also one inside a mounted
// network folder) and an address smb://server/share/... are routed by their extension; anything
// else, and a device name that is not one part of a network path, gives nothing.
std::optional<DropRoute> RouteDroppedPath(const QString &deviceName, const QString &path);

// The status line of one item's copy: "Copying song.mp3 to \\Office\Shared Media\Music...".
QString CopyStatusText(const QString &fileName, const QString &destination);

} // namespace nasdock
