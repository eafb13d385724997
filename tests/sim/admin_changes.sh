#!/bin/bash
# Runs on the computer side of the sandbox with tests/sim/worlds/admin.json: the web
# administration pages over HTTP, and their changes seen over SMB.
set -u
. "$(dirname "$0")/../support/check.sh"
tmp=$(mktemp -d)
hang=
trap '[ -n "$hang" ] && kill "$hang" 2>/dev/null; rm -rf "$tmp"' EXIT
printf 'user = "admin:e2e-admin"\n' >"$tmp/curlrc"   # credentials stay off the command line
page() { curl -s -K "$tmp/curlrc" "http://192.0.2.20/$1"; }
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
value() { grep -A2 -F "$1" | sed -n 3p; }   # the line two below the marker
shares() { smbclient -L //192.0.2.20 -N -g 2>/dev/null | awk -F'|' '$1 == "Disk" { print $2 }' | sort | paste -sd,; }

check "no credentials: 401" test "$(status http://192.0.2.20/drivemgt/pool_info.asp)" = 401
check "wrong credentials: 401" test "$(status -u admin:wrong http://192.0.2.20/drivemgt/pool_info.asp)" = 401
check "401 asks for basic authentication" eval "curl -s -i http://192.0.2.20/filesharing/share_info.asp | grep -qi '^WWW-Authenticate: Basic'"
check "a target without leading slash is served" \
    eval "curl -s -K '$tmp/curlrc' --request-target drivemgt/pool_info.asp http://192.0.2.20/ | value 'pool_names()' | grep -qF '[\"Volume1\",\"Volume2\"]'"
check "unknown page: 404" test "$(status -K "$tmp/curlrc" http://192.0.2.20/nothing.asp)" = 404
check "missing parameters: 400" test "$(status -K "$tmp/curlrc" 'http://192.0.2.20/filesharing/addshare_process.asp?new_share_name=X')" = 400

page 'filesharing/addshare_process.asp?new_share_name=E2E%20Files&new_share_pool=Volume1&share_password=' | value 'create_share_success()' >"$tmp/v"
check "create a public share" grep -qF '["E2E Files"]' "$tmp/v"
check "it is listed over SMB" eval 'shares | grep -q "E2E Files"'
echo data >"$tmp/file"
smbclient '//192.0.2.20/E2E Files' -N -c "put $tmp/file a.txt" >/dev/null 2>&1
check "it takes a file over SMB" eval "smbclient '//192.0.2.20/E2E Files' -N -c 'ls a.txt' 2>/dev/null | grep -q a.txt"

page 'filesharing/addshare_process.asp?new_share_name=E2E%20Secret&new_share_pool=Volume2&share_password=e2e-secret' >/dev/null
smbclient '//192.0.2.20/E2E Secret' -N -c ls >"$tmp/out" 2>&1
check "a created private share refuses a guest" grep -qE 'NT_STATUS_(ACCESS_DENIED|LOGON_FAILURE)' "$tmp/out"
printf 'username = E2E Secret\npassword = e2e-secret\n' >"$tmp/auth"
check "and takes its password" eval "smbclient '//192.0.2.20/E2E Secret' -A '$tmp/auth' -c ls >/dev/null 2>&1"

page 'filesharing/delete_share_result.asp?share=E2E%20Files&pool=Volume1' | value 'delete_share_success();' >"$tmp/v"
check "delete the share" grep -qF '["E2E Files"]' "$tmp/v"
check "it is gone from SMB" eval '! shares | grep -q "E2E Files"'
check "and from the share list" eval "! page filesharing/share_info.asp | value 'shares()' | grep -q 'E2E Files'"

page 'drivemgt/safely_remove_disk_result.asp?disk=usb1' | value 'disconnect_success()' >"$tmp/v"
check "safe removal of the USB disk" grep -qF '["usb1"]' "$tmp/v"
check "its share is gone from SMB" eval '! shares | grep -q "USB Disk"'
check "and from the foreign shares" eval "page filesharing/share_info.asp | value 'foreign_shares()' | grep -qF 'return [];'"

page 'generalsetup/processnetworkname.asp?machine_name=Corvantis-34AB&submit=update' >/dev/null
page 'generalsetup/processlangupdate.asp?language=German&submit=update' >/dev/null
check "the name and language changed" eval "page generalsetup/dump.asp | grep -q 'device name: Corvantis-34AB' && page generalsetup/dump.asp | grep -q 'language: German'"

# Faulty (192.0.2.21): one page never answers, another redirects to Office's port 8080.
curl -s -m 60 http://192.0.2.21/drivemgt/pool_info.asp >/dev/null 2>&1 &
hang=$!
sleep 0.5
check "a page that never answers blocks no other request" test "$(status -m 5 http://192.0.2.21/generalsetup/dump.asp)" = 200
check "it is still holding the connection" kill -0 "$hang"
check "redirect with an absolute location" \
    eval "curl -s -i http://192.0.2.21/filesharing/share_info.asp | tr -d '\r' | grep -qx 'Location: http://192.0.2.20:8080/filesharing/share_info.asp'"
check "the redirect target answers" test "$(status -K "$tmp/curlrc" http://192.0.2.20:8080/filesharing/share_info.asp)" = 200
check "a page with status 500" test "$(status http://192.0.2.21/generalsetup/processlangupdate.asp)" = 500
exit $fail
