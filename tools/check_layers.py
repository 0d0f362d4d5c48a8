#!/usr/bin/python3
"""Holds the program's includes to its layers as the build declares them: a source includes
headers of its own layer and of the layers its layer names, each named layer is included
somewhere in the layer, and the layers name each other without a cycle.

Usage: check_layers.py LAYERS_FILE SOURCE_ROOT. LAYERS_FILE has a line per layer,
"name|source source ...|layer layer ..." (the build writes it); names of libraries outside
the program are ignored."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_layers(path):
    layers = {}
    for line in Path(path).read_text().splitlines():
        name, sources, deps = line.split("|")
        layers[name] = (sources.split(), deps.split())
    return {name: (sources, [d for d in deps if d in layers])
            for name, (sources, deps) in layers.items()}


def cycle(layers):
    """A cycle of named layers as a list, or None."""
    done, path = set(), []

    def visit(name):
        if name in path:
            return path[path.index(name):] + [name]
        if name in done:
            return None
        path.append(name)
        for dep in layers[name][1]:
            found = visit(dep)
            if found:
                return found
        path.pop()
        done.add(name)
        return None

    for name in layers:
        found = visit(name)
        if found:
            return found
    return None


def faults(layers, root):
    owner = {src: name for name, (sources, _) in layers.items() for src in sources}
    for name, (sources, deps) in sorted(layers.items()):
        included = set()
        for src in sources:
            for header in INCLUDE.findall((root / src).read_text()):
                if not (root / header).exists():
                    continue
                layer = owner.get(header, "no layer")
                included.add(layer)
                if layer != name and layer not in deps:
                    yield f"{src} ({name}) includes {header} ({layer}), which {name} does not name"
        for dep in deps:
            if dep not in included:
                yield f"{name} names {dep} but includes none of its headers"
    found = cycle(layers)
    if found:
        yield "cycle: " + " -> ".join(found)


def main():
    found = list(faults(read_layers(sys.argv[1]), Path(sys.argv[2])))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
