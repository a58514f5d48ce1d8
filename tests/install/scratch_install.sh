#!/usr/bin/env bash
# Installs a build of Tessarine into a new scratch prefix, as a user would,
# and prints the prefix. When the install fails it shows what cmake said,
# removes the prefix and exits 1.
#
#   prefix="$(tests/install/scratch_install.sh path/to/build)"
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD-FOLDER" >&2
    exit 2
fi
prefix="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-install.XXXXXX")"
if ! cmake --install "$1" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log" >&2
    echo "FAIL: cmake --install $1 --prefix $prefix" >&2
    rm -rf "$prefix" "$prefix.log"
    exit 1
fi
rm -f "$prefix.log"
echo "$prefix"
