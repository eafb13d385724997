#!/usr/bin/env bash
# Start-up and rest benchmark of the main window (not a unit test; the floor is the
# minimal_dialog target). Run it on an X display inside the sandbox with the default world, on a
# machine as quiet as can be had, for example:
#   sandbox/run --gvfs -- xvfb-run -a -s "-screen 0 1024x768x24" tests/program/bench/start_bench.sh \
#       build/release/nasdock/program/nasdock build/release/tests/program/minimal_dialog
# It prints:
#  1. start to window shown: the time from starting the program until its window's first paint,
#     which both programs mark on standard error when NASDOCK_FIRST_PAINT_MARK is set (read from
#     a pipe as it comes: the X server is not asked anything);
#  2. resident memory once the first search has listed the appliances (nasdock) or the dialog has
#     shown (the floor), SETTLE seconds after the first paint;
#     both over RUNS runs each (default 7), the two programs taking turns and alternating which
#     goes first, after one unmeasured run each: median, quartiles, lowest-highest, the ratio of
#     the medians and the spread of the per-turn ratios (targets: <= 1.2 and <= 1.25);
#  3. wake-ups at rest: the context switches of all nasdock's threads over WAKE_SECONDS (default
#     60) seconds with the window hidden, started hidden (-s) after the first search, and after a
#     share listing with the window closed (target: <= 1 per second);
#  4. what the first share listing adds to nasdock's resident memory and mapped libraries (Next
#     clicked on the first appliance; no target).
set -euo pipefail
nasdock=$1
minimal=$2
runs=${RUNS:-7}
settle=${SETTLE:-4}            # seconds after the first paint: the first search is over by then
listing_settle=${LISTING:-8}   # seconds after Next: the first share listing is over by then
wake_seconds=${WAKE_SECONDS:-60}

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
export NASDOCK_FIRST_PAINT_MARK=1

# launch PROGRAM ARGS...: starts it with its standard error on a pipe (fd 4, kept open while it
# runs so that it never writes into a closed pipe); sets pid and start (microseconds).
launch() {
  rm -f "$work/err"
  mkfifo "$work/err"
  start=${EPOCHREALTIME/./}
  "$@" 2>"$work/err" >/dev/null &
  pid=$!
  exec 4<"$work/err"
}

# await_paint: reads the program's standard error until its first-paint line; prints the
# milliseconds since start.
await_paint() {
  local line
  while IFS= read -r -t 30 -u 4 line; do
    if [[ $line == "first paint" ]]; then
      echo $(((${EPOCHREALTIME/./} - start) / 1000))
      return 0
    fi
  done
  echo "no first paint from $pid" >&2
  return 1
}

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }

finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  exec 4<&-
}

# measure PROGRAM [START_ARRAY RSS_ARRAY]: appends the start time (ms) and the resident memory
# (KiB) of one run to the arrays
measure() {
  local -n starts=${2:-unmeasured} sizes=${3:-unmeasured}
  launch "$1"
  starts+=("$(await_paint)")
  sleep "$settle"
  sizes+=("$(rss_kib)")
  finish
}

# stats: "median q1 q3 min max" of the numbers on stdin
stats() {
  sort -g | awk '{a[NR] = $1} END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%s %s %s %s %s\n", m, a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)], a[1], a[NR]
  }'
}

# ratios A B: the per-turn ratios of two lists of the same length, one a line
ratios() {
  local -n a=$1 b=$2
  for i in "${!a[@]}"; do awk -v x="${a[$i]}" -v y="${b[$i]}" 'BEGIN {printf "%.3f\n", x / y}'; done
}

# report WHAT UNIT TARGET NASDOCK_ARRAY MINIMAL_ARRAY
report() {
  local what=$1 unit=$2 target=$3 nm nq1 nq3 nmin nmax mm mq1 mq3 mmin mmax rm rq1 rq3 rmin rmax
  local -n ns=$4 ms=$5
  read -r nm nq1 nq3 nmin nmax < <(printf '%s\n' "${ns[@]}" | stats)
  read -r mm mq1 mq3 mmin mmax < <(printf '%s\n' "${ms[@]}" | stats)
  read -r rm rq1 rq3 rmin rmax < <(ratios "$4" "$5" | stats)
  echo "$what ($runs interleaved runs each; median, quartiles, lowest-highest):"
  echo "  nasdock:        $nm $unit  (q $nq1-$nq3, $nmin-$nmax)  runs: ${ns[*]}"
  echo "  minimal dialog: $mm $unit  (q $mq1-$mq3, $mmin-$mmax)  runs: ${ms[*]}"
  echo "  ratio of the medians $(awk -v a="$nm" -v b="$mm" 'BEGIN {printf "%.2f", a / b}') (target <= $target);" \
       "per-turn ratios: median $rm, q $rq1-$rq3, $rmin-$rmax"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -a unmeasured ns_start ns_rss min_start min_rss
measure "$minimal" # the file cache for both: not measured
measure "$nasdock"
for i in $(seq "$runs"); do
  if ((i % 2)); then
    measure "$minimal" min_start min_rss
    measure "$nasdock" ns_start ns_rss
  else
    measure "$nasdock" ns_start ns_rss
    measure "$minimal" min_start min_rss
  fi
done
report "start to window shown" ms 1.2 ns_start min_start
report "resident memory after the first search" KiB 1.25 ns_rss min_rss

# Wake-ups at rest: the context switches of the program's threads over wake_seconds, thread by
# thread (a thread that ends meanwhile takes its count with it; it is named instead).
# switches: "tid count" for each thread
switches() {
  local task
  for task in /proc/"$pid"/task/*; do
    awk -v tid="${task##*/}" '/^(non)?voluntary_ctxt_switches:/ {n += $2} END {print tid, n}' "$task/status" 2>/dev/null
  done
}
# rest WHAT: prints the wake-ups of the running program over wake_seconds
rest() {
  switches >"$work/first"
  sleep "$wake_seconds"
  switches >"$work/last"
  awk -v what="$1" -v s="$wake_seconds" '
    NR == FNR {first[$1] = $2; next}
    {n += $2 - ($1 in first ? first[$1] : 0); seen[$1] = 1; threads++}
    END {
      for (t in first) if (!(t in seen)) ended++
      printf "hidden at rest, %s: %d wake-ups in %d s, %.2f per second over %d threads%s (target <= 1 per second)\n",
             what, n, s, n / s, threads, ended ? sprintf(", %d thread(s) ended meanwhile", ended) : ""
    }' "$work/first" "$work/last"
}
libraries() { awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u | wc -l; }

# Started hidden (as at logon), after the first search.
launch "$nasdock" -s
sleep "$settle"
rest "started with -s, after the first search"
finish

# The first share listing: Next on the first appliance, then the window closed with its Cancel
# button; the buttons' positions are read off the window.
launch "$nasdock"
await_paint >/dev/null
sleep "$settle"
rss_before=$(rss_kib)
libraries_before=$(libraries)
window=$(xdotool search --sync --onlyvisible --name '^Corvantis Quorvale$' | head -1)
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
                                      /Width/ {print "w=" $NF} /Height/ {print "h=" $NF}')"
xdotool mousemove $((x + w * 189 / 302)) $((y + h * 207 / 223)) click 1
sleep "$listing_settle"
rss_after=$(rss_kib)
libraries_after=$(libraries)
echo "the first share listing adds $((rss_after - rss_before)) KiB of resident memory" \
     "($rss_before -> $rss_after KiB) and $((libraries_after - libraries_before)) libraries" \
     "($libraries_before -> $libraries_after)"
xdotool mousemove $((x + w * 264 / 302)) $((y + h * 207 / 223)) click 1
sleep 1
if xdotool search --onlyvisible --name '^Corvantis Quorvale$' >/dev/null; then
  echo "the window did not close" >&2
else
  rest "after a share listing and the window closed"
fi
finish
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
