#pragma once

#include "core/launch.h"
#include "core/start_menu.h"
#include "core/texts.h"

#include <QDialog>
#include <QPixmap>

namespace discmenu {

// The menu window: borderless, painted with the background picture, the entries drawn black or
// blue as StartMenu says.
class StartMenuDlg : public QDialog {
public:
    // cdFolder: the CD's top folder, where the entries' files are.
    StartMenuDlg(const QLocale &locale, QString cdFolder, Opener &opener);

    const StartMenu &menu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MenuTexts texts_;
    StartMenu menu_;
    QString cdFolder_;
    Opener &opener_;
    QPixmap background_;
    QPixmap marker_;
    QFont entryFont_;
};

} // namespace discmenu
