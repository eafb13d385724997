#pragma once

// The menu window for assistive technology (Qt's AT-SPI bridge): the entries it paints itself
// show as push buttons named by their texts, at their places on the screen; the one the keys made
// hot has the focus, and a screen reader's press chooses an entry as a click on its arrow does.

namespace discmenu {

class StartMenuDlg;

// Makes the bridge see StartMenuDlg windows so; installing twice changes nothing.
void InstallAccessibleMenu();

// Tells the bridge that the keys moved the focus to the entry id.
void AnnounceHotEntry(StartMenuDlg &window, int id);

} // namespace discmenu
