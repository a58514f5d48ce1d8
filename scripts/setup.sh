#!/usr/bin/env bash
# Installs what Tessarine needs on a Debian machine (as root, or through sudo)
# and builds it into build/. Arguments are targets to build; all by default;
# --install-only builds nothing. Safe to run again: it installs only what is
# missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
install_only=false
if [ "${1:-}" = --install-only ]; then
    install_only=true
    shift
fi

packages=(g++ cmake make ninja-build pkg-config libgtest-dev chromium)
# The window, and its tests under Xvfb read through the accessibility bus.
packages+=(libwxgtk3.2-dev libgtk-3-dev fonts-dejavu-extra)
packages+=(xvfb xauth at-spi2-core python3-pyatspi xdotool dbus dbus-x11 desktop-file-utils)
# The fuzzers (libFuzzer comes with clang's runtime).
packages+=(clang libclang-rt-14-dev)
# The Windows build (scripts/build-windows.sh) and its tests under Wine:
# wxWidgets for Windows is built from Debian's sources (apt-get source,
# which dpkg-dev unpacks) against MinGW's zlib; wixl makes the installer,
# and the screenshots of the window are taken with xwd and netpbm. Wine's
# own fonts stand in for Windows' dialog font, whose measures the window's
# form is laid out in.
packages+=(g++-mingw-w64-x86-64-posix wine64 fonts-wine libz-mingw-w64-dev dpkg-dev make wixl
           x11-apps netpbm)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests drive Debian's Chromium through playwright-core.
if [ ! -d tests/e2e/browser/node_modules/playwright-core ] && [ -f tests/e2e/browser/package.json ]; then
    (cd tests/e2e/browser && npm ci --no-audit --no-fund --loglevel=error)
fi

$install_only && exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
