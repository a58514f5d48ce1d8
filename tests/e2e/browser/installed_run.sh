#!/usr/bin/env bash
# Installs a build of Tessarine into a scratch prefix, as a user would, and
# publishes a folder of the user's own pages with the installed program
# outside the source tree; installed_site_test.mjs checks the result in
# headless Chromium.
#
#   tests/e2e/browser/installed_run.sh path/to/build
#
# Needs /usr/bin/chromium and node_modules here (scripts/setup.sh installs
# both). The scratch folders are removed after a pass and kept after a
# failure.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD-FOLDER" >&2
    exit 2
fi
build="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"

if [ ! -d "$here/node_modules/playwright-core" ]; then
    echo "FAIL: playwright-core is not installed: run 'npm ci' in $here (scripts/setup.sh does)" >&2
    exit 1
fi

prefix="$("$here/../../install/scratch_install.sh" "$build")"
# The runs record their pages in a cache folder of their own, never the
# user's.
XDG_CACHE_HOME="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-cache.XXXXXX")"
export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
workspace="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-own-site.XXXXXX")"

status=0
node "$here/installed_site_test.mjs" "$prefix/bin/tessarine" "$workspace" || status=$?
if [ "$status" -eq 0 ]; then
    rm -rf "$prefix" "$workspace"
else
    echo "(scratch folders kept: $prefix $workspace)" >&2
fi
exit "$status"
