#!/usr/bin/python3
"""Takes a screenshot of the whole screen through the shell's own interface.

GNOME Shell answers org.gnome.Shell.Screenshot only to callers that own one of a
few well-known names; org.gnome.Screenshot is the one meant for a screenshot
tool, so this takes it for the length of the call.
Usage: shot.py [--pointer] FILE.png   (--pointer: with the pointer drawn in)
"""
import os
import sys

from gi.repository import Gio, GLib


def main():
    args = sys.argv[1:]
    pointer = bool(args) and args[0] == "--pointer"
    if pointer:
        args.pop(0)
    if len(args) != 1:
        sys.exit("usage: shot.py [--pointer] FILE.png")
    path = os.path.abspath(args[0])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "RequestName",
                          GLib.Variant("(su)", ("org.gnome.Screenshot", 4)),
                          GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)
    if reply.unpack()[0] != 1:
        sys.exit("shot.py: org.gnome.Screenshot is taken by another client")
    # include_cursor, flash, filename
    ok, used = bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                             "org.gnome.Shell.Screenshot", "Screenshot",
                             GLib.Variant("(bbs)", (pointer, False, path)),
                             GLib.VariantType("(bs)"), Gio.DBusCallFlags.NONE,
                             20000, None).unpack()
    if not ok:
        sys.exit("shot.py: the shell did not take the screenshot")
    print(used)


main()
