#!/usr/bin/env bash
# Sets everything up, builds the program and the window program it hands its
# window to (the tests are scripts/test.sh's), copies the example workspace
# to a scratch folder (or to the folder given), publishes its project,
# club.tne, unattended and prints where the published site begins.
set -euo pipefail
cd "$(dirname "$0")/.."
# New build folders are built with Ninja (see scripts/test.sh).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
scripts/setup.sh tessarine tessarine-window
program="$(pwd)/build/tessarine"
scratch="${1:-$(mktemp -d "${TMPDIR:-/tmp}/tessarine-example.XXXXXX")}"
mkdir -p "$scratch"
cp -RL examples/workspace/. "$scratch/"
# The project names its content folder "./content": it is run from the
# workspace.
(cd "$scratch" && "$program" -b club.tne </dev/null)
echo
echo "Published. Open this page in a browser:"
echo "  $scratch/index.htm"
echo "Open the window on the same project with:"
echo "  cd $scratch && $program club.tne"
