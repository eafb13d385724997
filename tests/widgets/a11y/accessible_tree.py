#!/usr/bin/python3
"""Reads the accessible tree of every window of the program through AT-SPI and fails on a control
without a name or with a wrong role.

  accessible_tree.py windows PROGRAM LANGUAGE   the windows that PROGRAM (accessible_windows)
                                                shows in turn, each state checked as it shows
  accessible_tree.py program EXPECT CMD [ARG...] starts CMD (with a runtime folder of its own),
                                                checks its windows once they show, ends it
  accessible_tree.py app PID EXPECT             the showing windows of the program with PID, checked
                                                against the expectations named EXPECT
  accessible_tree.py wait PID ROLE NAME [checked]
                                                waits (10 s at most) until a showing control of
                                                that role ("a|b": either) and name is there
                                                (and checked)
  accessible_tree.py dump PID                   prints the tree (for a look by eye; A11Y_DUMP=1
                                                prints it for each state in "windows" too)

Run it on an X display with an accessibility bus (tests/support/with_accessibility.sh)."""
import os
import select
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

R = pyatspi

# The roles of the controls a user reaches; each needs a name that says what it is.
NAMED = {
    R.ROLE_PUSH_BUTTON, R.ROLE_TOGGLE_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_RADIO_BUTTON, R.ROLE_COMBO_BOX,
    R.ROLE_TEXT, R.ROLE_PASSWORD_TEXT, R.ROLE_ENTRY, R.ROLE_TREE, R.ROLE_TREE_TABLE, R.ROLE_TABLE,
    R.ROLE_LIST, R.ROLE_PROGRESS_BAR, R.ROLE_MENU_ITEM, R.ROLE_CHECK_MENU_ITEM, R.ROLE_IMAGE,
    R.ROLE_ANIMATION, R.ROLE_TABLE_COLUMN_HEADER, R.ROLE_LABEL, R.ROLE_DIALOG, R.ROLE_FRAME,
    R.ROLE_WINDOW, R.ROLE_MENU, R.ROLE_TREE_ITEM, R.ROLE_TABLE_CELL, R.ROLE_LIST_ITEM,
    R.ROLE_DOCUMENT_TEXT, R.ROLE_STATUS_BAR,
}
# Roles a focusable control never has: a generic container is no control.
NOT_A_CONTROL = {R.ROLE_UNKNOWN, R.ROLE_FILLER, R.ROLE_PANEL, R.ROLE_REDUNDANT_OBJECT, R.ROLE_INVALID}
# Windows with one rule less: a message box's icon is a picture without a name.
UNNAMED_PICTURES_ALLOWED = {"question"}

# What each window must show: (role, name) pairs; a name of None accepts any name. A tuple of
# roles accepts any of them.
TREEISH = (R.ROLE_TREE_TABLE, R.ROLE_TREE)
# Pseudo roles: a control in the checked state; a multi-line text a screen reader can read out
# (Qt reports a read-only text browser as a label with a text).
CHECKED = "checked"
READABLE = "readable"
# A control with a description: the step's instructions on the device list and the share tree,
# read when it gets the focus.
DESCRIBED = "described"
READABLE_ROLES = (R.ROLE_TEXT, R.ROLE_DOCUMENT_TEXT, R.ROLE_LABEL)
EXPECT = {
    "wizard": [
        (R.ROLE_IMAGE, None), (R.ROLE_LABEL, None), (TREEISH, "Devices"), (DESCRIBED, "Devices"),
        (R.ROLE_TABLE_COLUMN_HEADER, "Device Name"), (R.ROLE_TABLE_COLUMN_HEADER, "IP Address"),
        (R.ROLE_TABLE_COLUMN_HEADER, "MAC Address"), (R.ROLE_PROGRESS_BAR, None),
        (R.ROLE_PUSH_BUTTON, "Refresh"), (R.ROLE_PUSH_BUTTON, "Help"), (R.ROLE_PUSH_BUTTON, "Next"),
        (R.ROLE_PUSH_BUTTON, "Cancel"),
    ],
    "wizard-shares": [
        (TREEISH, "Shared folders"), (DESCRIBED, "Shared folders"), (CHECKED, "Shared Files"),
        (R.ROLE_PUSH_BUTTON, "Back"),
    ],
    "wizard-finish": [(TREEISH, None), (R.ROLE_PUSH_BUTTON, "Settings"), (R.ROLE_PUSH_BUTTON, "Close")],
    "wizard-none-found": [(R.ROLE_PUSH_BUTTON, "Add by Address..."), (R.ROLE_PUSH_BUTTON, "Why?")],
    "help": [(READABLE, "Corvantis Quorvale Help")],
    "about": [(R.ROLE_IMAGE, None), (R.ROLE_LABEL, None), (R.ROLE_PUSH_BUTTON, "OK")],
    "add-share": [
        (R.ROLE_TEXT, "New Share Name:"), (R.ROLE_COMBO_BOX, "Select Volume:"),
        (R.ROLE_COMBO_BOX, "Map Network Drive:"), (R.ROLE_RADIO_BUTTON, "Public"),
        (R.ROLE_RADIO_BUTTON, "Private"), (R.ROLE_PASSWORD_TEXT, "Share Password:"),
        (R.ROLE_PUSH_BUTTON, "OK"), (R.ROLE_PUSH_BUTTON, "Cancel"),
    ],
    "password-admin": [
        (R.ROLE_TEXT, "User Name:"), (R.ROLE_PASSWORD_TEXT, "Password:"), (R.ROLE_PUSH_BUTTON, "OK"),
    ],
    "password-share": [(R.ROLE_PASSWORD_TEXT, "Password:"), (R.ROLE_PUSH_BUTTON, "OK")],
    "connection": [(R.ROLE_COMBO_BOX, "Drive:"), (R.ROLE_PUSH_BUTTON, "OK")],
    "discmenu": [
        (R.ROLE_PUSH_BUTTON, "Install Corvantis Quorvale"), (R.ROLE_PUSH_BUTTON, "View User Manual"),
        (R.ROLE_PUSH_BUTTON, "Quit"),
    ],
    "copy-progress": [(R.ROLE_ANIMATION, None), (R.ROLE_PROGRESS_BAR, None), (R.ROLE_PUSH_BUTTON, "Cancel")],
}


def role_name(role):
    return role if isinstance(role, str) else Atspi.role_get_name(role)


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    states = node.getState()
    return states.contains(R.STATE_SHOWING) and states.contains(R.STATE_VISIBLE)


def application(pid, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise SystemExit(f"FAIL: the program {pid} did not appear on the accessibility bus")


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and showing(app.getChildAtIndex(i))]


def labels_of(node):
    """The texts of the labels that name node (a combo box is named by its value, and points to
    its label)."""
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == R.RELATION_LABELLED_BY:
            labels += [(relation.getTarget(i).name or "").strip() for i in range(relation.getNTargets())]
    return [label for label in labels if label]


def describe(node):
    return f"{role_name(node.getRole())} \"{node.name}\""


def faults(app, expect_key, state, names=True):
    """What is wrong with the showing windows of app, one line each; the expected controls by
    their English names when names, else by their roles alone."""
    found = []
    seen = []
    for window in windows(app):
        for node, _ in walk(window):
            if not showing(node):
                continue
            role = node.getRole()
            name = (node.name or "").strip()
            seen.append((role, name))
            for label in labels_of(node):
                seen.append((role, label))
            if node.getState().contains(R.STATE_CHECKED):
                seen.append((CHECKED, name))
            if (node.description or "").strip():
                seen.append((DESCRIBED, name))
            if role in READABLE_ROLES and node.getState().contains(R.STATE_MULTI_LINE):
                text = node.queryText()
                if text.characterCount > 0:
                    seen.append((READABLE, name))
            where = f"{state}: {describe(node)}"
            if role in NAMED and not name and not labels_of(node):
                if role == R.ROLE_IMAGE and expect_key in UNNAMED_PICTURES_ALLOWED:
                    continue
                # A label without text shows nothing; an empty cell is data (a row without an
                # address).
                if role in (R.ROLE_LABEL, R.ROLE_TABLE_CELL):
                    continue
                found.append(f"{where} has no name")
            if role in NOT_A_CONTROL and node.getState().contains(R.STATE_FOCUSABLE):
                found.append(f"{where} takes the focus but has no control's role")
            if role == R.ROLE_PROGRESS_BAR:
                try:
                    value = node.queryValue()
                    if value.maximumValue <= value.minimumValue:
                        found.append(f"{where} exposes no range")
                except NotImplementedError:
                    found.append(f"{where} exposes no value")
    for role, name in EXPECT.get(expect_key, []):
        roles = role if isinstance(role, tuple) else (role,)
        if not names:
            name = None
        if not any(r in roles and (name is None or n == name) for r, n in seen):
            found.append(f"{state}: no {'/'.join(role_name(r) for r in roles)}"
                         + (f" \"{name}\"" if name else ""))
    return found


# Menus are left out: Qt's bridge shows a popup menu only through the focus events of its items,
# not among the program's windows (the keyboard test sees the context menus open).
NOT_IN_THE_TREE = {"tray-menu", "tray-menu-not-found"}
# The states whose step writes a new status text, which a screen reader must hear of.
ANNOUNCED = {"wizard-shares", "wizard-finish"}
ANNOUNCING_EVENTS = ("object:property-change:accessible-name",
                     "object:property-change:accessible-description")


class Announcements:
    """The name and description changes the program reports, as a screen reader hears them."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *ANNOUNCING_EVENTS)

    def hear(self, event):
        try:
            self.heard.append((event.source.getRole(), str(event.any_data or "")))
        except Exception:
            pass

    def take(self):
        heard, self.heard = self.heard, []
        return heard


def pump(seconds):
    """Lets the events of the accessibility bus in for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def read_line(stream):
    """The program's next line; the events of the bus are let in meanwhile."""
    while True:
        ready, _, _ = select.select([stream], [], [], 0.05)
        if ready:
            return stream.readline()
        pump(0)


def expectation_of(state):
    return "help" if state.startswith("help-") else state


def check_windows(program, language):
    announcements = Announcements()
    child = subprocess.Popen([program, language], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    app = application(child.pid)
    problems = []
    while line := read_line(child.stdout):
        state = line.strip()
        pump(0.3)  # the bridge registers the new window's objects
        if state in NOT_IN_THE_TREE:
            child.stdin.write("next\n")
            child.stdin.flush()
            continue
        if os.environ.get("A11Y_DUMP"):
            print(f"== {language}/{state}")
            dump(app)
        problems += faults(app, expectation_of(state), f"{language}/{state}", names=language == "en")
        heard = announcements.take()
        if state in ANNOUNCED and not any(role == R.ROLE_LABEL and text for role, text in heard):
            problems.append(f"{language}/{state}: the new status text was not announced (heard {heard})")
        child.stdin.write("next\n")
        child.stdin.flush()
    child.wait()
    return problems


def check_program(expect_key, command):
    with tempfile.TemporaryDirectory() as runtime:
        child = subprocess.Popen(command, env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
        try:
            app = application(child.pid)
            end = time.time() + 10
            while not windows(app) and time.time() < end:
                time.sleep(0.1)
            pump(0.3)
            return faults(app, expect_key, expect_key)
        finally:
            child.terminate()
            child.wait()


def find(app, role_names, name):
    roles = role_names.split("|")
    for window in windows(app):
        for node, _ in walk(window):
            if showing(node) and role_name(node.getRole()) in roles and node.name == name:
                return node
    return None


def wait(pid, role_names, name, condition):
    app = application(pid)
    end = time.time() + 10
    while time.time() < end:
        node = find(app, role_names, name)
        if node is not None and (condition != "checked" or node.getState().contains(R.STATE_CHECKED)):
            return
        time.sleep(0.1)
    raise SystemExit(f"FAIL: no {role_names} \"{name}\"" + (f" ({condition})" if condition else "")
                     + " within 10 s")


def dump(app):
    for window in windows(app):
        for node, depth in walk(window):
            if showing(node):
                states = ",".join(Atspi.StateType(s).value_nick for s in node.getState().getStates()
                                  if s not in (R.STATE_SHOWING, R.STATE_VISIBLE, R.STATE_ENABLED,
                                               R.STATE_SENSITIVE))
                try:
                    action = node.queryAction()
                    states += " actions:" + ",".join(action.getName(i) for i in range(action.nActions))
                except NotImplementedError:
                    pass
                print("  " * depth + describe(node) + (f" [{states}]" if states else ""))


def main():
    mode = sys.argv[1]
    if mode == "windows":
        problems = []
        for language in sys.argv[3:]:
            problems += check_windows(sys.argv[2], language)
    elif mode == "program":
        problems = check_program(sys.argv[2], sys.argv[3:])
    elif mode == "wait":
        wait(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else "")
        return
    elif mode == "app":
        problems = faults(application(int(sys.argv[2])), sys.argv[3], sys.argv[3])
    else:
        dump(application(int(sys.argv[2])))
        return
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
