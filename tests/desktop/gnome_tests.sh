#!/bin/bash
# gnome_tests.sh NASDOCK NASDOCK_CLI [--shots DIR]
# gnome_e2e.py in a GNOME Shell session (gnome_session.sh), inside the sandbox. Exits 77
# (skipped) when a part of the desktop is not installed: the test then says which.
here=$(cd "$(dirname "$0")" && pwd)
missing=()
for program in gnome-shell nautilus dbus-daemon gsettings xdg-open convert smbclient; do
    command -v "$program" >/dev/null || missing+=("$program")
done
[ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] ||
    missing+=(gnome-shell-extension-appindicator)
[ -e /usr/libexec/xdg-desktop-portal-gnome ] || missing+=(xdg-desktop-portal-gnome)
# Qt's Wayland platform plugin: without it nasdock is no Wayland client.
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || missing+=(qt6-wayland)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: ${missing[*]} (scripts/install-deps installs them)"
    exit 77
fi
exec "$here/gnome_session.sh" /usr/bin/python3 "$here/gnome_e2e.py" "$@"
