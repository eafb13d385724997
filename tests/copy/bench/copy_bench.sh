#!/usr/bin/env bash
# copy_bench.sh NASDOCK_CLI [RUNS] — runs inside the sandbox with copy_bench_world.json (one
# appliance "Bench" with the standard shares). Run by hand, not by ctest:
#   sandbox/run --world tests/copy/bench/copy_bench_world.json \
#       tests/copy/bench/copy_bench.sh build/release/nasdock/cli/nasdock-cli
# Copies to the appliance's Samba the way a drop does (nasdock-cli copy) and the same files with
# smbclient into the same folder of the same share, the two interleaved, RUNS times each (default
# 5, 3 for the small files), and prints medians with their spread (min-max) and the ratios:
#   large files, 1 GiB in eight files:  throughput ours / smbclient "put"        target >= 0.9
#   small files, 5,000 x 4 KiB in 50 folders:  time ours / smbclient "mput"      target <= 1.1
#   resident memory of the large copy minus that of a copy of one small file     target <= 20 MiB
set -euo pipefail
cli=$(realpath "$1")
runs=${2:-5}
server=Bench
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
# stats: median, min and max of the numbers on stdin, as "median (min-max)"
stats() { sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                              printf "%.3f (%.3f-%.3f)", m, v[1], v[NR] }'; }
median() { stats | cut -d' ' -f1; }
# ratios A B: the ratio of each interleaved pair, A[i] / B[i], one a line
ratios() {
    local -n a=$1 b=$2
    for i in "${!a[@]}"; do echo "${a[$i]} / ${b[$i]}" | bc -l; done
}
smb() { smbclient "//$server/Shared Data" -N "$@" >/dev/null 2>&1; }
clean() { smb -c "deltree $1" || true; }

# Eight files of 128 MiB (no extension is in a list: Shared Data\Document) and a tree of 50
# folders with 100 files of 4 KiB each (a folder without a dot: Shared Data\Others).
mkdir -p "$work/large" "$work/small/Tree"
for i in 1 2 3 4 5 6 7 8; do
    head -c $((128 << 20)) /dev/urandom >"$work/large/part$i.dat"
done
for d in $(seq -w 1 50); do
    mkdir "$work/small/Tree/folder$d"
    for f in $(seq -w 1 100); do
        head -c 4096 /dev/urandom >"$work/small/Tree/folder$d/file$f.dat"
    done
done
echo tiny >"$work/tiny.dat"
large=("$work"/large/part*.dat)

# The first connection starts samba's helpers: not part of any measurement.
smb -c ls
clean 'Document/part*.dat'
clean Others/Tree

ours_large() {
    local start end
    start=$(now)
    /usr/bin/time -f %M -o "$work/rss" "$cli" copy "$server" "${large[@]}" >/dev/null
    end=$(now)
    echo "$end - $start" | bc
}
theirs_large() {
    local start end cmd="cd Document"
    for file in "${large[@]}"; do cmd+="; put \"$file\" $(basename "$file")"; done
    start=$(now)
    smb -c "$cmd"
    end=$(now)
    echo "$end - $start" | bc
}
ours_small() {
    local start end
    start=$(now)
    "$cli" copy "$server" "$work/small/Tree" >/dev/null
    end=$(now)
    echo "$end - $start" | bc
}
theirs_small() {
    local start end
    start=$(now)
    (cd "$work/small" && smb -c "cd Others; recurse ON; prompt OFF; mput Tree")
    end=$(now)
    echo "$end - $start" | bc
}
count_small() { smbclient "//$server/Shared Data" -N -c 'cd Others/Tree; recurse ON; ls' 2>/dev/null | grep -c ' A \| N ' || true; }

rss_large=() ours_l=() theirs_l=()
for _ in $(seq "$runs"); do
    ours_l+=("$(ours_large)")
    rss_large+=("$(cat "$work/rss")")
    clean 'Document/part*.dat'
    theirs_l+=("$(theirs_large)")
    clean 'Document/part*.dat'
done
rss_tiny=()
for _ in 1 2 3; do
    /usr/bin/time -f %M -o "$work/rss" "$cli" copy "$server" "$work/tiny.dat" >/dev/null
    rss_tiny+=("$(cat "$work/rss")")
done
clean 'Document/*tiny.dat'

small_runs=$(( runs < 3 ? runs : 3 ))
ours_s=() theirs_s=()
for _ in $(seq "$small_runs"); do
    ours_s+=("$(ours_small)")
    copied=$(count_small)
    [[ $copied -eq 5000 ]] || { echo "FAIL: nasdock-cli copied $copied small files, not 5000" >&2; exit 1; }
    clean Others/Tree
    theirs_s+=("$(theirs_small)")
    clean Others/Tree
done

mib=1024
t_ours=$(printf '%s\n' "${ours_l[@]}" | median)
t_theirs=$(printf '%s\n' "${theirs_l[@]}" | median)
printf 'large files, 1 GiB in 8 files (%s runs each, interleaved):\n' "$runs"
printf '  nasdock-cli copy  %s s  = %.0f MiB/s\n' "$(printf '%s\n' "${ours_l[@]}" | stats)" "$(echo "$mib / $t_ours" | bc -l)"
printf '  smbclient put     %s s  = %.0f MiB/s\n' "$(printf '%s\n' "${theirs_l[@]}" | stats)" "$(echo "$mib / $t_theirs" | bc -l)"
printf '  throughput ratio ours / smbclient: %.3f of the medians, %s of the pairs (target >= 0.9)\n' \
    "$(echo "$t_theirs / $t_ours" | bc -l)" "$(ratios theirs_l ours_l | stats)"
s_ours=$(printf '%s\n' "${ours_s[@]}" | median)
s_theirs=$(printf '%s\n' "${theirs_s[@]}" | median)
printf 'small files, 5000 x 4 KiB in 50 folders (%s runs each, interleaved):\n' "$small_runs"
printf '  nasdock-cli copy  %s s\n' "$(printf '%s\n' "${ours_s[@]}" | stats)"
printf '  smbclient mput    %s s\n' "$(printf '%s\n' "${theirs_s[@]}" | stats)"
printf '  time ratio ours / smbclient: %.3f of the medians, %s of the pairs (target <= 1.1)\n' \
    "$(echo "$s_ours / $s_theirs" | bc -l)" "$(ratios ours_s theirs_s | stats)"
r_large=$(printf '%s\n' "${rss_large[@]}" | median)
r_tiny=$(printf '%s\n' "${rss_tiny[@]}" | median)
printf 'resident memory, peak: 1 GiB copy %s MiB, one small file %s MiB: %.1f MiB more (target <= 20)\n' \
    "$(printf '%s\n' "${rss_large[@]}" | awk '{ print $1 / 1024 }' | stats)" \
    "$(printf '%s\n' "${rss_tiny[@]}" | awk '{ print $1 / 1024 }' | stats)" \
    "$(echo "($r_large - $r_tiny) / 1024" | bc -l)"
