#!/usr/bin/env bash
# keyboard_path.sh NASDOCK ACCESSIBLE_TREE
# Runs inside the sandbox (default world, GVfs) on an X display with an accessibility bus
# (xvfb-run, tests/support/with_accessibility.sh): the whole way to a drive letter with the keys
# alone, pressed through the X server. The search again (Alt+R), the appliance chosen in the list
# (Shift+Tab into it, End), the shared folders (Alt+N; the tree takes the focus), one checked by
# its name's first letter and Space, Alt+N maps the checked folders (Esc: no desktop links) and
# the letter's folder is mounted; on the finish step the tree's menu opens with the Menu key and
# with Shift+F10, F1 opens the help, Alt+C hides the window. At each step the window's accessible
# tree is read: every control has a name and its role (ACCESSIBLE_TREE, accessible_tree.py).
set -uo pipefail
nasdock=$1
tree=$2
source "$(dirname "$0")/program_test.sh"
[[ -n ${DISPLAY:-} ]] || fail "no X display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
public=smb://192.0.2.20/shared%20files
usb=smb://192.0.2.20/usb%20disk
cleanup_extra='gio mount -u "$public" 2>/dev/null; gio mount -u "$usb" 2>/dev/null'
mounted() { gio mount -l 2>/dev/null | grep -qiF "$1"; }
# wait_for ROLE NAME [checked|absent]: a control of the program's windows, read through AT-SPI.
wait_for() { /usr/bin/python3 "$tree" wait "$first" "$@" || fail "step $step: $(cat "$work/first.err")"; }
check_tree() { /usr/bin/python3 "$tree" app "$first" "$1" || fail "step $step: the accessible tree of $1"; }
key() { xdotool key --delay 80 "$@"; }

step=start
"$nasdock" 2>"$work/first.err" &
first=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvantis Quorvale$' | head -1)
[[ -n $window ]] || fail "no window: $(cat "$work/first.err")"
xdotool windowfocus --sync "$window"
wait_for "table cell" Office
check_tree wizard

step=search
key alt+r
sleep 1
wait_for "table cell" Office
step=choose
key shift+Tab End
step=folders
key alt+n
wait_for "table cell" "USB Disk"
check_tree wizard-shares
step=check
key u space
wait_for "table cell" "USB Disk" checked
step=map
key alt+n
wait_for "push button" No
key Escape
await 20 mounted "$usb" || fail "the checked folder was not mounted: $(cat "$work/first.err")"
wait_for "push button" Settings
# Without a window manager the closed question hands the keyboard back to no window.
xdotool windowfocus --sync "$window"
check_tree wizard-finish

# The program's windows on the screen (a popup menu is one; the bridge shows it only through its
# items' focus), one id a line.
shown() { xdotool search --onlyvisible --pid "$first" 2>/dev/null | sort; }
step=menus
key Tab Tab
windows=$(shown | wc -l)
for menu_key in Menu shift+F10; do
  key "$menu_key"
  await 5 eval '(($(shown | wc -l) > windows))' || fail "$menu_key opened no menu"
  key Escape
  await 5 eval '(($(shown | wc -l) == windows))' || fail "Esc left the menu of $menu_key open"
done

step=help
key F1
timeout 10 xdotool search --sync --onlyvisible --name '^Corvantis Quorvale Help$' >/dev/null || fail "F1 opened no help"
xdotool windowfocus --sync "$window"
step=close
key alt+c
await 5 eval '[[ -z $(xdotool search --onlyvisible --name "^Corvantis Quorvale$") ]]' || fail "Alt+C left the window shown"

end_first "$nasdock"
echo ok
