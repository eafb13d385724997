#!/usr/bin/env bash
# Start with a remembered drive letter of an appliance that is away, against a start without
# remembered letters (not a unit test). Run it on an X display inside the sandbox with GVfs and
# the default world, for example:
#   sandbox/run --gvfs -- xvfb-run -a tests/program/bench/restore_start_bench.sh \
#       build/release/nasdock/program/nasdock
# Each run starts the program, takes the time until its window is mapped and ends it with
# "-uninstall". The two kinds of start take turns (RUNS pairs, default 7, after one unmeasured
# pair); the script prints, per kind, the median with the lowest and highest run and the
# quartiles, and the ratio of the medians (target: <= 1, within the spread).
# The map is waited for as an event: xev listens to the root window's children (MapNotify), no
# polling of the window list.
set -euo pipefail
nasdock=$1
runs=${RUNS:-7}
# An address on the sandbox's network where no appliance answers.
away='\\192.0.2.99\Music'

work=$(mktemp -d)
xev_pid=""
cleanup() {
  [[ -n $xev_pid ]] && kill "$xev_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home
mkdir -p "$HOME" "$work/none/corvantis" "$work/away/corvantis"
printf 'X\t%s\tpersistent\n' "$away" >"$work/away/corvantis/drive-letters"

# The root window's structure events, one line per event, read as they come.
mkfifo "$work/events"
xev -root -event substructure >"$work/events" &
xev_pid=$!
exec 3<"$work/events"

# Reads events until a window named "Corvantis Quorvale" is mapped; prints the time of its
# MapNotify in microseconds since the epoch.
await_window() {
  local line mapping=0 window
  while IFS= read -r -u 3 line; do
    if [[ $line == MapNotify* ]]; then
      mapping=1
    elif ((mapping)) && [[ $line =~ window\ (0x[0-9a-f]+) ]]; then
      local at=${EPOCHREALTIME/./}
      mapping=0
      window=${BASH_REMATCH[1]}
      if [[ $(xdotool getwindowname "$((window))" 2>/dev/null) == "Corvantis Quorvale" ]]; then
        echo "$at"
        return 0
      fi
    fi
  done
  return 1
}

# measure PROFILE: prints the milliseconds from the start to the window's map.
measure() {
  local start shown pid
  start=${EPOCHREALTIME/./}
  XDG_CONFIG_HOME=$work/$1 "$nasdock" >/dev/null 2>&1 &
  pid=$!
  shown=$(await_window) || { echo "no window from $nasdock" >&2; exit 1; }
  XDG_CONFIG_HOME=$work/$1 "$nasdock" -uninstall >/dev/null 2>&1
  wait "$pid" || true
  echo $(((shown - start) / 1000))
}

# stats: "median min q1 q3 max" of the numbers on stdin.
stats() {
  sort -n | awk '{a[NR] = $1} END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%s %s %s %s %s\n", m, a[1], a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)], a[NR]
  }'
}

measure none >/dev/null # the file cache, Samba's and GVfs's helpers: not measured
measure away >/dev/null
declare -a none_ms away_ms
for i in $(seq "$runs"); do
  # Turns alternate which kind goes first.
  if ((i % 2)); then
    none_ms+=("$(measure none)"); away_ms+=("$(measure away)")
  else
    away_ms+=("$(measure away)"); none_ms+=("$(measure none)")
  fi
done
read -r nm nmin nq1 nq3 nmax < <(printf '%s\n' "${none_ms[@]}" | stats)
read -r am amin aq1 aq3 amax < <(printf '%s\n' "${away_ms[@]}" | stats)
echo "start to window shown, $runs runs each (median, quartiles, lowest-highest):"
echo "  no remembered letter:             ${nm} ms  (q ${nq1}-${nq3}, ${nmin}-${nmax})  runs: ${none_ms[*]}"
echo "  remembered letter, appliance away: ${am} ms  (q ${aq1}-${aq3}, ${amin}-${amax})  runs: ${away_ms[*]}"
echo "  ratio away / none: $(awk -v a="$am" -v b="$nm" 'BEGIN {printf "%.2f", a / b}') (target <= 1)"
