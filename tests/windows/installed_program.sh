#!/usr/bin/env bash
# Tessarine as a Windows user gets it, under Wine (WINEPREFIX, on a display):
# the installer installs both programs, the picture set and the help pages
# under Program Files, a Start-menu entry and the association of ".tne";
# the installed console program publishes the example as the Linux build
# does; the installed window program shows the example's project, and a
# second start hands its project to that window; uninstalling leaves
# nothing behind. With SCREENSHOTS set to a folder, the screen is saved
# there (window.png, and window-advanced.png with the Advanced tab) for a
# person to look at.
# Usage: installed_program.sh path/to/Tessarine.msi
set -euo pipefail
msi=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)
wine=/usr/lib/wine/wine64
installed=$WINEPREFIX/drive_c/Program\ Files/Tessarine
# Windows Installer puts a per-machine install's Start-menu entry in the
# Start menu of all users; Wine's puts it in the installing user's.
start_entries=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessarine.lnk"
               "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessarine.lnk")
association='HKLM\Software\Classes\Tessarine.Document\shell\open\command'
scratch=$(mktemp -d)
window=
finish() {
    [ -z "$window" ] || kill "$window" 2>/dev/null || true
    "$wine" msiexec /x "$msi" /qn >/dev/null 2>&1 || true
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "$*" >&2
    exit 1
}
# Waits up to a minute for a shown window whose title is $1.
shown() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

"$wine" msiexec /i "$msi" /qn || fail "msiexec /i exited with $?"
for file in tessarine.exe tessarine-window.exe tnImages/child1.gif help/index.html; do
    [ -f "$installed/$file" ] || fail "msiexec /i installed no $file"
done
start_entry=
for entry in "${start_entries[@]}"; do
    [ ! -f "$entry" ] || start_entry=$entry
done
[ -n "$start_entry" ] || fail "msiexec /i made no Start-menu entry"
"$wine" reg query "$association" 2>/dev/null | grep -q 'tessarine-window.exe" "%1"' ||
    fail "msiexec /i did not associate .tne with the window program"

"$source/tests/windows/example_site.sh" "$installed/tessarine.exe"

cp -r "$source/examples/workspace/." "$scratch/"
cp "$scratch/club.tne" "$scratch/second.tne"
cd "$scratch"
"$wine" "C:\\Program Files\\Tessarine\\tessarine-window.exe" club.tne &
window=$!
shown "club.tne - Tessarine" || fail "the installed window program showed no window on club.tne"
if [ -n "${SCREENSHOTS:-}" ]; then
    mkdir -p "$SCREENSHOTS"
    screenshot() {
        sleep 1
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SCREENSHOTS/$1"
    }
    screenshot window.png
    # The Advanced tab, clicked where it lies in a window of the design's
    # size: below the caption and the menu, beside the Basic tab, right of
    # the tree's 160 pixels.
    xdotool mousemove --window "$(xdotool search --onlyvisible --name '^club.tne - Tessarine$')" \
        257 64 click 1
    screenshot window-advanced.png
fi
# What Explorer's Open does while the window runs: the project goes to that
# window, and the second start ends at once.
timeout 60 "$wine" "C:\\Program Files\\Tessarine\\tessarine-window.exe" second.tne ||
    fail "the second start exited with $?"
shown "second.tne - Tessarine" || fail "the running window did not open the project handed over"
"$wine" taskkill /im tessarine-window.exe >/dev/null 2>&1 || true
timeout 60 tail --pid="$window" -f /dev/null || fail "the window program did not end when asked"
window=

"$wine" msiexec /x "$msi" /qn || fail "msiexec /x exited with $?"
[ ! -e "$installed" ] || fail "msiexec /x left $(find "$installed" | head -n 3)"
[ ! -e "$start_entry" ] || fail "msiexec /x left the Start-menu entry"
! "$wine" reg query 'HKLM\Software\Classes\Tessarine.Document' >/dev/null 2>&1 ||
    fail "msiexec /x left the association of .tne"
! "$wine" reg query 'HKLM\Software\Classes\.tne' >/dev/null 2>&1 ||
    fail "msiexec /x left the extension .tne"
echo "Installed, published, shown, handed over and removed: $msi"
