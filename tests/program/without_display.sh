#!/usr/bin/env bash
# without_display.sh NASDOCK
# Runs inside the sandbox: the program started from a terminal without a display (a package's
# removal script, an SSH shell). A later start passes its command on and "-uninstall" ends the
# running instance and removes the autostart entry; only a first start that would show the window
# needs a display, and without one it says so in one line and fails.
set -uo pipefail
nasdock=$1
# shellcheck source=program_test.sh
. "$(dirname "$0")/program_test.sh"
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
entry="$XDG_CONFIG_HOME/autostart/KX Corvantis Quorvale.desktop"
socket="$XDG_RUNTIME_DIR/nasdock-$(id -u).socket"
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$nasdock" "$@"; }

# A first start without a display: one line and an error status, no abort, no entry left.
headless 2>"$work/err"
status=$?
((status != 0 && status < 128)) || fail "a first start without a display ended with status $status"
[[ $(wc -l <"$work/err") == 1 ]] || fail "a first start without a display said: $(cat "$work/err")"
[[ ! -e $entry ]] || fail "a first start without a display left the autostart entry"

# The running instance, hidden, on a platform that needs no display.
QT_QPA_PLATFORM=offscreen "$nasdock" -s 2>"$work/first.err" &
first=$!
await 10 test -S "$socket" || fail "the first instance does not listen"
[[ -e $entry ]] || fail "the first instance wrote no autostart entry"
# Offscreen there is no notification area: said once, and the program runs on.
[[ $(grep -c "no notification area" "$work/first.err") == 1 ]] || fail "no notification area not said once: $(cat "$work/first.err")"

# A later start without a display passes its command on and ends; the first one runs on.
headless 2>"$work/err"
status=$?
((status == 0)) || fail "a later start without a display ended with status $status: $(cat "$work/err")"
kill -0 "$first" 2>/dev/null || fail "the first instance ended on a later start"

# "-uninstall" without a display ends the running instance and removes the entry.
headless -uninstall 2>"$work/err"
status=$?
((status == 0)) || fail "-uninstall without a display ended with status $status: $(cat "$work/err")"
await 10 eval '! kill -0 "$first" 2>/dev/null' || fail "the first instance runs on after -uninstall"
wait "$first"
status=$?
first=""
((status == 0)) || fail "the first instance ended with status $status: $(cat "$work/first.err")"
[[ ! -e $entry ]] || fail "the autostart entry stayed after -uninstall"
echo ok
