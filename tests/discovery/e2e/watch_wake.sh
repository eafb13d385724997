#!/bin/bash
# watch_wake.sh CLI SANDBOX_DIR — on the computer side of the sandbox with worlds/watch.json. A
# search remembers both appliances (a hostile name among them, kept and shown escaped); the watcher
# tells once that Office went away and once that it is back, with its drive letter, which is
# connected again; a sleeping Office stays asleep when a magic packet goes to another MAC, and
# wakes on "wake Office".
set -u
cli=$1
power=$2/power
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
mkdir -p "$XDG_CONFIG_HOME"
watcher=
cleanup() {
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
    "$power" "$SANDBOX_STATE" on 192.0.2.20 >/dev/null 2>&1
    "$cli" unmap M >/dev/null 2>&1
    rm -rf "$tmp"
}
trap cleanup EXIT
# wait_for FILE PATTERN SECONDS: until a line of FILE matches
wait_for() {
    local end=$((SECONDS + $3))
    until grep -q "$2" "$1" 2>/dev/null; do
        ((SECONDS >= end)) && return 1
        sleep 0.2
    done
}

"$cli" search >/dev/null 2>&1
check "the search lists the appliances" test $? = 0
"$cli" appliances >"$tmp/appliances.out" 2>&1
check "both are remembered" test "$(grep -c '02-00-00-' "$tmp/appliances.out")" = 2
check "the hostile name is shown escaped" grep -qF 'Den\e]0;pwned\x07\tx' "$tmp/appliances.out"
check "and nothing of it reaches the terminal raw" test "$(grep -c $'\e' "$tmp/appliances.out")" = 0
check "the file keeps it whole, one line per appliance" \
    test "$(wc -l <"$XDG_CONFIG_HOME/corvantis/appliances")" = 2
"$cli" appliances --json >"$tmp/appliances.json"
check "the JSON gives the name exactly" grep -qF '"deviceName": "Den\u001b]0;pwned\u0007\tx"' "$tmp/appliances.json"

"$cli" map Office "Shared Media" --letter M >/dev/null 2>&1
check "Office's folder gets drive letter M" test $? = 0
# The mount goes (as at a new login before the restore): M is only remembered now.
gio mount -u "smb://192.0.2.20/shared media/" 2>/dev/null
"$cli" drives >"$tmp/drives-before.out" 2>&1
check "M is remembered, not connected" grep -qE '^M:.*remembered' "$tmp/drives-before.out"

NASDOCK_WATCH_PERIOD_MS=1000 "$cli" watch --json >"$tmp/watch.out" 2>"$tmp/watch.err" &
watcher=$!
sleep 2
"$power" "$SANDBOX_STATE" off 192.0.2.20
check "the watcher says Office went away" wait_for "$tmp/watch.out" '"event":"away"' 20
check "with its drive letter" grep -qF '"letters":["Shared Media (M:)"]' "$tmp/watch.out"
"$power" "$SANDBOX_STATE" on 192.0.2.20
check "and that it is back" wait_for "$tmp/watch.out" '"event":"back"' 30
check "its letter connected again" grep -qF '"reconnected":["Shared Media (M:)"]' "$tmp/watch.out"
sleep 3
kill -INT "$watcher"
wait "$watcher"
check "Ctrl-C ends the watch with 130" test $? = 130
watcher=
check "one event each way, for Office only" \
    test "$(grep -c '"deviceName":"Office"' "$tmp/watch.out"):$(wc -l <"$tmp/watch.out")" = 2:2
"$cli" drives >"$tmp/drives.out" 2>&1
check "M is a drive again" grep -qE '^M:.*connected' "$tmp/drives.out"
folder=$(awk -F'\t' '/^M:/ { print $4 }' "$tmp/drives.out")
check "and its folder takes a file" sh -c "echo back >'$folder/back.txt' && test \"\$(cat '$folder/back.txt')\" = back"
rm -f "$folder/back.txt"

# Asleep: a magic packet for another MAC leaves it asleep; one for its own wakes it.
"$power" "$SANDBOX_STATE" sleep 192.0.2.20
printf '02-00-00-99-99-99\t192.0.2.20\t0\tGarage\n' >>"$XDG_CONFIG_HOME/corvantis/appliances"
NASDOCK_WAKE_LIMIT_MS=4000 "$cli" wake Garage >"$tmp/garage.out" 2>&1
check "waking another MAC gives up" test $? = 1
check "and says why" grep -q 'did not wake up' "$tmp/garage.out"
"$cli" search >"$tmp/asleep.out" 2>&1
check "Office still sleeps" bash -c "! grep -q '^Office ' '$tmp/asleep.out'"
"$cli" wake Office >"$tmp/wake.out" 2>&1
check "wake Office succeeds" test $? = 0
check "and says where it answers" grep -qF 'Office is awake at 192.0.2.20.' "$tmp/wake.out"
"$cli" forget garage >/dev/null
check "forget takes a name without regard to case" bash -c "! grep -q Garage '$XDG_CONFIG_HOME/corvantis/appliances'"
"$cli" forget Nobody 2>/dev/null
check "and says no for a name it does not know" test $? = 1
exit $fail
