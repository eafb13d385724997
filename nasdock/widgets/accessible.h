#pragma once

// What the views add for assistive technology (screen readers reach the widgets through Qt's
// AT-SPI bridge): a role for the widgets Qt cannot tell by their class, and the context-menu key
// Shift+F10 beside the Menu key.

class QAbstractItemView;
class QWidget;

namespace nasdock {

// The role the bridge reports for widgets of our own that draw a picture that moves (the copy
// animation): an animation rather than an empty pane. Called once per widget class, before the
// bridge first asks for one of them; installing twice changes nothing.
void ReportAsAnimation(const char *className);

// Shift+F10 on view asks for its context menu at its current item, as the Menu key does (the
// platform turns only that key into a context-menu request).
void OfferContextMenuKey(QAbstractItemView &view);

} // namespace nasdock
