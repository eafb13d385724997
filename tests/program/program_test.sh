# Sourced by the program's end-to-end scripts: a work folder as the profile (HOME and
# XDG_CONFIG_HOME), the running first instance in $first, and how to wait for things and end it.
# Set cleanup_extra to a command that the end runs as well.
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
first=""
cleanup_extra=:
cleanup() {
  [[ -n $first ]] && kill "$first" 2>/dev/null
  eval "$cleanup_extra"
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"

# await SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, for at most SECONDS
# (tests only; the benchmarks wait on events).
await() {
  local limit=$1
  shift
  for _ in $(seq "$(awk -v s="$limit" 'BEGIN {print int(s * 20)}')"); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# end_first NASDOCK: "-uninstall" ends the first instance, which ends well.
end_first() {
  "$1" -uninstall 2>"$work/err" || fail "-uninstall failed: $(cat "$work/err")"
  await 5 eval '! kill -0 "$first" 2>/dev/null' || fail "the program runs on after -uninstall"
  wait "$first"
  local status=$?
  first=""
  ((status == 0)) || fail "the program ended with status $status: $(cat "$work/first.err")"
}
