#!/usr/bin/env python3
"""Checks that every #include of src/ points down the layers, never up.

    scripts/check_layers.py [SOURCE_DIR]

The layers, from the bottom up, are the folders of src/ in LAYERS; a file
may include its own layer's headers and those of every layer below it.
Prints each include that points up, with its file and line, and exits 1
when there is one.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "model", "indexer", "publish", "project", "app", "editor"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def upward_includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in LAYERS:
            continue
        own = LAYERS.index(layer)
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) in LAYERS and LAYERS.index(match.group(1)) > own:
                yield f"{path}:{number}: {layer}/ includes {match.group(1)}/, a higher layer"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(upward_includes(root / "src"))
    for line in found:
        print(line)
    if found:
        return 1
    print(f"every include of {root / 'src'} points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
