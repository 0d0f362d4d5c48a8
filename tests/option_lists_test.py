#!/usr/bin/python3
"""The README's table of options and the man page's OPTIONS name the options --help lists, each
with its value's form, and no other.

Usage: option_lists_test.py BINARY README.md MAN_PAGE.1.in"""

import re
import subprocess
import sys
from pathlib import Path

# "--name VALUE" or "--name": an option with the form of its value.
FORM = re.compile(r"(--[a-z][\w-]*)(?: ([^\s\[\]]+))?")


def help_forms(binary):
    text = subprocess.run([binary, "--help"], capture_output=True, text=True, check=True).stdout
    return {FORM.match(line.strip().split("  ")[0]).groups()
            for line in text.splitlines() if line.startswith("  --")}


def readme_forms(text):
    """The forms in the first column of the table under "## Options"."""
    section = text.split("\n## Options\n", 1)[1].split("\n## ", 1)[0]
    forms = set()
    for line in section.splitlines():
        if not line.startswith("| `"):
            continue
        first_cell = re.split(r"(?<!\\)\|", line)[1].replace("\\|", "|")
        for quoted in re.findall(r"`([^`]+)`", first_cell):
            forms.update(FORM.findall(quoted))
    return {(name, value or None) for name, value in forms}


def man_forms(text):
    """The forms of the tagged paragraphs of the OPTIONS section."""
    section = text.split("\n.SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    forms = set()
    lines = section.splitlines()
    for tag, line in zip(lines, lines[1:]):
        if tag != ".TP":
            continue
        words = re.sub(r"\\f[BIRP]", "", line.split(" ", 1)[1])
        words = words.replace("\\-", "-").replace('"', "")
        for part in words.split(","):
            name, *value = part.split()
            if name.startswith("--"):
                forms.add((name, "".join(value) or None))
    return forms


def shown(form):
    name, value = form
    return f"{name} {value}" if value else name


def main():
    binary, readme, man = sys.argv[1:]
    expected = help_forms(binary)
    failed = False
    for where, forms in (("README", readme_forms(Path(readme).read_text())),
                         ("man page", man_forms(Path(man).read_text()))):
        for form in sorted(expected - forms, key=str):
            print(f"the {where} lacks {shown(form)}")
            failed = True
        for form in sorted(forms - expected, key=str):
            print(f"the {where} has {shown(form)}, which --help does not list")
            failed = True
    return 1 if failed or not expected else 0


if __name__ == "__main__":
    sys.exit(main())
