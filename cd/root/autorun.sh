#!/bin/sh
# Run by the desktop when the CD is inserted (GNOME and KDE look for autorun.sh at the root of a
# disc and offer to run it): the start menu, in the CD's top folder, where its entries are.
cd "$(dirname "$0")" && exec ./discmenu
