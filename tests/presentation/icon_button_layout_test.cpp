/*
 * Checks the geometry of a button with an icon and a caption, and the conversion of dialog units
 * to pixels. The layout takes the button rectangle, icon size, caption length, a callback that
 * measures the caption and the button state, and returns rectangles and edge lines without
 * painting. The edge lines are drawn here onto a map of pixels, so the tests compare the finished
 * picture and not the way it is split into lines.
 */
#include "presentation/icon_button_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace nasdock {
namespace {

// A Refresh-sized button away from the origin, so offsets from the wrong edge show.
const QRect kButton(10, 20, 94, 39);
const QSize kIcon(24, 24);

// The length and the text size are independent inputs: the length picks the fraction of free space
// used, and the size is what the measuring callback returns.
struct CaptionCase {
    const char *name;
    int length;
    QSize text;
    bool pressed;
    QRect icon;
    QRect caption;
};

TEST(IconButtonLayout, IconAndCaptionPositions)
{
    // Free space right of the icon: the box starts at 10 + 3 + 24 = 37 and is 67 wide, 39 high.
    const CaptionCase cases[] = {
        // "Next": (67 - 26) / 3 = 13 right, (39 - 13) / 2 = 13 down; icon 8 in, centred.
        {"short", 4, {26, 13}, false, {18, 27, 24, 24}, {50, 33, 26, 13}},
        // pressed: icon and caption one pixel right and down.
        {"short pressed", 4, {26, 13}, true, {19, 28, 24, 24}, {51, 34, 26, 13}},
        // nine characters still use a third: 27 / 3 = 9 ...
        {"nine characters", 9, {40, 13}, false, {18, 27, 24, 24}, {46, 33, 40, 13}},
        // ... ten use two fifths: 2 * 27 / 5 = 10.
        {"ten characters", 10, {40, 13}, false, {18, 27, 24, 24}, {47, 33, 40, 13}},
        // wider than the box: 2 * -3 / 5 truncates toward zero to -1.
        {"too wide", 13, {70, 13}, false, {18, 27, 24, 24}, {36, 33, 70, 13}},
        // two wrapped lines: (39 - 26) / 2 = 6 down.
        {"two lines", 12, {60, 26}, false, {18, 27, 24, 24}, {39, 26, 60, 26}},
    };
    for (const CaptionCase &c : cases) {
        // A value no measurement would pass, so the check below also fails if the callback is
        // never called.
        int measuredWidth = -1;
        const IconButtonLayout layout = LayOutIconButton(
            kButton, kIcon, c.length,
            [&](int width) {
                measuredWidth = width;
                return c.text;
            },
            IconButtonState{c.pressed, false, false, false});
        // For the unpressed cases the icon is at 10 + 8 = 18 across and 20 + (39 - 24) / 2 = 27
        // down, with the odd half pixel dropped.
        EXPECT_EQ(layout.icon, c.icon) << c.name;
        EXPECT_EQ(layout.caption, c.caption) << c.name;
        EXPECT_EQ(measuredWidth, 67) << c.name << ": the caption is measured in the box right of the icon";
    }
}

TEST(IconButtonLayout, WithoutCaptionTheIconIsCentred)
{
    for (bool pressed : {false, true}) {
        // Set by the callback below through a comma expression, which then returns an empty size.
        // With a length of zero it must stay false.
        bool measured = false;
        const IconButtonLayout layout = LayOutIconButton(
            kButton, kIcon, 0, [&](int) { return measured = true, QSize(); },
            IconButtonState{pressed, false, false, false});
        // Centring gives (94 - 24) / 2 = 35 across and (39 - 24) / 2 = 7 down, and pressing moves
        // the icon by one pixel each way.
        const QPoint expected = QPoint(10 + 35, 20 + 7) + (pressed ? QPoint(1, 1) : QPoint());
        EXPECT_EQ(layout.icon, QRect(expected, kIcon)) << "pressed " << pressed;
        EXPECT_TRUE(layout.caption.isEmpty());
        EXPECT_FALSE(measured);
    }
}

TEST(IconButtonLayout, BlackFrameForFocusedOrDefaultButtons)
{
    struct {
        bool focused, isDefault, frame;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto &c : cases) {
        const IconButtonLayout layout = LayOutIconButton(
            kButton, kIcon, 4, [](int) { return QSize(26, 13); },
            IconButtonState{false, c.focused, c.isDefault, false});
        EXPECT_EQ(layout.blackFrame, c.frame);
        // The black frame takes one pixel from each side, so the face shrinks from 94 by 39 at 10,
        // 20 to 92 by 37 at 11, 21.
        EXPECT_EQ(layout.face, c.frame ? kButton.adjusted(1, 1, -1, -1) : kButton);
    }
}

// Paints the edge lines in order onto a pixel map, as the view does.
std::map<std::pair<int, int>, EdgeColour> Rasterise(const QList<EdgeLine> &lines)
{
    // A later line overwrites an earlier one where they cross, so the order of the list decides
    // the colour of the corners.
    std::map<std::pair<int, int>, EdgeColour> pixels;
    for (const EdgeLine &l : lines) {
        EXPECT_TRUE(l.from.x() == l.to.x() || l.from.y() == l.to.y()) << "edge lines are straight";
        // Sorting the ends allows a line to run in either direction. Both end points are painted.
        const int x0 = std::min(l.from.x(), l.to.x()), x1 = std::max(l.from.x(), l.to.x());
        const int y0 = std::min(l.from.y(), l.to.y()), y1 = std::max(l.from.y(), l.to.y());
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                pixels[{x, y}] = l.colour;
    }
    return pixels;
}

TEST(IconButtonLayout, RaisedEdgeIsTwoRingsLitFromTopLeft)
{
    for (bool framed : {false, true}) {
        const IconButtonLayout layout = LayOutIconButton(
            kButton, kIcon, 4, [](int) { return QSize(26, 13); }, IconButtonState{false, framed, false, false});
        const QRect f = layout.face;
        // R and B lie one past the last pixel. QRect::right() and bottom() would give the last
        // pixel itself, hence the sums. Unframed, R is 10 + 94 = 104 and the last column is 103.
        const int L = f.left(), T = f.top(), R = f.left() + f.width(), B = f.top() + f.height();
        auto pixels = Rasterise(layout.edge);

        // The loops below fill the outer ring's light sides, the inner ring, and then the outer
        // ring's dark sides. Because later writes win, the top-right and bottom-left corners end
        // up dark in both rings.
        std::map<std::pair<int, int>, EdgeColour> expected;
        for (int x = L; x < R; ++x)
            expected[{x, T}] = EdgeColour::Highlight;
        for (int y = T; y < B; ++y)
            expected[{L, y}] = EdgeColour::Highlight;
        for (int x = L + 1; x < R - 1; ++x)
            expected[{x, T + 1}] = EdgeColour::Light3D;
        for (int y = T + 1; y < B - 1; ++y)
            expected[{L + 1, y}] = EdgeColour::Light3D;
        for (int x = L + 1; x < R - 1; ++x)
            expected[{x, B - 2}] = EdgeColour::Shadow;
        for (int y = T + 1; y < B - 1; ++y)
            expected[{R - 2, y}] = EdgeColour::Shadow;
        for (int x = L; x < R; ++x)
            expected[{x, B - 1}] = EdgeColour::DarkShadow;
        for (int y = T; y < B; ++y)
            expected[{R - 1, y}] = EdgeColour::DarkShadow;
        // Comparing whole maps also catches a missing pixel or one painted outside the two rings.
        EXPECT_EQ(pixels, expected) << "framed " << framed;
        EXPECT_FALSE(layout.pressedFrame);
    }
}

TEST(IconButtonLayout, PressedButtonHasFlatShadowFrame)
{
    // Pressed and focused together: the flat frame replaces the raised edge, so no edge lines may
    // be left over.
    const IconButtonLayout layout = LayOutIconButton(
        kButton, kIcon, 4, [](int) { return QSize(26, 13); }, IconButtonState{true, true, false, false});
    EXPECT_TRUE(layout.pressedFrame);
    EXPECT_TRUE(layout.edge.isEmpty());
    EXPECT_EQ(layout.embossOffset, QPoint(1, 1));
}

} // namespace
} // namespace nasdock

#include "presentation/dialog_units.h"

namespace nasdock {
namespace {

TEST(DialogUnits, TemplateRectanglesInPixels)
{
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, so 292 gives 292 * 6 / 4 = 438 across.
    const DialogBaseUnits msSansSerif8{6, 13};
    // The wizard's banner and buttons in the classic dialog font.
    EXPECT_EQ(DialogUnitsToPixels(QRect(6, 5, 292, 33), msSansSerif8), QRect(9, 8, 438, 54));
    // The width agrees with converting both edges and subtracting: 233 gives 349.5, rounded to
    // 350, and 296 gives 444, so 94 remain. These are the measures of kButton above.
    EXPECT_EQ(DialogUnitsToPixels(QRect(233, 195, 63, 24), msSansSerif8), QRect(350, 317, 94, 39));
    EXPECT_EQ(DialogUnitsToPixels(QSize(186, 94), msSansSerif8), QSize(279, 153));
    // A larger font: 7 x 17.
    EXPECT_EQ(DialogUnitsToPixels(QSize(63, 24), DialogBaseUnits{7, 17}), QSize(110, 51));
    // Negative offsets keep their sign: -2 * 6 / 4 = -3.
    EXPECT_EQ(DialogUnitsToPixelsX(-2, msSansSerif8), -3);
}

} // namespace
} // namespace nasdock
