#!/usr/bin/env bash
# Fails when a language's translation table misses ids or English texts of the code: run
# scripts/update-translations and commit the tables. (Regional tables hold only their differences.)
set -euo pipefail
root=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "$root"/nasdock/resources/translations/nasdock_??.ts; do
  cp "$ts" "$tmp/current.ts"
  (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h nasdock -ts "$tmp/current.ts")
  if ! diff -u "$ts" "$tmp/current.ts"; then
    echo "$(basename "$ts") is out of date: run scripts/update-translations" >&2
    status=1
  fi
done
exit $status
