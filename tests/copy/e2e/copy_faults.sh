#!/bin/bash
# copy_faults.sh CLI SANDBOX_DIR CASE — runs on the computer side of the sandbox with
# worlds/copy_faults.json: nasdock-cli copy meets a fault and leaves no cut file under a real name.
#   reboot            the appliance's Samba is killed in the middle of a 1 GiB file
#   disk-full         a shared folder fills up during the copy (Tight's "Shared Data" holds 16 MiB
#                     and says it has 1 GiB free)
#   shrinking-source  the source file is cut shorter while it is copied
#   many-files        a folder of 100,000 small files: peak memory as with a folder of 10
#   helper-killed     a helper process is killed in the middle of a file
#   helpers-stopped   Ctrl-C while several helpers write
#   copy-killed       nasdock-cli itself is killed while its helpers write
set -u
cli=$1
sandbox=$2
case=$3
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
# After a failed check, what the copies said.
trap '[ "$fail" = 0 ] || for f in "$tmp"/*.err; do sed "s/^/$(basename "$f"): /" "$f" | head -5; done; rm -rf "$tmp"' EXIT
mkdir "$tmp/items"
part_name='^\.~nasdock-([0-9a-f]{16}){1,2}\.part$'
# run NAME ARGS...: nasdock-cli in the items' folder (ended after 5 minutes: a hang fails the
# test, not the suite), exit status in $tmp/NAME.rc, output in .out/.err
run() {
    local name=$1
    shift
    (cd "$tmp/items" && timeout 300 "$cli" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err")
    echo $? >"$tmp/$name.rc"
}
# start NAME ARGS...: run in the background; finish waits for it
start() {
    run "$@" &
    running=$!
}
finish() { wait "$running"; }
rc() { cat "$tmp/$1.rc"; }
has() { grep -qF -- "$2" "$tmp/$1"; }
# files ADDRESS SHARE FOLDER: "name size" of each file in a folder of a share, sorted by name
files() {
    smbclient "//$1/$2" -N -c "cd \"$3\"; ls" 2>/dev/null |
        awk '/^  / && $1 !~ /^\.\.?$/ && match($0, / +[ADHNRS]* +[0-9]+ +[A-Z][a-z][a-z] /) {
                 name = substr($0, 3, RSTART - 3); split(substr($0, RSTART), rest, " +")
                 print name, (rest[2] ~ /^[0-9]+$/ ? rest[2] : rest[3]) }' | sort
}
names() { files "$@" | sed 's/ [0-9]*$//'; }
# part_size ADDRESS SHARE FOLDER: the size of the largest part there (empty: none yet)
part_size() { files "$@" | awk '$1 ~ /^\.~nasdock-/ { print $2 }' | sort -n | tail -1; }
# hidden_folder ADDRESS SHARE FOLDER: the hidden folder a copy fills there (empty: none)
hidden_folder() { names "$@" | grep -E "$part_name" | head -1; }
# largest_in_hidden ADDRESS SHARE FOLDER: the size of the largest file in that hidden folder
largest_in_hidden() {
    local hidden
    hidden=$(hidden_folder "$@")
    [ -n "$hidden" ] && files "$1" "$2" "$3/$hidden" | awk '{ print $NF }' | sort -n | tail -1
}
# wait_for_size SIZE ADDRESS SHARE FOLDER BYTES: until the size SIZE gives for that folder reaches
# BYTES (30 s at most)
wait_for_size() {
    for _ in $(seq 300); do
        [ "$("$1" "$2" "$3" "$4")" -ge "$5" ] 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
# wait_for_part ADDRESS SHARE FOLDER BYTES: until the part being written holds that much
wait_for_part() { wait_for_size part_size "$@"; }
# wait_for_file ADDRESS SHARE FOLDER BYTES: until a file being written in the hidden folder there
# holds that much
wait_for_file() { wait_for_size largest_in_hidden "$@"; }
answers() { smbclient "//$1/Shared Data" -N -c ls >/dev/null 2>&1; }
# descendants PID: every process below PID
descendants() {
    local children
    children=$(ps -eo pid=,ppid= | awk -v p="$1" '$2 == p { print $1 }')
    for child in $children; do
        echo "$child"
        descendants "$child"
    done
}
# copier: the nasdock-cli that the last start runs; helpers: its helper processes
copier() { for pid in $(descendants "$running"); do [ "$(cat /proc/$pid/comm 2>/dev/null)" = nasdock-cli ] && echo "$pid"; done; }
helpers() { for pid in $(descendants "$running"); do [ "$(cat /proc/$pid/comm 2>/dev/null)" = nasdock-copy-wo ] && echo "$pid"; done; }
# busiest_helper: the helper that has sent the most, the one writing a file
busiest_helper() {
    for pid in $(helpers); do echo "$(awk '/^wchar/ { print $2 }' /proc/$pid/io 2>/dev/null) $pid"; done | sort -n | tail -1 | cut -d' ' -f2
}
none_alive() { for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 1; done; return 0; }
parts_in() { names "$@" | grep -E "$part_name"; }

case $case in
reboot)
    # An appliance's reboot: its Samba goes at once, connections break off, and it is back
    # three seconds later, after the copy has ended.
    truncate -s 1G "$tmp/items/big.bin" # sparse: read at once, no disk used here
    echo small >"$tmp/items/small.txt"
    start rebooted copy Office big.bin small.txt
    check "the part of big.bin grows on the share" wait_for_part 192.0.2.20 "Shared Data" Program $((64 << 20))
    "$sandbox/smbd" "$SANDBOX_STATE" kill 192.0.2.20 --restart-after 3000
    finish
    check "the copy ends while Samba is still down" eval '! answers 192.0.2.20'
    check "and fails" test "$(rc rebooted)" = 1
    check "big.bin fails with the network's message" has rebooted.err 'big.bin: The network name is no longer available.'
    check "it is not reported as copied" eval '! has rebooted.out big.bin'
    check "the next item is tried, not skipped" \
        eval 'has rebooted.out "small.txt -> " || grep -qE "^small.txt: .*(network|Network)" "$tmp/rebooted.err"'
    for _ in $(seq 100); do answers 192.0.2.20 && break; sleep 0.1; done
    check "the appliance answers again" answers 192.0.2.20
    left=$(names 192.0.2.20 "Shared Data" Program)
    echo "left in Program after the reboot: ${left:-nothing}"
    check "no big.bin on the share" eval '! grep -qx big.bin <<<"$left"'
    # The part could not be removed: the appliance was away when the copy tried. It stays hidden
    # until a copy into the folder finds it a day old.
    check "nothing but a hidden part is left" eval '! grep -vE "$part_name" <<<"$left" | grep -q .'
    ;;

disk-full)
    head -c 24M /dev/zero >"$tmp/items/big.bin"
    echo small >"$tmp/items/small.txt"
    run full copy Tight big.bin small.txt
    check "the copy fails" test "$(rc full)" = 1
    check "big.bin fails with disk full" has full.err 'big.bin: There is not enough space on the disk.'
    check "nothing of it is left, not even its part" test -z "$(names 192.0.2.21 "Shared Data" Program)"
    check "its space is given back: the next item is copied" \
        has full.out 'small.txt -> \\Tight\Shared Data\Document\small.txt'

    # In a folder: the files that were whole before the disk filled stay whole, nothing cut is
    # left, the rest is not tried. (The helpers copy several files at once: which are whole depends
    # on how their writes met.)
    mkdir "$tmp/items/Fill"
    for name in a b c d; do head -c 6M /dev/zero >"$tmp/items/Fill/$name.bin"; done
    run fullfolder copy Tight Fill/
    check "a folder that fills the disk fails" test "$(rc fullfolder)" = 1
    check "with disk full" has fullfolder.err 'Fill/: There is not enough space on the disk.'
    left=$(files 192.0.2.21 "Shared Data" Others/Fill)
    echo "left in the folder: ${left:-nothing}" | paste -sd' '
    check "the files that stay are whole, nothing cut is left" \
        test -z "$(grep -vE '^[abcd]\.bin 6291456$' <<<"$left")"
    check "not all of them fitted" test "$(grep -c . <<<"$left")" -lt 3
    ;;

shrinking-source)
    # (A video: it goes to a folder of its own, where no other case leaves anything.)
    truncate -s 1G "$tmp/items/shrinking.avi"
    start shrunk copy Office shrinking.avi
    check "the part of shrinking.avi grows on the share" wait_for_part 192.0.2.20 "Shared Media" Video $((32 << 20))
    truncate -s 1M "$tmp/items/shrinking.avi"
    finish
    check "the copy does not hang" test "$(rc shrunk)" != 124
    check "it fails" test "$(rc shrunk)" = 1
    check "and says why" has shrunk.err 'shrinking.avi: The file changed while it was copied.'
    check "it is not reported as copied" eval '! has shrunk.out shrinking.avi'
    check "nothing is left under its name nor as a part" test -z "$(names 192.0.2.20 "Shared Media" Video)"
    ;;

many-files)
    # 100 folders of 1,000 files each, as a photo archive; and a folder of ten for the baseline.
    mkdir -p "$tmp/items/Ten" "$tmp/items/Many"
    for i in $(seq 10); do echo "$i" >"$tmp/items/Ten/$i.txt"; done
    for d in $(seq -w 0 99); do
        mkdir "$tmp/items/Many/$d"
        (cd "$tmp/items/Many/$d" && for i in $(seq -w 0 999); do echo "$d$i" >"f$i.txt"; done)
    done
    # measured NAME ARGS...: as run, the peak resident set in KiB in $tmp/NAME.rss (no time limit
    # but the test's own)
    measured() {
        local name=$1
        shift
        (cd "$tmp/items" && /usr/bin/time -f %M -o "$tmp/$name.rss" "$cli" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err")
        echo $? >"$tmp/$name.rc"
    }
    measured ten copy Office Ten/
    started=$(date +%s)
    measured many copy Office Many/
    took=$(($(date +%s) - started))
    ten=$(tail -1 "$tmp/ten.rss")
    many=$(tail -1 "$tmp/many.rss")
    echo "100,000 files copied in $took s; peak resident set: ten files $ten KiB, 100,000 files $many KiB (load $(cut -d' ' -f1-3 /proc/loadavg))"
    check "ten files are copied" has ten.out 'Ten/ -> \\Office\Shared Data\Others\Ten\ (10 files)'
    check "100,000 files are copied" test "$(rc many)" = 0
    check "the summary counts them" has many.out 'Many/ -> \\Office\Shared Data\Others\Many\ (100000 files)'
    check "all of them are on the share" test "$(smbclient "//192.0.2.20/Shared Data" -N \
        -c 'cd Others/Many; recurse; ls' 2>/dev/null | grep -cE '^  f[0-9]{3}\.txt ')" = 100000
    # KNOWN TO FAIL while the CLI's summary keeps a record (source and target path) of every copied
    # file, ItemResult::files in nasdock/cli/copy_command.cpp: about 35 MiB more for 100,000 files.
    # Without that record the copy of 100,000 files peaks within 0.2 MiB of the copy of ten.
    check "peak memory is within 10 MiB of the copy of ten files" test $((many - ten)) -le 10240
    ;;

helper-killed)
    # A helper killed in the middle of a file (a crash, the out-of-memory killer): that file is
    # left out and said so, its part removed; the folder's other files and the next item are copied.
    mkdir "$tmp/items/Big"
    for name in a b c; do truncate -s 1G "$tmp/items/Big/$name.bin"; done
    echo small >"$tmp/items/small.txt"
    start killed copy Office Big/ small.txt
    check "the files grow in the folder's hidden one" wait_for_file 192.0.2.20 "Shared Data" Others $((32 << 20))
    started=$(helpers)
    victim=$(busiest_helper)
    kill -9 "$victim"
    finish
    check "the copy says something was left out" test "$(rc killed)" = 1
    check "the killed helper's file is listed with the reason" \
        test "$(grep -cE '^Big/[abc]\.bin: The helper process that copied the file ended unexpectedly\.$' "$tmp/killed.err")" = 1
    lost=$(grep -oE '^Big/[abc]\.bin' "$tmp/killed.err" | cut -d/ -f2)
    left=$(files 192.0.2.20 "Shared Data" Others/Big)
    echo "left in Big: ${left:-nothing}" | paste -sd' '
    check "the other two files are whole" test "$(grep -cE '^[abc]\.bin 1073741824$' <<<"$left")" = 2
    check "the lost one is not there, nor any part" test "$(grep -c . <<<"$left")" = 2
    check "nor under another name" eval '! grep -q "^$lost " <<<"$left"'
    check "the next item is copied" has killed.out 'small.txt -> \\Office\Shared Data\Document\small.txt'
    check "no helper is left" none_alive $started
    ;;

helpers-stopped)
    # Ctrl-C while every helper writes: each stops within a second, its part removed; the files
    # whole before stay.
    mkdir "$tmp/items/Four"
    for name in a b c d; do truncate -s 512M "$tmp/items/Four/$name.bin"; done
    start stopped copy Office Four/
    check "the files grow in the folder's hidden one" wait_for_file 192.0.2.20 "Shared Data" Others $((32 << 20))
    started=$(helpers)
    check "several helpers copy" test "$(wc -w <<<"$started")" -ge 2
    asked=$(date +%s%N)
    kill -INT "$(copier)"
    finish
    took=$((($(date +%s%N) - asked) / 1000000))
    echo "stopped $took ms after Ctrl-C (load $(cut -d' ' -f1-3 /proc/loadavg))"
    check "Ctrl-C ends the copy with 130" test "$(rc stopped)" = 130
    # A second for the helpers, and the scheduling of a machine loaded by other builds.
    check "within two seconds" test "$took" -lt 2000
    check "no part is left" test -z "$(parts_in 192.0.2.20 "Shared Data" Others/Four)"
    check "the folder has its name" test -z "$(hidden_folder 192.0.2.20 "Shared Data" Others)"
    check "what stays is whole" test -z "$(files 192.0.2.20 "Shared Data" Others/Four | grep -v ' 536870912$')"
    check "no helper is left" none_alive $started
    ;;

copy-killed)
    # nasdock-cli itself killed (kill -9): its helpers see their socket end, stop and remove the
    # files they were writing. The folder cannot take its name: it stays hidden, and holds no file
    # cut short.
    mkdir "$tmp/items/Orphans"
    for name in a b c; do truncate -s 512M "$tmp/items/Orphans/$name.bin"; done
    start orphaned copy Office Orphans/
    check "the files grow in the folder's hidden one" wait_for_file 192.0.2.20 "Shared Data" Others $((32 << 20))
    started=$(helpers)
    hidden=$(hidden_folder 192.0.2.20 "Shared Data" Others)
    kill -9 "$(copier)"
    finish
    for _ in $(seq 50); do none_alive $started && break; sleep 0.1; done
    check "the helpers end with it" none_alive $started
    check "nothing appears under the folder's name" test -z "$(names 192.0.2.20 "Shared Data" Others | grep -x Orphans)"
    check "and no file cut short stays" \
        test -z "$(files 192.0.2.20 "Shared Data" "Others/$hidden" | grep -v ' 536870912$')"
    ;;

*)
    echo "unknown case: $case" >&2
    exit 2
    ;;
esac
exit $fail
