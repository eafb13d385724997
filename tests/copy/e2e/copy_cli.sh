#!/bin/bash
# copy_cli.sh CLI — runs on the computer side of the sandbox with worlds/copy.json: nasdock-cli
# copy puts each item into the shared folder for its kind on Office, and a second run copies
# beside the first under "Copy of" names.
set -u
cli=$1
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# run NAME ARGS...: nasdock-cli in the items' folder, exit status in $tmp/NAME.rc, output in .out/.err
run() {
    local name=$1
    shift
    (cd "$tmp/items" && "$cli" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err")
    echo $? >"$tmp/$name.rc"
}
rc() { cat "$tmp/$1.rc"; }
has() { grep -qF -- "$2" "$tmp/$1"; }
# listing SHARE FOLDER: the names in a folder of Office's share, sorted, comma-separated
listing() {
    smbclient "//192.0.2.20/$1" -N -c "cd \"$2\"; ls" 2>/dev/null |
        awk '/^  / && $1 !~ /^\.\.?$/ { sub(/^  /, ""); sub(/ +[ADHNRS]* +[0-9]+ +[A-Z][a-z][a-z] .*$/, ""); print }' |
        sort | paste -sd,
}
content() { smbclient "//192.0.2.20/$1" -N -c "get \"$2\" $tmp/got" >/dev/null 2>&1 && cat "$tmp/got"; }

mkdir -p "$tmp/items/Trip/Day 1"
echo tune >"$tmp/items/song.mp3"
echo picture >"$tmp/items/photo.jpg"
echo words >"$tmp/items/notes.txt"
echo sand >"$tmp/items/Trip/beach.txt"
echo sun >"$tmp/items/Trip/Day 1/morning.txt"

run first copy Office song.mp3 photo.jpg notes.txt Trip/
check "the first copy succeeds" test "$(rc first)" = 0
check "song.mp3 lands in Shared Media/Music" test "$(content 'Shared Media' 'Music/song.mp3')" = tune
check "photo.jpg lands in Shared Media/Photo" test "$(content 'Shared Media' 'Photo/photo.jpg')" = picture
check "notes.txt lands in Shared Data/Document" test "$(content 'Shared Data' 'Document/notes.txt')" = words
check "Trip lands in Shared Data/Others as a folder" test "$(listing 'Shared Data' 'Others/Trip')" = "Day 1,beach.txt"
check "with its subfolder" test "$(content 'Shared Data' 'Others/Trip/Day 1/morning.txt')" = sun
check "the summary names each target" has first.out 'song.mp3 -> \\Office\Shared Media\Music\song.mp3'
check "a folder's line counts its files" has first.out 'Trip/ -> \\Office\Shared Data\Others\Trip\ (2 files)'

run second copy Office song.mp3 photo.jpg notes.txt Trip/ --json
check "the second copy succeeds" test "$(rc second)" = 0
check "Music holds both" test "$(listing 'Shared Media' Music)" = "Copy of song.mp3,song.mp3"
check "Photo holds both" test "$(listing 'Shared Media' Photo)" = "Copy of photo.jpg,photo.jpg"
check "Document holds both" test "$(listing 'Shared Data' Document)" = "Copy of notes.txt,notes.txt"
check "the folder is reused, its files copied beside their twins" \
    test "$(listing 'Shared Data' 'Others/Trip')" = "Copy of beach.txt,Day 1,beach.txt"
check "JSON gives the new names" test "$(jq -rs '.[0].target' "$tmp/second.out")" = '\\Office\Shared Media\Music\Copy of song.mp3'
check "JSON lists a folder's files" \
    test "$(jq -rs '.[3].renamed | map(.target) | sort | join(",")' "$tmp/second.out")" = \
    '\\Office\Shared Data\Others\Trip\Copy of beach.txt,\\Office\Shared Data\Others\Trip\Day 1\Copy of morning.txt'

# A name that holds a terminal control sequence is shown escaped.
printf 'x' >"$tmp/items/$(printf 'bad\033]0;x\007name.txt')"
run escaped copy Office "$(printf 'bad\033]0;x\007name.txt')"
# (The share refuses such a name; the failure names the file.)
check "a control sequence in a name is escaped" has escaped.err 'bad\e]0;x\x07name.txt: '
check "and nothing raw reaches the terminal" test "$(cat "$tmp/escaped.out" "$tmp/escaped.err" | grep -c $'\033')" = 0

run missing copy Office song.mp3 gone.mp3
check "a missing item fails the run" test "$(rc missing)" = 1
check "and is named" has missing.err 'gone.mp3: skipped: The file cannot be found.'
check "the other items are copied" test "$(listing 'Shared Media' Music)" = "Copy (1) of song.mp3,Copy of song.mp3,song.mp3"
# Links stand for their targets, routed by the target's kind.
printf '[Desktop Entry]\nType=Link\nName=Holiday\nURL=file://%s/items/photo.jpg\n' "$tmp" >"$tmp/items/Holiday.desktop"
ln -s song.mp3 "$tmp/items/tune-link"
ln -s gone.mp3 "$tmp/items/dangling.mp3"
run links copy Office Holiday.desktop tune-link dangling.mp3
check "a link whose target is missing fails the run" test "$(rc links)" = 1
check "and is named" has links.err "dangling.mp3: skipped: The link's target is missing."
check "a desktop link copies its target" test "$(listing 'Shared Media' Photo)" = "Copy (1) of photo.jpg,Copy of photo.jpg,photo.jpg"
check "a symbolic link copies its target" \
    test "$(listing 'Shared Media' Music)" = "Copy (1) of song.mp3,Copy (2) of song.mp3,Copy of song.mp3,song.mp3"

# Without its SMB client library the program still searches; the copy fails, naming the library.
NASDOCK_SMBCLIENT_LIBRARY=libnasdock-absent.so.0 run nolibrary copy Office song.mp3
check "a copy without the SMB client library fails" test "$(rc nolibrary)" = 1
check "and names the library" has nolibrary.err 'The library libnasdock-absent.so.0 cannot be loaded: '

# Ctrl-C in the middle of a folder: the file being written goes, the files already copied stay. The
# folder is filled under a hidden name and takes its name at the end, after a stop too.
# hidden_files: the .dat files in the hidden folder of the copy in Others
hidden_files() {
    local hidden
    hidden=$(listing 'Shared Data' Others | tr , '\n' | grep -E '^\.~nasdock-' | head -1)
    [ -n "$hidden" ] && listing 'Shared Data' "Others/$hidden" | tr , '\n' | grep -c '\.dat$'
}
mkdir "$tmp/items/Many"
for i in $(seq 3000); do head -c 4096 /dev/zero >"$tmp/items/Many/$i.dat"; done
echo "before the folder" >"$tmp/items/first.txt"
echo "after the folder" >"$tmp/items/later.txt"
(cd "$tmp/items" && exec "$cli" copy Office first.txt Many/ later.txt >"$tmp/stopped.out" 2>"$tmp/stopped.err") &
copying=$!
for _ in $(seq 100); do
    [ "$(hidden_files)" -ge 50 ] 2>/dev/null && break
    sleep 0.1
done
kill -INT $copying
wait $copying
check "Ctrl-C ends the copy with 130" test $? = 130
copied=$(listing 'Shared Data' Others/Many | tr , '\n')
check "the folder's files copied so far stay" test "$(echo "$copied" | grep -c '\.dat$')" -ge 50
check "but not all of them: the copy stopped" test "$(echo "$copied" | grep -c '\.dat$')" -lt 3000
check "no temporary file is left" test -z "$(echo "$copied" | grep -e '^\.~nasdock-')"
check "nor the hidden folder" test -z "$(listing 'Shared Data' Others | tr , '\n' | grep -e '^\.~nasdock-')"
check "the file copied before the folder stays" test "$(content 'Shared Data' 'Document/first.txt')" = "before the folder"
check "the summary says it was copied" has stopped.out 'first.txt -> \\Office\Shared Data\Document\first.txt'
check "and which items were not" has stopped.err 'later.txt: not copied: The copy was stopped.'
check "later.txt is not on the appliance" test -z "$(listing 'Shared Data' Document | tr , '\n' | grep later.txt)"

# The sizes are checked first: what does not fit into a shared folder is refused whole, with the
# sizes; the folder's space is what the appliance's disk holds.
run tinyshares shares Tiny
check "the shares list a folder's free and total space" \
    grep -qP '^  Shared Data\t[0-9.]+ [KM]iB free of 8.00 MiB$' "$tmp/tinyshares.out"
head -c 6000000 /dev/zero >"$tmp/items/big.txt"
head -c 3000000 /dev/zero >"$tmp/items/more.txt"
run nospace copy Tiny notes.txt big.txt more.txt
check "items too large for the folder fail the run" test "$(rc nospace)" = 1
check "the message names the folder and the sizes" \
    grep -qP '^There is not enough space on \\\\Tiny\\Shared Data: the items need 8\.58 MiB, and [0-9.]+ MiB is free\.$' \
    "$tmp/nospace.err"
check "nothing was copied" test -z "$(smbclient //192.0.2.21/'Shared Data' -N -c 'recurse; ls' 2>/dev/null | grep -e '\.txt')"
run fits copy Tiny notes.txt big.txt
check "what fits is copied" test "$(rc fits)" = 0

# On a terminal a line tells the item, how much is copied of how much, the rate and the time left,
# rewritten in place; without a terminal there is none.
head -c 300000000 /dev/zero >"$tmp/items/film.avi"
(cd "$tmp/items" && script -qec "$(printf '%q' "$cli") copy Office film.avi" /dev/null >"$tmp/tty.out" 2>&1)
check "a live line on a terminal tells how much is copied" \
    grep -qaP '\r\e\[KCopying film\.avi to .*Video.*  [0-9.]+ [KMG]?i?B of 286\.10 MiB' "$tmp/tty.out"
check "and the summary follows it" grep -qa 'film.avi -> ' "$tmp/tty.out"
check "no such line without a terminal" test "$(grep -c $'\r' "$tmp/first.err")" = 0

run nodevice copy Nowhere song.mp3
check "an unknown device fails" test "$(rc nodevice)" = 1
run usage copy Office
check "a missing path is a usage error" test "$(rc usage)" = 2
exit $fail
