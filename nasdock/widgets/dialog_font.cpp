/*
 * Measures a font's base units from its metrics.
 */
#include "widgets/dialog_font.h"

#include <QFontMetrics>

namespace nasdock {

DialogBaseUnits BaseUnitsOf(const QFont &font)
{
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Twice the average, halved with rounding: 350 / 26 = 13, 14 / 2 = 7.
    return {(width / 26 + 1) / 2, fm.height()};
}

} // namespace nasdock
