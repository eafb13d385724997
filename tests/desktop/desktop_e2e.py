#!/usr/bin/python3
"""nasdock in a desktop session on Wayland, end to end, as a user meets it: run inside
gnome_session.sh or plasma_session.sh (in the sandbox, with the default world's two appliances and
their Samba).

Usage: desktop_e2e.py gnome|plasma NASDOCK NASDOCK_CLI [--shots DIR [--kwin-input KWIN_INPUT]]

One nasdock (and on GNOME one Nautilus) for all checks, in this order; on Plasma window, tray,
hotkey, dialog and exit:
  window    nasdock is a native Wayland client, its device list (read through AT-SPI) shows both
            appliances, the window is placed below the top bar, centred, not at 0,0
  tray      the icon is registered with the shell's StatusNotifierWatcher; the menu it exports
            over D-Bus lists the appliances, each with "Manage" and "Open"
  hotkey    GNOME 43's portal offers no global shortcuts; Plasma 5.27's asks by opening the
            Shortcuts page of System Settings (declined at the start); then Alt+W in the focused
            window opens the selected appliance's diagnostic page in the browser (the README's
            fallback)
  searching Refresh (Alt+R in the window) shows the icon's searching picture until the search ends,
            as on X11 (the icon's pixmap read over D-Bus)
  open      the menu's Office/Open, clicked over D-Bus as the shell does, opens Office's shared
            folders in Nautilus
  drop      files dragged with the compositor's pointer from a Nautilus window onto the device
            list, Office selected first, land in Office's shared folders of their kinds
  letter    a drive letter made by nasdock-cli shows in Nautilus's sidebar, and its bookmark's
            address is the mounted share
  dialog    (Plasma, with --kwin-input) the help window, opened with the pointer, is centred on the
            main window (on GNOME 43 it cannot be: NOTES.md)
  exit      the menu's Exit ends nasdock and takes the icon away
--shots DIR: screenshots of the steps into DIR (on GNOME the tray menu opened with the pointer,
the window, Nautilus with the mounted share; on Plasma the window with the panel, and with
--kwin-input (the program built from kwin_input.c) the tray menu opened with the pointer).
Each check prints "ok NAME" or "FAILED NAME: why"; the status is 1 when any failed.
"""
import os
import re
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import sni  # noqa: E402

SESSION = os.environ["DESKTOP_SESSION_DIR"]
HOME = os.environ["HOME"]
SCREEN = (1280, 800)
OFFICE = "192.0.2.20"
# Set by main() for the desktop: the panels at the top and bottom of the screen (scale 1), and
# the screenshot tool.
DESKTOP = "gnome"
TOP_BAR = 32  # GNOME Shell's top bar
BOTTOM_PANEL = 0
PANELS = {"gnome": (32, 0), "plasma": (0, 44)}


class Failed(Exception):
    pass


def wait_for(what, test, seconds=20, step=0.2):
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Failed(f"{what}: not within {seconds} s")
        time.sleep(step)


def pointer(*steps):
    subprocess.run([os.path.join(HERE, "pointer.py"), *map(str, steps)], check=True)


def shot(path, with_pointer=False):
    if DESKTOP == "plasma":
        command = [os.path.join(HERE, "kwin_shot.py"), path]
    else:
        command = [os.path.join(HERE, "shot.py"), *(["--pointer"] if with_pointer else []), path]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def changed_area(before, after):
    """(x, y, w, h) of the largest region that differs between two screenshots (ImageMagick),
    below the top bar: a banner or the clock that changed meanwhile is a region of its own."""
    out = subprocess.run(["convert", before, after, "-crop", f"{SCREEN[0]}x{SCREEN[1] - TOP_BAR}+0+{TOP_BAR}",
                          "+repage", "-compose", "difference", "-composite", "-colorspace", "gray", "-threshold", "3%",
                          "-morphology", "close", "square:5", "-define", "connected-components:verbose=true",
                          "-connected-components", "8", "null:"], capture_output=True, text=True, check=True).stdout
    regions = []
    for m in re.finditer(r"^\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) (\S+)", out, re.M):
        w, h, x, y, area, colour = int(m[1]), int(m[2]), int(m[3]), int(m[4]), int(m[5]), m[6]
        if "255" in colour:  # white: changed
            regions.append((area, (x, y + TOP_BAR, w, h)))
    if not regions:
        raise Failed("the screen did not change")
    return max(regions)[1]


def accessible_names(app_name, pid=None):
    """The names of the showing controls of the application (by name and pid) through AT-SPI."""
    names = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != app_name or (pid and app.get_process_id() != pid):
            continue

        def walk(node, depth):
            if depth > 14:
                return
            for child in node:
                if child is None:
                    continue
                if child.name:
                    names.append((child.getRoleName(), child.name))
                walk(child, depth + 1)

        walk(app, 0)
    return names


def decline_shortcut_settings(seconds):
    """Plasma 5.27's portal answers a program's global shortcuts by opening the Shortcuts page of
    System Settings; its Cancel (through AT-SPI) declines them. Whether the page came."""
    def page():
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name.startswith("Shortcuts"):
                    return window
        return None

    end = time.monotonic() + seconds
    while (window := page()) is None:
        if time.monotonic() > end:
            return False
        time.sleep(0.2)
    stack = [window]
    while stack:
        node = stack.pop()
        if node.getRoleName() == "push button" and node.name == "Cancel":
            node.queryAction().doAction(0)
            wait_for("the Shortcuts page closed", lambda: page() is None, 10)
            return True
        stack.extend(child for child in node if child is not None)
    raise Failed("the Shortcuts page has no Cancel")


def smb_ls(share, path):
    """The names smbclient lists in a folder of Office's share."""
    out = subprocess.run(["smbclient", "-N", f"//{OFFICE}/{share}", "-c", f'ls "{path}\\*"'],
                         capture_output=True, text=True).stdout
    return {m.group(1).strip() for m in re.finditer(r"^\s+(.+?)\s+[ADHNRS]*\s+\d+\s+\w{3} \w{3}", out, re.M)}


class Run:
    def __init__(self, nasdock, cli, shots, kwin_input=None):
        self.nasdock, self.cli, self.shots, self.kwin_input = nasdock, cli, shots, kwin_input
        self.failures = []
        self.proc = None
        self.nautilus = None
        self.browser_log = os.path.join(SESSION, "browser.log")
        self.window = None

    def check(self, name, body):
        start = time.monotonic()
        try:
            body()
            print(f"ok {name} ({time.monotonic() - start:.1f} s)", flush=True)
        except Exception as e:  # noqa: BLE001 - every failure is reported, the next check runs
            self.failures.append(name)
            detail = str(e) if isinstance(e, Failed) else traceback.format_exc()
            print(f"FAILED {name}: {detail}", flush=True)

    def prepare(self):
        apps = os.path.join(HOME, ".local/share/applications")
        os.makedirs(apps, exist_ok=True)
        # The browser: a desktop entry that writes down the addresses it is given.
        with open(os.path.join(apps, "test-browser.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Test Browser\n"
                    f"Exec=sh -c 'echo \"$1\" >> {self.browser_log}' browser %u\n"
                    "MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;\n")
        with open(os.path.join(HOME, ".config/mimeapps.list"), "w") as f:
            f.write("[Default Applications]\n" + "".join(
                f"{t}=test-browser.desktop\n" for t in ("x-scheme-handler/http", "x-scheme-handler/https", "text/html")))
        if DESKTOP == "plasma":
            # Plasma's own setting, which xdg-settings reads there.
            subprocess.run(["kwriteconfig5", "--file", "kdeglobals", "--group", "General", "--key",
                            "BrowserApplication", "test-browser.desktop"], check=True)
        # Files to drop, of two kinds (music, a document), in a folder Nautilus shows as a list.
        self.drop_dir = os.path.join(HOME, "Drop")
        os.makedirs(self.drop_dir, exist_ok=True)
        for name, size in (("a-song.mp3", 4096), ("b-notes.txt", 1000)):
            with open(os.path.join(self.drop_dir, name), "wb") as f:
                f.write(os.urandom(size))
        nautilus = (("org.gnome.nautilus.preferences default-folder-viewer", "'list-view'"),
                    ("org.gnome.nautilus.window-state initial-size", "(500, 350)"))
        for key, value in nautilus if DESKTOP == "gnome" else ():
            schema, k = key.split()
            subprocess.run(["gsettings", "set", schema, k, value], check=True)

    # window -----------------------------------------------------------------------------------
    def window_check(self):
        empty = os.path.join(SESSION, "empty.png")
        shot(empty)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.proc = subprocess.Popen([self.nasdock], env=env, stdout=open(os.path.join(SESSION, "log/nasdock.log"), "w"),
                                     stderr=subprocess.STDOUT)
        names = wait_for("both appliances in the device list (AT-SPI)",
                         lambda: (lambda n: n if {("table cell", "Office"), ("table cell", "KX-Corvantis")} <= set(n)
                                  else None)(accessible_names("nasdock", self.proc.pid)), 30)
        assert ("tree", "Devices") in names
        if DESKTOP == "plasma":
            self.shortcut_page = decline_shortcut_settings(15)
            print("  the portal opened the Shortcuts page for Alt+W: declined" if self.shortcut_page else
                  "  no Shortcuts page (no KDE portal)")
        maps = open(f"/proc/{self.proc.pid}/maps").read()
        if "libqwayland-generic" not in maps or "libQt6WaylandClient" not in maps:
            raise Failed("nasdock is no Wayland client (Qt's wayland platform plugin not loaded)")
        if os.environ.get("DISPLAY"):
            raise Failed("DISPLAY is set in the session: no proof of a native Wayland client")
        time.sleep(1.5)  # the window's map animation
        shown = os.path.join(SESSION, "window.png")
        shot(shown)
        x, y, w, h = self.window = changed_area(empty, shown)
        if self.shots:
            shot(os.path.join(self.shots, f"30-{DESKTOP}-window.png"))
        print(f"  window at {x},{y} size {w}x{h}")
        if y < TOP_BAR or x <= 0 or x + w > SCREEN[0] or y + h > SCREEN[1] - BOTTOM_PANEL:
            raise Failed(f"window at {x},{y} {w}x{h}: over a panel or off the screen")
        if abs(x + w / 2 - SCREEN[0] / 2) > 30 or w < 400 or h < 300:
            raise Failed(f"window at {x},{y} {w}x{h}: not centred, or too small")

    # tray ---------------------------------------------------------------------------------------
    def item(self):
        return wait_for("nasdock's StatusNotifierItem", lambda: sni.item_of(self.proc.pid), 10)

    def tray_check(self):
        item = self.item()
        if sni.menu_path(item) == "/NO_DBUSMENU":
            raise Failed("the icon exports no menu: the shell shows none")
        lines = sni.lines(sni.layout(item))
        expected = ["About Corvantis Quorvale", "-", "KX-Corvantis", "  Manage", "  Open", "Office", "  Manage",
                    "  Open", "-", "Show Notifications", "Exit"]
        if lines != expected:
            raise Failed("menu:\n" + "\n".join(lines))
        if self.shots and DESKTOP == "gnome":
            # Through the shell, as a user opens it: the icon is left of the "screen is being shared"
            # button the pointer's session adds (about 75 px left of the system menu).
            pointer("wait", 1000, "move", 1136, 16, "wait", 300, "click", "left", "wait", 1500, "by", -40, 60,
                    "by", -28, 71, "wait", 300, "click", "left", "wait", 1000,
                    "run", f"{HERE}/shot.py --pointer {self.shots}/30-gnome-tray-menu.png",
                    "move", 640, 700, "click", "left", "wait", 500)
        if self.shots and DESKTOP == "plasma" and self.kwin_input:
            # The icon is the first in the tray, left of the keyboard layout's.
            steps = ["move", 1064, 778, "wait", 300, "click", "right", "wait", 2000,
                     "run", f"{HERE}/kwin_shot.py {self.shots}/30-plasma-tray-menu.png", "move", 640, 700, "click", "left"]
            subprocess.run([self.kwin_input, *map(str, steps)], check=True)

    # hot key ------------------------------------------------------------------------------------
    def hotkey_check(self):
        portal = subprocess.run(["gdbus", "introspect", "--session", "-d", "org.freedesktop.portal.Desktop", "-o",
                                 "/org/freedesktop/portal/desktop"], capture_output=True, text=True).stdout
        if "org.freedesktop.portal.Settings" not in portal:
            raise Failed("the desktop portal does not answer")
        x, y, w, h = self.window
        if DESKTOP == "gnome":
            if "org.freedesktop.portal.GlobalShortcuts" in portal:
                raise Failed("this portal offers global shortcuts: the README's fallback is not what runs here")
            # The window has the focus (the last window mapped); Alt+W as a user types it.
            pointer("move", x + w // 2, y + 12, "click", "left", "wait", 300, "chord", "Alt_L", "w")
        else:
            # Plasma's portal offers them, and asked (the Shortcuts page, declined at the start).
            if "org.freedesktop.portal.GlobalShortcuts" in portal and not self.shortcut_page:
                raise Failed("the portal has global shortcuts but did not ask for Alt+W")
            if not self.kwin_input:
                print("  skipped: no kwin_input")
                return
            # The title bar (KWin's, below the window's shadow) takes the focus.
            subprocess.run([self.kwin_input, *map(str, ["move", x + w // 2, y + 33, "click", "left", "wait", 300,
                                                        "chord", "alt", "w"])], check=True)
        pages = wait_for("the diagnostic page in the browser",
                         lambda: os.path.exists(self.browser_log) and open(self.browser_log).read().split(), 10)
        if not pages[0].startswith("http://192.0.2.21"):
            raise Failed(f"the browser was given {pages}, not the selected appliance's page")

    # searching ----------------------------------------------------------------------------------
    def searching_check(self):
        item = self.item()

        def picture():
            return bytes(sni.prop(item[0], item[1], sni.ITEM, "IconPixmap")[0][2])

        resting = picture()
        pointer("chord", "Alt_L", "r")
        wait_for("the searching picture", lambda: picture() != resting, 10, 0.05)
        wait_for("the picture after the search", lambda: picture() == resting, 20, 0.1)

    # open ---------------------------------------------------------------------------------------
    def open_check(self):
        sni.click(self.item(), ["Office", "Open"])
        wait_for("Nautilus showing Office's shared folders",
                 lambda: any(role == "frame" and OFFICE in name for role, name in accessible_names("org.gnome.Nautilus")),
                 30)
        # Its window goes: the next one takes its place at the top left.
        subprocess.run(["nautilus", "--quit"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Nautilus ended", lambda: not any(role == "frame" for role, _ in accessible_names("org.gnome.Nautilus")),
                 10)

    # drop ---------------------------------------------------------------------------------------
    def drop_check(self):
        # A Nautilus window of its own on the folder: the shell places a second window at the top
        # left of the work area; at 500 pixels wide it shows the files as a list without sidebar.
        self.nautilus = subprocess.Popen(["nautilus", "--new-window", self.drop_dir],
                                         stdout=open(os.path.join(SESSION, "log/nautilus.log"), "a"),
                                         stderr=subprocess.STDOUT)
        wait_for("Nautilus on the folder to drop from",
                 lambda: any(role == "frame" and name == "Drop" for role, name in accessible_names("org.gnome.Nautilus")),
                 20)
        time.sleep(1.5)
        x, y, w, h = self.window
        # Office, the second row of the list, chosen first (where Nautilus leaves the list free);
        # then each file dragged by small steps onto the list (GTK starts a drag only after the
        # pointer has moved past its threshold with the button held).
        office = (x + w - 60, y + 246)
        target = (office[0], office[1] + 40)
        steps = ["move", *office, "click", "left", "wait", 1000]
        for row in (TOP_BAR + 115, TOP_BAR + 166):
            start = (110, row)
            steps += ["move", *start, "press", "left", "wait", 200, "by", 5, 5, "wait", 200, "by", 20, 10, "wait", 200]
            dx, dy = (target[0] - start[0] - 25) // 8, (target[1] - start[1] - 15) // 8
            steps += ["by", dx, dy, "wait", 100] * 8
            steps += ["wait", 500, "run", f"{HERE}/shot.py --pointer {SESSION}/log/drop-{row}.png >/dev/null",
                      "release", "left", "wait", 2000]
        pointer(*steps)
        wanted = {("Shared Media", "Music", "a-song.mp3"), ("Shared Data", "Document", "b-notes.txt")}
        wait_for("the dropped files in Office's folders of their kinds",
                 lambda: all(name in smb_ls(share, folder) for share, folder, name in wanted), 30, 1)

    # letter -------------------------------------------------------------------------------------
    def letter_check(self):
        out = subprocess.run([self.cli, "map", "Office", "Shared Data", "--letter", "Z"], capture_output=True,
                             text=True, timeout=60)
        if out.returncode:
            raise Failed(f"nasdock-cli map: {out.stdout}{out.stderr}")
        bookmarks = open(os.path.join(HOME, ".config/gtk-3.0/bookmarks")).read().splitlines()
        line = next((b for b in bookmarks if "(Z:)" in b), None)
        if not line:
            raise Failed(f"no bookmark of Z: in {bookmarks}")
        uri = line.split(" ", 1)[0]
        # The bookmark's address is the share as mounted: GIO finds its mount.
        mount = Gio.File.new_for_uri(uri).find_enclosing_mount(None)
        if mount is None:
            raise Failed(f"the bookmark {uri} is not mounted")
        label = line.split(" ", 1)[1]
        # Nautilus's sidebar reads the bookmarks: a new window shows it (wide enough for the
        # sidebar to show, for the screenshot).
        subprocess.run(["gsettings", "set", "org.gnome.nautilus.window-state", "initial-size", "(960, 560)"], check=True)
        subprocess.Popen(["nautilus", "--new-window", uri], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(f"the drive letter's bookmark \"{label}\" in Nautilus's sidebar",
                 lambda: any(name == label for _, name in accessible_names("org.gnome.Nautilus")), 20)
        if self.shots:
            time.sleep(1.5)
            shot(os.path.join(self.shots, "30-nautilus-mount.png"))

    # dialog -------------------------------------------------------------------------------------
    def dialog_check(self):
        if not self.kwin_input:
            print("  skipped: no kwin_input (KWin's fake-input protocol was not there to build it)")
            return
        x, y, w, h = self.window
        before, after = os.path.join(SESSION, "before-help.png"), os.path.join(SESSION, "help.png")
        shot(before)
        # "Help", at the bottom left of the window (its place measured with its shadow).
        subprocess.run([self.kwin_input, *map(str, ["move", x + 102, y + 409, "click", "left", "wait", 2500])],
                       check=True)
        shot(after)
        hx, hy, hw, hh = changed_area(before, after)
        print(f"  help window at {hx},{hy} size {hw}x{hh}")
        if abs(hx + hw / 2 - (x + w / 2)) > 20 or abs(hy + hh / 2 - (y + h / 2)) > 30:
            raise Failed(f"the help window ({hx},{hy} {hw}x{hh}) is not centred on the window ({x},{y} {w}x{h})")

    # exit ---------------------------------------------------------------------------------------
    def exit_check(self):
        item = self.item()
        sni.click(item, ["Exit"])
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            raise Failed("nasdock still runs 10 s after Exit") from None
        wait_for("the icon taken away", lambda: item not in sni.items(), 5)

    def run(self):
        self.prepare()
        self.check("window", self.window_check)
        if self.proc is None or self.proc.poll() is not None:
            print("FAILED: nasdock did not start; nothing else is checked")
            return 1
        checks = (("tray", "hotkey", "searching", "open", "drop", "letter", "exit") if DESKTOP == "gnome" else
                  ("tray", "hotkey", "dialog", "exit"))
        for name in checks:
            self.check(name, getattr(self, name + "_check"))
        if self.proc.poll() is None:
            self.proc.kill()
        return 1 if self.failures else 0


def main():
    global DESKTOP, TOP_BAR, BOTTOM_PANEL
    args = sys.argv[1:]
    def option(name):
        if name not in args:
            return None
        i = args.index(name)
        value = os.path.abspath(args[i + 1])
        del args[i:i + 2]
        return value

    shots, kwin_input = option("--shots"), option("--kwin-input")
    if shots:
        os.makedirs(shots, exist_ok=True)
    if len(args) != 3 or args[0] not in PANELS:
        sys.exit(__doc__)
    DESKTOP = args[0]
    TOP_BAR, BOTTOM_PANEL = PANELS[DESKTOP]
    sys.exit(Run(args[1], args[2], shots, kwin_input).run())


if __name__ == "__main__":
    main()
