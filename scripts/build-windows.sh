#!/usr/bin/env bash
# Cross-builds the Windows programs into build-windows/: tessarine.exe (the
# console's program: the unattended run, and a start of the window from a
# console), tessarine-window.exe (the window) and the test programs, all
# static: no DLLs to ship; then the installer build-windows/Tessarine.msi.
# The window needs wxWidgets for Windows, which scripts/build-wxmsw.sh builds
# once per machine (a quarter of an hour on two idle cores); with
# TESSARINE_WINDOWS_WINDOW=0 only the console's program and the core's tests
# are built.
# Arguments are targets to build; all (and the installer) by default.
set -euo pipefail
cd "$(dirname "$0")/.."
wx_prefix=
window=${TESSARINE_WINDOWS_WINDOW:-1}
[ "$window" != 1 ] || wx_prefix=$(scripts/build-wxmsw.sh)
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimized as the Linux build is, without its debugging information: the
# installer strips it, and it makes every compile and link here slower.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTESSARINE_WX_PREFIX="$wx_prefix" \
    "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-windows -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" "${targets[@]}"
[ "$window" = 1 ] && ((${#targets[@]} == 0)) || exit 0

# The installer: the two programs (without their debugging symbols), the
# picture set and the help pages.
staging=build-windows/msi
rm -rf "$staging"
mkdir -p "$staging"
for program in tessarine tessarine-window; do
    x86_64-w64-mingw32-strip -o "$staging/$program.exe" "build-windows/$program.exe"
done
listed() { # folder, its directory in the installer, its component group
    (cd resources && find "$1" -type f | LC_ALL=C sort |
        wixl-heat -p "$1/" --directory-ref "$2" --var "var.${3}Source" \
            --component-group "$3" --win64) >"$staging/$3.wxs"
}
listed tnImages IMAGESFOLDER ImageSet
listed help HELPFOLDER HelpPages
wixl -a x64 -D Win64=yes -D ProgramSource="$staging" \
    -D ImageSetSource=resources/tnImages -D HelpPagesSource=resources/help \
    -o build-windows/Tessarine.msi resources/windows/tessarine.wxs \
    "$staging/ImageSet.wxs" "$staging/HelpPages.wxs"
