#!/usr/bin/env bash
# Publishes the example workspace with tessarine.exe under Wine and compares
# every page byte for byte with the reviewed copy the Linux build is checked
# against (tests/e2e/example_site): a site is the same on both systems. The
# workspace starts without its image set, so the program gives it the set
# shipped beside tessarine.exe.
# Usage: example_site.sh path/to/tessarine.exe
set -euo pipefail
program=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)
reviewed=$source/tests/e2e/example_site
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$source/examples/workspace/." "$scratch/"
rm -rf "$scratch/tnImages"
cd "$scratch"
status=0
/usr/lib/wine/wine64 "$program" -b content 2>"$scratch/errors" || status=$?
if [ "$status" -ne 0 ]; then
    echo "tessarine.exe -b content exited with $status:" >&2
    cat "$scratch/errors" >&2
    exit 1
fi
# The same files, and each with the same bytes.
diff -r "$reviewed/tLoom" "$scratch/tLoom"
cmp "$reviewed/index.htm" "$scratch/index.htm"
diff -r "$source/resources/tnImages" "$scratch/tnImages"
echo "The example publishes byte for byte as reviewed: $(find "$scratch/tLoom" -type f | wc -l) pages and index.htm."
