#pragma once

// The help pages and the help window's sizing, without widgets.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace nasdock {

inline constexpr int kHelpPageDevices = 176;      // device list, at least one device listed
inline constexpr int kHelpPageDriveLetters = 177; // shared folders, drive-assignment step
inline constexpr int kHelpPageFinished = 178;     // shared folders, finish step
inline constexpr int kHelpPageNotFound = 180;     // device list, no device listed

// The page for the wizard step: the device-list step shows 176 or 180 by whether devices were
// counted, the tree steps 177 (shareStep) or 178.
int HelpPageForStep(bool deviceListStep, int deviceCount, bool shareStep);

// Resource path of a page in a language ("en", "de", "de_CH", ...), else in the first of its
// fallbacks that has it (LanguageFallbacks: a regional page falls back to its language's, any to
// English); empty when the page does not exist at all.
QString HelpPagePath(int pageId, const QString &language);

// The page's RTF bytes, empty when it does not exist.
QByteArray LoadHelpPage(int pageId, const QString &language);

// Screen facts the size search needs, in pixels.
struct HelpScreen {
    int fullScreenWidth = 0;  // client width of a maximised window
    int fullScreenHeight = 0; // client height of a maximised window
    int menuHeight = 0;       // height of a menu-bar button
};

// The text control's size for the help window. `neededHeight(w)` is the height the text takes
// when laid out `w` pixels wide.
//
// Binary search between 100 and the even full-screen width; the height at the first (middle)
// width is the reference, wider widths are tried while the text is taller than that. The result
// is the narrowest width tried at which the text was no taller than the reference, plus 5, and the
// text's height there plus the menu height plus 2, at most the full-screen height - 80.
QSize SearchHelpSize(const HelpScreen &screen, const std::function<int(int width)> &neededHeight);

// Outer frame of the help window for a text control of `controlSize`: the work area's top-left
// corner, (width + 14) x (height + 40).
QRect HelpWindowFrame(const QRect &workArea, const QSize &controlSize);

} // namespace nasdock
