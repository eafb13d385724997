#!/usr/bin/python3
"""Drives the compositor's own pointer and keyboard (mutter's remote desktop
interface on the session bus), as a person at the machine would.

Usage: pointer.py STEP...   with STEP one of
  move X Y        pointer to X, Y (screen pixels)
  by DX DY        pointer by DX, DY from where it is (a drag: no jump to the corner)
  press B | release B | click B    B: left, middle, right
  key KEYSYM...   press and release each (X keysym numbers or names: Return, Escape)
  chord KEYSYM... press them in order, release them the other way round (chord Alt_L w)
  wait MS
  run COMMAND     a shell command, while the pointer stays where it is (a screenshot)
The session shows the shell's "screen is being shared" button in the top bar (left of
the system menu) while it lasts, which moves the notification icons to its left: do the
steps that depend on where they are in one call.
The pointer is placed by moving far to the top left corner and then by X, Y:
absolute moves need a screen cast stream (PipeWire), relative ones do not.
"""
import subprocess
import sys
import time

from gi.repository import Gio, GLib

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}  # BTN_LEFT...
KEYSYMS = {"Return": 0xff0d, "Escape": 0xff1b, "Down": 0xff54, "Up": 0xff52, "Tab": 0xff09,
           "Alt_L": 0xffe9, "Control_L": 0xffe3, "Shift_L": 0xffe1}
STEPS = ("move", "by", "press", "release", "click", "key", "chord", "wait", "run")


def keysym(name):
    return KEYSYMS.get(name) or (ord(name) if len(name) == 1 else int(name, 0))

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, iface, method, args=None, reply=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, iface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def main():
    steps = sys.argv[1:]
    session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                   "CreateSession", None, "(o)").unpack()[0]
    iface = "org.gnome.Mutter.RemoteDesktop.Session"

    def do(method, fmt, *args):
        call(session, iface, method, GLib.Variant(fmt, args))

    call(session, iface, "Start")
    # The session's virtual devices come up after Start returns: what is sent at once is lost.
    time.sleep(0.5)
    try:
        while steps:
            step = steps.pop(0)
            if step == "move":
                x, y = float(steps.pop(0)), float(steps.pop(0))
                do("NotifyPointerMotionRelative", "(dd)", -100000.0, -100000.0)
                do("NotifyPointerMotionRelative", "(dd)", x, y)
            elif step == "by":
                do("NotifyPointerMotionRelative", "(dd)", float(steps.pop(0)), float(steps.pop(0)))
            elif step in ("press", "release", "click"):
                button = BUTTONS[steps.pop(0)]
                if step != "release":
                    do("NotifyPointerButton", "(ib)", button, True)
                if step != "press":
                    time.sleep(0.05)
                    do("NotifyPointerButton", "(ib)", button, False)
            elif step in ("key", "chord"):
                syms = []
                while steps and steps[0] not in STEPS:
                    syms.append(keysym(steps.pop(0)))
                if step == "key":
                    for sym in syms:
                        do("NotifyKeyboardKeysym", "(ub)", sym, True)
                        do("NotifyKeyboardKeysym", "(ub)", sym, False)
                else:
                    for sym in syms:
                        do("NotifyKeyboardKeysym", "(ub)", sym, True)
                        time.sleep(0.05)
                    for sym in reversed(syms):
                        do("NotifyKeyboardKeysym", "(ub)", sym, False)
            elif step == "run":
                status = subprocess.call(steps.pop(0), shell=True)
                if status:
                    sys.exit(status)
            elif step == "wait":
                time.sleep(int(steps.pop(0)) / 1000)
            else:
                sys.exit(f"pointer.py: unknown step {step}")
            time.sleep(0.05)
    finally:
        call(session, iface, "Stop")


main()
