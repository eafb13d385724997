# shellcheck shell=bash
# Shared code of sandbox/start, exec, stop and run. Sourced, not executed.
#
# A sandbox is two network namespaces joined by a veth pair:
#   computer side   net + mount namespace: lo, corv0 with the computer addresses,
#                   default route over corv0, private /etc/hosts and /etc/resolv.conf,
#                   optionally a session bus with gvfsd and gvfsd-fuse
#   appliance side  net + mount namespace: lo, corv1 with every appliance address,
#                   appliance-sim (which runs smbd itself)
# When the world places appliances behind a router (198.51.100.0/24), a third:
#   router          net + mount namespace: the bridge lan joining corv0 and corv1 (the
#                   computer's subnet, where it has an address), and far, its address on
#                   198.51.100.0/24, whose peer corv2 on the appliance side holds the
#                   appliances there; it forwards unicast between the two, never broadcasts
# Each side is held open by a "holder" process (sleep) whose argv[0] names the
# state directory. Everything a sandbox runs is found again through the
# namespaces of its holders, so stop removes it even if it was started by a
# command inside the sandbox. A normal user gets the same through a user
# namespace in which they are root: with their subordinate ids mapped too
# (`unshare --map-auto --map-root-user`) where newuidmap and an /etc/subuid and
# /etc/subgid range exist, so that smbd can become its share accounts; else as
# with `unshare -r`, without Samba (see sb_probe).
#
# State directory (STATE): sandbox.env (shell assignments, appended while
# starting), hosts, resolv.conf, sim/ (the simulator's state dir), logs.

SB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SB_READY_TIMEOUT=${SANDBOX_READY_TIMEOUT:-20}
SB_GVFSD=${SANDBOX_GVFSD:-/usr/libexec/gvfsd}
SB_GVFSD_FUSE=${SANDBOX_GVFSD_FUSE:-/usr/libexec/gvfsd-fuse}

sb_die() {
  echo "sandbox: $*" >&2
  exit 1
}

# --- options shared by start and run ---------------------------------------

# sb_parse_options ARGS... : sets SB_WORLD, SB_GVFS, SB_SIM, SB_NO_SMB and
# SB_ARGS (the rest).
# Options end at "--" or at the first argument that is not one of ours.
sb_parse_options() {
  SB_WORLD='' SB_GVFS=0 SB_SIM='' SB_NO_SMB=0
  while (($#)); do
    case $1 in
      --world) (($# >= 2)) || sb_die "--world needs a file"; SB_WORLD=$2; shift 2 ;;
      --world=*) SB_WORLD=${1#*=}; shift ;;
      --sim) (($# >= 2)) || sb_die "--sim needs a path"; SB_SIM=$2; shift 2 ;;
      --sim=*) SB_SIM=${1#*=}; shift ;;
      --gvfs) SB_GVFS=1; shift ;;
      --no-smb) SB_NO_SMB=1; shift ;;
      --) shift; break ;;
      -*) sb_die "unknown option $1" ;;
      *) break ;;
    esac
  done
  # shellcheck disable=SC2034 # used by the scripts
  SB_ARGS=("$@")
}

sb_find_sim() {
  local sim=${SB_SIM:-${APPLIANCE_SIM:-}} c
  if [[ -z $sim ]]; then
    for c in "$SB_ROOT"/build/{release,debug}/appliance-sim/appliance-sim; do
      [[ -x $c ]] && { sim=$c; break; }
    done
    [[ -n $sim ]] || sb_die "no appliance-sim found: build it (scripts/build), or pass --sim PATH or set APPLIANCE_SIM"
  fi
  if [[ $sim != */* ]]; then
    sim=$(command -v -- "$sim") || sb_die "appliance-sim '$sim' not found in PATH"
  fi
  [[ -x $sim && ! -d $sim ]] || sb_die "appliance-sim '$sim' is not an executable file"
  realpath -- "$sim"
}

sb_find_world() {
  local world=${SB_WORLD:-$SB_ROOT/appliance-sim/worlds/default.json}
  [[ -f $world && -r $world ]] || sb_die "world file '$world' not found or not readable"
  realpath -- "$world"
}

# --- small process helpers -------------------------------------------------

# Is PID a live (not zombie) process?
sb_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

# Is PID a live holder of this sandbox (argv[0] = TAG)?
sb_is_holder() {
  local pid=$1 tag=$2 argv0
  [[ -n $pid ]] && sb_running "$pid" || return 1
  IFS= read -r -d '' argv0 <"/proc/$pid/cmdline" 2>/dev/null || true
  [[ $argv0 == "$tag" ]]
}

sb_holder_tag() { printf 'corvantis-sandbox:%s:%s' "$1" "$SB_STATE"; }

# nsenter into the namespaces of PID; a normal user also enters the user
# namespace and becomes its root (unless already there: a command inside the
# sandbox). With subordinate ids the host's supplementary groups are dropped
# there; without them uid/gid 0 are taken without setgroups, which such a
# namespace refuses.
sb_nsenter_argv() {
  SB_NS=(nsenter -t "$1")
  if [[ $(readlink /proc/self/ns/user) == "$(readlink "/proc/$1/ns/user" 2>/dev/null)" ]]; then
    return 0
  elif ((SB_SUBIDS)); then
    SB_NS+=(-U -S 0 -G 0)
  elif ((SB_USERNS)); then
    SB_NS+=(-U --preserve-credentials -S 0 -G 0)
  fi
}

# Starts COMMAND in its own session, detached from this shell (no job of ours,
# reaped by init), output appended to LOG; sets SB_PID.
sb_spawn() {
  local log=$1
  shift
  SB_PID=$(setsid "$@" </dev/null >>"$log" 2>&1 & echo $!)
}

# Appends NAME=VALUE to the state file and sets it here.
sb_set() {
  printf -v "$1" '%s' "$2"
  printf '%s=%q\n' "$1" "$2" >>"$SB_STATE/sandbox.env"
}

sb_load() {
  SB_STATE=$(realpath -- "$1" 2>/dev/null) || return 1
  [[ -f $SB_STATE/sandbox.env ]] || return 1
  SB_CPID='' SB_APID='' SB_RPID='' SB_RUNTIME='' SB_USERNS=0 SB_SUBIDS=0
  # shellcheck disable=SC1091
  source "$SB_STATE/sandbox.env"
}

# Waits up to SECONDS for COMMAND to succeed; fails early when PID dies.
sb_wait_for() {
  local seconds=$1 pid=$2 deadline
  shift 2
  deadline=$((SECONDS + seconds))
  until "$@"; do
    if [[ -n $pid ]] && ! sb_running "$pid"; then return 2; fi
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# --- start -----------------------------------------------------------------

sb_check_tools() {
  local t
  for t in unshare nsenter ip setsid mount; do
    command -v "$t" >/dev/null || sb_die "'$t' is missing (install util-linux and iproute2: scripts/install-deps)"
  done
}

# The user's first range in a subordinate id FILE (/etc/subuid or /etc/subgid),
# found by name or uid as unshare --map-auto finds it: prints "START COUNT".
sb_subid_range() {
  local file=$1 name uid
  uid=$(id -u)
  name=$(id -un 2>/dev/null) || name=$uid
  [[ -r $file ]] || return 1
  awk -F: -v name="$name" -v uid="$uid" \
    '($1 == name || $1 == uid) && $2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]+$/ { print $2, $3; found = 1; exit }
     END { exit !found }' "$file"
}

# 65536 ids above every range in /etc/subuid and /etc/subgid (from 100000 on),
# as "FIRST-LAST" for usermod --add-subuids.
sb_free_subid_range() {
  cat /etc/subuid /etc/subgid 2>/dev/null |
    awk -F: 'BEGIN { next_free = 100000 }
      $2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]+$/ && $2 + $3 > next_free { next_free = $2 + $3 }
      END { printf "%d-%d\n", next_free, next_free + 65535 }'
}

# How a sandbox of this user is made. Sets SB_MODE:
#   root    no user namespace
#   subids  a user namespace in which the user is root and their subordinate
#           ids are 1…65535 (unshare --map-auto --map-root-user): smbd can
#           become its share accounts there
#   plain   a user namespace in which the user is root alone (unshare -r):
#           smbd cannot run there; SB_WHY says in one line what subids lacks
#           and how to get it
# Fails with SB_WHY when no user namespace can be made at all.
# SANDBOX_NO_SUBIDS=1 takes plain mode even where subids would work.
sb_probe() {
  SB_MODE=root SB_WHY=''
  (($(id -u) == 0)) && return 0
  local err user missing=() how=() range
  if ! err=$(unshare -r -n -m true 2>&1); then
    SB_MODE=''
    SB_WHY="a normal user cannot make the sandbox's namespaces here (unshare -r -n -m: ${err:-failed}); run as root, or let the kernel allow unprivileged user namespaces (sysctl kernel.unprivileged_userns_clone=1, user.max_user_namespaces > 0, or an AppArmor profile permitting 'userns')"
    return 1
  fi
  SB_MODE=plain
  if [[ ${SANDBOX_NO_SUBIDS:-0} == 1 ]]; then
    SB_WHY="without Samba: subordinate ids are turned off (SANDBOX_NO_SUBIDS=1)"
    return 0
  fi
  user=$(id -un 2>/dev/null) || user=$(id -u)
  if ! command -v newuidmap >/dev/null || ! command -v newgidmap >/dev/null; then
    missing+=("newuidmap (package uidmap)")
    how+=("apt-get install uidmap")
  fi
  # unshare --map-auto takes the first range: a small one is replaced.
  local kind start count absent=() small=() usermod=()
  range=$(sb_free_subid_range)
  for kind in uid gid; do
    if ! read -r start count < <(sb_subid_range "/etc/sub$kind"); then
      absent+=("/etc/sub$kind")
      usermod+=("--add-sub${kind}s $range")
    elif ((count < 65536)); then
      small+=("/etc/sub$kind")
      usermod+=("--del-sub${kind}s $start-$((start + count - 1)) --add-sub${kind}s $range")
    fi
  done
  if ((${#absent[@]})); then
    missing+=("a range of subordinate ids for $user in ${absent[0]}${absent[1]:+ and ${absent[1]}}")
  fi
  if ((${#small[@]})); then
    missing+=("a range of 65536 ids (not fewer) for $user in ${small[0]}${small[1]:+ and ${small[1]}}")
  fi
  if ((${#usermod[@]})); then
    how+=("usermod ${usermod[*]} $user")
  fi
  if ! unshare --help 2>/dev/null | grep -q -- --map-auto; then
    missing+=("unshare --map-auto (util-linux 2.38 or later)")
  fi
  if ((${#missing[@]} == 0)) && ! err=$(unshare --map-auto --map-root-user -n -m true 2>&1); then
    missing+=("a working unshare --map-auto --map-root-user (${err:-it failed})")
  fi
  if ((${#missing[@]})); then
    local what how_text=''
    what=$(printf '%s, ' "${missing[@]}")
    what=${what%, }
    if ((${#how[@]})); then
      how_text=$(printf '%s && ' "${how[@]}")
      how_text="; as root: ${how_text% && }"
    fi
    SB_WHY="without Samba: a normal user's sandbox needs subordinate ids for smbd; missing $what$how_text"
    return 0
  fi
  SB_MODE=subids
}

# Makes STATE ready for a new sandbox: absent or empty, or the leftovers of a
# sandbox that is no longer running (cleaned up first).
sb_prepare_state() {
  local state=$1
  if [[ -f $state/sandbox.env ]]; then
    (
      sb_load "$state" || exit 1
      ! sb_is_holder "$SB_CPID" "$(sb_holder_tag computer)"
    ) || sb_die "a sandbox is already running in $state (stop it with sandbox/stop $state)"
    sb_stop "$state"
  fi
  if [[ -e $state ]]; then
    [[ -d $state && -z $(ls -A -- "$state") ]] || sb_die "state directory $state exists and is not empty"
  fi
  mkdir -p -- "$state"
  SB_STATE=$(realpath -- "$state")
  : >"$SB_STATE/sandbox.env"
}

# Starts a holder for SIDE (computer|appliance|router) with the given
# unshare/nsenter prefix; sets VAR (SB_CPID, SB_APID or SB_RPID) to its pid.
sb_spawn_holder() {
  local side=$1 var=$2 tag pid err rc=0
  shift 2
  tag=$(sb_holder_tag "$side")
  err=$SB_STATE/$side-holder.err
  sb_spawn "$err" "$@" -- bash -c 'exec -a "$0" sleep infinity' "$tag"
  pid=$SB_PID
  sb_set "$var" "$pid"
  sb_wait_for 5 "$pid" sb_is_holder "$pid" "$tag" || rc=$?
  if ((rc)); then
    local why
    why=$(cat "$err" 2>/dev/null)
    if ((SB_SUBIDS)); then
      sb_die "cannot create the $side side as a normal user with subordinate ids: ${why:-no answer from unshare}
  Check: unshare --map-auto --map-root-user -n -m true. SANDBOX_NO_SUBIDS=1 makes
  the sandbox without them (and without Samba)."
    elif ((SB_USERNS)); then
      sb_die "cannot create the $side side as a normal user: ${why:-no answer from unshare}
  The kernel must allow unprivileged user namespaces (check: unshare -r -n -m true).
  Either run as root, or allow them (e.g. sysctl kernel.unprivileged_userns_clone=1,
  user.max_user_namespaces > 0, or an AppArmor profile permitting 'userns')."
    fi
    sb_die "cannot create the $side side: ${why:-no answer from unshare}"
  fi
}

# sb_network CIDR : prints the subnet of CIDR ("198.51.100.1/24" -> "198.51.100.0/24").
sb_network() {
  local a b c d n prefix=${1#*/}
  IFS=. read -r a b c d <<<"${1%/*}"
  n=$((((a << 24) | (b << 16) | (c << 8) | d) & (0xFFFFFFFF << (32 - prefix))))
  printf '%d.%d.%d.%d/%d\n' $((n >> 24 & 255)) $((n >> 16 & 255)) $((n >> 8 & 255)) $((n & 255)) "$prefix"
}

# sb_sysctl PID NAME=VALUE... : sets net sysctls (NAME below /proc/sys/net/) in the network
# namespace of PID.
sb_sysctl() {
  local pid=$1
  shift
  sb_nsenter_argv "$pid"
  "${SB_NS[@]}" -n -- sh -c 'for s; do echo "${s#*=}" >"/proc/sys/net/${s%%=*}" || exit 1; done' sh "$@"
}

# The links, addresses and routes of each side. Without a router: corv0 and corv1 are the two
# ends of one veth pair. With one (SB_ROUTER, from appliance-sim --print router): corv0 and corv1
# are ports of the router's bridge, and corv2 leads to the router's side on the routed subnet.
sb_setup_network() {
  local computer addresses cmds routes a kind local_addresses=() routed_addresses=()
  computer=$("$SB_SIM_PATH" --world "$SB_WORLD_PATH" --print computer) \
    || sb_die "appliance-sim --print computer failed"
  addresses=$("$SB_SIM_PATH" --world "$SB_WORLD_PATH" --print addresses) \
    || sb_die "appliance-sim --print addresses failed"
  [[ -n $computer ]] || computer=192.0.2.1/24
  [[ -n $addresses ]] || sb_die "the world $SB_WORLD_PATH has no appliance addresses"
  while read -r a kind; do
    if [[ $kind == routed ]]; then routed_addresses+=("$a"); else local_addresses+=("$a"); fi
  done <<<"$addresses"

  local gateway='' far='' routed_net='' router_cmds
  if [[ -n $SB_ROUTER ]]; then
    router_cmds=$'link set lo up\nlink add lan type bridge forward_delay 0\n'
    while read -r a kind; do
      if [[ $kind == routed ]]; then
        far=$a
        router_cmds+="address add $a dev far"$'\n'
      else
        [[ -n $gateway ]] || gateway=${a%/*}
        router_cmds+="address add $a dev lan"$'\n'
      fi
    done <<<"$SB_ROUTER"
    routed_net=$(sb_network "$far")
    router_cmds+=$'link set lan0 master lan\nlink set lan1 master lan\n'
    router_cmds+=$'link set lan0 up\nlink set lan1 up\nlink set lan up\nlink set far up\n'
  fi

  sb_nsenter_argv "$SB_CPID"
  if [[ -n $SB_ROUTER ]]; then
    "${SB_NS[@]}" -n -- ip link add corv0 type veth peer name lan0 netns "$SB_RPID" \
      || sb_die "cannot create the veth pair to the router"
  else
    "${SB_NS[@]}" -n -- ip link add corv0 type veth peer name corv1 netns "$SB_APID" \
      || sb_die "cannot create the veth pair"
  fi
  cmds=$'link set lo up\nlink set corv0 up\n'
  for a in $computer; do cmds+="address add $a dev corv0"$'\n'; done
  # The routes, kept for sandbox/link (a link that goes down loses them).
  routes=$'route replace default dev corv0\n'
  [[ -z $SB_ROUTER ]] || routes+="route replace $routed_net via $gateway dev corv0"$'\n'
  printf '%s' "$routes" >"$SB_STATE/computer-routes"
  "${SB_NS[@]}" -n -- ip -batch - <<<"$cmds$routes" || sb_die "cannot configure the computer side"

  sb_nsenter_argv "$SB_APID"
  cmds=$'link set lo up\nlink set corv1 up\n'
  if [[ -n $SB_ROUTER ]]; then
    "${SB_NS[@]}" -n -- ip link add corv1 type veth peer name lan1 netns "$SB_RPID" \
      || sb_die "cannot create the veth pair to the router's bridge"
    "${SB_NS[@]}" -n -- ip link add corv2 type veth peer name far netns "$SB_RPID" \
      || sb_die "cannot create the veth pair to the router's routed side"
    cmds+=$'link set corv2 up\n'
    for a in "${routed_addresses[@]}"; do cmds+="address add $a dev corv2"$'\n'; done
    # What the routed appliances send goes back through the router, not straight over corv1.
    cmds+="rule add from $routed_net table 100"$'\n'
    cmds+="route add default via ${far%/*} dev corv2 table 100"$'\n'
  fi
  for a in "${local_addresses[@]}"; do cmds+="address add $a dev corv1"$'\n'; done
  cmds+=$'route add default dev corv1\n'
  "${SB_NS[@]}" -n -- ip -batch - <<<"$cmds" || sb_die "cannot configure the appliance side"

  [[ -n $SB_ROUTER ]] || return 0
  sb_nsenter_argv "$SB_RPID"
  "${SB_NS[@]}" -n -- ip -batch - <<<"$router_cmds" \
    || sb_die "cannot configure the router (it needs a kernel with bridges: modprobe bridge)"
  # Forwarding in the router only. ARP is answered only on the link that holds the address, so
  # an appliance behind the router is never reached around it, straight over the computer's link.
  sb_sysctl "$SB_RPID" ipv4/ip_forward=1 ipv4/conf/all/arp_ignore=1 ipv4/conf/all/arp_announce=2 \
    || sb_die "cannot turn on forwarding in the router"
  sb_sysctl "$SB_APID" ipv4/conf/all/forwarding=0 ipv4/conf/all/arp_ignore=1 ipv4/conf/all/arp_announce=2 \
    || sb_die "cannot set the appliance side's ARP rules"
  sb_wait_bridge
}

# A bridge port forwards once the kernel has taken note that its link is up, which it does
# about once a second: until then nothing would pass between the computer and corv1.
sb_wait_bridge() {
  sb_nsenter_argv "$SB_RPID"
  sb_wait_for 10 '' sb_bridge_forwards || sb_die "the router's bridge does not forward:
$("${SB_NS[@]}" -n -- ip -d link show master lan 2>&1)"
}

# Do both ports of the router's bridge forward (SB_NS: the router's nsenter)?
sb_bridge_forwards() {
  [[ $("${SB_NS[@]}" -n -- ip -d link show master lan 2>/dev/null | grep -c 'state forwarding') == 2 ]]
}

# /etc/hosts and /etc/resolv.conf of the computer side. DNS goes to loopback,
# where nothing listens, so names outside the world fail at once.
sb_setup_names() {
  local hosts
  hosts=$("$SB_SIM_PATH" --world "$SB_WORLD_PATH" --print hosts) \
    || sb_die "appliance-sim --print hosts failed"
  printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n%s\n' "$hosts" >"$SB_STATE/hosts"
  printf 'nameserver 127.0.0.1\noptions timeout:1 attempts:1\n' >"$SB_STATE/resolv.conf"
  chmod 644 "$SB_STATE/hosts" "$SB_STATE/resolv.conf"
  sb_nsenter_argv "$SB_CPID"
  "${SB_NS[@]}" -m -- mount --bind "$SB_STATE/hosts" /etc/hosts || sb_die "cannot mount /etc/hosts"
  "${SB_NS[@]}" -m -- mount --bind "$SB_STATE/resolv.conf" /etc/resolv.conf || sb_die "cannot mount /etc/resolv.conf"
  sb_setup_samba_client
}

# The Samba client state of the computer side (libsmbclient's and GVfs's name cache, locks) in
# the sandbox's own folder, so that no sandbox, test or run sees another's cached answers, nor the
# machine's: a private smb.conf in place of the machine's, naming folders of this sandbox.
sb_setup_samba_client() {
  local dir="$SB_STATE/samba-client" d
  mkdir -p "$dir"
  for d in lock cache state private; do mkdir -p "$dir/$d"; done
  chmod 700 "$dir/private"
  printf '[global]\n  lock directory = %s/lock\n  cache directory = %s/cache\n  state directory = %s/state\n  private dir = %s/private\n  ncalrpc dir = %s/lock/ncalrpc\n' \
    "$dir" "$dir" "$dir" "$dir" "$dir" >"$dir/smb.conf"
  chmod 644 "$dir/smb.conf"
  [ -e /etc/samba/smb.conf ] || return 0 # no Samba configuration here: libsmbclient uses built-in folders
  sb_nsenter_argv "$SB_CPID"
  "${SB_NS[@]}" -m -- mount --bind "$dir/smb.conf" /etc/samba/smb.conf || sb_die "cannot mount /etc/samba/smb.conf"
}

sb_start_sim() {
  local pid rc=0 args=(--world "$SB_WORLD_PATH" --state-dir "$SB_STATE/sim")
  ((SB_NO_SMB)) && args+=(--no-smb)
  mkdir "$SB_STATE/sim"
  sb_nsenter_argv "$SB_APID"
  sb_spawn "$SB_STATE/sim.log" "${SB_NS[@]}" -n -m --wd="$SB_STATE" -- "$SB_SIM_PATH" "${args[@]}"
  pid=$SB_PID
  sb_set SB_SIM_PID "$pid"
  sb_wait_for "$SB_READY_TIMEOUT" "$pid" test -e "$SB_STATE/sim/ready" || rc=$?
  case $rc in
    0) ;;
    2) sb_die "appliance-sim exited before it was ready:
$(sed 's/^/  /' "$SB_STATE/sim.log")" ;;
    *) sb_die "appliance-sim was not ready after $SB_READY_TIMEOUT s:
$(sed 's/^/  /' "$SB_STATE/sim.log")" ;;
  esac
}

sb_bus_has() {
  "${SB_NS[@]}" -n -m -- env "${SB_GVFS_ENV[@]}" dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q 'boolean true'
}

sb_fuse_mounted() {
  awk -v mp="$SB_RUNTIME/gvfs" '$5 == mp { found = 1 } END { exit !found }' "/proc/$SB_CPID/mountinfo" 2>/dev/null
}

# A private session bus with gvfsd and gvfsd-fuse on the computer side. Their
# data and cache folders live in the private runtime dir too.
sb_start_gvfs() {
  local rt pid log=$SB_STATE/gvfs.log
  command -v dbus-daemon >/dev/null || sb_die "dbus-daemon is missing (scripts/install-deps)"
  [[ -x $SB_GVFSD && -x $SB_GVFSD_FUSE ]] || sb_die "gvfsd/gvfsd-fuse missing (install gvfs-backends gvfs-fuse)"
  rt=$(mktemp -d -t corvantis-sandbox-run.XXXXXX)
  chmod 700 "$rt"
  sb_set SB_RUNTIME "$rt"
  mkdir "$rt/gvfs" "$rt/data" "$rt/cache" "$rt/config"
  SB_GVFS_ENV=(XDG_RUNTIME_DIR="$rt" DBUS_SESSION_BUS_ADDRESS="unix:path=$rt/bus")
  local daemon_env=("${SB_GVFS_ENV[@]}" XDG_DATA_HOME="$rt/data" XDG_CACHE_HOME="$rt/cache" XDG_CONFIG_HOME="$rt/config")
  sb_nsenter_argv "$SB_CPID"

  sb_spawn "$log" "${SB_NS[@]}" -n -m -- env "${daemon_env[@]}" \
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$rt/bus"
  pid=$SB_PID
  sb_wait_for 10 "$pid" test -S "$rt/bus" || sb_die "the session bus did not start:
$(cat "$log")"

  sb_spawn "$log" "${SB_NS[@]}" -n -m -- env "${daemon_env[@]}" "$SB_GVFSD" --no-fuse
  pid=$SB_PID
  sb_wait_for 10 "$pid" sb_bus_has org.gtk.vfs.Daemon || sb_die "gvfsd did not start:
$(cat "$log")"

  sb_spawn "$log" "${SB_NS[@]}" -n -m -- env "${daemon_env[@]}" "$SB_GVFSD_FUSE" -f "$rt/gvfs"
  pid=$SB_PID
  sb_wait_for 10 "$pid" sb_fuse_mounted || sb_die "gvfsd-fuse did not mount $rt/gvfs:
$(cat "$log")"
}

# sb_start STATE : uses SB_WORLD, SB_GVFS, SB_SIM from sb_parse_options.
# On failure it dies; the caller's trap runs sb_stop.
sb_start() {
  sb_check_tools
  local sim world
  sim=$(sb_find_sim) || exit 1
  world=$(sb_find_world) || exit 1
  sb_probe || sb_die "$SB_WHY"
  SB_USERNS=0 SB_SUBIDS=0
  case $SB_MODE in
    subids) SB_USERNS=1 SB_SUBIDS=1 ;;
    plain)
      SB_USERNS=1
      if ((!SB_NO_SMB)); then
        echo "sandbox: $SB_WHY" >&2
        SB_NO_SMB=1
      fi
      ;;
  esac
  sb_prepare_state "$1"
  sb_set SB_USERNS "$SB_USERNS"
  sb_set SB_SUBIDS "$SB_SUBIDS"
  sb_set SB_SIM_PATH "$sim"
  sb_set SB_WORLD_PATH "$world"
  SB_ROUTER=$("$sim" --world "$world" --print router) || sb_die "appliance-sim --print router failed"

  # The computer side first; a normal user's appliance side and router are made inside its user
  # namespace.
  local user=() inner=()
  if ((SB_SUBIDS)); then
    user=(--map-auto --map-root-user)
  elif ((SB_USERNS)); then
    user=(-r)
  fi
  sb_spawn_holder computer SB_CPID unshare "${user[@]}" -n -m --propagation private
  if ((SB_USERNS)); then
    sb_nsenter_argv "$SB_CPID"
    inner=("${SB_NS[@]}" --)
  fi
  sb_spawn_holder appliance SB_APID "${inner[@]}" unshare -n -m --propagation private
  if [[ -n $SB_ROUTER ]]; then
    sb_spawn_holder router SB_RPID "${inner[@]}" unshare -n -m --propagation private
  fi
  sb_setup_network
  sb_setup_names
  sb_start_sim
  if ((SB_GVFS)); then sb_start_gvfs; fi
}

# --- exec ------------------------------------------------------------------

# sb_exec_argv STATE COMMAND... : sets SB_CMD to the command line that runs
# COMMAND on the computer side with the caller's environment and cwd, and
# SANDBOX_STATE naming the sandbox's state directory (for sandbox/smbd).
sb_exec_argv() {
  local state=$1
  shift
  sb_load "$state" || sb_die "no sandbox in $state (start one with sandbox/start $state)"
  sb_is_holder "$SB_CPID" "$(sb_holder_tag computer)" || sb_die "the sandbox in $state is not running"
  sb_nsenter_argv "$SB_CPID"
  SB_CMD=("${SB_NS[@]}" -n -m --wd="$PWD" -- env SANDBOX_STATE="$SB_STATE")
  if [[ -n $SB_RUNTIME ]]; then
    SB_CMD+=(XDG_RUNTIME_DIR="$SB_RUNTIME" DBUS_SESSION_BUS_ADDRESS="unix:path=$SB_RUNTIME/bus")
  fi
  SB_CMD+=("$@")
}

# --- the computer's link --------------------------------------------------

# sb_link STATE down|up : takes the computer side's corv0 down (as a cable pulled), or brings it up
# again with the routes start gave it (its addresses stay while it is down), and then returns
# once traffic passes again. From the host or from inside the sandbox.
sb_link() {
  local state=$1 change=$2
  sb_load "$state" || sb_die "no sandbox in $state"
  sb_is_holder "$SB_CPID" "$(sb_holder_tag computer)" || sb_die "the sandbox in $state is not running"
  sb_nsenter_argv "$SB_CPID"
  if [[ $change == down ]]; then
    "${SB_NS[@]}" -n -- ip link set corv0 down || sb_die "cannot take corv0 down"
    return 0
  fi
  { echo "link set corv0 up" && cat "$SB_STATE/computer-routes"; } | "${SB_NS[@]}" -n -- ip -batch - \
    || sb_die "cannot bring corv0 up with its routes"
  [[ -z $SB_RPID ]] || sb_wait_bridge
}

# --- requests to the simulator --------------------------------------------

# sb_sim_request STATE REQUEST : hands REQUEST (a line such as "kill-smbd 192.0.2.20") to the
# simulator of the sandbox in STATE and waits for its answer; dies with the simulator's reason.
# The simulator reads it from a file in its control folder when it gets SIGUSR1 (see
# appliance-sim/README.md, "Controls"). Works from the host and from inside the sandbox.
sb_sim_request() {
  local state=$1 request=$2 dir pid name reply deadline
  sb_load "$state" || sb_die "no sandbox in $state"
  dir=$SB_STATE/sim/control
  pid=$(cat "$SB_STATE/sim/ready" 2>/dev/null) || pid=''
  if [[ -z $pid || ! -d $dir ]] || ! sb_running "$pid"; then
    sb_die "the simulator of the sandbox in $state is not running"
  fi
  name=request-$$-$RANDOM
  { printf '%s\n' "$request" >"$dir/$name.tmp" && mv -- "$dir/$name.tmp" "$dir/$name"; } \
    || sb_die "cannot write to $dir"
  kill -USR1 "$pid" || sb_die "cannot signal the simulator ($pid)"
  deadline=$((SECONDS + 60))
  until [[ -e $dir/$name.reply ]]; do
    sb_running "$pid" || sb_die "the simulator ended before it answered \"$request\""
    if ((SECONDS >= deadline)); then
      rm -f -- "$dir/$name"
      sb_die "no answer from the simulator to \"$request\" in 60 s"
    fi
    sleep 0.02
  done
  reply=$(<"$dir/$name.reply")
  rm -f -- "$dir/$name.reply"
  [[ $reply == ok ]] || sb_die "$request: ${reply#error }"
}

# --- stop ------------------------------------------------------------------

# Prints the pids of every process in the namespaces named (net:[…], mnt:[…]).
sb_pids_in() {
  (($#)) || return 0
  local want=" $* "
  find /proc -mindepth 3 -maxdepth 3 \( -path '/proc/[0-9]*/ns/net' -o -path '/proc/[0-9]*/ns/mnt' \) \
    -printf '%h %l\n' 2>/dev/null |
    while read -r dir ns; do
      [[ $want == *" $ns "* ]] && { dir=${dir#/proc/}; echo "${dir%/ns}"; }
    done | sort -un
}

# Prints those of PIDS whose parent is not among PIDS.
sb_roots() {
  local p stat set=" $* "
  for p in "$@"; do
    stat=$(cat "/proc/$p/stat" 2>/dev/null) || continue
    stat=${stat##*) }
    read -r _ stat _ <<<"$stat"
    [[ $set == *" $stat "* ]] || echo "$p"
  done
}

# Sends SIGNAL to PIDS (skipping this shell) and waits up to SECONDS for them
# to end; prints the ones still running.
sb_kill_wait() {
  local sig=$1 seconds=$2 p deadline left
  shift 2
  for p in "$@"; do
    [[ $p == "$$" || $p == "$BASHPID" ]] && continue
    kill -"$sig" "$p" 2>/dev/null || true
  done
  deadline=$((SECONDS + seconds))
  while :; do
    left=()
    for p in "$@"; do
      [[ $p == "$$" || $p == "$BASHPID" ]] && continue
      sb_running "$p" && left+=("$p")
    done
    ((${#left[@]} == 0 || SECONDS >= deadline)) && break
    sleep 0.05
  done
  echo "${left[@]}"
}

# Removes the tree PATH. In a sandbox with subordinate ids, what was made as one
# of those ids (smbd writing as a share account) is not the user's own outside
# it: that goes in a fresh user namespace with the same mapping.
sb_remove() {
  rm -rf -- "$1" 2>/dev/null || true
  if [[ -e $1 || -L $1 ]] && ((SB_SUBIDS)); then
    unshare --map-auto --map-root-user rm -rf -- "$1" 2>/dev/null || true
  fi
  if [[ -e $1 || -L $1 ]]; then
    echo "sandbox: cannot remove $1" >&2
  fi
  return 0
}

# sb_stop STATE : ends every process of the sandbox, which takes its
# namespaces, veth pair and mounts with it, then removes its files.
# Idempotent; a missing or foreign STATE is left alone.
sb_stop() {
  local state=$1 ns=() holders=() pids roots left side pid
  (
    sb_load "$state" || exit 0
    for side in computer appliance router; do
      case $side in
        computer) pid=$SB_CPID ;;
        appliance) pid=$SB_APID ;;
        router) pid=$SB_RPID ;;
      esac
      if sb_is_holder "$pid" "$(sb_holder_tag "$side")"; then
        holders+=("$pid")
        ns+=("$(readlink "/proc/$pid/ns/net" || true)" "$(readlink "/proc/$pid/ns/mnt" || true)")
      fi
    done
    # The processes whose parent is not in the sandbox (command, simulator,
    # bus, gvfs) get to end their own children; then the rest; then the holders.
    mapfile -t pids < <(sb_pids_in "${ns[@]}" | grep -vxF -f <(printf '%s\n' "${holders[@]}"))
    if ((${#pids[@]})); then
      mapfile -t roots < <(sb_roots "${pids[@]}")
      sb_kill_wait TERM 3 "${roots[@]}" >/dev/null
      mapfile -t pids < <(sb_pids_in "${ns[@]}" | grep -vxF -f <(printf '%s\n' "${holders[@]}"))
      sb_kill_wait TERM 2 "${pids[@]}" >/dev/null
    fi
    # Whatever is left or started meanwhile goes with the holders.
    mapfile -t pids < <(sb_pids_in "${ns[@]}")
    read -ra left <<<"$(sb_kill_wait KILL 3 "${pids[@]}" "${holders[@]}")"
    ((${#left[@]} == 0)) || echo "sandbox: processes ${left[*]} did not end" >&2
    if [[ -n $SB_RUNTIME && -d $SB_RUNTIME ]]; then
      sb_remove "$SB_RUNTIME"
    fi
    # The simulator keeps its share trees in a temp folder of its own (smbd's
    # accounts may not reach the state dir) and removes it when it stops; this
    # is for a simulator that had to be killed.
    local shares
    if [[ -L $SB_STATE/sim/shares ]]; then
      shares=$(readlink -- "$SB_STATE/sim/shares")
      if [[ $shares == /*/appliance-sim.* && -d $shares && ! -L $shares ]]; then
        sb_remove "$shares"
      fi
    fi
    sb_remove "$SB_STATE"
  )
}
