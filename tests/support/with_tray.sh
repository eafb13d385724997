#!/usr/bin/env bash
# with_tray.sh COMMAND [ARG...]
# Runs COMMAND on an X display (run this under xvfb-run) that has a notification area: the small
# XEmbed tray host trayer, docked at the top right of the screen. Fails when the tray host does
# not come up (it is given a second try: on a busy machine it can die before it shows).
set -uo pipefail
command -v trayer >/dev/null || { echo "with_tray.sh: trayer is not installed (scripts/install-deps)" >&2; exit 1; }
tray=
trap '[ -n "$tray" ] && kill "$tray" 2>/dev/null; [ -n "$tray" ] && wait "$tray" 2>/dev/null' EXIT
for attempt in 1 2; do
  trayer --edge top --align right --widthtype request --height 24 --SetDockType false --transparent false \
    >/dev/null 2>&1 &
  tray=$!
  # The tray host shows its panel once it is ready: waited for by its map event.
  if timeout 20 xdotool search --sync --onlyvisible --name '^panel$' >/dev/null 2>&1; then
    "$@"
    exit
  fi
  kill "$tray" 2>/dev/null
  wait "$tray" 2>/dev/null
  tray=
done
echo "with_tray.sh: the tray host did not start" >&2
exit 1
