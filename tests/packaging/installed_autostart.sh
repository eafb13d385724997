#!/usr/bin/env bash
# installed_autostart.sh BUILD_DIR
# Runs inside the sandbox: nasdock installed by the build's install step (into a staging folder
# whose name needs quoting) and started from there writes an autostart entry that starts that
# installed program, hidden, and "-uninstall" removes it.
set -uo pipefail
build=$1
# shellcheck source-path=SCRIPTDIR source=../program/program_test.sh
. "$(dirname "$0")/../program/program_test.sh"
stage="$work/stage \$HOME's \"dir\""
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "the install step failed: $(cat "$work/install.log")"
nasdock=$stage/usr/bin/nasdock
entry="$XDG_CONFIG_HOME/autostart/KX Corvantis Quorvale.desktop"

QT_QPA_PLATFORM=offscreen "$nasdock" -s 2>"$work/first.err" &
first=$!
await 10 test -e "$entry" || fail "the installed program wrote no autostart entry: $(cat "$work/first.err")"
# The Exec value, unescaped as a desktop reads it: the string escapes, then the quoting.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=$(printf '%s' "$exec_line" | sed 's/\\\\/\\/g' | sed -E 's/^"(.*)" -s$/\1/; s/\\(["`$\\])/\1/g')
[[ $program == "$nasdock" ]] || fail "the autostart entry starts '$program', not the installed '$nasdock'"
[[ $exec_line == *' -s' ]] || fail "the autostart entry does not start the program hidden: $exec_line"
end_first "$nasdock"
[[ ! -e $entry ]] || fail "the autostart entry stayed after -uninstall"
echo "ok   the autostart entry starts the installed program: $exec_line"
