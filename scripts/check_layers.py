#!/usr/bin/env python3
"""Checks that every #include of src/ points down the layers, never up or
sideways.

    scripts/check_layers.py [SOURCE_DIR]

The layers are the folders of src/ in STANDS_ON, each with the layers it is
built directly on, as its CMake target links them. A file may include its
own layer's headers and those of every layer below it, directly or through
another; indexer and publish stand side by side on model, and neither may
include the other. Prints each include that breaks this, with its file and
line, and exits 1 when there is one.
"""
import pathlib
import re
import sys

STANDS_ON = {
    "platform": [],
    "model": ["platform"],
    "indexer": ["model"],
    "publish": ["model"],
    "project": ["indexer", "publish"],
    "app": ["project"],
    "editor": ["app"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def below(layer):
    """Every layer that layer stands on, directly or not."""
    found = set()
    for lower in STANDS_ON[layer]:
        found |= {lower} | below(lower)
    return found


def stray_includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in STANDS_ON:
            continue
        allowed = {layer} | below(layer)
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) in STANDS_ON and match.group(1) not in allowed:
                yield (f"{path}:{number}: {layer}/ includes {match.group(1)}/, "
                       "a layer it does not stand on")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(stray_includes(root / "src"))
    for line in found:
        print(line)
    if found:
        return 1
    print(f"every include of {root / 'src'} points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
