#!/bin/bash
# routed_doctor.sh CLI SANDBOX_DIR — on the computer side of the sandbox with
# worlds/routed_doctor.json: Office on the local subnet, Branch behind the sandbox's router
# (198.51.100.0/24), where no broadcast goes. The search finds Branch once it is asked by address,
# and every later search by itself; its folders and a drive letter work. nasdock-cli doctor names
# each fault: the link down, replies dropped by a firewall, Branch answering only when asked
# directly, its file sharing stopped, its name pointing elsewhere.
set -u
cli=$1
sandbox=$2
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
mkdir -p "$XDG_CONFIG_HOME"
hosts=$(cat "$SANDBOX_STATE/hosts")
cleanup() {
    "$sandbox/link" "$SANDBOX_STATE" up >/dev/null 2>&1
    nft delete table inet test_firewall 2>/dev/null
    "$sandbox/smbd" "$SANDBOX_STATE" start 198.51.100.20 >/dev/null 2>&1
    printf '%s\n' "$hosts" >"$SANDBOX_STATE/hosts"
    "$cli" unmap B >/dev/null 2>&1
    rm -rf "$tmp"
}
trap cleanup EXIT

"$cli" search >"$tmp/first.out" 2>&1
check "the search finds Office" grep -q '^Office ' "$tmp/first.out"
check "but not Branch, behind the router" bash -c "! grep -q '^Branch ' '$tmp/first.out'"
"$cli" search --address 198.51.100.20 >"$tmp/address.out" 2>&1
check "asked by address, Branch answers" grep -qE '^Branch +198\.51\.100\.20 ' "$tmp/address.out"
"$cli" search >"$tmp/again.out" 2>&1
check "the next search finds it by itself" grep -qE '^Branch +198\.51\.100\.20 ' "$tmp/again.out"
"$cli" search --address no-such-host >/dev/null 2>"$tmp/bad.err"
check "a name that leads nowhere is a usage error" test $? = 2

"$cli" shares Branch >"$tmp/shares.out" 2>&1
check "Branch's folders are listed" grep -q 'Shared' "$tmp/shares.out"
"$cli" map Branch "Shared Media" --letter B >/dev/null 2>&1
check "and one gets a drive letter" test $? = 0
"$cli" drives >"$tmp/drives.out" 2>&1
folder=$(awk -F'\t' '/^B:/ { print $4 }' "$tmp/drives.out")
check "which takes a file" sh -c "echo x >'$folder/routed.txt' && rm '$folder/routed.txt'"

"$cli" doctor >"$tmp/doctor.out" 2>&1
check "doctor: all is well" test $? = 0
check "doctor: Branch answers only when asked directly" \
    grep -qF 'Branch answers at 198.51.100.20 when asked directly, but not to the search' "$tmp/doctor.out"
check "doctor: Office works" grep -qF 'Office (192.0.2.20) answers; its file sharing' "$tmp/doctor.out"

"$sandbox/smbd" "$SANDBOX_STATE" kill 198.51.100.20
"$cli" doctor >"$tmp/nosmb.out" 2>&1
check "doctor: Branch's file sharing does not answer" \
    grep -qF 'Branch (198.51.100.20) answers the search, but its file sharing (port 445) does not' "$tmp/nosmb.out"
"$sandbox/smbd" "$SANDBOX_STATE" start 198.51.100.20

printf '%s\n192.0.2.77\tOffice\n' "$(grep -v 'Office' <<<"$hosts")" >"$SANDBOX_STATE/hosts"
"$cli" doctor >"$tmp/elsewhere.out" 2>&1
check "doctor: the name Office points elsewhere" \
    grep -qF 'The name Office leads to 192.0.2.77, but the Corvantis of that name answers from 192.0.2.20' "$tmp/elsewhere.out"
printf '%s\n' "$hosts" >"$SANDBOX_STATE/hosts"

nft add table inet test_firewall &&
    nft add chain inet test_firewall input '{ type filter hook input priority 0; }' &&
    nft add rule inet test_firewall input udp sport 15582 drop
"$cli" doctor >"$tmp/firewall.out" 2>&1
check "doctor: with the answers dropped, nothing answered" test $? = 1
check "and it says so, naming the network" grep -qF 'The search went out on corv0 (192.0.2.1) and nothing answered' "$tmp/firewall.out"
nft delete table inet test_firewall

"$sandbox/link" "$SANDBOX_STATE" down
"$cli" doctor >"$tmp/down.out" 2>&1
check "doctor: with the link down, no network first" \
    test "$(head -1 "$tmp/down.out")" = "This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again."
"$sandbox/link" "$SANDBOX_STATE" up
exit $fail
