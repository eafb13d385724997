#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace discmenu {

// The controls of the menu window: the entry texts, the arrows left of them, the message line.
enum ControlId {
    kHiddenWizard = 1001, // hidden: the appliance set-up wizard
    kHiddenConfig = 1002, // hidden: the appliance configuration program
    kInstall = 1003,
    kQuickGuide = 1004,
    kUserManual = 1005,
    kInstallReader = 1006,
    kQuit = 1007,
    kMessageLine = 1008,
    kArrowWizard = 1010,
    kArrowConfig = 1012,
    kArrowInstall = 1013, // 1013 to 1017: one left of each of 1003 to 1007
};

// What a row of the menu does when it is chosen: start one of the CD's programs, show one of its
// documents, or close the menu. Only the rows the table names as programs run anything.
struct MenuAction {
    enum Kind { Run, View, Close } kind = Close;
    QString path; // relative to the CD's top folder (where discmenu is), '/'-separated
    bool operator==(const MenuAction &) const = default;
};

// The window in dialog units and in pixels (dialog units of the template font, 8-point MS Sans
// Serif: 6 × 13 pixels of base unit).
inline constexpr QSize kWindowUnits{299, 263};
QRect UnitsToPixels(const QRect &units);
QSize WindowPixels();

// The rectangle of a control in pixels, edges included when a point is tested.
QRect ControlRect(int id);
// The arrow's picture is 12 × 12 pixels at the top left of its control.
inline constexpr QSize kArrowPixels{12, 12};

// The hover and click rules of the menu, without a window: which entries are hot (drawn blue),
// what a movement changes and what a click starts.
class StartMenu {
public:
    explicit StartMenu(QString languageFolder);

    bool IsHot(int textId) const;

    // A movement of the pointer: tests 1003 to 1007 in order and changes the first that has to
    // change (hot under the pointer, black elsewhere). True when one changed: the whole window is
    // drawn again, and the others wait for the next movement.
    bool MouseMove(QPoint at);

    // A click of the left button: the rows in table order, the hidden ones first; a row is chosen
    // by a click on its text that was hot already, or anywhere on its arrow. Testing a text sets
    // its state as a movement would, without a redraw. The first chosen row's action, if any.
    std::optional<MenuAction> Click(QPoint at);

    // The keys: Up and Down (step -1 and 1) make the entry above or below the hot one hot, and
    // only it (from none, Down makes the first hot, Up the last; they wrap around). Returns it.
    int StepHot(int step);
    // The visible entry that is hot, 0 for none.
    int HotEntry() const;
    // What choosing an entry (1001 to 1007) does, as a click on its arrow; nothing for another id.
    std::optional<MenuAction> Choose(int textId) const;

private:
    // A row of the menu: its text, its arrow, and what it does.
    struct Row {
        int text;
        int arrow;
        MenuAction action;
    };
    std::vector<Row> Rows() const;
    bool &Hot(int textId);

    QString languageFolder_;
    std::array<bool, 7> hot_{}; // 1001 to 1007
};

} // namespace discmenu
