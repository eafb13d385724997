#include "presentation/icon_button_layout.h"

namespace nasdock {

IconButtonLayout LayOutIconButton(const QRect &button, const QSize &icon, int captionLength,
                                  const std::function<QSize(int width)> &measureCaption, const IconButtonState &state)
{
    IconButtonLayout out;

    // Face: a black frame for the focused or default button, the rest is filled.
    QRect face = button;
    if (state.focused || state.isDefault) {
        out.blackFrame = true;
        face.adjust(1, 1, -1, -1);
    }
    out.face = face;

    // Edge: pressed buttons get a flat shadow frame, the others the classic raised border made of
    // four lines, drawn in this order (later lines cover earlier ones where they meet). L, T are
    // the first pixels, R, B the first pixels past the face.
    if (state.pressed) {
        out.pressedFrame = true;
    } else {
        const int L = face.left(), T = face.top();
        const int R = face.left() + face.width(), B = face.top() + face.height();
        out.edge = {
            {{L, B - 1}, {L, T + 1}, EdgeColour::Highlight}, // left column, up
            {{L, T}, {R - 1, T}, EdgeColour::Highlight},     // top row
            {{L + 1, B - 1}, {L + 1, T + 2}, EdgeColour::Light3D},
            {{L + 1, T + 1}, {R - 1, T + 1}, EdgeColour::Light3D},
            {{L, B - 1}, {R - 2, B - 1}, EdgeColour::DarkShadow}, // bottom row
            {{R - 1, B - 1}, {R - 1, T}, EdgeColour::DarkShadow}, // right column, up
            {{L + 1, B - 2}, {R - 3, B - 2}, EdgeColour::Shadow},
            {{R - 2, B - 2}, {R - 2, T + 1}, EdgeColour::Shadow},
        };
    }

    // Icon: left of the caption, or centred when there is none; always centred vertically.
    QRect caption = button;
    QPoint iconPos;
    if (captionLength > 0) {
        iconPos.setX(button.left() + kIconButtonMarginX + 5);
        caption.setLeft(button.left() + kIconButtonMarginX + icon.width());
    } else {
        iconPos.setX(button.left() + (button.width() - icon.width()) / 2);
    }
    iconPos.setY(button.top() + (button.height() - icon.height()) / 2);
    if (state.pressed)
        iconPos += kIconButtonPressedOffset;
    out.icon = QRect(iconPos, icon);

    // Caption: a short caption sits a third into the free space right of the icon, a caption of
    // ten or more characters two fifths into it; vertically it is centred.
    if (captionLength > 0) {
        if (state.pressed)
            caption.translate(kIconButtonPressedOffset);
        const QRect box = caption;
        const QSize text = measureCaption(box.width());
        const int freeX = box.width() - text.width();
        const int dx = captionLength < 10 ? freeX / 3 : 2 * freeX / 5;
        const int dy = (box.height() - text.height()) / 2;
        out.caption = QRect(box.left() + dx, box.top() + dy, text.width(), text.height());
    }
    return out;
}

} // namespace nasdock
