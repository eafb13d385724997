#!/bin/bash
# lookalike_cli.sh CLI — on the computer side of the sandbox with worlds/lookalike.json: Office
# answers the search from 192.0.2.20, while the computer's hosts file (as a spoofed name answer
# would) sends the name "Office" to another host, 192.0.2.19, which serves the same folders. The
# copy, the share listing, a drive letter and the share password all reach 192.0.2.20.
set -u
cli=$1
. "$(dirname "$0")/../../support/check.sh"
tmp=$(mktemp -d)
hosts=$(cat /etc/hosts)
# A profile of its own: the letter table and bookmarks go there.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
mkdir -p "$XDG_CONFIG_HOME"
cleanup() {
    "$cli" unmap P >/dev/null 2>&1
    printf '%s\n' "$hosts" >/etc/hosts
    rm -rf "$tmp"
}
trap cleanup EXIT
# ls_on ADDRESS SHARE FOLDER: the names in a folder of a share on that host
ls_on() { smbclient "//$1/$2" -N -c "cd \"$3\"; ls" 2>/dev/null | awk '/^  / { print $1 }' | grep -v '^\.\.\?$' | sort | paste -sd,; }

printf '127.0.0.1\tlocalhost\n192.0.2.19\tOffice\n' >/etc/hosts
check "the name Office now leads to 192.0.2.19" test "$(getent hosts Office | awk '{ print $1 }')" = 192.0.2.19
"$cli" search >"$tmp/search.out" 2>&1
check "the search finds Office at 192.0.2.20" grep -qE '^Office +192\.0\.2\.20 ' "$tmp/search.out"

echo tune >"$tmp/song.mp3"
"$cli" copy Office "$tmp/song.mp3" >"$tmp/copy.out" 2>"$tmp/copy.err"
check "the copy succeeds" test $? = 0
check "and says where, by the appliance's name" grep -qF 'song.mp3 -> \\Office\Shared Media\Music\song.mp3' "$tmp/copy.out"
check "the file is on 192.0.2.20" test "$(ls_on 192.0.2.20 'Shared Media' Music)" = song.mp3
check "and not on 192.0.2.19" test -z "$(ls_on 192.0.2.19 'Shared Media' Music)"

"$cli" shares Office >"$tmp/shares.out" 2>&1
check "the listing is Office's" grep -q 'Private' "$tmp/shares.out"
check "a guest folder shows the space of its disk, asked at 192.0.2.20" \
    grep -qP '^  Shared Media\t[0-9.]+ [KMGT]?i?B free of [0-9.]+ [KMGT]?i?B$' "$tmp/shares.out"
check "the private folder, closed to a guest, shows none" grep -qx '  Private' "$tmp/shares.out"

printf 'private-pw\n' | "$cli" map Office Private --letter P >"$tmp/map.out" 2>"$tmp/map.err"
check "the private folder is mapped with its password" test $? = 0
check "mounted at 192.0.2.20" grep -q 'server=192.0.2.20,share=private' "$tmp/map.out"
"$cli" drives >"$tmp/drives.out" 2>&1
check "the letter is listed by the appliance's name" grep -qF 'P:	\\Office\Private	connected' "$tmp/drives.out"
check "and remembered with the address and MAC" \
    grep -qF "P	\\\\192.0.2.20\\Private	persistent	02-00-00-12-34-AB	Office" "$XDG_CONFIG_HOME/corvantis/drive-letters"
exit $fail
