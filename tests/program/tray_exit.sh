#!/usr/bin/env bash
# tray_exit.sh NASDOCK
# Runs inside the sandbox on an X display with a notification area (with_tray.sh under
# xvfb-run): nasdock started hidden shows only its icon in the tray; a right click on the icon
# opens its menu, and "Exit", the menu's last item, ends the program, which removes its
# autostart entry. With TRAY_MENU_SHOT set, a screenshot of the open menu goes to that file.
set -uo pipefail
nasdock=$1
# shellcheck source=program_test.sh
. "$(dirname "$0")/program_test.sh"
entry="$XDG_CONFIG_HOME/autostart/KX Corvantis Quorvale.desktop"
# The program's windows on the screen, one id a line.
shown() { xdotool search --onlyvisible --pid "$first" 2>/dev/null | sort; }
# x, y, w, h of a window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The open menu: of the program's windows besides the icon, the tallest, when it is taller than
# the icon's tooltip, which may show meanwhile.
menu_window() {
  local id height best="" most=0
  for id in $(comm -13 <(echo "$icon") <(shown)); do
    read -r _ _ _ height < <(geometry "$id")
    ((height > most)) && most=$height best=$id
  done
  ((most >= 60)) && echo "$best"
}

env -u QT_QPA_PLATFORM "$nasdock" -s 2>"$work/err" &
first=$!
await 20 test -e "$entry" || fail "no autostart entry"
# Hidden: its one window is the icon, docked in the tray.
await 20 eval '[[ $(shown | wc -l) == 1 ]]' || fail "no notification icon: $(cat "$work/err")"
icon=$(shown)
grep -q "no notification area" "$work/err" && fail "the program saw no notification area"

# The first search ends within seconds; until then a right click shows no menu.
read -r x y w h < <(geometry "$icon")
menu=""
for _ in $(seq 20); do
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
  sleep 0.5
  menu=$(menu_window)
  [[ -n $menu ]] && break
  sleep 0.5
done
[[ -n $menu ]] || fail "a right click on the icon opened no menu"
sleep 0.3
[[ -n ${TRAY_MENU_SHOT:-} ]] && import -window root "$TRAY_MENU_SHOT"

read -r x y w h < <(geometry "$menu")
xdotool mousemove $((x + w / 2)) $((y + h - 10)) click 1
await 20 eval '! kill -0 "$first" 2>/dev/null' || fail "the program runs on after Exit"
wait "$first"
status=$?
first=""
((status == 0)) || fail "the program ended with status $status: $(cat "$work/err")"
[[ ! -e $entry ]] || fail "the autostart entry stayed after Exit"
echo ok
