#pragma once

// The buttons of the program's message boxes carry the texts of the user-interface language:
// Qt's own button texts would stay English, as the program installs no tables of Qt's.

class QMessageBox;

namespace nasdock {

// Gives the box's OK, Yes and No buttons (those it has) their texts from the string table.
void SetButtonTexts(QMessageBox &box);

} // namespace nasdock
