#!/usr/bin/python3
"""Takes a screenshot of the whole screen through KWin's own interface (org.kde.KWin.ScreenShot2).

KWin answers only programs whose desktop entry lists the interface, unless it was started with
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 (plasma_session.sh does). The image comes raw through a
pipe; ImageMagick writes it as PNG.
Usage: kwin_shot.py FILE.png
"""
import os
import subprocess
import sys
import threading

from gi.repository import Gio, GLib

# QImage formats KWin sends, as ImageMagick reads their bytes.
FORMATS = {4: "bgra", 5: "bgra", 6: "bgra", 17: "rgba", 18: "rgba"}  # RGB32, ARGB32(_Premultiplied), RGBX/A8888


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: kwin_shot.py FILE.png")
    path = os.path.abspath(sys.argv[1])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    read_end, write_end = os.pipe()
    chunks = []
    reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(read_end, 1 << 20), b"")))
    reader.start()
    fds = Gio.UnixFDList.new()
    fds.append(write_end)
    os.close(write_end)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
        GLib.Variant("(a{sv}h)", ({"include-cursor": GLib.Variant("b", True)}, 0)), GLib.VariantType("(a{sv})"),
        Gio.DBusCallFlags.NONE, 10000, fds, None)
    del fds  # the last reference to the write end: the reader sees the end
    reader.join(10)
    info = reply.unpack()[0]
    width, height, stride, fmt = info["width"], info["height"], info["stride"], info["format"]
    data = b"".join(chunks)
    rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
    subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", f"{FORMATS.get(fmt, 'bgra')}:-",
                    "-alpha", "off", path], input=rows, check=True)
    print(path)


main()
