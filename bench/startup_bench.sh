#!/usr/bin/env bash
# startup_bench: how long Tessarine takes from its start to a window on the
# screen, on the example workspace. A tool to run by hand, not a test.
#
#   bench/startup_bench.sh [PATH-TO-TESSARINE [RUNS]]     (default: build/tessarine, 7 runs)
#
# Each run starts `tessarine <copy of examples/workspace>/content`, which
# indexes the content folder and fills the window, and stops the clock when
# the X server has the frame mapped, i.e. when a window named "... -
# Tessarine" is visible to `xdotool search --onlyvisible`; the window is then
# closed and the next run starts. It prints every run and their median, in
# milliseconds. The clock polls every POLL_SECONDS (10 ms), so differences
# below that are noise.
#
# One X display (Xvfb, 1024 x 768) and one private session bus serve all runs,
# so their start-up is not counted; the program joins the accessibility bus as
# it does on a desktop. Runtime folder, home and settings are private to the
# run, so the user's own settings and recent-file list are neither read nor
# changed. Needs xvfb, xauth, dbus and xdotool (scripts/setup.sh installs them).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$root/build/tessarine}")"
runs="${2:-7}"
POLL_SECONDS=0.01
TIMEOUT_SECONDS=60

if [ "${TESSARINE_BENCH_INSIDE:-}" != 1 ]; then
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/tessarine-startup.XXXXXX")"
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 0700 "$scratch/runtime"
    mkdir "$scratch/home" "$scratch/workspace"
    # tnImages is a link into resources/: -L copies the images themselves.
    cp -RL "$root/examples/workspace/." "$scratch/workspace/"
    env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY TESSARINE_BENCH_INSIDE=1 \
        TESSARINE_BENCH_WORKSPACE="$scratch/workspace" \
        XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/home/.config" GSETTINGS_BACKEND=memory GDK_BACKEND=x11 \
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
        dbus-run-session -- "$0" "$program" "$runs"
    exit
fi

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

window_shown() {
    xdotool search --onlyvisible --name ' - Tessarine$' >/dev/null 2>&1
}

# Starts the program, waits for its frame to be mapped, prints the time taken
# and closes the program again.
one_run() {
    local start pid elapsed
    while window_shown; do  # the window of the run before, until the server drops it
        sleep "$POLL_SECONDS"
    done
    start="$(now_ms)"
    "$program" "$TESSARINE_BENCH_WORKSPACE/content" </dev/null >/dev/null 2>&1 &
    pid=$!
    until window_shown; do
        if ! kill -0 "$pid" 2>/dev/null || (($(now_ms) - start > TIMEOUT_SECONDS * 1000)); then
            echo "the program ended or showed no window within ${TIMEOUT_SECONDS} s" >&2
            kill "$pid" 2>/dev/null || true
            return 1
        fi
        sleep "$POLL_SECONDS"
    done
    elapsed=$(($(now_ms) - start))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$elapsed"
}

times=()
for ((run = 1; run <= runs; run++)); do
    times+=("$(one_run)")
    echo "run $run: ${times[-1]} ms"
done
median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }')"
echo "startup to a mapped window, median of $runs runs: $median ms ($program)"
