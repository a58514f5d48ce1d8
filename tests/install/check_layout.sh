#!/usr/bin/env bash
# Installs a build of Tessarine into a scratch prefix and checks what a desktop
# needs to find there: the program and the window program it starts, its help
# book, the image set that published sites are given, the desktop entry, the
# MIME type of ".tne" files and the icons, and that these agree with each
# other (check_installed.py).
#
#   tests/install/check_layout.sh path/to/build
#
# The scratch prefix is removed after a pass and kept after a failure.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD-FOLDER" >&2
    exit 2
fi
build="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
resources="$here/../../resources"

prefix="$("$here/scratch_install.sh" "$build")"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected=(
    bin/tessarine
    libexec/tessarine/tessarine-window
    share/applications/tessarine.desktop
    share/mime/packages/tessarine.xml
    share/icons/hicolor/scalable/apps/tessarine.svg
)
for page in "$resources"/help/*; do
    expected+=("share/tessarine/help/$(basename "$page")")
done
for picture in "$resources"/tnImages/*; do
    expected+=("share/tessarine/tnImages/$(basename "$picture")")
done
for icon in "$resources"/icons/tessarine-*.png; do
    size="$(basename "$icon" .png)"
    size="${size#tessarine-}"
    expected+=("share/icons/hicolor/${size}x${size}/apps/tessarine.png"
               "share/icons/hicolor/${size}x${size}/mimetypes/application-x-tessarine.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/tessarine" ] || fail "bin/tessarine is not executable"

# Where a display is named, the program hands its start to the window
# program. On a display that cannot be opened, the window program is the one
# that says so; the program alone would say it cannot start the window.
said="$(DISPLAY=:9999 WAYLAND_DISPLAY= "$prefix/bin/tessarine" 2>&1 >/dev/null)" && code=0 || code=$?
[ "$code" -eq 5 ] || fail "bin/tessarine on a display that cannot be opened: exit code $code, not 5"
case "$said" in
    *"cannot start its window"*) fail "bin/tessarine does not find its window program: $said" ;;
    *"cannot open the display DISPLAY=:9999"*) ;;
    *) fail "bin/tessarine on a display that cannot be opened said: $said" ;;
esac

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefix/share/applications/tessarine.desktop" ||
        fail "desktop-file-validate rejects tessarine.desktop"
else
    echo "note: desktop-file-validate not found (package desktop-file-utils); entry checked by check_installed.py only"
fi

python3 "$here/check_installed.py" "$prefix" || fail "check_installed.py"

# The MIME database compiler is the real reader of the package file: after it
# ran, a ".tne" name must map to our type.
if command -v update-mime-database >/dev/null 2>&1; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 ||
        fail "update-mime-database rejects share/mime/packages/tessarine.xml"
    grep -q ':application/x-tessarine:\*\.tne$' "$prefix/share/mime/globs2" 2>/dev/null ||
        fail "*.tne does not map to application/x-tessarine in the compiled MIME database"
fi

if [ "$failures" -ne 0 ]; then
    echo "(scratch prefix kept: $prefix)" >&2
    exit 1
fi
rm -rf "$prefix"
echo "PASS: install layout (${#expected[@]} files)"
