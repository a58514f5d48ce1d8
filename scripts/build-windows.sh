#!/usr/bin/env bash
# Cross-builds the Windows programs into build-windows/: a static
# tessarine.exe (the core and the unattended run; the window is Linux's) and
# the core's test programs. Arguments are targets to build; all by default.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-windows -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" "${targets[@]}"
