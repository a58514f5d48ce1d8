#!/usr/bin/env bash
# Sets everything up, builds, and runs every test; then the Windows build's
# tests under Wine (build-windows/), the fuzzers briefly
# (build-fuzz/) and the unit tests under the sanitizers (build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/test-windows.sh
scripts/fuzz.sh --short
scripts/sanitize.sh
