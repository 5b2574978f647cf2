#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

usage: check_layers.py FOLDER...   (the layers' folders below src/, lowest first)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def layer_of(file, layers):
    return next((index for index, folder in enumerate(layers) if file.is_relative_to(folder)), None)


def upward_includes(source, layers):
    own = layer_of(source, layers)
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        if not (match := INCLUDE.match(line)):
            continue
        beside = source.parent / match[1]
        header = (beside if beside.is_file() else layers[0].parent / match[1]).resolve()
        target = layer_of(header, layers)
        if target is not None and target > own:
            yield f"{source}:{number}: error: '{layers[own].name}' may not include '{match[1]}' from the layer above"


def main(folders):
    layers = [Path(folder).resolve() for folder in folders]
    sources = [file for folder in layers for file in sorted(folder.rglob("*")) if file.suffix in (".h", ".cpp")]
    errors = [error for source in sources for error in upward_includes(source, layers)]
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]) if len(sys.argv) > 1 else __doc__)
