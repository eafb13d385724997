#!/usr/bin/env bash
# with_tray.sh COMMAND [ARG...]
# Runs COMMAND on an X display (run this under xvfb-run) that has a notification area: the small
# XEmbed tray host trayer, docked at the top right of the screen. Fails when the tray host does
# not come up.
set -uo pipefail
command -v trayer >/dev/null || { echo "with_tray.sh: trayer is not installed (scripts/install-deps)" >&2; exit 1; }
trayer --edge top --align right --widthtype request --height 24 --SetDockType false --transparent false \
  >/dev/null 2>&1 &
tray=$!
trap 'kill "$tray" 2>/dev/null; wait "$tray" 2>/dev/null' EXIT
# The tray host shows its panel once it is ready.
for _ in $(seq 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"panel"'; then break; fi
  sleep 0.1
done
xwininfo -root -tree 2>/dev/null | grep -q '"panel"' || { echo "with_tray.sh: the tray host did not start" >&2; exit 1; }
"$@"
