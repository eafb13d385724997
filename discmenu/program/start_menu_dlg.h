#pragma once

#include "core/launch.h"
#include "core/start_menu.h"
#include "core/texts.h"

#include <QDialog>
#include <QPixmap>

namespace discmenu {

// The menu window: borderless, painted with the background picture, the entries drawn black or
// blue as StartMenu says. Without the pointer: Up and Down (Tab, Shift+Tab) make an entry hot,
// Space chooses it; a screen reader sees the entries as buttons (accessible_menu.h).
class StartMenuDlg : public QDialog {
public:
    // cdFolder: the CD's top folder, where the entries' files are.
    StartMenuDlg(const QLocale &locale, QString cdFolder, Opener &opener);

    const StartMenu &menu() const { return menu_; }
    // The text of a visible entry (1003 to 1007).
    QString EntryText(int id) const;
    // Does what the entry does (1001 to 1007), as a click on its arrow.
    void ChooseEntry(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Run(const std::optional<MenuAction> &action);

    MenuTexts texts_;
    StartMenu menu_;
    QString cdFolder_;
    Opener &opener_;
    QPixmap background_;
    QPixmap marker_;
    QFont entryFont_;
};

} // namespace discmenu
