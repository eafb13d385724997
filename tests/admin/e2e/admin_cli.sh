#!/bin/bash
# admin_cli.sh CLI — runs on the computer side of the sandbox with worlds/admin_cli.json:
# the administration commands of nasdock-cli against the simulated appliances.
set -u
cli=$1
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'user = "admin:cli-e2e"\n' >"$tmp/curlrc"   # credentials stay off the command line
page() { curl -s -K "$tmp/curlrc" "http://$1/$2"; }
value() { grep -A2 -F "$1" | sed -n 3p; }       # the line two below the marker
# run NAME STDIN ARGS...: nasdock-cli with STDIN, exit status in $tmp/NAME.rc, output in .out/.err
run() {
    local name=$1 input=$2
    shift 2
    printf '%b' "$input" | "$cli" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
    echo $? >"$tmp/$name.rc"
}
rc() { cat "$tmp/$1.rc"; }
has() { grep -qF -- "$2" "$tmp/$1"; }
creds='admin\ncli-e2e\n'

# Create: one prompt after the 401, one retry, a name whose characters could break a query.
# The name Office also answers from a host that is no appliance (192.0.2.19, first in /etc/hosts,
# refusing everything): every request goes to the address discovery found Office at.
name="E2E Tom & Jerry's #1"
run add "$creds" add-share Office "$name" --volume Volume2
check "add-share succeeds" test "$(rc add)" = 0
check "it asks once for the administrator" test "$(grep -c 'Enter administrator username/password' "$tmp/add.err")" = 1
check "57371 names the folder" has add.out "Shared folder \\\\Office\\$name successfully created."
listed() { page 192.0.2.20 filesharing/share_info.asp | value 'shares()' | grep -qF -- "$1"; }
check "the appliance lists it under its own name" listed "\"E2E Tom & Jerry\\'s #1\""
check "on the chosen volume" eval "page 192.0.2.20 filesharing/share_info.asp | value 'share_pools()' | grep -qF 'Volume2'"

run private "${creds}pw-one\\npw-two\\n" add-share Office "E2E Private" --private
check "mismatched share passwords: 57369, nothing created" \
    eval "test $(rc private) = 1 && has private.err 'Passwords do not match.' && ! page 192.0.2.20 filesharing/share_info.asp | grep -qF 'E2E Private'"
run reserved "$creds" add-share Office config
check "config is reserved" has reserved.err "Shared folder config is reserved. Choose a different name."

run wrong 'admin\nwrong\n' add-share Office "E2E Never"
check "wrong credentials: 57365 after one prompt" \
    eval "test $(rc wrong) = 1 && has wrong.err 'Invalid username or password.' && test \$(grep -c 'Enter administrator' '$tmp/wrong.err') = 1"

# Delete: two questions; without --yes (no terminal) the answer is No.
run keep "$creds" delete-share Office "$name"
check "delete without Yes keeps the folder" \
    eval "test $(rc keep) = 1 && page 192.0.2.20 filesharing/share_info.asp | value 'shares()' | grep -qF 'E2E Tom'"
run delete "$creds" delete-share Office "$name" --yes
check "delete asks 57377" has delete.err "Deleting shared folder \\\\Office\\$name will erase all data in that folder. Are you sure?"
check "then 57384" has delete.err "Are you really sure you want to delete the shared folder now?"
check "57375" has delete.out "Shared folder \\\\Office\\$name successfully deleted."
check "the folder is gone" eval "test $(rc delete) = 0 && ! listed 'E2E Tom'"
run unknown "$creds" delete-share Office "E2E Unknown" --yes
check "an unknown folder: 57379" has unknown.err "The shared folder was not found in your Corvantis."

# A name with "(" is a name: the folder of that name goes, its namesake stays.
run paren "$creds" delete-share Office "Backup (2023)" --yes
check "the folder named with a parenthesis is deleted" \
    eval "test $(rc paren) = 0 && has paren.out 'Shared folder \\\\Office\\Backup (2023) successfully deleted.' && ! listed 'Backup (2023)'"
check "the folder named like its start stays" listed '"Backup"'
run plain "$creds" delete-share Office "Backup" --yes
check "and is deleted by its own name" eval "test $(rc plain) = 0 && ! listed '\"Backup\"'"

# The USB disk's folder: safe removal instead.
run usb "$creds" delete-share Office "USB Disk" --yes
check "safe removal offered and done (57380, 57381)" \
    eval "test $(rc usb) = 0 && has usb.err 'Do you want to safely remove the disk instead?' && has usb.out 'The external USB drive is safely removed.'"
check "the disk's folder is gone" eval "page 192.0.2.20 filesharing/share_info.asp | value 'foreign_shares()' | grep -qF 'return [];'"

# The safe removal's reply breaks off right after its success marker: the disk is still in use,
# and the user must hear that it was not removed.
run usbcut "$creds" delete-share Cellar "USB Disk" --yes
check "a broken-off safe removal fails: 57367 and 57382, never 57381" \
    eval "test $(rc usbcut) = 1 && has usbcut.err 'Could not get the device information from the Corvantis.' && has usbcut.err 'Could not safely remove the external USB drive now.' && ! has usbcut.out 'safely removed'"
check "the disk's folder is still there" \
    eval "page 192.0.2.24 filesharing/share_info.asp | value 'foreign_shares()' | grep -qF 'USB Disk'"

# Unique name: the renamed appliance and its former twin are no longer marked.
run unique "$creds" unique-name 192.0.2.21 --yes
check "unique-name succeeds" test "$(rc unique)" = 0
check "the list shows the new name without conflict" \
    eval "grep -E '^Corvantis-78CD +192\\.0\\.2\\.21 .* no\$' '$tmp/unique.out' >/dev/null && grep -E '^KX-Corvantis +192\\.0\\.2\\.22 .* no\$' '$tmp/unique.out' >/dev/null"
check "the appliance carries it" eval "page 192.0.2.21 generalsetup/dump.asp | grep -q 'device name: Corvantis-78CD'"
run unique2 "$creds" unique-name 192.0.2.21 --yes
check "again: 57386, no change" has unique2.out "No changes to be made. The device name Corvantis-78CD is already a unique name."

# Language: English sends only the status query (the language page of NoLanguage fails with 500).
LC_ALL=C run english "" push-language NoLanguage
check "English: nothing sent" test "$(rc english)" = 0
LC_ALL=de_DE.UTF-8 run german_refused "$creds" push-language NoLanguage
# (The messages of the string table follow the locale: this one in German.)
check "German to a failing page: 57367, in German" \
    eval "test $(rc german_refused) = 1 && has german_refused.err 'Die Geräteinformationen konnten nicht vom Corvantis abgerufen werden.'"
LC_ALL=de_DE.UTF-8 run german "$creds" push-language Office
check "German: language=German reaches the appliance" \
    eval "test $(rc german) = 0 && page 192.0.2.20 generalsetup/dump.asp | grep -q 'language: German'"

# Credentials never appear on the command line nor in the output.
check "no password in the output" eval "! cat '$tmp'/*.out '$tmp'/*.err | grep -q cli-e2e"
if ((fail)); then
    for f in "$tmp"/*.err; do echo "--- $f"; cat "$f"; done
fi
exit $fail
