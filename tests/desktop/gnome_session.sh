#!/bin/bash
# Runs COMMAND inside a GNOME Shell session: headless, Wayland, one virtual
# monitor, AppIndicator extension on. Meant to run inside the network sandbox
# (sandbox/run -- tests/desktop/gnome_session.sh COMMAND...): every bus and
# folder it makes is private and goes away when COMMAND ends.
#
# COMMAND gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS,
# DBUS_SYSTEM_BUS_ADDRESS, HOME and XDG_CONFIG_HOME/DATA_HOME/CACHE_HOME in it, and
# DESKTOP_SESSION_DIR (the session's folder, logs in DESKTOP_SESSION_DIR/log).
# Next to this script: shot.py (screenshots) and pointer.py (pointer and keys).
# The exit status is COMMAND's, or 125 when the session did not come up.
#
# GNOME_SESSION_SIZE   virtual monitor, default 1280x800
# GNOME_SESSION_KEEP   set: leave the session's folder (logs) behind
set -u

here=$(cd "$(dirname "$0")" && pwd)
size=${GNOME_SESSION_SIZE:-1280x800}
# shellcheck source=tests/desktop/session_lib.sh
source "$here/session_lib.sh"
session_begin gnome "$@"
session_portals gnome gtk gnome-shell gnome-keyring
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome
export GSETTINGS_BACKEND=dconf

# The session bus activates only what the session needs, not evolution's
# calendar, online accounts or the file indexer of a full desktop.
for s in ca.desrt.dconf org.a11y.Bus \
         org.freedesktop.portal.Desktop org.freedesktop.portal.Documents \
         org.freedesktop.impl.portal.desktop.gnome org.freedesktop.impl.portal.desktop.gtk \
         org.freedesktop.impl.portal.PermissionStore \
         org.gnome.Shell.Notifications org.gnome.Shell.Screencast org.gnome.Shell.Extensions \
         org.gnome.Nautilus org.freedesktop.FileManager1 \
         org.gtk.vfs.Daemon org.gtk.vfs.Metadata; do
    f=/usr/share/dbus-1/services/$s.service
    [ -e "$f" ] && ln -s "$f" "$dir/services/"
done

session_buses || exit 125

# The warning that the screen cannot be locked without GDM, said once per user.
mkdir -p "$XDG_DATA_HOME/gnome-shell" && touch "$XDG_DATA_HOME/gnome-shell/lock-warning-shown"

# Settings go to the private dconf database before the shell reads them.
gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.desktop.session idle-delay 0
# A pointer driven to the top left corner would open the overview.
gsettings set org.gnome.desktop.interface enable-hot-corners false
gsettings set org.gnome.desktop.screensaver lock-enabled false
gsettings set org.gnome.shell welcome-dialog-last-shown-version '999'
# No banners over the top of the screen (the shell's "Logged in as a privileged user" stays
# until the user has been active): notifications still reach the message list.
gsettings set org.gnome.desktop.notifications show-banners false

# --no-x11: no Xwayland, so nothing in the machine's /tmp/.X11-unix.
gnome-shell --headless --virtual-monitor "$size" --wayland --no-x11 \
    >"$dir/log/shell.log" 2>&1 &
shell=$!; pids+=("$shell")

# Up when the shell has its name on the bus and has finished starting
# (the start-up animation ends with Main.layoutManager's startup-complete).
up=
for _ in $(seq 300); do
    kill -0 "$shell" 2>/dev/null || break
    if gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.freedesktop.DBus.Properties.Get org.gnome.Shell ShellVersion >/dev/null 2>&1 \
       && grep -q 'GNOME Shell started' "$dir/log/shell.log"; then
        up=1; break
    fi
    sleep 0.1
done
if [ -z "$up" ]; then
    echo "gnome_session: the shell did not come up; its log:" >&2
    tail -40 "$dir/log/shell.log" >&2
    exit 125
fi
# The shell ends its start-up in the overview; leave it for the bare desktop.
overview() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m "org.freedesktop.DBus.Properties.$1" \
        org.gnome.Shell OverviewActive ${2:+"$2"} 2>/dev/null
}
for _ in $(seq 50); do overview Get | grep -q true && break; sleep 0.1; done
for _ in $(seq 50); do
    overview Set '<false>' >/dev/null
    sleep 0.3
    overview Get | grep -q false && break
done
for s in "$XDG_RUNTIME_DIR"/wayland-*; do
    case $s in *.lock) ;; *) export WAYLAND_DISPLAY=${s##*/}; break ;; esac
done

# Input through the compositor once: the shell holds its first banner ("Logged in as a
# privileged user", since the sandbox runs us as root) until the user is seen to be active.
"$here/pointer.py" move 640 400 >/dev/null 2>&1

"$@"
