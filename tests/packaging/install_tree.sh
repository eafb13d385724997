#!/usr/bin/env bash
# install_tree.sh BUILD_DIR VERSION
# The build's install step into a staging folder (DESTDIR), checked as a desktop and a user meet
# it: the programs start from there and print VERSION; the menu entry, its icon at every size and
# the software-centre entry are valid and name each other; every manual page renders without a
# warning, and nasdock-cli's manual page and bash completion know every command and option its
# own help lists.
set -uo pipefail
build=$1
version=$2
# shellcheck source-path=SCRIPTDIR source=../program/program_test.sh
. "$(dirname "$0")/../program/program_test.sh"

# A staging folder whose name a shell or a desktop file would trip over.
stage="$work/stage dir"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "the install step failed: $(cat "$work/install.log")"
usr=$stage/usr
app=com.corvantis.Quorvale

for program in nasdock nasdock-cli discmenu; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$program" --version 2>&1) ||
    fail "$program --version failed: $out"
  [[ $out == "$program $version" ]] || fail "$program --version printed '$out', not '$program $version'"
done
echo "ok   the three programs print version $version"

# The helper program a copy starts is found at ../libexec/nasdock/ from the programs' folder.
helper=$usr/libexec/nasdock/nasdock-copy-worker
[[ -x $helper ]] || fail "the copy's helper program is not at libexec/nasdock/"
timeout 10 "$helper" </dev/null >/dev/null 2>&1 || fail "the copy's helper program does not end with its input"
echo "ok   the copy's helper program is installed beside the programs and ends with its input"

desktop=$usr/share/applications/$app.desktop
desktop-file-validate "$desktop" || fail "$app.desktop is not valid"
for key in Exec TryExec; do
  program=$(sed -n "s/^$key=//p" "$desktop")
  [[ -x $usr/bin/$program ]] || fail "$key=$program is not an installed program"
done
icon=$(sed -n 's/^Icon=//p' "$desktop")
grep -qx 'Categories=Network;FileTransfer;' "$desktop" || fail "the entry's categories changed"
# Every language of the program has its keywords.
for language in "" de es fr it nl nb sv; do
  grep -q "^Keywords${language:+\[$language\]}=." "$desktop" || fail "no keywords for '${language:-en}'"
done
hicolor=$usr/share/icons/hicolor
[[ -f $hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256; do
  png=$hicolor/${size}x$size/apps/$icon.png
  [[ $(identify -format '%wx%h' "$png" 2>&1) == "${size}x$size" ]] || fail "$png is not a ${size} pixel icon"
done
echo "ok   the menu entry is valid and its icon is there at 8 sizes and as SVG"

metainfo=$usr/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 ||
  fail "the metainfo is not valid: $(cat "$work/validate.log")"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
echo "ok   the metainfo is valid and names the entry and the version"

for page in nasdock nasdock-cli discmenu; do
  file=$usr/share/man/man1/$page.1.gz
  MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.err" || fail "man $page failed"
  [[ ! -s $work/$page.err ]] || fail "man $page warns: $(cat "$work/$page.err")"
  grep -q "$version" "$work/$page.txt" || fail "man $page does not carry version $version"
done
echo "ok   the manual pages render without a warning"

# nasdock-cli: each command of its help, and each option of each command's help, in the manual
# page and the completion.
cli=$usr/bin/nasdock-cli
completion=$usr/share/bash-completion/completions/nasdock-cli
bash -n "$completion" || fail "the completion is no bash script"
man_text=$(sed 's/‐//g' "$work/nasdock-cli.txt")
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p')
[[ $(wc -w <<<"$commands") -ge 10 ]] || fail "too few commands read from the help: $commands"
for command in $commands; do
  grep -qE "^ {7}$command( |$)" <<<"$man_text" || fail "man nasdock-cli does not describe '$command'"
  grep -qw -- "$command" "$completion" || fail "the completion does not know '$command'"
  for option in $("$cli" "$command" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$man_text" || fail "man nasdock-cli has no '$option' of '$command'"
    grep -q -- "$option" "$completion" || fail "the completion has no '$option' of '$command'"
  done
done
echo "ok   man nasdock-cli and the completion know every command and option: ${commands//$'\n'/ }"
