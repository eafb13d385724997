#!/usr/bin/env bash
# restores_letters.sh NASDOCK
# Runs inside the sandbox with GVfs and the default world: the remembered drive letters come back
# when the program starts, with nothing else run. The public folder of a present appliance is
# mounted within a few seconds, at the address the appliance answered the search from, and its
# line is written in the new form (address, MAC, name) in place of the earlier one (the device
# name in the path); the private folder (it wants a password) and the folder of an appliance that
# is away stay remembered for later, as they were; the program still ends at once.
set -uo pipefail
nasdock=$1
public=smb://192.0.2.20/shared%20files
source "$(dirname "$0")/program_test.sh"
moved=smb://192.0.2.20/shared%20data
cleanup_extra='gio mount -u "$public" 2>/dev/null; gio mount -u "$moved" 2>/dev/null'
mkdir -p "$XDG_CONFIG_HOME/corvantis"
table="$XDG_CONFIG_HOME/corvantis/drive-letters"
# 192.0.2.99 is on the sandbox's network, and no appliance answers there.
# W was remembered when Office had another address (DHCP gave it a new one since).
printf '%s\t%s\t%s\t%s\t%s\n' \
  W '\\192.0.2.77\Shared Data' persistent 02-00-00-12-34-AB Office >"$table"
printf '%s\t%s\t%s\n' \
  X '\\192.0.2.99\Music' persistent \
  Y '\\Office\Shared Files' persistent \
  Z '\\Office\Private' persistent >>"$table"
cp "$table" "$work/table-before"
gio mount -u "$public" 2>/dev/null
mounted() { gio mount -l 2>/dev/null | grep -qiF "$1"; }
mounted "$public" && fail "the public folder is mounted before the start"

start=$(date +%s%3N)
QT_QPA_PLATFORM=offscreen "$nasdock" -s 2>"$work/first.err" &
first=$!
await 5 mounted "$public" || fail "the remembered public folder is not mounted 5 s after the start"
echo "public folder mounted $(($(date +%s%3N) - start)) ms after the start"
await 5 mounted "$moved" || fail "the letter remembered at Office's old address is not mounted at its new one"
ls "$XDG_RUNTIME_DIR/gvfs/" | grep -qi 'share=shared%20files' || fail "the public folder has no path under gvfs"

# The away appliance's answer is given up after 2 s; by then the restore is over.
sleep 3
mounted smb://192.0.2.20/private && fail "the private folder was mounted without its password"
mounted smb://192.0.2.99 && fail "the away appliance's folder is mounted"
printf '%s\t%s\t%s\t%s\t%s\n' \
  W '\\192.0.2.20\Shared Data' persistent 02-00-00-12-34-AB Office >"$work/table-after"
printf '%s\t%s\t%s\n' \
  X '\\192.0.2.99\Music' persistent >>"$work/table-after"
printf '%s\t%s\t%s\t%s\t%s\n' \
  Y '\\192.0.2.20\Shared Files' persistent 02-00-00-12-34-AB Office >>"$work/table-after"
printf '%s\t%s\t%s\n' \
  Z '\\Office\Private' persistent >>"$work/table-after"
cmp -s "$table" "$work/table-after" || fail "the letter table is not as expected: $(cat "$table")"
kill -0 "$first" 2>/dev/null || fail "the program ended: $(cat "$work/first.err")"

end_first "$nasdock"
echo ok
