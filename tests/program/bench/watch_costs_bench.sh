#!/usr/bin/env bash
# What the watcher costs (not a unit test): run it by hand inside the sandbox with GVfs and the
# world of the notification test, on an X display with a notification area, on a machine as quiet
# as can be had, for example:
#   sandbox/run --gvfs --world tests/program/worlds/presence.json -- \
#       xvfb-run -a -s "-screen 0 800x600x24" tests/support/with_tray.sh \
#       tests/program/bench/watch_costs_bench.sh build/release/nasdock/program/nasdock \
#       build/release/nasdock/cli/nasdock-cli build/release/tests/support/notification-standin
# The stand-in notification service (notification-standin) runs on the sandbox's session bus
# throughout and logs what it is told. The script prints, with the machine's load beside:
#  1. wake-ups at rest: nasdock started hidden (-s) with the watcher's usual period (a minute),
#     after its first search and SETTLE seconds (default 5): the context switches of all its
#     threads over DURATION seconds (default 300), per second (target <= 0.1), and the processor
#     time it used meanwhile (user + system; target: next to nothing beyond a query a minute), and
#     the wake-ups thread by thread. A thread that starts and ends within the span (a search's) is
#     not seen there: where perf can count, the line "all threads" counts every thread, those too;
#  2. memory: nasdock with a watch period of PERIOD_MS (default 300), Office switched off and on
#     CYCLES times (default 60), each "went away" and "is back" waited for in the stand-in's log;
#     Office's folder has a drive letter whose mount is taken away before each switch-off, so that
#     each return connects it again. The resident memory (VmRSS, and RssAnon: the heap) after one
#     unmeasured cycle and after the cycles, and the growth (target: none beyond noise, < 1 MiB).
# PARTS (default "rest,memory") runs only the parts named.
set -euo pipefail
nasdock=$1
cli=$2
standin=$3
power=$(cd "$(dirname "$0")/../../.." && pwd)/sandbox/power
duration=${DURATION:-300}
settle=${SETTLE:-5}
period_ms=${PERIOD_MS:-300}
cycles=${CYCLES:-60}
parts=${PARTS:-rest,memory}
office=192.0.2.20
lab=192.0.2.21
media=smb://$office/shared%20media/
[[ -n ${SANDBOX_STATE:-} ]] || { echo "run this inside the sandbox (sandbox/run --gvfs ...)" >&2; exit 2; }

work=$(mktemp -d)
pid=""
standin_pid=""
cleanup() {
  [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
  [[ -z $standin_pid ]] || kill "$standin_pid" 2>/dev/null || true
  "$power" "$SANDBOX_STATE" on $office >/dev/null 2>&1 || true
  gio mount -u "$media" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config HOME=$work/home LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
memory=$XDG_CONFIG_HOME/corvantis/appliances
log=$work/notifications.log

load() { cut -d' ' -f1-3 /proc/loadavg; }
# wait_until SECONDS COMMAND...: COMMAND every 100 ms until it succeeds
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
ready() { [[ -e $work/ready ]]; }
# The program's first search is over once it has remembered the appliances it found.
searched() { grep -q "$(printf '\t')$lab$(printf '\t')" "$memory" 2>/dev/null; }
notifications() { if [[ -e $log ]]; then wc -l <"$log"; else echo 0; fi; }
logged() { (($(notifications) >= $1)); }
mounted() { gio mount -l 2>/dev/null | grep -qiF "$media"; }

# start [ENV...]: nasdock started hidden, with ENV; returns after its first search.
start() {
  rm -f "$memory"
  env "$@" "$nasdock" -s >/dev/null 2>"$work/err" &
  pid=$!
  wait_until 30 searched || { echo "no first search: $(cat "$work/err")" >&2; exit 1; }
}
finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
# switches: "tid name count" for each of the program's threads (a thread that ends meanwhile
# takes its count with it; it is named instead)
switches() {
  local task
  for task in /proc/"$pid"/task/*; do
    awk -v tid="${task##*/}" '/^Name:/ {name = $2} /^(non)?voluntary_ctxt_switches:/ {n += $2}
      END {print tid, name, n}' "$task/status" 2>/dev/null
  done
}
# cpu_ticks: user + system time of the whole process (all its threads), in clock ticks
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
rss() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$pid/status"; }

"$standin" --log "$log" --ready "$work/ready" 2>"$work/standin.err" &
standin_pid=$!
wait_until 10 ready || { echo "the stand-in did not start: $(cat "$work/standin.err")" >&2; exit 1; }
ticks_per_second=$(getconf CLK_TCK)

# 1. At rest.
if [[ $parts == *rest* ]]; then
  start -u NASDOCK_WATCH_PERIOD_MS
  sleep "$settle"
  switches >"$work/first"
  ticks_before=$(cpu_ticks)
  load_before=$(load)
  counted=""
  if perf stat -e context-switches -x, -o "$work/perf" -p "$pid" -- sleep "$duration" 2>/dev/null; then
    counted=$(awk -F, '$3 == "context-switches" {print $1}' "$work/perf")
  else
    sleep "$duration"
  fi
  switches >"$work/last"
  ticks_after=$(cpu_ticks)
  awk -v s="$duration" -v ticks=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" -v l0="$load_before" \
      -v l1="$(load)" '
    NR == FNR {first[$1] = $3; next}
    {d = $3 - ($1 in first ? first[$1] : 0); n += d; by = by sprintf(" %s(%s) %d", $2, $1, d); seen[$1] = 1}
    END {
      for (t in first) if (!(t in seen)) ended++
      printf "at rest, hidden, watching every minute: %d wake-ups in %d s = %.3f per second (target <= 0.1)\n", n, s, n / s
      printf "  by thread:%s%s\n", by, ended ? sprintf("; %d thread(s) ended meanwhile", ended) : ""
      printf "  processor time %.2f s (%.3f%% of one core); load %s -> %s\n", ticks / hz, 100 * ticks / hz / s, l0, l1
    }' "$work/first" "$work/last"
  if [[ $counted =~ ^[0-9]+$ ]]; then
    awk -v n="$counted" -v s="$duration" \
      'BEGIN {printf "  all threads, those that ended meanwhile too (perf): %d wake-ups = %.3f per second\n", n, n / s}'
  fi
  finish
fi

# 2. Memory over comings and goings.
if [[ $parts == *memory* ]]; then
  "$cli" map Office "Shared Media" --letter M >"$work/map.out" 2>&1 || { cat "$work/map.out" >&2; exit 1; }
  start NASDOCK_WATCH_PERIOD_MS="$period_ms"
  wait_until 10 mounted || { echo "M was not connected at the start" >&2; exit 1; }
  # cycle: the mount taken away, Office off until the program says it went away, on until it says
  # it is back (and has connected M again).
  cycle() {
    local n
    n=$(notifications)
    gio mount -u "$media" 2>/dev/null || true
    "$power" "$SANDBOX_STATE" off $office >/dev/null
    wait_until 30 logged $((n + 1)) || { echo "no 'went away' after cycle $1" >&2; exit 1; }
    "$power" "$SANDBOX_STATE" on $office >/dev/null
    wait_until 30 logged $((n + 2)) || { echo "no 'is back' after cycle $1" >&2; exit 1; }
  }
  cycle 0
  notified_before=$(notifications)
  reconnected_before=$(grep -c 'connected again: Shared Media (M:)' "$log" || true)
  load_before=$(load)
  rss_before=$(rss VmRSS) anon_before=$(rss RssAnon)
  started=$SECONDS
  trend=""
  for i in $(seq "$cycles"); do
    cycle "$i"
    ((i % 10)) || trend+=" $(rss RssAnon)"
  done
  rss_after=$(rss VmRSS) anon_after=$(rss RssAnon)
  reconnected=$(grep -c 'connected again: Shared Media (M:)' "$log" || true)
  echo "memory over $cycles off/on cycles of Office ($((SECONDS - started)) s, watching every $period_ms ms," \
       "$(($(notifications) - notified_before)) notifications, $((reconnected - reconnected_before)) saying M was" \
       "connected again; load $load_before -> $(load)):"
  echo "  VmRSS $rss_before -> $rss_after KiB: $((rss_after - rss_before)) KiB; RssAnon $anon_before -> $anon_after KiB:" \
       "$((anon_after - anon_before)) KiB (target < 1024 KiB)"
  echo "  RssAnon after every tenth cycle (KiB):$trend"
  finish
  "$cli" unmap M >/dev/null 2>&1 || true
fi
