#!/usr/bin/env bash
# expect_search.sh CLI EXPECTED.json
# Runs one "nasdock-cli search --json" (inside the sandbox) and compares its output with
# the expected device list; exit status 0 and identical JSON, or the difference is shown.
set -euo pipefail
cli=$1 expected=$2
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
status=0
"$cli" search --json >"$actual" || status=$?
if ((status != 0)); then
  echo "nasdock-cli search --json exited with $status" >&2
  cat "$actual" >&2
  exit 1
fi
diff -u "$expected" "$actual"
