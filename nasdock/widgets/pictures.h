#pragma once

// The program's pictures by resource id (nasdock/resources/pictures/, listed in nasdock/resources/README.md).
// Each id has a main image :/pictures/<id>.png and may have other sizes as <id>_16.png,
// <id>_32.png, <id>_48.png.

#include <QIcon>
#include <QPixmap>

namespace nasdock {

// All sizes of picture `id` as one icon; a null icon when the id is unknown.
QIcon ProgramIcon(int id);

// The main image of picture `id`; a null pixmap when the id is unknown.
QPixmap ProgramPixmap(int id);
// The picture in a user-interface language, for a picture with text on it: <id>_<language>.png,
// else that of the language's fallbacks (a regional set's language), else the English <id>.png.
QPixmap ProgramPixmap(int id, const QString &language);

// Image `index` (0..9) of the 16 x 16 strip 114 used by the device list and the share tree.
QPixmap DeviceImage(int index);

inline constexpr int kDeviceImageCount = 10;

} // namespace nasdock
