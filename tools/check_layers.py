#!/usr/bin/python3
"""Holds the program's includes to its layers: a source may include the headers of its own
layer and of the layers that layer reaches (directly or through others), and the layers reach
each other without a cycle.

Usage: check_layers.py LAYERS_FILE SOURCE_ROOT. LAYERS_FILE has a line per layer,
"name|source source ...|layer layer ..." (the build writes it); other dependencies (libraries
outside the program) are ignored."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_layers(path):
    layers = {}
    for line in Path(path).read_text().splitlines():
        name, sources, deps = line.split("|")
        layers[name] = (sources.split(), deps.split())
    return layers


def reached(layers, name, path=()):
    """The layers name reaches; raises on a cycle."""
    if name in path:
        raise SystemExit("cycle: " + " -> ".join(path + (name,)))
    found = set()
    for dep in layers[name][1]:
        if dep in layers:
            found |= {dep} | reached(layers, dep, path + (name,))
    return found


def faults(layers, root):
    owner = {src: name for name, (sources, _) in layers.items() for src in sources}
    for name, (sources, _) in sorted(layers.items()):
        allowed = {name} | reached(layers, name)
        for src in sources:
            for header in INCLUDE.findall((root / src).read_text()):
                if (root / header).exists() and owner.get(header) not in allowed:
                    where = owner.get(header, "no layer")
                    yield f"{src} ({name}) includes {header} ({where})"


def main():
    layers = read_layers(sys.argv[1])
    found = list(faults(layers, Path(sys.argv[2])))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
