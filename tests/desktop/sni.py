#!/usr/bin/python3
"""Reads and drives a program's notification icon as a StatusNotifierItem host does: the icon
registered with org.kde.StatusNotifierWatcher on the session bus, its properties, and the menu
it exports (com.canonical.dbusmenu).

Usage: sni.py items                       the registered items
       sni.py menu PID                    the menu of PID's icon, one item a line, indented
       sni.py click PID LABEL[/LABEL...]  "clicked" on the item at that path of labels
"""
import sys

from gi.repository import Gio, GLib

WATCHER = ("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher")
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, iface, method, args=None, reply=None, timeout=5000):
    result = bus().call_sync(name, path, iface, method, args, GLib.VariantType(reply) if reply else None,
                             Gio.DBusCallFlags.NONE, timeout, None)
    return result.unpack() if result is not None else None


def prop(name, path, iface, key):
    return call(name, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (iface, key)),
                "(v)")[0]


def items():
    """(bus name, object path) of each registered item."""
    found = []
    for entry in prop(*WATCHER[:2], WATCHER[2], "RegisteredStatusNotifierItems"):
        # ":1.42@/StatusNotifierItem" (GNOME's extension), ":1.42/StatusNotifierItem" (Plasma),
        # or a bare bus name.
        name, slash, path = entry.partition("/")
        found.append((name.rstrip("@"), slash + path if slash else "/StatusNotifierItem"))
    return found


def item_of(pid):
    for name, path in items():
        owner = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), "(u)")[0]
        if owner == pid:
            return name, path
    return None


def menu_path(item):
    return prop(item[0], item[1], ITEM, "Menu")


def layout(item):
    """The menu as a tree: [(id, label, type, [children...]), ...] without separators' labels."""
    path = menu_path(item)
    call(item[0], path, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    _, root = call(item[0], path, MENU, "GetLayout", GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")

    def walk(node):
        ident, props, children = node
        return (ident, props.get("label", ""), props.get("type", "standard"), [walk(c) for c in children])

    return walk(root)[3]


def lines(tree, depth=0):
    out = []
    for _, label, kind, children in tree:
        out.append("  " * depth + ("-" if kind == "separator" else label))
        out += lines(children, depth + 1)
    return out


def find(tree, labels):
    for ident, label, _, children in tree:
        if label == labels[0]:
            return ident if len(labels) == 1 else find(children, labels[1:])
    return None


def click(item, labels):
    tree = layout(item)
    ident = find(tree, labels)
    if ident is None:
        raise LookupError("no menu item " + "/".join(labels) + " in:\n" + "\n".join(lines(tree)))
    path = menu_path(item)
    # Submenus are opened first, as a host does.
    for depth in range(1, len(labels)):
        call(item[0], path, MENU, "AboutToShow", GLib.Variant("(i)", (find(tree, labels[:depth]),)), "(b)")
    call(item[0], path, MENU, "Event", GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)))


def main():
    args = sys.argv[1:]
    if args == ["items"]:
        print("\n".join(f"{n}{p}" for n, p in items()))
        return
    if len(args) >= 2 and args[0] in ("menu", "click"):
        item = item_of(int(args[1]))
        if not item:
            sys.exit(f"sni.py: no registered item of process {args[1]}")
        if args[0] == "menu":
            print("\n".join(lines(layout(item))))
        else:
            click(item, args[2].split("/"))
        return
    sys.exit(__doc__)


if __name__ == "__main__":
    main()
