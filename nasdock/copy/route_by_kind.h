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
    QString source;          // the item as the copy reads it: "/..." or \\server\share\...
    QString destination;     // \\ADDRESS\Shared ...\Folder: where the copy writes
    QString destinationName; // \\DEVICE\Shared ...\Folder: the same folder as the user reads it
    QString fileName;        // the item's own name
};

// A dropped or named item in the form a copy reads it: a path of this computer ("/home/u/a.mp3",
// trailing slashes taken off) as it stands, an address smb://server/share/... as the network path
// \\server\share\...; empty for anything else (another kind of address, a bare server).
QString DroppedSourcePath(const QString &path);

// How a dropped address reaches the list: a local file:// address as its path, an smb:// address
// as it stands, anything else as its text (which no route accepts).
QString DroppedPathOfUrl(const QUrl &url);

// The appliance an item goes to: its name, for what the user reads, and the address it answered
// the search from, which the copy connects to.
struct DropAppliance {
    QString deviceName;
    QString address;
};

// A text of the copy (a path it wrote, an error naming one) as the user reads it: every path
// on the appliance's address named by its device name instead.
QString ByDeviceName(QString text, const DropAppliance &appliance);

// Where an item in the form DroppedSourcePath gives goes on the appliance; nothing when the
// address is not an IPv4 address or the device name is not one part of a network path.
std::optional<DropRoute> RouteSourcePath(const DropAppliance &appliance, const QString &source);

// Where an item goes: a path of this computer ("/home/u/song.mp3", also one inside a mounted
// network folder) and an address smb://server/share/... are routed by their extension; anything
// else, and an appliance RouteSourcePath turns down, gives nothing.
std::optional<DropRoute> RouteDroppedPath(const DropAppliance &appliance, const QString &path);

// The status line of one item's copy: "Copying song.mp3 to \\Office\Shared Media\Music...".
QString CopyStatusText(const QString &fileName, const QString &destination);

} // namespace nasdock
