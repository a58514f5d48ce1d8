#!/usr/bin/env bash
# Publishes the example workspace with the given tessarine program into a
# scratch folder, unattended, and checks the published site in headless
# Chromium (browser_test.mjs); then publishes and checks a site of hostile
# file and folder names (hostile_names_test.mjs).
#
#   tests/e2e/browser/run.sh path/to/tessarine
#
# Needs /usr/bin/chromium and node_modules here (scripts/setup.sh installs
# both). The scratch folder is removed after a pass and kept after a failure.
set -euo pipefail
# Without a display, as in a script: with one, -b would show its boxes.
unset DISPLAY WAYLAND_DISPLAY

if [ $# -ne 1 ]; then
    echo "usage: $0 PATH-TO-TESSARINE" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
workspace="$here/../../../examples/workspace"
program="$(realpath "$1")"

if [ ! -d "$here/node_modules/playwright-core" ]; then
    echo "FAIL: playwright-core is not installed: run 'npm ci' in $here (scripts/setup.sh does)" >&2
    exit 1
fi

# The runs record their pages in a cache folder of their own, never the
# user's.
XDG_CACHE_HOME="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-cache.XXXXXX")"
export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-browser.XXXXXX")"
# tnImages is a link into resources/: -L copies the images themselves.
cp -RL "$workspace/." "$scratch/"

published=0
"$program" -b "$scratch/content" </dev/null >"$scratch/publish.log" 2>&1 || published=$?
if [ "$published" -ne 0 ]; then
    echo "FAIL: the unattended publish of $scratch/content exited with code $published" >&2
    tail -n 20 "$scratch/publish.log" >&2
    echo "(scratch folder kept: $scratch)" >&2
    exit 1
fi

status=0
node "$here/browser_test.mjs" "$scratch" || status=$?
if [ "$status" -eq 0 ]; then
    rm -rf "$scratch"
else
    echo "(scratch folder kept: $scratch)" >&2
fi

hostile="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-hostile.XXXXXX")"
hostileStatus=0
node "$here/hostile_names_test.mjs" "$program" "$hostile" || hostileStatus=$?
if [ "$hostileStatus" -eq 0 ]; then
    rm -rf "$hostile"
else
    echo "(scratch folder kept: $hostile)" >&2
    status=$hostileStatus
fi
exit "$status"
