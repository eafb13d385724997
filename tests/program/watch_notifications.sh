#!/usr/bin/env bash
# watch_notifications.sh NASDOCK CLI STANDIN SANDBOX_DIR
# Runs inside the sandbox (GVfs, worlds/presence.json) on an X display with a notification area
# (with_tray.sh under xvfb-run), with the stand-in notification service on the sandbox's session
# bus. The program, started hidden with a watch period of one second:
#  1. Office switched off: one notification "Office went away" naming its drive letter; switched
#     on: one "Office is back" saying the letter was connected again, and the letter's folder takes
#     a file;
#  2. with show-notifications=false in the preferences (a second start): Office coming back gives
#     no notification;
#  3. a service that reads the body as markup (a third start) gets the body escaped and the
#     summary as it is: the appliance "R&D <Lab>" goes away with a letter "Lab & Co <1> (N:)".
set -uo pipefail
nasdock=$1
cli=$2
standin=$3
power=$4/power
# shellcheck source=program_test.sh
. "$(dirname "$0")/program_test.sh"
export LC_ALL=C.UTF-8 LANGUAGE=
export NASDOCK_WATCH_PERIOD_MS=1000
office=192.0.2.20
lab=192.0.2.21
media=smb://$office/shared%20media/
log=$work/notifications.log
memory=$XDG_CONFIG_HOME/corvantis/appliances
standin_pid=""
cleanup_extra='[[ -n $standin_pid ]] && kill "$standin_pid" 2>/dev/null
  "$power" "$SANDBOX_STATE" on $office >/dev/null 2>&1; "$power" "$SANDBOX_STATE" on $lab >/dev/null 2>&1
  gio mount -u "$media" 2>/dev/null'

# start_standin [--markup]: a fresh log, and the service on the bus once its ready file is there.
start_standin() {
  if [[ -n $standin_pid ]]; then
    kill "$standin_pid"
    wait "$standin_pid" 2>/dev/null
  fi
  rm -f "$log" "$work/ready"
  "$standin" --log "$log" --ready "$work/ready" "$@" 2>"$work/standin.err" &
  standin_pid=$!
  await 10 test -e "$work/ready" || fail "the stand-in service did not start: $(cat "$work/standin.err")"
}
notifications() { if [[ -e $log ]]; then wc -l <"$log"; else echo 0; fi; }
at_least() { (($(notifications) >= $1)); }
# field N KEY: KEY of the log's Nth notification.
field() { python3 -c 'import json, sys; print(json.loads(open(sys.argv[1]).readlines()[int(sys.argv[2]) - 1])[sys.argv[3]])' "$log" "$1" "$2"; }
mounted() { gio mount -l 2>/dev/null | grep -qiF "$media"; }
# The remembered appliances as last seen long ago: the next search that finds one rewrites its
# line, which tells that the program's first search is over (and its watcher runs).
stale() { awk -F'\t' -v OFS='\t' '{ $3 = 1; print }' "$memory" >"$work/memory" && mv "$work/memory" "$memory"; }
seen() { awk -F'\t' -v a="$1" '$2 == a && $3 != 1 { found = 1 } END { exit !found }' "$memory"; }
start_program() {
  stale
  env -u QT_QPA_PLATFORM "$nasdock" -s 2>"$work/first.err" &
  first=$!
  await 20 seen $lab || fail "the program's first search did not end: $(cat "$work/first.err")"
}

"$cli" search >/dev/null 2>&1 || fail "nasdock-cli search failed"
"$cli" map Office "Shared Media" --letter M >"$work/map.out" 2>&1 || fail "map failed: $(cat "$work/map.out")"
gio mount -u "$media" 2>/dev/null
mounted && fail "Shared Media stays mounted"

# 1. Away and back.
start_standin
start_program
await 10 mounted || fail "M is not connected again at the start"
# The mount is lost meanwhile: M is only remembered now.
gio mount -u "$media" 2>/dev/null
"$power" "$SANDBOX_STATE" off $office || fail "power off failed"
await 20 at_least 1 || fail "no notification after Office went off"
[[ $(field 1 summary) == "Office went away" ]] || fail "the first notification: $(cat "$log")"
field 1 body | grep -qF "Shared Media (M:)" || fail "the away notification names no letter: $(cat "$log")"
[[ $(field 1 app):$(field 1 desktopEntry) == "Corvantis Quorvale:com.corvantis.Quorvale" ]] ||
  fail "the notification does not name the program: $(cat "$log")"
"$power" "$SANDBOX_STATE" on $office || fail "power on failed"
await 30 at_least 2 || fail "no notification after Office came back"
[[ $(field 2 summary) == "Office is back" ]] || fail "the second notification: $(cat "$log")"
field 2 body | grep -qF "connected again: Shared Media (M:)" ||
  fail "the notification does not say M was connected again: $(cat "$log")"
# Three more rounds change nothing: one notification per change.
sleep 3
[[ $(notifications) == 2 ]] || fail "more than one notification per change: $(cat "$log")"
mounted || fail "M is not connected after Office came back"
folder=$("$cli" drives 2>/dev/null | awk -F'\t' '/^M:/ { print $4 }')
[[ -d $folder ]] || fail "M has no folder: $("$cli" drives 2>&1)"
echo back >"$folder/back.txt" || fail "M's folder takes no file"
[[ $(cat "$folder/back.txt") == back ]] || fail "M's folder gives back another file"
rm -f "$folder/back.txt"
end_first "$nasdock"

# 2. Notifications turned off: Office, away at the start, comes back without a word.
printf 'show-notifications=false\n' >"$XDG_CONFIG_HOME/corvantis/preferences"
gio mount -u "$media" 2>/dev/null
"$power" "$SANDBOX_STATE" off $office || fail "power off failed"
start_standin
start_program
"$power" "$SANDBOX_STATE" on $office || fail "power on failed"
# The watcher's "back" rewrites Office's line, then connects M again; the notification would
# follow within milliseconds.
await 20 seen $office || fail "the program did not see Office come back"
await 20 mounted || fail "M is not connected again after Office came back"
sleep 1
[[ $(notifications) == 0 ]] || fail "a notification although they are turned off: $(cat "$log")"
end_first "$nasdock"

# 3. A service that reads the body as markup.
printf 'show-notifications=true\n' >"$XDG_CONFIG_HOME/corvantis/preferences"
printf '%s\t%s\t%s\t%s\t%s\n' N '\\192.0.2.21\Lab & Co <1>' persistent 02-00-00-56-78-CD 'R&D <Lab>' \
  >>"$XDG_CONFIG_HOME/corvantis/drive-letters"
start_standin --markup
start_program
"$power" "$SANDBOX_STATE" off $lab || fail "power off failed"
await 20 at_least 1 || fail "no notification after R&D <Lab> went off"
[[ $(field 1 summary) == "R&D <Lab> went away" ]] || fail "the summary is not the plain name: $(cat "$log")"
field 1 body | grep -qF "Lab &amp; Co &lt;1&gt; (N:)" || fail "the body is not escaped: $(cat "$log")"
field 1 body | grep -qF "Lab & Co" && fail "the body holds a raw ampersand: $(cat "$log")"
"$power" "$SANDBOX_STATE" on $lab || fail "power on failed"
end_first "$nasdock"
echo ok
