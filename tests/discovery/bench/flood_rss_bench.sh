#!/usr/bin/env bash
# Memory of a search under a UDP flood, inside the private network sandbox (not a unit test).
#
#   tests/discovery/bench/flood_rss_bench.sh [BUILD_DIR] [RUNS]
#
# Two sandboxes side by side: in one, the appliance Flood answers each discovery query with
# 40,000 copies of its reply (world_flood.json); in the other it answers once (world_calm.json).
# "nasdock-cli search --json" runs RUNS times (default 7) in each, the two interleaved, and its
# peak resident set (GNU time's %M) is noted. Prints the load average, each run, and per world
# the median with its spread (min..max). Target: the flood's median within 2 MiB of the calm one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-7}
cli=$build/nasdock/cli/nasdock-cli
sim=$build/appliance-sim/appliance-sim
[[ -x $cli ]] || { echo "no nasdock-cli in $build (build it first)" >&2; exit 2; }
[[ -x $sim ]] || { echo "no appliance-sim in $build (build it first)" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 2; }

target_kib=2048
state=$(mktemp -d)
trap '"$root/sandbox/stop" "$state/flood" >/dev/null 2>&1 || true
      "$root/sandbox/stop" "$state/calm" >/dev/null 2>&1 || true
      rm -rf "$state"' EXIT
"$root/sandbox/start" "$state/flood" --world "$here/world_flood.json" --sim "$sim" --no-smb >/dev/null
"$root/sandbox/start" "$state/calm" --world "$here/world_calm.json" --sim "$sim" --no-smb >/dev/null

# One search in a sandbox: prints "peak-KiB listed".
measure() {
  "$root/sandbox/exec" "$state/$1" bash -c '
    out=$(/usr/bin/time -f "%M" -o "$2" "$1" search --json) || true
    echo "$(cat "$2") $(grep -c "\"deviceName\"" <<<"$out" || true)"' measure "$cli" "$state/$1.time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
spread() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo ".." hi }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$state/flood.kib"
: >"$state/calm.kib"
for ((i = 1; i <= runs; i++)); do
  for world in flood calm; do
    read -r kib listed < <(measure "$world")
    printf '   run %d  %-5s  peak %6d KiB  listed %s/2\n' "$i" "$world" "$kib" "$listed"
    [[ $listed == 2 ]] || echo "   MISSING APPLIANCES ($world)" >&2
    echo "$kib" >>"$state/$world.kib"
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
flood=$(median <"$state/flood.kib")
calm=$(median <"$state/calm.kib")
echo "== flood (40,000 replies): median $flood KiB, spread $(spread <"$state/flood.kib") KiB"
echo "== calm:                   median $calm KiB, spread $(spread <"$state/calm.kib") KiB"
difference=$((flood - calm))
verdict=$([[ $difference -le $target_kib ]] && echo met || echo MISSED)
echo "   difference $difference KiB (target <= $target_kib KiB): $verdict"
