#!/usr/bin/env bash
# expect_count.sh CLI COUNT
# Runs one "nasdock-cli search --json" (inside the sandbox) and checks that it lists COUNT
# appliances with COUNT different addresses.
set -euo pipefail
cli=$1 count=$2
out=$("$cli" search --json)
listed=$(grep -c '"deviceName"' <<<"$out" || true)
addresses=$(grep '"ipText"' <<<"$out" | sort -u | wc -l)
if [[ $listed != "$count" || $addresses != "$count" ]]; then
  echo "expected $count appliances, listed $listed with $addresses different addresses" >&2
  exit 1
fi
