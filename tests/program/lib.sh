# Sourced by the program's test scripts: fail, a work folder of the test's own that goes at the
# end together with the program started last (its id in $pid), and await.
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to AWAIT_SECONDS (default 10) seconds for a condition.
await() {
  for _ in $(seq $((${AWAIT_SECONDS:-10} * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
