#!/usr/bin/env bash
# Start-up benchmark of the main window (not a unit test; the floor is the minimal_dialog target). Run it on an X display inside the
# sandbox with the default world, for example:
#   sandbox/run --gvfs -- xvfb-run -a tests/program/bench/start_bench.sh \
#       build/release/nasdock/program/nasdock build/release/tests/program/minimal_dialog
# Measures, as the median of RUNS runs (default 5), the time from starting the program until its
# window is mapped, and the resident memory once the first search has listed the appliances
# (nasdock) or the dialog has shown (the floor), and prints both ratios (targets: <= 1.5).
set -euo pipefail
nasdock=$1
minimal=$2
runs=${RUNS:-5}
settle=${SETTLE:-4}   # seconds after the window shows: the first search is over by then
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

now_ms() { date +%s%3N; }

# measure PROGRAM TITLE: prints "start_ms rss_kb"
measure() {
  local program=$1 title=$2 start pid shown rss
  start=$(now_ms)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended early" >&2; exit 1; }
    sleep 0.005
  done
  shown=$(now_ms)
  sleep "$settle"
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$((shown - start)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -a ns_start ns_rss min_start min_rss
measure "$minimal" "Minimal dialog" >/dev/null   # warm the file cache for both
measure "$nasdock" "Corvantis Quorvale" >/dev/null
for _ in $(seq "$runs"); do
  read -r s r < <(measure "$minimal" "Minimal dialog"); min_start+=("$s"); min_rss+=("$r")
  read -r s r < <(measure "$nasdock" "Corvantis Quorvale"); ns_start+=("$s"); ns_rss+=("$r")
done
ms=$(printf '%s\n' "${min_start[@]}" | median); mr=$(printf '%s\n' "${min_rss[@]}" | median)
ns=$(printf '%s\n' "${ns_start[@]}" | median); nr=$(printf '%s\n' "${ns_rss[@]}" | median)
echo "start to window shown: nasdock ${ns} ms, minimal dialog ${ms} ms, ratio $(awk -v a="$ns" -v b="$ms" 'BEGIN {printf "%.2f", a / b}') (target <= 1.5)"
echo "resident memory:       nasdock ${nr} KiB, minimal dialog ${mr} KiB, ratio $(awk -v a="$nr" -v b="$mr" 'BEGIN {printf "%.2f", a / b}') (target <= 1.5)"
