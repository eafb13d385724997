# Sourced by the shell tests that go through a list of checks and report each one:
#   check "what is checked" COMMAND ARGS...   prints "ok   what" or "FAIL what"
# A failed check does not stop the script; it ends with `exit $fail`.
fail=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; fail=1; fi
}
