#pragma once

class QWidget;

namespace nasdock {

// For the start-up benchmark: when NASDOCK_FIRST_PAINT_MARK is set, the line "first paint" goes
// to standard error as the window's first paint begins, so the benchmark can wait for that line
// instead of asking the X server again and again whether the window is there. Without the
// variable nothing is watched.
void MarkFirstPaint(QWidget &window);

} // namespace nasdock
