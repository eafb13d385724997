#!/usr/bin/env bash
# with_accessibility.sh [--own-session] COMMAND [ARG...]
# Runs COMMAND with an accessibility bus (at-spi-bus-launcher, which starts the registry on
# demand) on the session bus it runs in, and with Qt's bridge to it on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). --own-session first starts a private session bus
# (dbus-run-session), for a run outside the sandbox, whose session bus is private already.
# On Xvfb give the server -noreset: the bus launcher's short visit to the display would otherwise
# leave it without clients, and the server's reset then refuses the program that comes next.
set -uo pipefail
if [[ ${1:-} == --own-session ]]; then
  shift
  exec dbus-run-session -- "$0" "$@"
fi
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "with_accessibility.sh: at-spi2-core is not installed (scripts/install-deps)" >&2; exit 1; }
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "with_accessibility.sh: no session bus" >&2; exit 1; }
address() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q unix:
}
started=
if ! address; then
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  started=$!
  trap '[[ -n $started ]] && kill "$started" 2>/dev/null; [[ -n $started ]] && wait "$started" 2>/dev/null' EXIT
  for _ in $(seq 100); do
    address && break
    sleep 0.05
  done
  address || { echo "with_accessibility.sh: the accessibility bus did not start" >&2; exit 1; }
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
