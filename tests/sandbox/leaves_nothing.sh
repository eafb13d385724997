#!/usr/bin/env bash
# leaves_nothing.sh SANDBOX_DIR SIM WORLD CASE [CLI]
#
# Runs one way of using or ending a sandbox, then checks that nothing of it is
# left: no process in its namespaces, no process naming its temp dirs, no temp
# file, no mount, network link or named network namespace on this side. The namespaces are
# recorded from inside while the sandbox lives and held open by this test until
# it ends, so their numbers cannot pass to namespaces that other sandboxes make
# meanwhile: the check is about exactly this sandbox even while others run.
# (A mount namespace of the sandbox is only ever held by processes in one of
# its network namespaces.)
#
# Cases: true false bad_world sim_exits sim_stuck sigint sigterm gvfs
#        start_exec_stop nonroot nonroot_smb nonroot_smb_sim_killed
#        nonroot_no_subids
#        routed nonroot_routed nonroot_routed_no_subids (WORLD with an appliance
#        behind the router: tests/sandbox/worlds/routed.json, checked by routed.sh)
# The nonroot_* cases run the sandbox as a normal user. Run as root (as in CI),
# all but nonroot make a throwaway account for it, with or without
# subordinate ids, and remove it at the end; it runs copies of the
# sandbox scripts, the simulator, the world, CLI (nasdock-cli, for a search),
# routed.sh with its helpers and this script from the test's own temp folder,
# since the source and build trees may lie in a folder it cannot enter (a clone
# under /root). Run as a normal user, they run as that user.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "skipped: $*"; exit 77; }

# Called inside a sandbox (command or stand-in simulator): writes the holders
# of every sandbox under $SANDBOX_TEST_TMP with their network namespaces
# ("PID net:[N]"), then waits until the test holds those namespaces open.
if [[ ${1:-} == record ]]; then
  pids=$(pgrep -f "^corvantis-sandbox:(computer|appliance|router):$SANDBOX_TEST_TMP/") || true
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

# Called inside a sandbox with Samba, as a normal user: after `record`, a guest
# lists an appliance's shares and writes a file into a folder of its own in
# one, and the password of the private share lets its account in: smbd became
# those accounts, which a user namespace without subordinate ids refuses.
if [[ ${1:-} == smb ]]; then
  "$0" record
  list=$(smbclient -L //192.0.2.20 -N -g 2>&1) || fail "a guest listing of 192.0.2.20 failed: $list"
  for share in 'Shared Files' Private; do
    grep -qxF "Disk|$share|" <<<"$list" || fail "the guest listing of 192.0.2.20 lacks $share: $list"
  done
  out=$(printf 'from the test\n' | smbclient '//192.0.2.20/Shared Files' -N \
    -c 'mkdir nonroot-test; put /dev/stdin nonroot-test/written.txt' 2>&1) || fail "a guest cannot write: $out"
  out=$(smbclient '//192.0.2.20/Shared Files' -N -c 'get nonroot-test/written.txt /dev/stdout' 2>/dev/null)
  [[ $out == "from the test" ]] || fail "the guest's file reads back as '$out'"
  out=$(PASSWD=private-pw smbclient //192.0.2.20/Private -U Private -c ls 2>&1) || fail "the private share's account cannot list it: $out"
  exit 0
fi

# Called inside a sandbox without Samba (nosmb SANDBOX_DIR [CLI]): after
# `record`, the appliances are found (with CLI, if given) and answer HTTP;
# nothing listens for SMB; one put to sleep goes silent (the simulator's
# nftables rules work in this user namespace) and answers again once woken.
if [[ ${1:-} == nosmb ]]; then
  "$0" record
  if [[ -n ${3:-} ]]; then
    found=$("$3" search --json) || fail "nasdock-cli search failed"
    for name in Office KX-Corvantis; do
      grep -q "\"deviceName\": \"$name\"" <<<"$found" || fail "the search does not list $name: $found"
    done
  fi
  code=$(curl -s -m 5 -o /dev/null -w '%{http_code}' http://192.0.2.20/) || true
  [[ $code == 200 || $code == 401 ]] || fail "192.0.2.20 does not answer HTTP ($code)"
  if (exec 3<>/dev/tcp/192.0.2.20/445) 2>/dev/null; then fail "something listens on 192.0.2.20 port 445"; fi
  "$2/power" "$SANDBOX_STATE" sleep 192.0.2.20 || fail "192.0.2.20 cannot be put to sleep"
  rc=0
  curl -s -m 2 -o /dev/null http://192.0.2.20/ || rc=$?
  ((rc == 28)) || fail "asleep, 192.0.2.20 does not leave HTTP unanswered (curl exit status $rc, not a time-out)"
  "$2/power" "$SANDBOX_STATE" on 192.0.2.20 || fail "192.0.2.20 cannot be woken"
  code=$(curl -s -m 5 -o /dev/null -w '%{http_code}' http://192.0.2.20/) || true
  [[ $code == 200 ]] || fail "woken, 192.0.2.20 does not answer HTTP ($code)"
  exit 0
fi

sandbox=$1 sim=$2 world=$3 case=$4 cli=${5:-}
self=$(realpath "$0")
here=$(dirname "$self")
routed=$here/routed.sh

work=$(mktemp -d)
holder=
account=
cleanup() {
  # A case that failed half-way may leave sandboxes running.
  local env
  for env in "$work"/tmp/*/sandbox.env; do
    [[ ! -f $env ]] || "$sandbox/stop" "${env%/sandbox.env}" >/dev/null 2>&1 || true
  done
  [[ -z $holder ]] || { kill "$holder" && wait "$holder"; } 2>/dev/null || true
  [[ -z $account ]] || userdel -f "$account" || echo "cannot remove the account $account" >&2
  rm -rf "$work"
}
trap cleanup EXIT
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
links_before=$(ip -o link show | awk -F': ' '{ print $2 }')
mounts_before=$(findmnt -rn -o TARGET,SOURCE,FSTYPE)

# Makes the throwaway account $account, with a range of subordinate ids (with)
# or without one (without), copies what it runs into $work/bin and points
# sandbox, sim, world, cli and record there; as_user runs a command as it.
throwaway_account() {
  local ids=$1 t range
  for t in useradd usermod userdel runuser; do
    command -v "$t" >/dev/null || skip "no $t here to make a throwaway account"
  done
  if [[ $ids == with ]]; then
    command -v newuidmap >/dev/null && command -v newgidmap >/dev/null \
      || skip "newuidmap/newgidmap are missing (package uidmap)"
    [[ -f /etc/subuid && -f /etc/subgid ]] || skip "no /etc/subuid and /etc/subgid here to give an account subordinate ids"
  fi
  account=corv-sbx-$$
  useradd -M -N -d /nonexistent -s /usr/sbin/nologin -K SUB_UID_COUNT=0 -K SUB_GID_COUNT=0 "$account" \
    || { account=; fail "useradd could not make a throwaway account"; }
  if [[ $ids == with ]]; then
    # shellcheck source=sandbox/lib.sh
    range=$(source "$sandbox/lib.sh" && sb_free_subid_range)
    usermod --add-subuids "$range" --add-subgids "$range" "$account" || fail "usermod could not give $account the ids $range"
  fi
  mkdir "$work/bin"
  cp -r "$sandbox" "$work/bin/sandbox"
  cp "$sim" "$work/bin/appliance-sim"
  cp "$world" "$work/bin/world.json"
  cp "$self" "$work/bin/leaves_nothing.sh"
  mkdir -p "$work/bin/tests/sandbox" "$work/bin/tests/sim" "$work/bin/tests/support"
  cp "$routed" "$work/bin/tests/sandbox/"
  cp "$here/../sim/peer.py" "$work/bin/tests/sim/"
  cp "$here/../support/check.sh" "$work/bin/tests/support/"
  sandbox=$work/bin/sandbox sim=$work/bin/appliance-sim world=$work/bin/world.json self=$work/bin/leaves_nothing.sh
  routed=$work/bin/tests/sandbox/routed.sh
  if [[ -n $cli ]]; then
    cp "$cli" "$work/bin/nasdock-cli"
    cli=$work/bin/nasdock-cli
  fi
  chmod -R a+rX "$work/bin"
  record=("$self" record)
  as_user=(runuser -u "$account" --)
  "${as_user[@]}" test -x "$sandbox/run" || skip "$account cannot enter $work (set TMPDIR to a folder every account can reach)"
  # What the machine must allow (a container may not); the rest is the sandbox's job.
  local try=(unshare -r -n -m true) err
  [[ $ids == with ]] && try=(unshare --map-auto --map-root-user -n -m true)
  err=$(cd / && "${as_user[@]}" "${try[@]}" 2>&1) || skip "a normal user cannot run ${try[*]} here: $err"
}

# For the cases with Samba as a normal user: as root, a throwaway account with
# subordinate ids; else this user, when their sandbox has Samba.
user_with_subids() {
  as_user=()
  if (($(id -u) == 0)); then
    throwaway_account with
  else
    why=$("$sandbox/probe" 2>&1 >/dev/null) || skip "this user's sandbox runs without Samba: $why"
  fi
  cd "$work"
}

# For the cases without Samba as a normal user: as root, a throwaway account
# without subordinate ids; else this user, told to do without them.
user_without_subids() {
  as_user=()
  if (($(id -u) == 0)); then
    throwaway_account without
  else
    export SANDBOX_NO_SUBIDS=1
  fi
  cd "$work"
}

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
    # The stand-in records them first, which takes a while on a busy machine:
    # start waits for a dying one until it is gone, for a stuck one 5 s.
    export REAL_SIM=$sim DYING_SIM_MODE=${case#sim_} SANDBOX_TEST=$self
    [[ $case == sim_exits ]] && export SANDBOX_READY_TIMEOUT=60 || export SANDBOX_READY_TIMEOUT=5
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
    # Both sandboxes' namespaces, recorded from here: a normal user's two
    # sandboxes are two user namespaces, and from inside one the namespaces of
    # the other cannot be read.
    expect_status 0 "${record[@]}"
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
    (($(id -u) == 0)) || skip "runs as root, to become nobody (the nonroot_* cases run as this user)"
    runuser -u nobody -- unshare -r -n -m true 2>/dev/null || { echo "no user namespaces for normal users here"; exit 77; }
    runuser -u nobody -- test -x "$sandbox/run" -a -x "$sim" -a -r "$world" -a -x "$self" \
      || { echo "nobody cannot reach the scripts or the simulator"; exit 77; }
    # nobody has no subordinate ids, so smbd could not run (no setgroups): --no-smb.
    expect_status 0 runuser -u nobody -- "$sandbox/run" --no-smb --gvfs --sim "$sim" --world "$world" -- \
      sh -c '"$@" && ip -o -4 addr show dev corv0 | grep -q 192.0.2.1/24 && getent hosts Office' sh "${record[@]}"
    ;;
  nonroot_smb)
    # The appliances' Samba, run by a normal user with subordinate ids.
    user_with_subids
    expect_status 0 "${as_user[@]}" "$sandbox/run" --gvfs --sim "$sim" --world "$world" -- "$self" smb
    ! grep -q 'without Samba' "$work/err" || { cat "$work/err" >&2; fail "$case: the sandbox went without Samba"; }
    ;;
  nonroot_smb_sim_killed)
    # The same, but the simulator is killed before it can remove the share
    # trees, where a guest's folder (not the user's own outside the sandbox) is left.
    user_with_subids
    state=$SANDBOX_TEST_TMP/state
    expect_status 0 "${as_user[@]}" "$sandbox/start" "$state" --sim "$sim" --world "$world"
    expect_status 0 "${as_user[@]}" "$sandbox/exec" "$state" "$self" smb
    sim_pid=$(sed -n 's/^SB_SIM_PID=//p' "$state/sandbox.env")
    [[ -n $sim_pid ]] && kill -KILL "$sim_pid" || fail "$case: no simulator to kill"
    expect_status 0 "${as_user[@]}" "$sandbox/stop" "$state"
    [[ ! -s $work/err ]] || { cat "$work/err" >&2; fail "$case: stop had something to say"; }
    ;;
  nonroot_no_subids)
    # A normal user without subordinate ids: no Samba, one line that says what
    # is missing and how to get it, the rest as usual.
    user_without_subids
    expect_status 0 "${as_user[@]}" "$sandbox/run" --gvfs --sim "$sim" --world "$world" -- "$self" nosmb "$sandbox" "$cli"
    [[ $(wc -l <"$work/err") == 1 ]] && grep -q '^sandbox: without Samba' "$work/err" \
      || { cat "$work/err" >&2; fail "$case: expected one line saying the sandbox is without Samba"; }
    if [[ -n $account ]]; then
      grep -qF "a range of subordinate ids for $account in /etc/subuid and /etc/subgid" "$work/err" \
        && grep -qF "usermod --add-subuids" "$work/err" || { cat "$work/err" >&2; fail "$case: the line does not say what is missing and how to get it"; }
    fi
    ;;
  routed | nonroot_routed | nonroot_routed_no_subids)
    # A world with an appliance behind the router, as this user, as a normal
    # user with subordinate ids and as one without: the router's namespace is
    # made too, the network behaves as routed.sh expects, and all of it goes.
    smb=smb
    case $case in
      routed)
        as_user=()
        "$sandbox/probe" >/dev/null 2>&1 || smb=nosmb
        ;;
      nonroot_routed) user_with_subids ;;
      nonroot_routed_no_subids) user_without_subids; smb=nosmb ;;
    esac
    expect_status 0 "${as_user[@]}" "$sandbox/run" --sim "$sim" --world "$world" -- \
      sh -c '"$1" record && exec "$2" "$3" "$4"' sh "$self" "$routed" "$sandbox" "$smb"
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
  *routed*) ((${#namespaces[@]} == 3)) || fail "$case: recorded ${#namespaces[@]} namespaces, expected 3" ;;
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
[[ $(ip -o link show | awk -F': ' '{ print $2 }') == "$links_before" ]] || fail "$case: this side's network links changed"
[[ $(findmnt -rn -o TARGET,SOURCE,FSTYPE) == "$mounts_before" ]] || fail "$case: mounts changed"
echo "ok: $case"
