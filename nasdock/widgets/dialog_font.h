#pragma once

// The dialog base units of a font, for converting template sizes (dialog_units.h) in views.

#include "presentation/dialog_units.h"

#include <QFont>

namespace nasdock {

// Average width of the Latin letters (rounded) and the line height of `font`.
DialogBaseUnits BaseUnitsOf(const QFont &font);

} // namespace nasdock
