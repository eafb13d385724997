#!/usr/bin/env bash
# The real menu window on a virtual display (run under xvfb-run): the pointer over "View User
# Manual" draws it blue, a second menu ends silently while the first runs, "Install" starts the
# setup of the CD discmenu is on (not of the folder it was started from), a click on the arrow of
# "Quit" ends the program; then the keys alone start "Install" and end the program.
#   window.sh DISCMENU
set -euo pipefail
discmenu=$1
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

"$work/cd/discmenu" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvantis$' | head -1)
[ -n "$wid" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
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
"$work/cd/discmenu" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvantis$' | head -1)
[ -n "$wid" ] || fail "no window the second time"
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
