# Sourced by gnome_session.sh and plasma_session.sh: a desktop session's private folder (home,
# runtime folder, logs), its own system and session buses, and their end.
#   session_begin NAME "$@"   checks that there is a command and that this runs in the sandbox,
#                        makes the folder and sets the environment (DESKTOP_SESSION_DIR, HOME,
#                        XDG_*, the buses' addresses; DESKTOP_SESSION_DATA: a folder copied into
#                        the session's data folder first); at the end (EXIT) what was started (the
#                        pids in the array pids) is stopped, the last first, and the folder removed
#                        unless DESKTOP_SESSION_KEEP (or GNOME_SESSION_KEEP) is set
#   session_portals NAME...   the desktop portal's backends the session uses (gnome, gtk, kde)
#   session_buses        writes the buses' configuration and starts them; the session bus
#                        activates what the caller linked into $dir/services, or with
#                        SERVICE_DIRS=standard every service installed. False when one did not start.

session_begin() {
    [ $# -gt 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
    [ -n "${SANDBOX_STATE:-}" ] || {
        echo "$1_session: run me inside the sandbox: sandbox/run -- $0 COMMAND" >&2; exit 2; }
    dir=$(mktemp -d "${TMPDIR:-/tmp}/$1-session.XXXXXX") || exit 125
    chmod 700 "$dir"
    mkdir -p "$dir"/{runtime,home/.config,home/.local/share,home/.cache,services,log}
    chmod 700 "$dir/runtime"
    export DESKTOP_SESSION_DIR=$dir

    # Everything the buses start inherits this: the services they activate
    # (dconf, gvfs, the portals) keep their files in the session's folder, never
    # in the real home.
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$dir/system_bus_socket
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/runtime/bus
    export XDG_RUNTIME_DIR=$dir/runtime
    # The runtime folder lies outside the home: the document portal's and gvfs's FUSE mounts
    # in it would otherwise show in Nautilus's sidebar as drives.
    export HOME=$dir/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    # Programs installed for the session before the desktop starts (a desktop reads a desktop
    # entry that appears later only after a while): a folder laid out as the data folder.
    if [ -n "${DESKTOP_SESSION_DATA:-}" ]; then cp -r "$DESKTOP_SESSION_DATA"/. "$XDG_DATA_HOME"/ || exit 125; fi
    # The desktop portal's backends: only this desktop's (session_portals), not another desktop's
    # installed beside it, which the portal would otherwise fall back to for what this one lacks.
    export XDG_DESKTOP_PORTAL_DIR=$dir/portals
    mkdir -p "$XDG_DESKTOP_PORTAL_DIR"
    export XDG_SESSION_TYPE=wayland
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER

    pids=()
    trap session_end EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
}

session_portals() {   # session_portals NAME...: the backends /usr/share/xdg-desktop-portal/portals/NAME.portal
    local name
    for name in "$@"; do
        [ -e "/usr/share/xdg-desktop-portal/portals/$name.portal" ] &&
            ln -s "/usr/share/xdg-desktop-portal/portals/$name.portal" "$XDG_DESKTOP_PORTAL_DIR/"
    done
    return 0
}

session_end() {
    local p
    # The desktop first, then the buses (the last started ends first).
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null
    done
    # The FUSE mounts of the document portal and gvfs, should they not have taken them down.
    local m
    awk -v d="$dir/" 'index($5, d) == 1 {print $5}' /proc/self/mountinfo |
        while read -r m; do umount -l "$m" 2>/dev/null; done
    [ -n "${DESKTOP_SESSION_KEEP:-}${GNOME_SESSION_KEEP:-}" ] && { echo "session folder kept: $dir" >&2; return; }
    rm -rf "$dir"
}

start_bus() {   # start_bus CONFIG LOG: prints the daemon's pid
    dbus-daemon --config-file="$1" --nofork --nopidfile >"$2" 2>&1 &
    echo $!
}
wait_socket() {
    for _ in $(seq 100); do [ -S "$1" ] && return 0; sleep 0.05; done
    return 1
}

session_buses() {
    # The system bus: the desktop asks logind, accountsservice, polkit and others on
    # it; none of them runs here, and each of its callers copes with a bus where the
    # name has no owner, but not with a missing bus.
    cat > "$dir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/><allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/><allow receive_sender="*"/>
  </policy>
</busconfig>
CONF

    cat > "$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=$dir/runtime/bus</listen>
  <auth>EXTERNAL</auth>
  $([ "${SERVICE_DIRS:-}" = standard ] && echo "<standard_session_servicedirs/>" || echo "<servicedir>$dir/services</servicedir>")
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
CONF

    p=$(start_bus "$dir/system.conf" "$dir/log/system-bus.log"); pids+=("$p")
    p=$(start_bus "$dir/session.conf" "$dir/log/session-bus.log"); pids+=("$p")
    if ! wait_socket "$dir/system_bus_socket" || ! wait_socket "$dir/runtime/bus"; then
        echo "desktop session: a bus did not start" >&2; cat "$dir"/log/*-bus.log >&2; return 1
    fi
}
