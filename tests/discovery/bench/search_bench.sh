#!/usr/bin/env bash
# Search benchmark, inside the private network sandbox (not a unit test).
#
#   tests/discovery/bench/search_bench.sh [BUILD_DIR] [RUNS]
#
# For each world (50 appliances on one subnet; 50 appliances over three computer subnets)
# it runs "nasdock-cli search --json" RUNS times (default 5), checks that every appliance
# is listed, and prints the wall time of each run divided by the receive window (1 s).
# Target: ratio <= 1.15 for both worlds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-5}
cli=$build/nasdock/cli/nasdock-cli
sim=$build/appliance-sim/appliance-sim
[[ -x $cli ]] || { echo "no nasdock-cli in $build (build it first)" >&2; exit 2; }
[[ -x $sim ]] || { echo "no appliance-sim in $build (build it first)" >&2; exit 2; }

window_ms=1000
expected=50

# Runs inside the sandbox: times each search, prints "ms listed" per run.
inner=$(cat <<'INNER'
set -euo pipefail
cli=$1 runs=$2
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  out=$("$cli" search --json) || true
  end=$(date +%s%N)
  listed=$(grep -c '"deviceName"' <<<"$out" || true)
  echo "$(((end - start) / 1000000)) $listed"
done
INNER
)

for world in world_one_subnet world_three_subnets; do
  results=$("$root/sandbox/run" --world "$here/$world.json" --sim "$sim" --no-smb -- \
            bash -c "$inner" bench "$cli" "$runs")
  echo "== $world ($expected appliances, receive window ${window_ms} ms)"
  worst=0
  while read -r ms listed; do
    ratio=$(awk -v ms="$ms" -v w="$window_ms" 'BEGIN { printf "%.3f", ms / w }')
    printf '   %5d ms  ratio %s  listed %s/%s\n' "$ms" "$ratio" "$listed" "$expected"
    [[ $listed == "$expected" ]] || echo "   MISSING APPLIANCES" >&2
    ((ms > worst)) && worst=$ms
  done <<<"$results"
  awk -v ms="$worst" -v w="$window_ms" 'BEGIN { printf "   worst ratio %.3f (target <= 1.15)\n", ms / w }'
done
