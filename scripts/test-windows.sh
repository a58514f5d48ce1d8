#!/usr/bin/env bash
# Builds the Windows programs (scripts/build-windows.sh) and runs their tests
# under Wine: the core's unit suites, the whole-program tests of the
# unattended run, and the example published by tessarine.exe, compared page
# for page with the Linux build's reviewed copy.
# The Wine prefix lives in build-windows/wine; one wineserver is kept for the
# whole run, so that each program starts in well under a second.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
# The server and the prefix's own services start here, away from the
# tests' output: a service started by a test would hold its output open.
mkdir -p "$WINEPREFIX"
# A server left running for the prefix (by an earlier run that was stopped)
# serves as well.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 || true
trap '/usr/lib/wine/wineserver -k || true' EXIT
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
# The test programs run side by side; one wineserver serves them all.
(cd build-windows && ctest --output-on-failure -j4)
