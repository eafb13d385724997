#!/usr/bin/env bash
# scripts/make-cd from this build into a folder of its own: every file the start menu opens is
# on the CD and in its image, programs executable, documents not (the menu starts an executable
# file instead of opening it), every guide a PDF of at least one page.
#   cd_image.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*" >&2; exit 1; }

"$source_dir/scripts/make-cd" --build "$build_dir" --out "$work" >/dev/null
cd_dir=$work/cd
iso=$work/corvantis-cd.iso

programs=(discmenu autorun.sh Wizard/DevSetup Quorvale/ApplConfig Quorvale/setup Acrobat/setup
  Quorvale/program/bin/nasdock Quorvale/program/bin/nasdock-cli)
documents=()
for language in english german spanish french italian dutch norwegian swedish; do
  documents+=("Quorvale/$language/Startguide.pdf" "Quorvale/$language/Userbook.pdf")
done

for file in "${programs[@]}"; do
  [ -f "$cd_dir/$file" ] && [ -x "$cd_dir/$file" ] || fail "$file is missing or not executable"
done
for file in "${documents[@]}"; do
  path=$cd_dir/$file
  [ -f "$path" ] && [ ! -x "$path" ] || fail "$file is missing or executable"
  [ "$(head -c 5 "$path")" = %PDF- ] || fail "$file is no PDF"
  pages=$(pdfinfo "$path" | awk '/^Pages:/ {print $2}')
  [ "${pages:-0}" -ge 1 ] || fail "$file has no page"
  pdffonts "$path" | grep -q Liberation || fail "$file does not embed the Liberation fonts"
done
echo "ok   ${#programs[@]} programs and ${#documents[@]} guides on the CD"

# The image holds the same tree, with the same programs executable.
(cd "$cd_dir" && find . -type f | sed 's|^\.||' | sort) >"$work/tree"
xorriso -indev "$iso" -find / -type f 2>/dev/null | sed "s/^'//; s/'$//" | sort >"$work/image"
diff -u "$work/tree" "$work/image" || fail "the image does not hold the CD's tree"
xorriso -indev "$iso" -lsdl "${programs[@]/#//}" "${documents[@]/#//}" 2>/dev/null >"$work/modes"
[ "$(grep -c '^-r-xr-xr-x' "$work/modes")" -eq ${#programs[@]} ] || fail "programs not executable in the image"
[ "$(grep -c '^-r--r--r--' "$work/modes")" -eq ${#documents[@]} ] || fail "guides executable in the image"
echo "ok   the image holds the same tree"
