#!/usr/bin/env bash
# private_home.sh COMMAND...
# Runs COMMAND with a home and a configuration folder of its own, made empty for it and removed
# after it, so that no test reads what another test, an earlier run or the user remembered
# (appliances, drive letters, preferences) and none writes into the user's profile.
set -euo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-test-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config
mkdir -p "$XDG_CONFIG_HOME"
status=0
"$@" || status=$?
exit "$status"
