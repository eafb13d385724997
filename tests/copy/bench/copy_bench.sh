#!/usr/bin/env bash
# copy_bench.sh NASDOCK_CLI [LARGE_ROUNDS] [SMALL_ROUNDS] — runs inside the sandbox with
# copy_bench_world.json (one appliance "Bench" at 192.0.2.20 with the standard shares). Run by
# hand, not by ctest, on a quiet machine:
#   sandbox/run --world tests/copy/bench/copy_bench_world.json \
#       tests/copy/bench/copy_bench.sh build/release/nasdock/cli/nasdock-cli
# Copies to the appliance's Samba as a user does (nasdock-cli copy Bench ...) and the same files
# with smbclient's mput into the same folder of the same share, the two alternating round by round
# (default 6 rounds of the large files, 3 of the small ones), and prints medians with their spread
# (min-max) and, beside each ratio, the machine's load (/proc/loadavg):
#   large files, 1 GiB in eight files of 128 MiB:    throughput ours / smbclient     target >= 1.2
#   small files, 2,000 of 4 KiB in 20 folders:       time ours / smbclient           target <= 0.8
#   peak memory of the large copy (the program and its helper processes together) against a
#   copy of one small file                                                           target <= +20 MiB
# nasdock-cli is timed by the device name, as the issue states the case (its search for the
# appliance included), and by the appliance's address (the copy alone). NASDOCK_COPY_WORKERS
# chooses how many helper processes copy (0: none, each file on the program's own thread).
set -euo pipefail
cli=$(realpath "$1")
large_rounds=${2:-6}
small_rounds=${3:-3}
device=Bench
address=192.0.2.20
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# stats: median and spread of the numbers on stdin, "median (min-max)"
stats() {
    sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                        printf "%.3f (%.3f-%.3f)", m, v[1], v[NR] }'
}
median() { stats | cut -d' ' -f1; }
# ratios A B: A[i] / B[i] of each round, one a line
ratios() {
    local -n a=$1 b=$2
    for i in "${!a[@]}"; do echo "${a[$i]} / ${b[$i]}" | bc -l; done
}
smb() { smbclient "//$address/Shared Data" -N "$@" >/dev/null 2>&1; }
clean() { smb -c "$1" || true; }
count_in() { smbclient "//$address/Shared Data" -N -c "cd $1; recurse ON; ls" 2>/dev/null | grep -cE '\.dat +A' || true; }

# The peak of the memory of a command and every process below it, sampled every 20 ms: the
# resident sets added up, and the proportional sets (shared pages counted once in all), in KiB.
peak_memory() {
    local out=$1
    shift
    "$@" >/dev/null 2>&1 &
    local root=$! rss=0 pss=0
    while kill -0 "$root" 2>/dev/null; do
        local pids="$root" child
        for child in $(pgrep -P "$root" || true); do pids+=" $child $(pgrep -P "$child" | tr '\n' ' ' || true)"; done
        local sums
        sums=$(for pid in $pids; do
            # (A process that has just ended is counted as nothing.)
            awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r + 0, p + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true
        done | awk '{ r += $1; p += $2 } END { print r + 0, p + 0 }')
        read -r r p <<<"$sums"
        ((r <= rss)) || rss=$r
        ((p <= pss)) || pss=$p
        sleep 0.02
    done
    wait "$root"
    echo "$rss $pss" >"$out"
}

# Eight files of 128 MiB (no extension is in a list: Shared Data\Document) and a tree of 20
# folders of 100 files of 4 KiB (a folder without a dot: Shared Data\Others).
mkdir -p "$work/large" "$work/small/Tree"
for i in 1 2 3 4 5 6 7 8; do head -c $((128 << 20)) /dev/urandom >"$work/large/part$i.dat"; done
for d in $(seq -w 1 20); do
    mkdir "$work/small/Tree/folder$d"
    for f in $(seq -w 1 100); do head -c 4096 /dev/urandom >"$work/small/Tree/folder$d/file$f.dat"; done
done
echo tiny >"$work/tiny.dat"
large=("$work"/large/part*.dat)

# The first connection starts samba's helpers: not part of any measurement.
smb -c ls
clean 'cd Document; del part*.dat'
clean 'deltree Others/Tree'

timed() {
    local start end
    start=$(now)
    "$@" >"$work/last.out" 2>&1 || true
    end=$(now)
    echo "$end - $start" | bc
}
# fail WHAT: stops the benchmark, showing what the last command said
fail() {
    echo "FAIL: $*" >&2
    cat "$work/last.out" >&2
    smbclient "//$address/Shared Data" -N -c 'cd Document; ls' >&2 2>/dev/null || true
    # The appliance's Samba, when it was its end.
    grep -h -A1 PANIC "${SANDBOX_STATE:-/nonexistent}"/sim/smb/*/log.smbd >&2 2>/dev/null || true
    exit 1
}
ours_large() { timed "$cli" copy "$1" "${large[@]}"; }
theirs_large() { (cd "$work/large" && timed smb -c "cd Document; prompt OFF; mput part*.dat"); }
ours_small() { timed "$cli" copy "$1" "$work/small/Tree"; }
theirs_small() { (cd "$work/small" && timed smb -c "cd Others; recurse ON; prompt OFF; mput Tree"); }
check_large() {
    local copied
    copied=$(smbclient "//$address/Shared Data" -N -c 'cd Document; ls part*.dat' 2>/dev/null | grep -c ' 134217728 ' || true)
    [[ $copied -eq 8 ]] || fail "$1 left $copied whole files of 128 MiB, not 8"
}
check_small() {
    local copied
    copied=$(count_in Others/Tree)
    [[ $copied -eq 2000 ]] || fail "$1 copied $copied small files, not 2000"
}

name_l=() address_l=() theirs_l=() load_l=()
for _ in $(seq "$large_rounds"); do
    name_l+=("$(ours_large "$device")")
    check_large "nasdock-cli by name"
    clean 'cd Document; del part*.dat'
    theirs_l+=("$(theirs_large)")
    check_large smbclient
    clean 'cd Document; del part*.dat'
    address_l+=("$(ours_large "$address")")
    check_large "nasdock-cli by address"
    clean 'cd Document; del part*.dat'
    load_l+=("$(cut -d' ' -f1 /proc/loadavg)")
done
load_large=$(load)

name_s=() address_s=() theirs_s=()
for _ in $(seq "$small_rounds"); do
    name_s+=("$(ours_small "$device")")
    check_small "nasdock-cli by name"
    clean 'deltree Others/Tree'
    theirs_s+=("$(theirs_small)")
    check_small smbclient
    clean 'deltree Others/Tree'
    address_s+=("$(ours_small "$address")")
    check_small "nasdock-cli by address"
    clean 'deltree Others/Tree'
done
load_small=$(load)

peak_memory "$work/large.mem" "$cli" copy "$address" "${large[@]}"
clean 'cd Document; del part*.dat'
peak_memory "$work/tiny.mem" "$cli" copy "$address" "$work/tiny.dat"
clean 'cd Document; del *tiny.dat'
load_memory=$(load)

mib=1024
# line LABEL TIMES: the times of one side, and its throughput of 1 GiB when RATE is set
line() {
    local -n times=$2
    printf '  %-26s %s s' "$1" "$(printf '%s\n' "${times[@]}" | stats)"
    [[ -z ${3:-} ]] || printf '  = %.0f MiB/s' "$(echo "$mib / $(printf '%s\n' "${times[@]}" | median)" | bc -l)"
    printf '\n'
}
med() {
    local -n times=$1
    printf '%s\n' "${times[@]}" | median
}

printf 'helper processes: %s\n' "${NASDOCK_COPY_WORKERS:-as the program chooses}"
printf 'large files, 1 GiB in 8 files of 128 MiB (%s rounds, alternating; 1-minute load during them %s):\n' \
    "$large_rounds" "$(printf '%s\n' "${load_l[@]}" | stats)"
line "nasdock-cli copy $device" name_l rate
line "nasdock-cli copy $address" address_l rate
line "smbclient mput" theirs_l rate
printf '  throughput ours / smbclient, by name: %.3f of the medians, %s of the rounds (target >= 1.2; load %s)\n' \
    "$(echo "$(med theirs_l) / $(med name_l)" | bc -l)" "$(ratios theirs_l name_l | stats)" "$load_large"
printf '  throughput ours / smbclient, by address: %.3f of the medians, %s of the rounds (target >= 1.2; load %s)\n' \
    "$(echo "$(med theirs_l) / $(med address_l)" | bc -l)" "$(ratios theirs_l address_l | stats)" "$load_large"

printf 'small files, 2000 of 4 KiB in 20 folders (%s rounds, alternating):\n' "$small_rounds"
line "nasdock-cli copy $device" name_s
line "nasdock-cli copy $address" address_s
line "smbclient mput" theirs_s
printf '  time ours / smbclient, by name: %.3f of the medians, %s of the rounds (target <= 0.8; load %s)\n' \
    "$(echo "$(med name_s) / $(med theirs_s)" | bc -l)" "$(ratios name_s theirs_s | stats)" "$load_small"
printf '  time ours / smbclient, by address: %.3f of the medians, %s of the rounds (target <= 0.8; load %s)\n' \
    "$(echo "$(med address_s) / $(med theirs_s)" | bc -l)" "$(ratios address_s theirs_s | stats)" "$load_small"

read -r large_rss large_pss <"$work/large.mem"
read -r tiny_rss tiny_pss <"$work/tiny.mem"
kib() { echo "$1 / 1024" | bc -l; }
printf 'peak memory, the program and its helpers together (resident; proportional):\n'
printf '  1 GiB copy %.1f MiB; %.1f MiB   one small file %.1f MiB; %.1f MiB   more: %.1f MiB; %.1f MiB (target <= 20; load %s)\n' \
    "$(kib "$large_rss")" "$(kib "$large_pss")" "$(kib "$tiny_rss")" "$(kib "$tiny_pss")" \
    "$(kib $((large_rss - tiny_rss)))" "$(kib $((large_pss - tiny_pss)))" "$load_memory"
