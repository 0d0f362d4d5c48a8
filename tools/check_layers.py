#!/usr/bin/python3
"""Holds the program's libraries to the layers the build declares: a source includes headers of
its own library and of the libraries its library names, each named library is included
somewhere in the library, no source declares by hand (a prototype or an `extern`) a function or
object that another library's headers declare, and the libraries name each other without a
cycle. With --page, a Markdown page's layer table lists exactly the built libraries, from the
bottom, each with the files it holds and the libraries it names, every library, path and code
name the page quotes exists, its state table names every global object the headers declare
that the program can change, and its first paragraph names every interface (a class that
declares a virtual function), every function pointer type and every struct of function
pointers the headers declare.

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
STATE_HEADER = re.compile(r'^\|\s*globals\s*\|')
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)[^;{()]*\{")
FUNCTION_POINTER = re.compile(r"\busing\s+(\w+)\s*=[^;]*\(\s*\*\s*\)")
POINTER_MEMBER = re.compile(r"\(\s*\*\s*\w+\s*\)\s*\(")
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


def table_lines(text, header):
    """The cells of each row of the Markdown table whose header line matches header."""
    inside = False
    for line in text.splitlines():
        if header.match(line):
            inside = True
        elif inside and line.startswith("|---"):
            continue
        elif inside and line.startswith("|"):
            yield [cell.strip() for cell in line.strip().strip("|").split("|")]
        elif inside:
            return


def read_table(path):
    """The rows of the layer table in a Markdown file: (library, file patterns, libraries
    reached), in the table's order."""
    return [(QUOTED.findall(cells[0])[0], QUOTED.findall(cells[2]), QUOTED.findall(cells[3]))
            for cells in table_lines(Path(path).read_text(), TABLE_HEADER)]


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


def headers(builds):
    return sorted({src for layers in builds for (srcs, _) in layers.values() for src in srcs
                   if src.endswith(".h")})


def changeable_globals(builds, root):
    """The objects the headers declare `extern` without `const` or `constexpr` (not functions)."""
    for header in headers(builds):
        for statement, end in namespace_statements((root / header).read_text()):
            words = statement.split()
            if (end == ";" and words[:1] == ["extern"] and "(" not in statement
                    and not {"const", "constexpr"} & set(words)):
                declared = declared_name(statement)
                if declared:
                    yield declared


def state_faults(text, builds, root):
    """The globals the headers declare that the page's state table does not name."""
    named = {quoted for cells in table_lines(text, STATE_HEADER) for quoted in QUOTED.findall(
        cells[0])}
    for name in dict.fromkeys(changeable_globals(builds, root)):
        if name not in named:
            yield f"the state table does not name the global {name}"


def class_bodies(code):
    """(name, body) of each class or struct defined in code, nested ones too."""
    for found in CLASS_HEAD.finditer(code):
        depth, end = 1, found.end()
        while depth and end < len(code):
            depth += {"{": 1, "}": -1}.get(code[end], 0)
            end += 1
        yield found.group(1), code[found.end():end]


def seam_faults(text, builds, root):
    """The interfaces and function pointer types of the headers that the page's first
    paragraph, which says how the parts call each other, does not name."""
    paragraphs = [p for p in re.split(r"\n\s*\n", text) if p.strip() and not p.startswith("#")]
    named = set(QUOTED.findall(paragraphs[0] if paragraphs else ""))
    for header in headers(builds):
        code = NOT_CODE.sub(" ", (root / header).read_text())
        for name, body in class_bodies(code):
            if re.search(r"\bvirtual\b", body) and name not in named:
                yield f"the page's first paragraph does not name the interface {name} ({header})"
            if POINTER_MEMBER.search(body) and name not in named:
                yield (f"the page's first paragraph does not name the function pointers {name} "
                       f"({header})")
        for name in FUNCTION_POINTER.findall(code):
            if name not in named:
                yield (f"the page's first paragraph does not name the function pointer {name} "
                       f"({header})")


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
        page = Path(args.page).read_text()
        found += page_name_faults(page, builds, args.root)
        found += state_faults(page, builds, args.root)
        found += seam_faults(page, builds, args.root)
    for fault in dict.fromkeys(found):
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
