#pragma once

// Texts that carry a name from the network are shown as text, never as markup. An appliance's
// name comes from any device that answers the discovery query, a shared folder's name and path
// from any SMB server; Qt takes a string that merely looks like HTML for rich text in labels,
// message boxes and tooltips and renders it, and an <img> in a name makes the window load
// whatever file the tag names. Every control that shows such a text gets it through these.

#include <QString>

class QLabel;
class QMessageBox;

namespace nasdock {

// The label's text, shown exactly as it is. The format is set before the text, so the text is
// never parsed as rich text.
void SetPlainText(QLabel &label, const QString &text);
// The same for a message box's text.
void SetPlainText(QMessageBox &box, const QString &text);

// A tooltip that shows text exactly as it is. A tooltip has no format of its own (Qt guesses for
// each one whether it is rich text), so the text goes escaped into a rich-text paragraph that
// keeps its spaces and line breaks. The empty text stays empty: no tooltip.
QString PlainToolTip(const QString &text);

// A menu item's text that shows text exactly as it is: an "&" is not taken for the mark of a
// keyboard accelerator, and a tab does not start a shortcut column.
QString PlainMenuText(const QString &text);

} // namespace nasdock
