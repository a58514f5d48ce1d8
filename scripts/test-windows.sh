#!/usr/bin/env bash
# Builds the Windows programs and their installer (scripts/build-windows.sh)
# and runs their tests under Wine: the core's unit suites, the whole-program
# tests of the unattended run, the example published by tessarine.exe,
# compared page for page with the Linux build's reviewed copy, the window's
# own tests, and the installer installed, used and removed (without the
# window, TESSARINE_WINDOWS_WINDOW=0, the core's only).
# The Wine prefix lives in build-windows/wine; one wineserver is kept for the
# whole run, so that each program starts in well under a second.
set -euo pipefail
cd "$(dirname "$0")/.."
# The window's tests show windows: Wine, its server and every test share
# one virtual display, started once the build is done, numbered from 200 so
# as not to race the Linux tests' displays (from 99) that scripts/test.sh
# starts at the same time.
if [ "${1:-}" != --on-display ]; then
    scripts/build-windows.sh
    if [ "${TESSARINE_WINDOWS_WINDOW:-1}" = 1 ]; then
        exec xvfb-run -a -n 200 -s "-screen 0 1280x1024x24 -noreset" "$0" --on-display
    fi
fi
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
# The server and the prefix's own services start here, away from the
# tests' output: a service started by a test would hold its output open.
mkdir -p "$WINEPREFIX"
# A server left running for the prefix (by an earlier run that was stopped)
# serves as well.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 || true
trap '/usr/lib/wine/wineserver -k || true' EXIT
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
# Windows keeps its fonts in C:\Windows\Fonts, where programs find them by
# name; Debian's Wine leaves its own (fonts-wine: MS Sans Serif, Tahoma, ...)
# outside the prefix, and the window's dialog font would fall back to a
# wider one.
cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
# No window manager runs on the display: Wine is told so, or it waits up to
# a second, each time a window is hidden, for one to take the window away
# (the window's tests took six times as long).
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
    </dev/null >/dev/null 2>&1
# The test programs run side by side; one wineserver serves them all.
(cd build-windows && ctest --output-on-failure -j4)
