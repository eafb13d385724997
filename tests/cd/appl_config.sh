#!/usr/bin/env bash
# Quorvale/ApplConfig against a stand-in nasdock-cli and xdg-open (no network): one appliance found
# opens its pages; none found opens nothing and fails; appliances with hostile names (one that
# looks like an address, spaces, glob characters, a line break) are listed whole and the chosen
# one's address is opened, through zenity, kdialog and the terminal's menu.
#   appl_config.sh CD_ROOT
set -euo pipefail
cd_root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*" >&2; exit 1; }
# The script sees the system's basic tools and the stand-ins only: whatever dialogs this computer
# has stay out.
mkdir "$work/bin" "$work/sys" "$work/cwd"
for tool in bash sh awk dirname cat grep sed tr wc; do ln -s "$(command -v "$tool")" "$work/sys/$tool"; done
export HOME=$work COLUMNS=20
unset DISPLAY WAYLAND_DISPLAY
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$@" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"
# dialogs NAME...: stand-ins for these of zenity, kdialog and notify-send; the others are absent.
dialogs() {
  rm -f "$work/bin/zenity" "$work/bin/kdialog" "$work/bin/notify-send"
  for tool in "$@"; do printf '#!/bin/sh\nexit 0\n' >"$work/bin/$tool"; chmod +x "$work/bin/$tool"; done
}
# cli JSON TABLE: nasdock-cli's search, with --json and without; exit status 1 for an empty list.
cli() {
  printf '%s\n' "$1" >"$work/search.json"
  printf '%s\n' "$2" >"$work/search.txt"
  cat >"$work/bin/nasdock-cli" <<STUB
#!/bin/sh
[ "\$1" = search ] || exit 2
if [ "\${2:-}" = --json ]; then cat "$work/search.json"; else cat "$work/search.txt"; fi
grep -q ipText "$work/search.json"
STUB
  chmod +x "$work/bin/nasdock-cli"
}
# Started from a folder with a file for a glob to find.
touch "$work/cwd/globbed-file"
appl_config() { rm -f "$work/opened"; (cd "$work/cwd" && PATH=$work/bin:$work/sys "$cd_root/Quorvale/ApplConfig"); }
opened() { cat "$work/opened" 2>/dev/null || true; }
dialogs zenity kdialog notify-send

# A device named like an address: its pages are at the address it answered from.
cli '[
    {
        "conflict": false,
        "deviceName": "192.0.2.66",
        "ipText": "192.0.2.20",
        "macAddress": "00-11-22-33-44-55"
    }
]' "Device Name  IP Address  MAC Address        Conflict
192.0.2.66   192.0.2.20  00-11-22-33-44-55  no"
appl_config 2>/dev/null || fail "one appliance: failed"
[ "$(opened)" = http://192.0.2.20/ ] || fail "one appliance: opened $(opened)"
echo "ok   one appliance: its pages are opened, at its address whatever its name"

cli '[
]' ""
! appl_config 2>/dev/null || fail "none found: succeeded"
[ -z "$(opened)" ] || fail "none found: opened $(opened)"
echo "ok   none found: nothing is opened"

# Three appliances; the JSON as nasdock-cli writes it (a line break in a string as \n, the other
# controls as \u escapes, and they are shown so); an entry whose ipText is no address (its name
# holding a key of its own) is left out.
names=('192.0.2.66' 'Büro * [Daten] ?' 'two\nlines \u001b[2J')
cli "[
    {
        \"conflict\": false,
        \"deviceName\": \"${names[0]}\",
        \"ipText\": \"192.0.2.30\",
        \"macAddress\": \"00-11-22-33-44-30\"
    },
    {
        \"conflict\": false,
        \"deviceName\": \"${names[1]}\",
        \"ipText\": \"192.0.2.31\",
        \"macAddress\": \"00-11-22-33-44-31\"
    },
    {
        \"conflict\": true,
        \"deviceName\": \"x\\\" , \\\"ipText\\\": \\\"192.0.2.99\",
        \"ipText\": \"192.0.2.999\",
        \"macAddress\": \"00-11-22-33-44-99\"
    },
    {
        \"conflict\": false,
        \"deviceName\": \"${names[2]}\",
        \"ipText\": \"192.0.2.32\",
        \"macAddress\": \"00-11-22-33-44-32\"
    }
]" "Device Name         IP Address  MAC Address        Conflict
192.0.2.66          192.0.2.30  00-11-22-33-44-30  no
Büro * [Daten] ?    192.0.2.31  00-11-22-33-44-31  no
x\" , \"ipText\": \"192.0.2.99  192.0.2.999  00-11-22-33-44-99  yes
two\\nlines \\e[2J    192.0.2.32  00-11-22-33-44-32  no"

# The terminal's menu: one entry per appliance, each name whole; the second is chosen.
dialogs
menu=$(printf '2\n' | appl_config 2>&1 >/dev/null) || fail "menu: failed"
expected="Choose the Corvantis to configure:
1) ${names[0]} (192.0.2.30)
2) ${names[1]} (192.0.2.31)
3) ${names[2]} (192.0.2.32)"
[ "$(printf '%s\n' "$menu" | grep -v '^#?')" = "$expected" ] || fail "menu: listed
$menu"
[ "$(opened)" = http://192.0.2.31/ ] || fail "menu: opened $(opened)"
echo "ok   the terminal's menu lists each name whole and opens the chosen one"

# zenity: the cells one a line, address and name; it answers with the third address.
dialogs zenity
cat >"$work/bin/zenity" <<STUB
#!/bin/sh
cat >"$work/cells"
sed -n 5p "$work/cells"
STUB
appl_config 2>/dev/null || fail "zenity: failed"
expected=$(printf '%s\n' 192.0.2.30 "${names[0]}" 192.0.2.31 "${names[1]}" 192.0.2.32 "${names[2]}")
[ "$(cat "$work/cells")" = "$expected" ] || fail "zenity: was given
$(cat "$work/cells")"
[ "$(opened)" = http://192.0.2.32/ ] || fail "zenity: opened $(opened)"
echo "ok   zenity gets each name as one cell and the chosen one is opened"

# kdialog: tag and label per appliance; an answer that is no address of the list opens nothing.
dialogs kdialog
cat >"$work/bin/kdialog" <<STUB
#!/bin/bash
printf '%s\n' "\$@" >"$work/arguments"
echo "\${KDIALOG_ANSWER:-\$5}"
STUB
appl_config 2>/dev/null || fail "kdialog: failed"
expected=$(printf '%s\n' --title "Corvantis Quorvale" --menu "Choose the Corvantis to configure:" \
  192.0.2.30 "${names[0]} (192.0.2.30)" 192.0.2.31 "${names[1]} (192.0.2.31)" 192.0.2.32 "${names[2]} (192.0.2.32)")
[ "$(cat "$work/arguments")" = "$expected" ] || fail "kdialog: was given
$(cat "$work/arguments")"
[ "$(opened)" = http://192.0.2.30/ ] || fail "kdialog: opened $(opened)"
KDIALOG_ANSWER=192.0.2.99 appl_config 2>/dev/null || fail "kdialog, foreign answer: failed"
[ -z "$(opened)" ] || fail "kdialog, foreign answer: opened $(opened)"
echo "ok   kdialog gets each name as one label; only an address of the list is opened"
