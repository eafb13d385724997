#pragma once

// The program's pictures by resource id (nasdock/resources/pictures/, listed in nasdock/resources/README.md).
// Each id has a main image :/pictures/<id>.png and may have other sizes as <id>_16.png,
// <id>_32.png, <id>_48.png. Each image is also rendered from its drawing for denser screens,
// <name>@1.5x.png and <name>@2x.png: the functions below give the rendering of the screen's
// device pixel ratio (that of the densest screen), with that ratio set, so that a picture keeps
// its size in the layout and is drawn sharp. A picture with a background of its own has a variant
// for dark themes, <name>-dark.

#include <QIcon>
#include <QPixmap>

class QPalette;

namespace nasdock {

// All sizes of picture `id` as one icon; a null icon when the id is unknown.
QIcon ProgramIcon(int id);

// The main image of picture `id`; a null pixmap when the id is unknown.
QPixmap ProgramPixmap(int id);
// The picture in a user-interface language, for a picture with text on it: <id>_<language>.png,
// else that of the language's fallbacks (a regional set's language), else the English <id>.png;
// its dark variant for a dark palette.
QPixmap ProgramPixmap(int id, const QString &language, const QPalette &palette);

// A picture without an id of its own, by its name: the message boxes' icons box_information,
// box_warning, box_critical, box_question (32 x 32).
QPixmap NamedPixmap(const QString &name);

// Image `index` (0..9) of the 16 x 16 strip 114 used by the device list and the share tree.
QPixmap DeviceImage(int index);

inline constexpr int kDeviceImageCount = 10;

// Whether a palette is dark: its window darker than its text.
bool IsDarkPalette(const QPalette &palette);

} // namespace nasdock
