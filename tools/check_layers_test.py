#!/usr/bin/python3
"""Tests the layer check on a fixture of two libraries: zv_low (low/) below zv_up (up/), with
faults planted in zv_low's source, in the layer table and in the page that describes them."""

import tempfile
import unittest
from pathlib import Path

from check_layers import (faults, page_name_faults, read_layers, read_table, seam_faults,
                          state_faults, table_faults)

UP_HEADER = """\
// The upper library.
#pragma once
#include "low/low.h"
extern int KeyCode;
extern int KeyNames[4][2];
void DrawSky();
constexpr int Twice(int x) { return 2 * x; }
"""
LOW_SOURCE = """\
#include "low/low.h"
{planted}
int Low() {{ return 1; }}
"""
LAYERS = """\
zv_low|low/low.cpp low/low.h|
zv_up|up/up.cpp up/up.h|zv_low
"""
TABLE = """\
| library | job | files | reaches |
|---|---|---|---|
{rows}

After the table.
"""
LOW_ROW = "| `zv_low` | the bottom | `low/` | nothing |"
UP_ROW = "| `zv_up` | the top | `up/up.*` | `zv_low` |"


class CheckLayersTest(unittest.TestCase):
    def faults_with(self, planted, page=None, check=page_name_faults, low_header=""):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            files = {"low/low.h": "#pragma once\nint Low();\n" + low_header,
                     "low/low.cpp": LOW_SOURCE.format(planted=planted),
                     "up/up.h": UP_HEADER,
                     "up/up.cpp": '#include "up/up.h"\nint KeyCode = Low();\nvoid DrawSky() {}\n',
                     "layers.txt": LAYERS}
            for name, text in files.items():
                (root / name).parent.mkdir(exist_ok=True)
                (root / name).write_text(text)
            layers = read_layers(root / "layers.txt")
            if page is not None:
                return list(check(page, [layers], root))
            return list(faults(layers, root))

    def test_a_hand_declared_function_or_object_of_another_library_fails(self):
        cases = [
            ("void DrawSky();", "DrawSky"),
            ("void DrawSky(void);\nvoid Call() { DrawSky(); }", "DrawSky"),
            ("extern int KeyCode;", "KeyCode"),
            ("extern int KeyNames[4][2];", "KeyNames"),
            ('extern "C" void DrawSky();', "DrawSky"),
            ("namespace hidden {\nvoid DrawSky();\n}", "DrawSky"),
        ]
        for planted, name in cases:
            with self.subTest(planted=planted):
                self.assertEqual(self.faults_with(planted), [
                    f"low/low.cpp (zv_low) declares {name} by hand, which up/up.h (zv_up) "
                    "declares: include the header"])

    def test_names_of_its_own_and_code_that_only_looks_alike_pass(self):
        cases = [
            "",
            "static void DrawSky();",                     # a function of the file's own
            "namespace {\nvoid DrawSky();\n}",
            "struct Sky {\n  void DrawSky();\n  int KeyCode;\n};",
            "void Draw() {\n  extern int KeyCode;\n}",    # not at namespace scope: the compiler's
            "// void DrawSky();\nconst char* k = \"void DrawSky();\";",
            "constexpr int kFour = Twice(2);",
            "inline constexpr long kBig = 1'000'000;\nint DrawSky2();",
        ]
        for planted in cases:
            with self.subTest(planted=planted):
                self.assertEqual(self.faults_with(planted), [])

    def test_the_include_rule_still_holds(self):
        self.assertEqual(self.faults_with('#include "up/up.h"'), [
            "low/low.cpp (zv_low) includes up/up.h (zv_up), which zv_low does not name"])

    def test_the_table_lists_each_built_library_from_the_bottom_with_its_files_and_reaches(self):
        build = {"zv_low": (["low/low.cpp", "low/low.h"], []),
                 "zv_up": (["up/up.cpp", "up/up.h"], ["zv_low"])}
        web = {"zv_low": (["low/low.cpp", "low/low.h"], []),
               "zv_page": (["low/page.cpp"], ["zv_low"])}
        page_row = "| `zv_page` | the page (web) | `low/page.*` | `zv_low` |"
        cases = [
            ([LOW_ROW, UP_ROW], [build], []),
            ([LOW_ROW, UP_ROW, page_row], [build, web], []),
            ([LOW_ROW, UP_ROW], [build, web], ["the table has no row for zv_page"]),
            ([LOW_ROW, UP_ROW, page_row], [build],
             ["the table lists zv_page, which no build has"]),
            ([UP_ROW, LOW_ROW], [build], ["the table lists zv_up above zv_low, which it reaches"]),
            ([LOW_ROW, UP_ROW.replace("`zv_low` |", "nothing |")], [build],
             ["the table says zv_up reaches [], the build ['zv_low']"]),
            ([LOW_ROW, UP_ROW.replace("`up/up.*`", "`up/up.h`")], [build],
             ["the table does not give zv_up its file up/up.cpp"]),
            ([LOW_ROW, UP_ROW.replace("`up/up.*`", "`up/up.*`, `up/old.*`")], [build],
             ["the table gives zv_up the files up/old.*, which it does not hold"]),
        ]
        for rows, builds, expected in cases:
            with self.subTest(rows=rows, builds=len(builds)):
                with tempfile.TemporaryDirectory() as folder:
                    table = Path(folder) / "table.md"
                    table.write_text(TABLE.format(rows="\n".join(rows)))
                    self.assertEqual(list(table_faults(read_table(table), builds)), expected)

    def test_the_page_quotes_only_libraries_paths_and_code_names_that_exist(self):
        cases = [
            ("`zv_up` stands on `zv_low`; `low/`, `up/up.*`, `DrawSky()` and `KeyCode`.", []),
            ("`Twice()` and `Low` in `up/up.cpp`; `--render`, `layers.txt`, `zv_*`.", []),
            ("```\n  zv_up\n  zv_low  ` unpaired\n```\nand `DrawSky`.", []),
            ("the old `zv_real`", ["the page names zv_real, which no build has"]),
            ("```\n  zv_real\n```", ["the page names zv_real, which no build has"]),
            ("`low/gone.h` and `sky/`", [
                "the page names low/gone.h, which the tree does not have",
                "the page names sky/, which the tree does not have"]),
            ("`DrawStars()`, `Sky::Paint`", [
                "the page names DrawStars(), which no source has",
                "the page names Sky::Paint, which no source has"]),
        ]
        for page, expected in cases:
            with self.subTest(page=page):
                self.assertEqual(self.faults_with("", page), expected)

    def test_the_state_table_names_every_global_the_program_can_change(self):
        table = "| globals | declared in | written by |\n|---|---|---|\n| {} | `up/up.h` | all |\n"
        constants = "extern const int kLow;\nconstexpr int kHigh = 2;\nextern int Count();\n"
        cases = [
            ("`KeyCode`, `KeyNames`", "", []),
            ("`KeyCode`, `KeyNames`", constants, []),
            ("`KeyCode`", "", ["the state table does not name the global KeyNames"]),
            ("`KeyCode`, `KeyNames`", "namespace low {\nextern bool Shown;\n}\n",
             ["the state table does not name the global Shown"]),
        ]
        for cell, low_header, expected in cases:
            with self.subTest(cell=cell, low_header=low_header):
                page = "# Page\n\n" + table.format(cell) + "\nKeyCode again: `KeyCode`.\n"
                self.assertEqual(self.faults_with("", page, state_faults, low_header), expected)

    def test_the_first_paragraph_names_every_interface_and_function_pointer(self):
        seams = ("struct Device {\n  virtual ~Device() = default;\n  virtual void Show() = 0;\n};\n"
                 "struct Screen : Device {\n  void Show() override;\n};\n"
                 "struct Plain {\n  int virtualCount;\n};\n"
                 "using Translator = int (*)(int press);\nusing Count = int;\n"
                 "struct Calls {\n  int (*open)(const char* path);\n};\n")
        cases = [
            ("# Page\n\nOne interface, `Device`, and `Translator`, `Calls`.\n", []),
            ("# Page\n\nOne interface, `Device`, and `Calls`.\n\nAnd `Translator`.\n", [
                "the page's first paragraph does not name the function pointer Translator "
                "(low/low.h)"]),
            ("# Page\n\nOnly `Translator`.\n", [
                "the page's first paragraph does not name the interface Device (low/low.h)",
                "the page's first paragraph does not name the function pointers Calls "
                "(low/low.h)"]),
        ]
        for page, expected in cases:
            with self.subTest(page=page):
                self.assertEqual(self.faults_with("", page, seam_faults, seams), expected)


if __name__ == "__main__":
    unittest.main()
