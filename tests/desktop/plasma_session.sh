#!/bin/bash
# Runs COMMAND inside a KDE Plasma session: KWin headless on Wayland (one virtual output), kded
# (its StatusNotifierWatcher is where notification icons register) and plasmashell (the panel
# with the system tray, the StatusNotifierItem host). Inside the network sandbox, as
# gnome_session.sh: every bus and folder it makes is private and goes when COMMAND ends.
#
# COMMAND gets what gnome_session.sh gives it (WAYLAND_DISPLAY, the buses, a private home,
# DESKTOP_SESSION_DIR with the logs in log/). Screenshots: kwin_shot.py; the pointer: kwin_input
# (built from kwin_input.c, KWin's own Wayland protocol for input from other programs).
# The exit status is COMMAND's, or 125 when the session did not come up.
#
# PLASMA_SESSION_SIZE   virtual output, default 1280x800
# DESKTOP_SESSION_KEEP  set: leave the session's folder (logs) behind
set -u

here=$(cd "$(dirname "$0")" && pwd)
size=${PLASMA_SESSION_SIZE:-1280x800}
# shellcheck source=tests/desktop/session_lib.sh
source "$here/session_lib.sh"
session_begin plasma "$@"
session_portals kde
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
# Every Qt program of the session in the accessibility tree, the ones the bus starts too (the
# portal's dialogs), for the tests to read and press.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Plasma's parts find each other by activation (the activity manager, the accessibility bus, ...).
SERVICE_DIRS=standard session_buses || exit 125

# kwin_wayland carries a file capability (cap_sys_resource) that the sandbox's user namespace
# cannot grant, so running it fails with EPERM; a copy carries none.
cp /usr/bin/kwin_wayland "$dir/kwin_wayland"
# The screenshot interface and the fake-input protocol answer any caller: kwin_shot.py and
# kwin_input have no desktop entry that lists them.
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$dir/kwin_wayland" --virtual --width "${size%x*}" --height "${size#*x}" \
    --socket wayland-0 --no-lockscreen >"$dir/log/kwin.log" 2>&1 &
pids+=("$!")
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break; sleep 0.05; done
export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
# What the bus starts from now on (the activity manager) runs on KWin's display.
dbus-update-activation-environment WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP KDE_FULL_SESSION \
    KDE_SESSION_VERSION
QT_QPA_PLATFORM=offscreen kded5 >"$dir/log/kded.log" 2>&1 &
pids+=("$!")
plasmashell >"$dir/log/plasmashell.log" 2>&1 &
shell=$!; pids+=("$shell")

# Up when the system tray is registered as the host of notification icons and the panel is drawn.
up=
for _ in $(seq 600); do
    kill -0 "$shell" 2>/dev/null || break
    if gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered \
        2>/dev/null | grep -q true; then
        up=1; break
    fi
    sleep 0.1
done
if [ -z "$up" ]; then
    echo "plasma_session: Plasma did not come up; its logs:" >&2
    tail -20 "$dir/log/kwin.log" "$dir/log/plasmashell.log" >&2
    exit 125
fi
sleep 3   # the panel's first paint

"$@"
