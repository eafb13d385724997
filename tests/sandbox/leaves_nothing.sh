#!/usr/bin/env bash
# leaves_nothing.sh SANDBOX_DIR SIM WORLD CASE
#
# Runs one way of using or ending a sandbox, then checks that nothing of it is
# left: no process in its namespaces, no process naming its temp dirs, no temp
# file, no mount or named network namespace on this side. The namespaces are
# recorded from inside while the sandbox lives and held open by this test until
# it ends, so their numbers cannot pass to namespaces that other sandboxes make
# meanwhile: the check is about exactly this sandbox even while others run.
# (A mount namespace of the sandbox is only ever held by processes in one of
# its network namespaces.)
#
# Cases: true false bad_world sim_exits sim_stuck sigint sigterm gvfs
#        start_exec_stop nonroot
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Called inside a sandbox (command or stand-in simulator): writes the holders
# of every sandbox under $SANDBOX_TEST_TMP with their network namespaces
# ("PID net:[N]"), then waits until the test holds those namespaces open.
if [[ ${1:-} == record ]]; then
  pids=$(pgrep -f "^corvantis-sandbox:(computer|appliance):$SANDBOX_TEST_TMP/") || true
  lines=''
  for p in $pids; do lines+="$p $(readlink "/proc/$p/ns/net")"$'\n'; done
  printf '%s' "$lines" >>"$SANDBOX_TEST_REC"
  for ((i = 0; i < 200; i++)); do
    (($(wc -l <"$SANDBOX_TEST_HELD") >= $(wc -l <"$SANDBOX_TEST_REC"))) && exit 0
    sleep 0.05
  done
  echo "record: the test did not take the namespaces" >&2
  exit 1
fi

sandbox=$1 sim=$2 world=$3 case=$4
self=$(realpath "$0")
here=$(dirname "$self")

work=$(mktemp -d)
holder=
trap '[[ -z $holder ]] || { kill "$holder" && wait "$holder"; } 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"
export SANDBOX_TEST_TMP=$work/tmp SANDBOX_TEST_REC=$work/namespaces SANDBOX_TEST_HELD=$work/held
mkdir "$SANDBOX_TEST_TMP"
: >"$SANDBOX_TEST_REC"
: >"$SANDBOX_TEST_HELD"
chmod 777 "$SANDBOX_TEST_TMP" "$SANDBOX_TEST_REC"
chmod 644 "$SANDBOX_TEST_HELD"
export TMPDIR=$SANDBOX_TEST_TMP
record=("$self" record)

# Opens each namespace as it is recorded (while `record` waits, so the holder
# still lives) and keeps it open until the test ends. A namespace number is
# given again as soon as its namespace is gone; one held open stays ours, so
# any process found in it at the end is a process of this sandbox. Writes the
# namespace, or "lost <namespace>" when it could not be opened, to the held file.
hold_namespaces() {
  local n=0 pid ns fd
  while :; do
    while (($(wc -l <"$SANDBOX_TEST_REC") > n)); do
      n=$((n + 1))
      read -r pid ns < <(sed -n "${n}p" "$SANDBOX_TEST_REC")
      if { exec {fd}<"/proc/$pid/ns/net"; } 2>/dev/null && [[ $(readlink "/proc/$BASHPID/fd/$fd") == "$ns" ]]; then
        echo "$ns" >>"$SANDBOX_TEST_HELD"
      else
        echo "lost $ns" >>"$SANDBOX_TEST_HELD"
      fi
    done
    kill -0 "$$" 2>/dev/null || exit 0 # the test was killed
    sleep 0.05
  done
}
hold_namespaces </dev/null >/dev/null 2>&1 &
holder=$!

netns_before=$(ip netns list)
mounts_before=$(findmnt -rn -o TARGET,SOURCE,FSTYPE)

# Expects STATUS from COMMAND...; keeps its stderr in $work/err.
expect_status() {
  local want=$1 rc=0
  shift
  "$@" 2>"$work/err" || rc=$?
  [[ $rc == "$want" ]] || { cat "$work/err" >&2; fail "$case: exit status $rc, expected $want"; }
}

wait_recorded() {
  local i
  for ((i = 0; i < 600; i++)); do
    (($(wc -l <"$SANDBOX_TEST_HELD") >= 2)) && return 0
    sleep 0.1
  done
  fail "$case: the sandbox never came up"
}

# Starts `run` in the background, waits for the command to be running inside,
# sends SIGNAL to run alone, expects STATUS. SIGINT is restored first: bash
# ignores it in commands it starts in the background.
signal_case() {
  local sig=$1 want=$2 pid rc=0
  env --default-signal=INT "$sandbox/run" --sim "$sim" --world "$world" -- \
    sh -c '"$@"; exec sleep 60' sh "${record[@]}" 2>"$work/err" &
  pid=$!
  wait_recorded
  kill -"$sig" "$pid"
  wait "$pid" || rc=$?
  [[ $rc == "$want" ]] || { cat "$work/err" >&2; fail "$case: exit status $rc after SIG$sig, expected $want"; }
}

case $case in
  true) expect_status 0 "$sandbox/run" --sim "$sim" --world "$world" -- "${record[@]}" ;;
  false) expect_status 1 "$sandbox/run" --sim "$sim" --world "$world" -- sh -c '"$@"; false' sh "${record[@]}" ;;
  bad_world)
    printf '{ "appliances": [ {' >"$work/bad.json"
    expect_status 1 "$sandbox/run" --sim "$sim" --world "$work/bad.json" -- true
    [[ -s $work/err ]] || fail "$case: no message"
    ;;
  sim_exits | sim_stuck)
    # The simulator dies (or hangs, deaf to SIGTERM) after the namespaces exist.
    export REAL_SIM=$sim DYING_SIM_MODE=${case#sim_} SANDBOX_READY_TIMEOUT=2 SANDBOX_TEST=$self
    expect_status 1 "$sandbox/run" --sim "$here/dying_sim" --world "$world" -- true
    grep -q 'appliance-sim' "$work/err" || { cat "$work/err" >&2; fail "$case: the message does not say what failed"; }
    if [[ $case == sim_exits ]]; then
      grep -q 'test stand-in cannot start' "$work/err" || fail "$case: the simulator's own message is not shown"
    fi
    ;;
  sigint) signal_case INT 130 ;;
  sigterm) signal_case TERM 143 ;;
  gvfs) expect_status 0 "$sandbox/run" --gvfs --sim "$sim" --world "$world" -- "${record[@]}" ;;
  start_exec_stop)
    # Two sandboxes at once, used through start/exec/stop.
    a=$SANDBOX_TEST_TMP/a b=$SANDBOX_TEST_TMP/b
    "$sandbox/start" "$a" --sim "$sim" --world "$world" & pa=$!
    "$sandbox/start" "$b" --sim "$sim" --world "$world" --gvfs & pb=$!
    wait "$pa" || fail "$case: start a failed"
    wait "$pb" || fail "$case: start b failed"
    expect_status 0 "$sandbox/exec" "$a" "${record[@]}" # both sandboxes' namespaces
    expect_status 5 "$sandbox/exec" "$b" sh -c 'exit 5'
    out=$(cd "$work" && echo in | SANDBOX_TEST_VAR="env" "$sandbox/exec" "$b" sh -c 'echo "$(cat) $SANDBOX_TEST_VAR $PWD $XDG_RUNTIME_DIR"')
    read -r input env cwd runtime <<<"$out"
    [[ $input == in && $env == env && $cwd == "$work" ]] || fail "$case: stdin/environment/cwd not passed: $out"
    [[ $(stat -c %a "$runtime") == 700 ]] || fail "$case: runtime dir $runtime is not private"
    [[ $("$sandbox/exec" "$a" ip -o -4 addr show dev corv0) == *192.0.2.1/24* ]] || fail "$case: sandbox a has no address"
    expect_status 0 "$sandbox/stop" "$a"
    expect_status 0 "$sandbox/stop" "$a"
    expect_status 1 "$sandbox/exec" "$a" true
    expect_status 0 "$sandbox/stop" "$b"
    ;;
  nonroot)
    (($(id -u) == 0)) || exit 77
    runuser -u nobody -- unshare -r -n -m true 2>/dev/null || { echo "no user namespaces for normal users here"; exit 77; }
    runuser -u nobody -- test -x "$sandbox/run" -a -x "$sim" -a -r "$world" -a -x "$self" \
      || { echo "nobody cannot reach the scripts or the simulator"; exit 77; }
    # smbd cannot run in such a namespace (no setgroups), hence --no-smb.
    expect_status 0 runuser -u nobody -- "$sandbox/run" --no-smb --gvfs --sim "$sim" --world "$world" -- \
      sh -c '"$@" && ip -o -4 addr show dev corv0 | grep -q 192.0.2.1/24 && getent hosts Office' sh "${record[@]}"
    ;;
  *) fail "unknown case $case" ;;
esac

# What must be gone.
mapfile -t namespaces <"$SANDBOX_TEST_HELD"
for ns in "${namespaces[@]}"; do
  [[ $ns != lost* ]] || fail "$case: could not hold ${ns#lost } open while the sandbox ran"
done
case $case in
  bad_world) ;;
  start_exec_stop) ((${#namespaces[@]} == 4)) || fail "$case: recorded ${#namespaces[@]} namespaces, expected 4" ;;
  *) ((${#namespaces[@]} == 2)) || fail "$case: recorded ${#namespaces[@]} namespaces, expected 2" ;;
esac
left=$(ls -A "$SANDBOX_TEST_TMP")
[[ -z $left ]] || fail "$case: temp files left: $left"
# (the pattern comes from a file so that grep's own command line does not match)
for f in $(grep -lsFf <(echo "$SANDBOX_TEST_TMP") /proc/[0-9]*/cmdline); do
  fail "$case: process left: $(tr '\0' ' ' <"$f" 2>/dev/null)"
done
while read -r dir ns; do
  for gone in "${namespaces[@]}"; do
    [[ $ns == "$gone" ]] || continue
    cmd=$(tr '\0' ' ' <"$dir/../cmdline" 2>/dev/null) || continue
    fail "$case: process ${dir:6:-3} ($cmd) still in $gone"
  done
done < <(find /proc -mindepth 3 -maxdepth 3 -path '/proc/[0-9]*/ns/net' -printf '%h %l\n' 2>/dev/null)
[[ $(ip netns list) == "$netns_before" ]] || fail "$case: named network namespaces changed"
[[ $(findmnt -rn -o TARGET,SOURCE,FSTYPE) == "$mounts_before" ]] || fail "$case: mounts changed"
echo "ok: $case"
