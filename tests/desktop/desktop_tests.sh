#!/bin/bash
# desktop_tests.sh gnome|plasma NASDOCK NASDOCK_CLI [--shots DIR]
# desktop_e2e.py in a GNOME Shell (gnome_session.sh) or KDE Plasma (plasma_session.sh) session,
# inside the sandbox. Exits 77 (skipped) when a part of that desktop is not installed: the test
# then says which.
here=$(cd "$(dirname "$0")" && pwd)
desktop=${1:-}
missing=()
need() { command -v "$1" >/dev/null || missing+=("$2"); }
case $desktop in
gnome)
    need gnome-shell gnome-shell; need nautilus nautilus; need gsettings libglib2.0-bin
    [ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] ||
        missing+=(gnome-shell-extension-appindicator)
    [ -e /usr/libexec/xdg-desktop-portal-gnome ] || missing+=(xdg-desktop-portal-gnome)
    ;;
plasma)
    need kwin_wayland kwin-wayland; need plasmashell plasma-workspace; need kded5 kded5
    [ -d /usr/share/plasma/shells/org.kde.plasma.desktop ] || missing+=(plasma-desktop)
    # Plasma's own programs are Qt 5 ones.
    compgen -G "/usr/lib/*/qt5/plugins/platforms/libqwayland-generic.so" >/dev/null || missing+=(qtwayland5)
    ;;
*) echo "usage: $0 gnome|plasma NASDOCK NASDOCK_CLI [--shots DIR]" >&2; exit 2 ;;
esac
need dbus-daemon dbus; need xdg-open xdg-utils; need convert imagemagick; need smbclient smbclient
# Qt's Wayland platform plugin: without it nasdock is no Wayland client.
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || missing+=(qt6-wayland)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: ${missing[*]} (scripts/install-deps installs them)"
    exit 77
fi
# The program's desktop entry and icons, as its package installs them: the desktop names the
# window and shows its icon through the entry its app id names.
data=$(mktemp -d "${TMPDIR:-/tmp}/desktop-data.XXXXXX") || exit 1
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/applications"
program=$(realpath "$2")
sed -e "s|^Exec=nasdock\$|Exec=$program|" -e "s|^TryExec=nasdock\$|TryExec=$program|" \
    "$here/../../packaging/com.corvantis.Quorvale.desktop" >"$data/applications/com.corvantis.Quorvale.desktop"
cp -r "$here/../../packaging/icons" "$data/"
DESKTOP_SESSION_DATA=$data "$here/${desktop}_session.sh" /usr/bin/python3 "$here/desktop_e2e.py" "$@"
