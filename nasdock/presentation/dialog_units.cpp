/*
 * Scales dialog-template coordinates to pixels: multiply by the font's base size, then divide by 4
 * across or 8 down. The size and rectangle forms go through the two single-axis functions, so
 * rounding is the same throughout.
 */
#include "presentation/dialog_units.h"

#include <cstdlib>

namespace nasdock {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const long long p = static_cast<long long>(a) * b;
    // Adding half the divisor before dividing rounds to nearest: 7 * 6 / 4 gives (84 + 4) / 8 =
    // 11.
    const long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
    return static_cast<int>(((p < 0) != (c < 0)) ? -q : q);
}

} // namespace

int DialogUnitsToPixelsX(int units, const DialogBaseUnits &base)
{
    return MulDivRound(units, base.x, 4);
}
int DialogUnitsToPixelsY(int units, const DialogBaseUnits &base)
{
    return MulDivRound(units, base.y, 8);
}

QSize DialogUnitsToPixels(const QSize &units, const DialogBaseUnits &base)
{
    return {DialogUnitsToPixelsX(units.width(), base), DialogUnitsToPixelsY(units.height(), base)};
}

QRect DialogUnitsToPixels(const QRect &units, const DialogBaseUnits &base)
{
    const int left = DialogUnitsToPixelsX(units.left(), base);
    const int top = DialogUnitsToPixelsY(units.top(), base);
    // Converts the far edge, not the width, so adjoining rectangles still meet after rounding.
    const int right = DialogUnitsToPixelsX(units.left() + units.width(), base);
    const int bottom = DialogUnitsToPixelsY(units.top() + units.height(), base);
    return {left, top, right - left, bottom - top};
}

} // namespace nasdock
