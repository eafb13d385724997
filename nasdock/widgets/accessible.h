#pragma once

// What the views add for assistive technology (screen readers reach the widgets through Qt's
// AT-SPI bridge) and for the keys: a role for the widgets Qt cannot tell by their class, and the
// context-menu key Shift+F10 beside the Menu key. (A form's fields need nothing: the bridge
// names a line edit by its label and points from a combo box to its label.)

#include <QAccessible>

class QAbstractItemView;
class QWidget;

namespace nasdock {

// The role the bridge reports for widget: for a picture that moves, an animation rather than an
// empty pane; for a line between parts of a window, a separator rather than a nameless frame.
// Called before the bridge first asks for the widget (in its window's constructor).
void SetAccessibleRole(QWidget &widget, QAccessible::Role role);

// Shift+F10 on view asks for its context menu at its current item, as the Menu key does (the
// platform turns only that key into a context-menu request).
void OfferContextMenuKey(QAbstractItemView &view);

} // namespace nasdock
