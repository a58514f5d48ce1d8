#!/usr/bin/env bash
# Builds into build-fuzz/, the checked build: clang, every target with
# AddressSanitizer, UBSan and libFuzzer's coverage (TESSARINE_FUZZ). It holds
# the fuzzers (scripts/fuzz.sh) and the unit and whole-program tests run
# under the sanitizers (scripts/sanitize.sh), so that the core they share is
# compiled once. Arguments are targets to build; all by default.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitizers' usual -O1 and line tables only: half the compile time of
# -O2 -g, traces that still name the lines, and the assertions kept.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DTESSARINE_FUZZ=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-fuzz -j"$(nproc)" "${targets[@]}"
