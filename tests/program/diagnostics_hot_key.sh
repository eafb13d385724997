#!/usr/bin/env bash
# diagnostics_hot_key.sh NASDOCK
# Runs on an X display (Xvfb) inside the sandbox with the default world: Alt+W, pressed as a real
# key through the X server, reaches the program's grab whatever has the focus. While the window is
# hidden it opens nothing; while it shows, the system's handler (xdg-open, recorded here) gets the
# diagnostic page of the first appliance in the list, also with NumLock on.
set -uo pipefail
nasdock=$1
source "$(dirname "$0")/program_test.sh"
[[ -n ${DISPLAY:-} ]] || fail "no X display"
mkdir -p "$work/bin"
opened=$work/opened
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$*" >>"$opened"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

lines() { [[ -f $opened ]] && wc -l <"$opened" || echo 0; }
more_than() { (($(lines) > $1)); }
socket="$XDG_RUNTIME_DIR/nasdock-$(id -u).socket"

# Hidden in the notification area: the key is claimed, and opens nothing.
"$nasdock" -s 2>"$work/first.err" &
first=$!
await 5 test -S "$socket" || fail "the program does not listen: $(cat "$work/first.err")"
sleep 3 # the first search lists the appliances
xdotool key alt+w
sleep 1
(($(lines) == 0)) || fail "Alt+W with the window hidden opened: $(cat "$opened")"

# A second start shows the window, which searches again.
"$nasdock" || fail "a second start failed"
xdotool search --sync --onlyvisible --name '^Corvantis Quorvale$' >/dev/null || fail "no window"
# Pressed until the new search has listed the appliances (until then the key finds no record).
expected="http://192.0.2.21/generalsetup/dump.asp" # KX-Corvantis, the first by name
for _ in $(seq 20); do
  xdotool key alt+w
  await 0.5 more_than 0 && break
done
(($(lines) >= 1)) || fail "Alt+W with the window shown opened nothing"
[[ $(head -1 "$opened") == "$expected" ]] || fail "Alt+W opened: $(head -1 "$opened")"
sleep 0.5
pressed=$(lines)

# Another program's window has the focus: the key still comes here, with NumLock off and on.
xev -name other >/dev/null 2>&1 &
other=$!
other_window=$(xdotool search --sync --onlyvisible --name '^other$' | head -1)
xdotool windowfocus --sync "$other_window"
for numlock in off on; do
  [[ $numlock == on ]] && xdotool key Num_Lock
  xdotool key alt+w
  await 5 more_than "$pressed" || fail "Alt+W with the focus elsewhere, NumLock $numlock, opened nothing"
  [[ $(tail -1 "$opened") == "$expected" ]] || fail "Alt+W with NumLock $numlock opened: $(tail -1 "$opened")"
  pressed=$(lines)
done
xdotool key Num_Lock
kill "$other"

end_first "$nasdock"
echo ok
