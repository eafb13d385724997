#pragma once

// Dialog units: dialog templates give positions and sizes in units of the dialog font, a quarter
// of its average character width horizontally and an eighth of its height vertically.

#include <QRect>
#include <QSize>

namespace nasdock {

struct DialogBaseUnits {
    int x = 6;  // average character width in pixels
    int y = 13; // character height in pixels
};

// Rounded to the nearest pixel, halves away from zero.
int DialogUnitsToPixelsX(int units, const DialogBaseUnits &base);
int DialogUnitsToPixelsY(int units, const DialogBaseUnits &base);
QSize DialogUnitsToPixels(const QSize &units, const DialogBaseUnits &base);
QRect DialogUnitsToPixels(const QRect &units, const DialogBaseUnits &base);

} // namespace nasdock
