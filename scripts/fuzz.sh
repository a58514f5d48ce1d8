#!/usr/bin/env bash
# Builds the fuzzers of tests/fuzz into build-fuzz/ (scripts/build-fuzz.sh)
# and runs them.
#
#   scripts/fuzz.sh --short   every seed and regression input once, then a
#                             fixed number of new inputs per fuzzer (the test run)
#   scripts/fuzz.sh           each fuzzer for FUZZ_SECONDS (default 600)
#
# The inputs a long run finds are kept in build-fuzz/corpus/<fuzzer>/, and
# an input that fails is written to build-fuzz/crashes/; once the fault is
# fixed it belongs in tests/fuzz/regressions/<fuzzer>/. Without clang there is
# nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."

short=false
[ "${1:-}" = --short ] && short=true

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ not found; the fuzzers are not built"
    exit 0
fi

fuzzers=(fuzz_project_file fuzz_publish fuzz_hand_over)
# The seed maker too, so that it keeps up with the code it saves projects with.
scripts/build-fuzz.sh "${fuzzers[@]}" fuzz_make_corpus

# The fuzzers save and publish at every input: a file system in memory keeps
# them from waiting on the disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/crashes

for fuzzer in "${fuzzers[@]}"; do
    binary=build-fuzz/tests/fuzz/$fuzzer
    seeds=()
    for folder in tests/fuzz/corpus/$fuzzer tests/fuzz/regressions/$fuzzer; do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    options=(-artifact_prefix="build-fuzz/crashes/$fuzzer-" -timeout=30)
    echo "== $fuzzer"
    if $short; then
        mapfile -t inputs < <(find "${seeds[@]}" -type f | sort)
        "$binary" "${options[@]}" "${inputs[@]}" 2>"$scratch/replay.log" ||
            { cat "$scratch/replay.log"; exit 1; }
        echo "replayed ${#inputs[@]} seed and regression inputs"
        mkdir "$scratch/$fuzzer"
        # A fixed seed, and inputs no longer than the usual project file, so
        # that the run takes the same short time every time.
        "$binary" "${options[@]}" -seed=1 -runs=2000 -max_len=4096 \
            "$scratch/$fuzzer" "${seeds[@]}" 2>"$scratch/fuzz.log" ||
            { cat "$scratch/fuzz.log"; exit 1; }
        grep -E '^Done' "$scratch/fuzz.log"
    else
        mkdir -p "build-fuzz/corpus/$fuzzer"
        "$binary" "${options[@]}" -max_total_time="${FUZZ_SECONDS:-600}" \
            "build-fuzz/corpus/$fuzzer" "${seeds[@]}"
    fi
done
