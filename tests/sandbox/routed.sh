#!/usr/bin/env bash
# routed.sh SANDBOX_DIR [nosmb] — runs on the computer side of a sandbox with worlds/routed.json:
# Office (192.0.2.20) on the computer's subnet, Branch (198.51.100.20) behind the sandbox's router.
# Broadcasts (the limited one, and those directed to either subnet) stay on their side of the
# router; unicast crosses it both ways (discovery and its reply, HTTP, SMB), through the router (a
# hop more than Office's replies), and the computer side still owns only lo and corv0.
# Wake-on-LAN: a broadcast magic packet wakes Office, never Branch; one to Branch's own address
# does. sandbox/link takes the computer's link down (no route but loopback's is left) and brings
# it back with its routes. nosmb: the sandbox runs without Samba (a normal user without
# subordinate ids).
set -u
sandbox=$1 smb=${2:-smb}
here=$(dirname "$0")
. "$here/../support/check.sh"
peer=$here/../sim/peer.py
office=192.0.2.20 office_mac=02-00-00-12-34-AB
branch=198.51.100.20 branch_mac=02-00-00-56-78-CD # both wake 0.2 s after their magic packet

links=$(ip -o link show | awk -F': ' '{ sub(/@.*/, "", $2); print $2 }' | sort | paste -sd' ')
check "the computer side owns only lo and corv0 ($links)" test "$links" = "corv0 lo"
route=$(ip -4 route show 198.51.100.0/24)
check "it reaches 198.51.100.0/24 through the router ($route)" eval '[[ $route == "198.51.100.0/24 via 192.0.2.254 dev corv0"* ]]'
check "and everything else over corv0" eval '[[ $(ip -4 route show default) == "default dev corv0"* ]]'
check "Branch resolves to its address" eval '[[ $(getent hosts Branch) == "$branch "* ]]'

replies() { "$peer" discover "$1" | sort | paste -sd' '; }
for to in 255.255.255.255 192.0.2.255; do
  check "a discovery broadcast to $to reaches Office alone" test "$(replies $to)" = $office
done
check "one to 198.51.100.255 is not forwarded: nothing answers" test -z "$(replies 198.51.100.255)"
check "a unicast query to Branch gets its reply from Branch" test "$(replies $branch)" = $branch
check "a status query to Branch gets both its status replies" test "$("$peer" status $branch | wc -l)" = 2
read -r _ office_ttl < <("$peer" ttl $office)
read -r _ branch_ttl < <("$peer" ttl $branch)
check "Branch's reply comes through the router (TTL ${branch_ttl:-none}, Office's ${office_ttl:-none})" \
  test "${branch_ttl:-x}" = "$((${office_ttl:-0} - 1))"
check "Branch's web pages answer over HTTP" \
  eval 'curl -s -m 5 -u admin:branch-admin http://$branch/filesharing/share_info.asp | grep -q "Shared Files"'
if [ "$smb" = smb ]; then
  check "its shares are listed over SMB" eval 'smbclient -L //$branch -N -g 2>&1 | grep -qxF "Disk|Shared Files|"'
else
  check "without Samba nothing listens on its port 445" test "$("$peer" connect $branch 445)" = refused
fi

power() { "$sandbox/power" "$SANDBOX_STATE" "$@"; }
power sleep $office && power sleep $branch
check "asleep, both are silent" eval '[ "$("$peer" connect $office 80)" = silent ] && [ "$("$peer" connect $branch 80)" = silent ]'
for to in 255.255.255.255 192.0.2.255 198.51.100.255; do
  "$peer" wake $office_mac $to
  "$peer" wake $branch_mac $to
done
check "a broadcast magic packet wakes Office" eval '[ "$("$peer" awake $office 80 5)" != silent ]'
check "no broadcast magic packet reaches Branch" test "$("$peer" awake $branch 80 1.5)" = silent
"$peer" wake $branch_mac $branch
check "one to Branch's own address crosses the router and wakes it" eval '[ "$("$peer" awake $branch 80 5)" != silent ]'

"$sandbox/link" "$SANDBOX_STATE" down
check "with the link down, the computer has no IPv4 route" test -z "$(ip -4 route show)"
check "and nothing answers" test -z "$(replies $branch 2>/dev/null)$(replies $office 2>/dev/null)"
"$sandbox/link" "$SANDBOX_STATE" up
check "back up, both answer at once again" eval '[ "$(replies $branch)" = $branch ] && [ "$(replies 255.255.255.255)" = $office ]'
exit $fail
