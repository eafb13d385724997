#pragma once

// The buttons of the program's message boxes carry the texts of the user-interface language:
// Qt's own button texts would stay English, as the program installs no tables of Qt's.

#include <QMessageBox>

class QString;
class QWidget;

namespace nasdock {

// Shows a message box of the program and waits for the answer: the text exactly as it is (it
// may carry names from the network, see plain_text.h), the buttons in the user-interface
// language. Returns the button chosen.
QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons, QWidget *parent,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Gives the box's OK, Yes and No buttons (those it has) their texts from the string table, and
// its icon's picture for the screen's pixel density.
void FinishMessageBox(QMessageBox &box);

} // namespace nasdock
