#!/usr/bin/env bash
# window_frames.sh E2E_BINARY [RUNS] [MIB] — run by hand, not by ctest, inside the sandbox with the
# window test's world, on a virtual display:
#   sandbox/run --world tests/widgets/e2e/worlds/copy_window.json -- xvfb-run -a \
#       tests/copy/bench/window_frames.sh build/release/tests/widgets/main_wizard_copy_e2e
# Drops a file of MIB MiB (default 512) on the window's device list RUNS times (default 5) and
# prints, as medians with their spread (min-max): the longest stall of the window's thread while
# the file was copied and the longest gap between two frames of the progress dialog's animation
# (one frame every 100 ms). Fails (exit status 1) when the median of the longest stalls is not
# under 100 ms.
set -euo pipefail
stall_limit_ms=100
binary=$(realpath "$1")
runs=${2:-5}
mib=${3:-512}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"

stats() { sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                              printf "%g ms (%g-%g)", m, v[1], v[NR] }'; }
: >"$work/runs"
for i in $(seq "$runs"); do
    COPY_FRAME_BENCH=$mib "$binary" framesDuringALargeDrop >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    line=$(grep '^FRAMES ' "$work/out")
    echo "run $i: ${line#FRAMES }"
    echo "$line" >>"$work/runs"
done
field() { sed -n "s/.* $1=\([0-9]*\).*/\1/p" "$work/runs"; }
echo "copy of $mib MiB: $(field copy_ms | stats)"
stall=$(field longest_stall_ms | stats)
echo "longest stall of the window's thread: $stall   limit < $stall_limit_ms ms"
echo "longest gap between animation frames: $(field longest_frame_gap_ms | stats)   (frames every 100 ms)"
if ! awk -v median="${stall%% *}" -v limit="$stall_limit_ms" 'BEGIN { exit !(median < limit) }'; then
    echo "FAIL: the window's thread stalled for ${stall%% *} ms (median), the limit is under $stall_limit_ms ms" >&2
    exit 1
fi
