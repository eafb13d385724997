#pragma once

// The program's colours: the style's own (light) palette, or Fusion with dark colours, which the
// desktop's dark preference or the user's choice (NASDOCK_COLOR_SCHEME) asks for. Every text of
// the windows takes its colour from the palette; what has colours of its own (the banner, the help
// pages' coloured words) has a dark variant or is made readable on the palette's background.

#include <QColor>
#include <QPalette>

class QWidget;

#include <optional>

namespace nasdock {

enum class ColourScheme { Light, Dark };

// The scheme the user chose for the program with NASDOCK_COLOR_SCHEME=dark or light; none when
// the program follows the desktop.
std::optional<ColourScheme> ChosenColourScheme();

// Shows the program's windows in `scheme` from now on: dark is the Fusion style with DarkPalette(),
// light the palette the program started with; in both the selection's highlight is made dark (or
// light) enough for its text. Called before the windows are made, and again when the scheme changes.
void UseColourScheme(ColourScheme scheme);

// Keeps the selection of `view` as visible when its window is not active as when it is (the
// active highlight in both), in whichever scheme the program shows now and later.
void KeepSelectionShown(QWidget &view);

// The dark palette: every text colour has a contrast of at least 4.5:1 with the backgrounds it is
// drawn on, disabled texts included.
QPalette DarkPalette();

// The contrast of two colours, 1 to 21, as the accessibility guidelines measure it.
double ContrastRatio(const QColor &a, const QColor &b);

// `colour`, made lighter or darker in its hue until it has a contrast of `contrast` (4.5:1, what a
// text needs) with `background`; itself when it has that already.
QColor ReadableOn(const QColor &colour, const QColor &background, double contrast = 4.5);

} // namespace nasdock
