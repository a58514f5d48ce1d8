#!/usr/bin/env bash
# Sets everything up, copies the example workspace to a scratch folder,
# publishes it unattended and prints where the published site begins.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scratch="${1:-$(mktemp -d "${TMPDIR:-/tmp}/tessarine-example.XXXXXX")}"
mkdir -p "$scratch"
cp -RL examples/workspace/. "$scratch/"
build/tessarine -b "$scratch/content" </dev/null
echo
echo "Published. Open this page in a browser:"
echo "  $scratch/index.htm"
echo "Open the window on the same copy with:"
echo "  build/tessarine $scratch/content"
