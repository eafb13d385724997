#pragma once

// Geometry of the owner-drawn IconButton: where its frame, edge lines, icon and caption go for a
// given button rectangle and state. Pure arithmetic so the view only paints what it is told.
//
// Coordinates are pixels; every rectangle is given by left, top, width and height, and a line
// segment covers both of its end pixels.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace nasdock {

struct IconButtonState {
    bool pressed = false;
    bool focused = false;
    bool isDefault = false;
    bool disabled = false;
};

// Which palette colour an edge line takes.
enum class EdgeColour {
    Highlight,  // QPalette::Light
    Light3D,    // QPalette::Midlight
    DarkShadow, // QPalette::Shadow
    Shadow,     // QPalette::Dark
};

struct EdgeLine {
    QPoint from;
    QPoint to;
    EdgeColour colour;
};

struct IconButtonLayout {
    bool blackFrame = false;   // 1-pixel black frame along the button rectangle
    QRect face;                // filled with the background colour of the state
    bool pressedFrame = false; // when pressed: 1-pixel frame in the shadow colour along `face`
    QList<EdgeLine> edge;      // the raised border when not pressed
    QRect icon;                // where the icon is drawn
    QRect caption;             // the caption's text box (empty when there is no caption)
    QPoint embossOffset{1, 1}; // disabled caption: highlight copy moved by this, under the shadow one
};

inline constexpr int kIconButtonMarginX = 3;
inline constexpr int kIconButtonMarginY = 3;
inline constexpr QPoint kIconButtonPressedOffset{1, 1};

// `measureCaption(width)` gives the size of the caption's bounding box when it is word-wrapped and
// centred in a box `width` pixels wide; it is not called when `captionLength` is 0.
IconButtonLayout LayOutIconButton(const QRect &button, const QSize &icon, int captionLength,
                                  const std::function<QSize(int width)> &measureCaption, const IconButtonState &state);

} // namespace nasdock
