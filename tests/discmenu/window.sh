#!/usr/bin/env bash
# The real menu window on a virtual display (run under xvfb-run): the pointer over "View User
# Manual" draws it blue, a second menu ends silently while the first runs, "Install" starts the
# setup of the CD discmenu is on (not of the folder it was started from), a click on the arrow of
# "Quit" ends the program; then the keys alone start "Install" and end the program. Last, at scale
# 2 the window has twice its size in device pixels and its background and markers are the
# pictures rendered for that density, pixel for pixel, not the small ones scaled up. Run it on a
# screen of 1400 x 1200 at least.
#   window.sh DISCMENU PICTURES_FOLDER
set -euo pipefail
discmenu=$1
pictures=$2
work=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# The CD: discmenu beside its setup; started from another folder that has a setup of its own.
mkdir -p "$work/cd/Quorvale" "$work/elsewhere/Quorvale"
cp "$discmenu" "$work/cd/discmenu"
for where in cd elsewhere; do
  printf '#!/bin/sh\necho %s >"%s/ran"\n' "$where" "$work" >"$work/$where/Quorvale/setup"
  chmod +x "$work/$where/Quorvale/setup"
done
cd "$work/elsewhere"
export XDG_RUNTIME_DIR=$work LANG=C.UTF-8 LC_ALL=C.UTF-8
# No session bus: a bare X display, as on many machines that run a CD. (With one, Qt's D-Bus
# thread leaves its read buffer to LeakSanitizer at the end: libdbus's own, no frame of ours.)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
fail() { echo "FAIL $*" >&2; exit 1; }
# Starts the menu from the CD and waits for its window: pid, wid, and its X, Y, WIDTH, HEIGHT.
start_menu() {
  "$work/cd/discmenu" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvantis$' | head -1)
  [ -n "$wid" ] || fail "no window ($1)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

start_menu "the first time"
[ "$WIDTH" = 449 ] && [ "$HEIGHT" = 427 ] || fail "window is ${WIDTH}x$HEIGHT"

# "View User Manual" is entry 1005: 86,198 and 342 × 21 pixels in the window.
blue() { import -window root -depth 8 -crop "342x21+$((X + 86))+$((Y + 198))" txt:- | grep -c '#0000FF' || true; }
[ "$(blue)" -eq 0 ] || fail "blue before the pointer came"
xdotool mousemove --sync $((X + 120)) $((Y + 208))
xdotool mousemove --sync $((X + 121)) $((Y + 208))
sleep 0.3
[ "$(blue)" -gt 20 ] || fail "not blue under the pointer"
echo "ok   the entry under the pointer is blue"

timeout 10 "$discmenu" || fail "a second menu did not end silently"
[ "$(xdotool search --onlyvisible --name '^Corvantis$' | wc -l)" -eq 1 ] || fail "a second window"
echo "ok   a second menu ends silently"

# The arrow of "Install" (1013) at 59,133.
xdotool mousemove --sync $((X + 64)) $((Y + 138)) click 1
for _ in $(seq 50); do [ -s "$work/ran" ] && break; sleep 0.1; done
[ "$(cat "$work/ran" 2>/dev/null)" = cd ] || fail "Install ran the setup of '$(cat "$work/ran" 2>/dev/null)'"
echo "ok   Install starts the setup beside discmenu"

# The arrow of "Quit" (1017) at 59,270: a click on it acts at once.
xdotool mousemove --sync $((X + 64)) $((Y + 275)) click 1
timeout 10 tail --pid="$pid" -f /dev/null || fail "still running after Quit"
wait "$pid" || fail "ended with $?"
pid=
echo "ok   Quit ends the menu"

# Without the pointer: Down makes "Install" hot and Space starts it; Up goes round to "Quit", and
# Space ends the menu.
rm -f "$work/ran"
xdotool mousemove --sync 0 0
start_menu "the second time"
xdotool windowfocus --sync "$wid"
xdotool key Down space
for _ in $(seq 50); do [ -s "$work/ran" ] && break; sleep 0.1; done
[ "$(cat "$work/ran" 2>/dev/null)" = cd ] || fail "Down and Space did not start the setup"
xdotool windowfocus --sync "$wid"
xdotool key Up space
timeout 10 tail --pid="$pid" -f /dev/null || fail "still running after Up and Space"
wait "$pid" || fail "ended with $?"
pid=
echo "ok   the keys choose an entry"

# At scale 2.
QT_SCALE_FACTOR=2 start_menu "at scale 2"
sleep 0.5
[ "$WIDTH" = 898 ] && [ "$HEIGHT" = 854 ] || fail "at scale 2 the window is ${WIDTH}x$HEIGHT, not twice 449 x 427"
# Pixels that differ between a part of the window and the same part of a picture.
differ() { # WIDTHxHEIGHT+X+Y (in the window) PICTURE +X+Y (in the picture)
  import -window root -crop "${1%%+*}+$((X + $(cut -d+ -f2 <<<"$1")))+$((Y + $(cut -d+ -f3 <<<"$1")))" +repage \
    -depth 8 "$work/screen.png"
  convert "$pictures/$2" -crop "${1%%+*}$3" +repage -depth 8 "$work/picture.png"
  compare -metric AE "$work/screen.png" "$work/picture.png" null: 2>&1 || true
}
# The top band with the maker's mark (no entry is drawn there), inside the window's border.
n=$(differ 600x180+4+4 background@2x.png +4+4)
[ "$n" -lt 60 ] || fail "at scale 2 the background differs from its rendering in $n pixels"
# The marker of "Install" (1013) at 59,133 in pixels of the window: 24 x 24 at scale 2.
n=$(differ 24x24+118+266 marker@2x.png +0+0)
[ "$n" -lt 4 ] || fail "at scale 2 the marker differs from its rendering in $n pixels"
echo "ok   at scale 2 the pictures are drawn for the density"
