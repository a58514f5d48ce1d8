#!/usr/bin/env bash
# Sets everything up, builds, and runs every test, in three lanes side by
# side, each in build folders of its own:
#   linux    build/: every test of the programs as Linux users run them
#   windows  build-windows/: the Windows programs and their installer,
#            tested under Wine (scripts/test-windows.sh)
#   checked  build-fuzz/ and build-tsan/: the unit tests under the
#            sanitizers and the page writer's under ThreadSanitizer
#            (scripts/sanitize.sh), then the fuzzers briefly
# Much of a lane's time is spent waiting (on a virtual display, on Wine, on
# a browser) or on one processor, so the lanes share the machine's
# processors better than one after the other. Each lane's output is shown
# whole once it has ended, in the order above; the command fails if any
# lane does.
set -euo pipefail
cd "$(dirname "$0")/.."
# New build folders are built with Ninja (scripts/setup.sh installs it),
# which starts a target's compiles while the libraries it links are still
# being built, where make waits: a third faster here. A build folder keeps
# the generator it was configured with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
scripts/setup.sh --install-only

logs=$(mktemp -d "${TMPDIR:-/tmp}/tessarine-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT
lanes=(linux windows checked)
declare -A commands=(
    [linux]='scripts/setup.sh && cd build && ctest --output-on-failure -j"$(nproc)"'
    [windows]='scripts/test-windows.sh'
    [checked]='scripts/sanitize.sh && scripts/fuzz.sh --short'
)
declare -A lane_pids
for lane in "${lanes[@]}"; do
    bash -c "set -euo pipefail; ${commands[$lane]}" >"$logs/$lane" 2>&1 </dev/null &
    lane_pids[$lane]=$!
done
failed=()
for lane in "${lanes[@]}"; do
    status=passed
    wait "${lane_pids[$lane]}" || { status=FAILED; failed+=("$lane"); }
    echo "======== $lane: $status"
    cat "$logs/$lane"
done
if ((${#failed[@]})); then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "All tests passed: ${lanes[*]}"
