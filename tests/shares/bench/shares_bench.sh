#!/usr/bin/env bash
# shares_bench.sh NASDOCK_CLI — runs inside the sandbox with shares_bench_world.json (one
# appliance "Bench" with 50 shares). Times listing the shared folders the way the share tree
# does (nasdock-cli shares: root, expansion, access test of every folder) against smbclient
# doing the same work (-L, then one "ls" per share), each the median of three runs, and prints
# the ratio. Target: ratio <= 1.5.
#   sandbox/run --world tests/shares/bench/shares_bench_world.json tests/shares/bench/shares_bench.sh build/release/nasdock/cli/nasdock-cli
set -euo pipefail
cli=$1
server=192.0.2.20
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
trap 'rm -rf "$HOME"' EXIT

now() { date +%s.%N; }
median() { sort -g | sed -n 2p; }

ours() {
    local start end
    start=$(now)
    "$cli" shares Bench >"$HOME/ours.txt"
    end=$(now)
    echo "$end - $start" | bc
}
theirs() {
    local start end share
    start=$(now)
    smbclient -L "//$server" -N -g 2>/dev/null | awk -F'|' '$1 == "Disk" { print $2 }' >"$HOME/shares.txt"
    while IFS= read -r share; do
        smbclient "//$server/$share" -N -c ls >/dev/null 2>&1 || true
    done <"$HOME/shares.txt"
    end=$(now)
    echo "$end - $start" | bc
}

# The first listing of an appliance starts samba's helpers: not part of either measurement.
smbclient -L "//$server" -N >/dev/null 2>&1 || true

ours_runs=() theirs_runs=()
for _ in 1 2 3; do
    ours_runs+=("$(ours)")
    theirs_runs+=("$(theirs)")
done
folders=$(($(wc -l <"$HOME/ours.txt") - 1))
[[ $folders -eq 50 ]] || { echo "FAIL: nasdock-cli listed $folders folders, not 50" >&2; exit 1; }
t_ours=$(printf '%s\n' "${ours_runs[@]}" | median)
t_theirs=$(printf '%s\n' "${theirs_runs[@]}" | median)
ratio=$(echo "scale=3; $t_ours / $t_theirs" | bc)
printf 'share listing, 50 folders: nasdock %.3f s, smbclient %.3f s, ratio %s (target <= 1.5)\n' \
    "$t_ours" "$t_theirs" "$ratio"
