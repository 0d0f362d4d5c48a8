#!/usr/bin/python3
"""Holds the program's libraries to the layers the build declares: a source includes headers of
its own library and of the libraries its library names, each named library is included
somewhere in the library, no source declares by hand (a prototype or an `extern`) a function or
object that another library's headers declare, and the libraries name each other without a
cycle. With --page, a Markdown page's layer table lists exactly the built libraries, from the
bottom, each with the files it holds and the libraries it names, and every library, path and
code name the page quotes exists.

Usage: check_layers.py [--page FILE.md] SOURCE_ROOT LAYERS_FILE... Each LAYERS_FILE (one per
build: the native one, the web one) has a line per library, "name|source source ...|library
library ..." (the build writes it); names of libraries outside the program are ignored."""

import argparse
import fnmatch
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# Comments, string and character literals (not digit separators), and preprocessor lines with
# their continuations.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|(?<!\w)\'(?:\\.|[^\'\\\n])*\'|'
                      r'^[ \t]*#(?:\\\n|[^\n])*', re.DOTALL | re.MULTILINE)
TRANSPARENT_BLOCK = re.compile(r'(?:inline\s+)?namespace\s+[\w:]+|extern\s*""')
TABLE_HEADER = re.compile(r'^\|\s*library\s*\|\s*job\s*\|\s*files\s*\|\s*reaches\s*\|\s*$')
QUOTED = re.compile(r"`([^`]+)`")
QUOTED_PATH = re.compile(r"[\w.*-]*/[\w./*-]*")
# A code name: a type, routine or global, with its members or a call's parentheses.
QUOTED_CODE = re.compile(r"[A-Z]\w*(?:(?:::|\.)\w+)*(?:\(\))?")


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


def namespace_statements(text):
    """The statements of a C++ source at namespace scope (outside classes, functions and the
    unnamed namespace), as (text, end) with end ';' for a declaration and '{' for a
    definition."""
    code = NOT_CODE.sub(lambda m: '""' if m.group(0).startswith('"') else " ", text)
    blocks, statement = [], ""
    for char in code:
        at_namespace_scope = all(blocks)
        if char == "{":
            if at_namespace_scope:
                yield statement.strip(), "{"
            blocks.append(bool(TRANSPARENT_BLOCK.fullmatch(statement.strip())))
            statement = ""
        elif char == "}":
            if blocks:
                blocks.pop()
            statement = ""
        elif char == ";":
            if at_namespace_scope:
                yield statement.strip(), ";"
            statement = ""
        elif at_namespace_scope:
            statement += char


def declared_name(statement):
    """The function or object a statement at namespace scope declares with external linkage,
    or None: a prototype or definition `type Name(...)`, or `extern type Name`."""
    words = statement.split()
    if not words or words[0] in ("static", "using", "typedef", "return", "template"):
        return None
    paren = statement.find("(")
    if paren < 0:
        if words[0] != "extern":
            return None
        found = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)*$", statement)
        return found.group(1) if found else None
    # A type before the name; an initialiser (`= Make(...)`) or a qualified name declares none.
    head = statement[:paren]
    found = re.fullmatch(r".*\w[\s*&>]+(\w+)\s*", head, re.DOTALL)
    return found.group(1) if found and "=" not in head else None


def header_names(layers, root):
    """Each function and object the libraries' headers declare: name -> (library, header)."""
    owners = {}
    for name, (sources, _) in sorted(layers.items()):
        for header in (s for s in sources if s.endswith(".h")):
            for statement, _ in namespace_statements((root / header).read_text()):
                declared = declared_name(statement)
                if declared:
                    owners.setdefault(declared, (name, header))
    return owners


def hand_declarations(layers, root):
    """Prototypes and externs of another library's functions and objects."""
    owners = header_names(layers, root)
    for name, (sources, _) in sorted(layers.items()):
        for src in sources:
            for statement, end in namespace_statements((root / src).read_text()):
                declared = declared_name(statement) if end == ";" else None
                owner = owners.get(declared)
                if owner and owner[0] != name:
                    yield (f"{src} ({name}) declares {declared} by hand, which {owner[1]} "
                           f"({owner[0]}) declares: include the header")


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
    yield from hand_declarations(layers, root)
    found = cycle(layers)
    if found:
        yield "cycle: " + " -> ".join(found)


def read_table(path):
    """The rows of the layer table in a Markdown file: (library, file patterns, libraries
    reached), in the table's order."""
    rows, inside = [], False
    for line in Path(path).read_text().splitlines():
        if TABLE_HEADER.match(line):
            inside = True
        elif inside and line.startswith("|---"):
            continue
        elif inside and line.startswith("|"):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            rows.append((QUOTED.findall(cells[0])[0], QUOTED.findall(cells[2]),
                         QUOTED.findall(cells[3])))
        elif inside:
            break
    return rows


def covers(pattern, source):
    return source.startswith(pattern) if pattern.endswith("/") else fnmatch.fnmatch(source, pattern)


def table_faults(rows, builds):
    """How the table differs from the libraries of the builds (the union of their layers)."""
    built = {}
    for layers in builds:
        for name, (sources, deps) in layers.items():
            if name in built and set(built[name][1]) != set(deps):
                yield f"{name} names different libraries in two builds"
            built[name] = (sources, deps)
    listed = [row[0] for row in rows]
    for name in sorted(set(built) - set(listed)):
        yield f"the table has no row for {name}"
    for position, (name, patterns, reaches) in enumerate(rows):
        if name not in built:
            yield f"the table lists {name}, which no build has"
            continue
        sources, deps = built[name]
        if set(reaches) != set(deps):
            yield f"the table says {name} reaches {sorted(reaches)}, the build {sorted(deps)}"
        for dep in set(reaches) - set(listed[:position]):
            yield f"the table lists {name} above {dep}, which it reaches"
        for pattern in patterns:
            if not any(covers(pattern, src) for src in sources):
                yield f"the table gives {name} the files {pattern}, which it does not hold"
        for src in sources:
            if not any(covers(pattern, src) for pattern in patterns):
                yield f"the table does not give {name} its file {src}"


def page_name_faults(text, builds, root):
    """The libraries, paths and code names a page quotes that the builds and the tree lack."""
    libraries = {name for layers in builds for name in layers}
    sources = {src for layers in builds for (srcs, _) in layers.values() for src in srcs}
    words = set()
    for src in sources:
        words.update(re.findall(r"\w+", (root / src).read_text()))
    for library in dict.fromkeys(re.findall(r"\bzv_[a-z]\w*", text)):
        if library not in libraries:
            yield f"the page names {library}, which no build has"
    prose = re.sub(r"^```.*?^```", "", text, flags=re.DOTALL | re.MULTILINE)
    for quoted in dict.fromkeys(QUOTED.findall(prose)):
        if QUOTED_PATH.fullmatch(quoted):
            if not list(root.glob(quoted.split("#")[0].rstrip("/"))):
                yield f"the page names {quoted}, which the tree does not have"
        elif QUOTED_CODE.fullmatch(quoted):
            missing = [w for w in re.findall(r"\w+", quoted) if w not in words]
            if missing:
                yield f"the page names {quoted}, which no source has"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", help="Markdown page with the layer table")
    parser.add_argument("root", type=Path)
    parser.add_argument("layers_files", nargs="+")
    args = parser.parse_args()
    found = []
    builds = []
    for path in args.layers_files:
        if not Path(path).exists():
            found.append(f"{path} is missing: that build has not been configured")
            continue
        builds.append(read_layers(path))
        found += faults(builds[-1], args.root)
    if args.page and len(builds) == len(args.layers_files):
        found += table_faults(read_table(args.page), builds)
        found += page_name_faults(Path(args.page).read_text(), builds, args.root)
    for fault in dict.fromkeys(found):
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
