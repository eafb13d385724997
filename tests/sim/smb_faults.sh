#!/bin/bash
# smb_faults.sh SANDBOX_DIR — runs on the computer side of the sandbox with worlds/smb_faults.json:
# a share with a size limit reports its size and ends a write past it with "disk full", also when
# it reports more free space than it has; sandbox/smbd ends the appliance's Samba in the middle of
# a put, which fails, and the appliance answers again once Samba is back.
set -u
sandbox=$1
. "$(dirname "$0")/../support/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
smb() { local share=$1; shift; smbclient "//192.0.2.20/$share" -N "$@" 2>&1; }
# space SHARE: "<size> <free>" in KiB, as the share reports them
space() { smb "$1" -c du | awk '/blocks of size 1024/ { print $1, $6 }'; }
size() { smb "$1" -c "ls \"$2\"" | awk -v name="$2" '$1 == name { print $3 }'; }
answers() { smb "Shared Files" -c ls >/dev/null; }
samba_processes() { pgrep -f -- "--configfile=$SANDBOX_STATE/sim/smb/192.0.2.20/smb.conf" | wc -l; }

head -c 24M /dev/urandom >"$tmp/24M"
check "a share with a size limit reports it" test "$(space Small)" = "16384 16384"
smb Small -c "put $tmp/24M big" >"$tmp/small.out"
check "a write past the limit ends with disk full" grep -q NT_STATUS_DISK_FULL "$tmp/small.out"
check "and no more than the limit was written" test "$(size Small big)" -le $((16 << 20))
smb Small -c "del big" >/dev/null
check "deleting the file gives the space back" test "$(space Small)" = "16384 16384"

check "a share may report more free space than it has" test "$(space Overstated)" = "1048576 1048576"
smb Overstated -c "put $tmp/24M big" >"$tmp/overstated.out"
check "a write past its real size ends with disk full" grep -q NT_STATUS_DISK_FULL "$tmp/overstated.out"

# An appliance's reboot in the middle of a large put (a sparse source: no disk is used to read it).
truncate -s 4G "$tmp/4G"
smbclient -L //192.0.2.20 -N >/dev/null 2>&1 # starts samba's RPC helpers, which must end too
smb "Shared Files" -c "put $tmp/4G huge" >"$tmp/put.out" &
put=$!
for _ in $(seq 200); do [[ -n $(size "Shared Files" huge) ]] && break; sleep 0.05; done
"$sandbox/smbd" "$SANDBOX_STATE" kill 192.0.2.20 --restart-after 1000
check "kill returns once every Samba process of the appliance has gone" test "$(samba_processes)" = 0
check "the appliance refuses connections while Samba is down" eval '! answers'
wait "$put"
check "the put under way fails" test $? -ne 0
for _ in $(seq 200); do answers && break; sleep 0.1; done
check "the appliance answers again after the restart" answers
check "and lists its shares" eval 'smbclient -L //192.0.2.20 -N -g 2>/dev/null | grep -q "^Disk|Shared Files|"'
smb "Shared Files" -c "del huge" >/dev/null

"$sandbox/smbd" "$SANDBOX_STATE" kill 192.0.2.20
check "without a restart Samba stays down" eval 'sleep 1.5; ! answers'
"$sandbox/smbd" "$SANDBOX_STATE" start 192.0.2.20
check "start returns once it answers" answers
exit $fail
