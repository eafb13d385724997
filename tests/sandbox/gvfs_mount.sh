#!/usr/bin/env bash
# gvfs_mount.sh ADDRESS SHARE — runs inside the sandbox started with --gvfs: a
# share mounted through GVfs is a real folder under $XDG_RUNTIME_DIR/gvfs, and
# a file written there lands in the appliance's Samba share.
set -euo pipefail
address=$1 share=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -n ${XDG_RUNTIME_DIR:-} && -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus environment"

uri="smb://$address/${share// /%20}"
# gvfs keeps retrying a share that lets the guest in but not into its folder,
# so see first whether a guest can list it at all: that fails at once.
out=$(smbclient -N "//$address/$share" -c ls 2>&1) || fail "a guest cannot list //$address/$share: $out"
timeout 15 gio mount -a "$uri" </dev/null 2>/dev/null || fail "gio mount $uri failed"
trap 'timeout 10 gio mount -u "$uri" </dev/null 2>/dev/null || true' EXIT
lower=${share,,}
folder="$XDG_RUNTIME_DIR/gvfs/smb-share:server=$address,share=${lower// /%20}"
# gvfsd-fuse shows the new mount a moment after gio returns, later on a busy machine.
for _ in $(seq 50); do [[ -d $folder ]] && break; sleep 0.1; done
[[ -d $folder ]] || fail "no folder $folder"

name="gvfs-test-$$.txt"
echo "written through gvfs $$" >"$folder/$name"
got=$(smbclient -N "//$address/$share" -c "get $name /dev/stdout" 2>/dev/null)
smbclient -N "//$address/$share" -c "del $name" >/dev/null 2>&1 || true
[[ $got == "written through gvfs $$" ]] || fail "the share holds '$got'"
echo ok
