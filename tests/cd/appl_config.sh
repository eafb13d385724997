#!/usr/bin/env bash
# Quorvale/ApplConfig against a stand-in nasdock-cli and xdg-open (no network): one appliance found
# opens its pages; none found opens nothing and fails.
#   appl_config.sh CD_ROOT
set -euo pipefail
cd_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*" >&2; exit 1; }
mkdir "$work/bin"
export HOME=$work PATH=$work/bin:$PATH
unset DISPLAY WAYLAND_DISPLAY
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$@" >>"$work/opened"
STUB
for tool in zenity kdialog notify-send; do printf '#!/bin/sh\nexit 0\n' >"$work/bin/$tool"; done
chmod +x "$work/bin/"*

cli() { printf '#!/bin/sh\n[ "$1" = search ] || exit 2\ncat <<"T"\n%s\nT\n[ -n "%s" ]\n' "$1" "$2" >"$work/bin/nasdock-cli"; chmod +x "$work/bin/nasdock-cli"; }

cli "Device Name     IP Address   MAC Address        Conflict
My Corvantis    192.0.2.20   00:11:22:33:44:55  no" found
"$cd_root/Quorvale/ApplConfig" 2>/dev/null || fail "one appliance: failed"
[ "$(cat "$work/opened")" = http://192.0.2.20/ ] || fail "one appliance: opened $(cat "$work/opened")"
echo "ok   one appliance: its pages are opened"

rm "$work/opened"
cli "Device Name  IP Address  MAC Address  Conflict" ""
! "$cd_root/Quorvale/ApplConfig" 2>/dev/null || fail "none found: succeeded"
[ ! -e "$work/opened" ] || fail "none found: opened $(cat "$work/opened")"
echo "ok   none found: nothing is opened"
