#!/usr/bin/env bash
# Sets everything up, builds, and runs every test; then the Windows build's
# tests under Wine (build-windows/), the unit tests under the sanitizers and
# the fuzzers briefly (both in build-fuzz/), and the page writer's tests under
# ThreadSanitizer (build-tsan/).
set -euo pipefail
cd "$(dirname "$0")/.."
# New build folders are built with Ninja (scripts/setup.sh installs it),
# which starts a target's compiles while the libraries it links are still
# being built, where make waits: a third faster here. A build folder keeps
# the generator it was configured with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
scripts/setup.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/test-windows.sh
scripts/sanitize.sh
scripts/fuzz.sh --short
