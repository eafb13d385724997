#!/bin/bash
# Runs on the computer side of the sandbox with the default world: each appliance
# lists its own shares over SMB, the standard folders exist, and the private share
# wants its password (user name = share name).
set -u
. "$(dirname "$0")/../support/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shares() { smbclient -L "//$1" -N -g 2>/dev/null | awk -F'|' '$1 == "Disk" { print $2 }' | sort | paste -sd,; }
folders() { smbclient "//$1/$2" -N -c ls 2>/dev/null | awk '$2 ~ /^D/ && $1 !~ /^\.\.?$/ { print $1 }' | sort | paste -sd,; }
as() {  # as USER PASSWORD //server/share: true when a listing works
    printf 'username = %s\npassword = %s\n' "$1" "$2" >"$tmp/auth"
    smbclient "$3" -A "$tmp/auth" -c ls >"$tmp/out" 2>&1
}
denied() { grep -qE 'NT_STATUS_(ACCESS_DENIED|LOGON_FAILURE)' "$tmp/out"; }

check "Office lists its shares" test "$(shares 192.0.2.20)" = "Private,Shared Data,Shared Files,Shared Media,USB Disk,config"
check "KX-Corvantis lists only the standard shares" test "$(shares 192.0.2.21)" = "Shared Data,Shared Files,Shared Media,config"
check "the device name reaches the same shares" test "$(shares Office)" = "$(shares 192.0.2.20)"
check "Shared Media holds Music, Video, Photo" test "$(folders 192.0.2.21 'Shared Media')" = "Music,Photo,Video"
check "Shared Data holds Program, Document, Others" test "$(folders 192.0.2.20 'Shared Data')" = "Document,Others,Program"

smbclient //192.0.2.20/Private -N -c ls >"$tmp/out" 2>&1
check "the private share refuses a guest" denied
as Private wrong-password //192.0.2.20/Private
check "the private share refuses a wrong password" denied
as Private private-pw //192.0.2.20/Private
check "the private share takes its password" test $? -eq 0

echo hello >"$tmp/file"
smbclient '//192.0.2.20/Shared Files' -N -c "put $tmp/file sim-e2e.txt" >/dev/null 2>&1
check "a guest writes into Shared Files" eval "smbclient '//192.0.2.20/Shared Files' -N -c 'ls sim-e2e.txt' 2>/dev/null | grep -q sim-e2e.txt"
smbclient '//192.0.2.20/Shared Files' -N -c 'del sim-e2e.txt' >/dev/null 2>&1
exit $fail
