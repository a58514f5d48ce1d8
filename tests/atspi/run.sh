#!/usr/bin/env bash
# Runs the whole-program window tests (window_test.py) against the given
# tessarine program, reading its window through AT-SPI as a screen reader does.
#
#   tests/atspi/run.sh path/to/tessarine [SCRIPT.py] [TEST-NAME...]
#
# SCRIPT.py is one of the test scripts beside this one, window_test.py when
# none is given.
#
# Everything runs in a scratch folder: a private runtime folder, home and
# settings, so no desktop, settings or recent-file list of the user's is read
# or changed; an X display of 1024 x 768 (xvfb-run), or of the size that
# TESSARINE_SCREEN gives ("1024x600x24"); and a private session bus
# (dbus-run-session) on which the accessibility bus starts by itself.
# Xvfb runs with -noreset: by default it resets whenever its last client
# disconnects, and a program connecting during that reset fails to open the
# display (the accessibility bus launcher connects and disconnects early).
#
# Needs xvfb, xauth, dbus, at-spi2-core and Debian's python3-pyatspi (which
# /usr/bin/python3 imports), and for the test that reads a site published from
# the window, node, /usr/bin/chromium and tests/e2e/browser/node_modules
# (scripts/setup.sh installs them all). The scratch folder is removed after a
# pass and kept after a failure.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 PATH-TO-TESSARINE [TEST-NAME...]" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
shift
script=window_test.py
if [ $# -gt 0 ] && [[ "$1" == *.py ]]; then
    script="$1"
    shift
fi

screen="${TESSARINE_SCREEN:-1024x768x24}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-atspi.XXXXXX")"
mkdir -m 0700 "$scratch/runtime"
mkdir "$scratch/home" "$scratch/tmp"

# Web pages, the help book among them, open in record_browser.sh, which
# writes down what it was asked to open instead of starting a browser.
mkdir -p "$scratch/home/.config" "$scratch/home/.local/share/applications"
cat >"$scratch/home/.local/share/applications/tessarine-test-browser.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$here/record_browser.sh %u
MimeType=text/html;application/xhtml+xml;x-scheme-handler/http;x-scheme-handler/https;
ENTRY
cat >"$scratch/home/.config/mimeapps.list" <<LIST
[Default Applications]
text/html=tessarine-test-browser.desktop
application/xhtml+xml=tessarine-test-browser.desktop
x-scheme-handler/http=tessarine-test-browser.desktop
x-scheme-handler/https=tessarine-test-browser.desktop
LIST

status=0
env -u DBUS_SESSION_BUS_ADDRESS -u NO_AT_BRIDGE -u WAYLAND_DISPLAY \
    XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" TMPDIR="$scratch/tmp" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_CACHE_HOME="$scratch/home/.cache" GSETTINGS_BACKEND=memory GDK_BACKEND=x11 \
    TESSARINE_PROGRAM="$program" TESSARINE_BROWSER_LOG="$scratch/browser.log" \
    TESSARINE_NODE="$(command -v node || echo /usr/bin/node)" \
    TESSARINE_EDITED_SITE_TEST="$here/../e2e/browser/edited_site_test.mjs" \
    PYTHONDONTWRITEBYTECODE=1 BROWSER="$here/record_browser.sh" \
    xvfb-run -a -s "-screen 0 $screen -noreset" \
    dbus-run-session -- /usr/bin/python3 -W ignore::DeprecationWarning "$here/$script" "$@" || status=$?

if [ "$status" -eq 0 ]; then
    rm -rf "$scratch"
else
    echo "(scratch folder kept: $scratch; each workspace.* holds the program's tessarine.log)" >&2
fi
exit "$status"
