#!/usr/bin/env python3
"""Plants the one-line faults of faults.txt one at a time and reports which ones the suite catches.

Run by hand and before a release (not in CI), from anywhere in the repository:

    tools/fault_run/fault_run.py [-j 8] [--dir DIR] [--only N|TEXT ...]

(--dir puts the copy, its builds and the report in DIR instead of build-faults/.)

The faults are planted in a copy of the source tree (build-faults/src, refreshed from the working
tree at every start), never in the working tree itself, so an interrupted run leaves nothing to
restore. The copy is built incrementally in build-faults/build and the suite runs with ctest,
stopping at the first failing test. A fault in the page's files (PAGE_FILES) is built into the
copy's web build as well (build-faults/src/build-web, kept between runs) and tried on the browser
tests, which see the page; a fault elsewhere on the rest of the suite. Left out there are the
browser tests (the first compares the page with the native program built from the same faulty
source), the web folder's check and the layers' check of both builds (a one-line fault changes
no include) and the package and source-tarball tests (they check packaging, not behaviour). A
fault is caught when the build fails (a step that runs the program, such as the icons) or a test
fails twice in a row (a single failure is run again, so that a window test failing on a loaded
machine does not count). A fault whose line is no longer in its file, or that does not compile,
is reported as stale, to be mended. The report is also written to build-faults/report.txt. Exit
status: 0 all caught, 1 some missed, 2 stale faults or a suite that fails without a fault.
"""
import argparse
import filecmp
import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
BROWSER_LABEL = "^page$"  # the browser tests, labelled in tests/CMakeLists.txt
EXCLUDED_TESTS = "^(web_release_test|layers_test|package_test|source_tarball_test)$"
PAGE_FILES = ("screen/web_", "shell/web_main.cpp", "shell/command_keys.h", "tools/build_web.sh",
              "tools/web_site.cmake")  # command_keys.h: the key bar's labels
WEB_BUILD = "build-web"  # the copy's own web build, which the copy's browser tests serve
NODE_MODULES = "tests/web/node_modules"  # the browser tests' packages: the working tree's
FIRST_BUILD_TIMEOUT_S = 3600
BUILD_TIMEOUT_S = 300  # an incremental build takes a minute or two; more is a step that hangs
SUITE_TIMEOUT_S = 1800


class Fault:
    def __init__(self, number, path, description):
        self.number = number
        self.path = path
        self.description = description
        self.before = None
        self.after = None

    def title(self):
        return f"{self.number:2d} {self.path}: {self.description}"


def read_faults(list_path):
    """Returns the faults of the list; raises ValueError on a malformed entry."""
    faults = []
    for line_number, line in enumerate(list_path.read_text().splitlines(), 1):
        if line.startswith("@ "):
            path, _, description = line[2:].partition(": ")
            faults.append(Fault(len(faults) + 1, path, description))
        elif line.startswith("- ") and faults and faults[-1].before is None:
            faults[-1].before = line[2:]
        elif line.startswith("+ ") and faults and faults[-1].after is None:
            faults[-1].after = line[2:]
        elif line.strip() and not line.startswith("#"):
            raise ValueError(f"{list_path}:{line_number}: unexpected line")
    for fault in faults:
        if fault.before is None or fault.after is None or fault.before == fault.after:
            raise ValueError(f"fault {fault.title()}: needs a '-' line and a different '+' line")
    return faults


def planted_text(fault, original):
    """Returns the text with the fault planted, or None unless its line occurs once in it."""
    lines = original.split("\n")
    matches = [i for i, line in enumerate(lines) if line == fault.before]
    if len(matches) != 1:
        return None
    lines[matches[0]] = fault.after
    return "\n".join(lines)


def sync_copy(source_copy):
    """Makes source_copy hold the working tree's files; unchanged files keep their times, and the
    copy's web build and its link to the browser tests' packages stay."""
    listed = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-co", "--exclude-standard", "-z"],
                            check=True, capture_output=True, text=True).stdout.split("\0")
    wanted = {name for name in listed if name and (ROOT / name).is_file()}
    kept = [source_copy / WEB_BUILD, source_copy / NODE_MODULES]
    for name in sorted(wanted):
        target = source_copy / name
        if target.is_file() and filecmp.cmp(ROOT / name, target, shallow=False):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / name, target)
        os.utime(target)  # newer than anything built from the copy before
    for path in sorted(source_copy.rglob("*"), reverse=True):
        if any(folder == path or folder in path.parents for folder in kept):
            continue
        if path.is_file() and str(path.relative_to(source_copy)) not in wanted:
            path.unlink()
    modules = source_copy / NODE_MODULES
    if not modules.exists() and (ROOT / NODE_MODULES).is_dir():
        modules.symlink_to(ROOT / NODE_MODULES)


def run(command, log, timeout_s):
    """Runs command with its output appended to log; returns its exit code (-1 on timeout). On
    a timeout the command's whole process group ends, the program a build step hung in too."""
    with log.open("a") as out:
        out.write(f"$ {' '.join(command)}\n")
        out.flush()
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            return process.wait(timeout=timeout_s)
        except subprocess.TimeoutExpired:
            out.write(f"timed out after {timeout_s} s\n")
            return -1
        finally:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def failed_tests(log):
    """The names of the failed tests from the last ctest summary in log."""
    lines = log.read_text(errors="replace").splitlines()
    if "The following tests FAILED:" not in lines:
        return []
    start = len(lines) - 1 - lines[::-1].index("The following tests FAILED:")
    names = []
    for line in lines[start + 1:]:
        parts = line.split(" - ", 1)
        if len(parts) != 2:
            break
        names.append(parts[1].rsplit(" (", 1)[0])
    return names


def suite(build, jobs, log, tests, *options):
    """Runs the suite's tests that the selection (ctest's -L, -LE, -E) names; returns whether it
    passed."""
    command = ["ctest", "--test-dir", str(build), "-j", str(jobs), "--output-on-failure",
               *tests, *options]
    return run(command, log, SUITE_TIMEOUT_S) == 0


def failing_tests(build, jobs, log, tests):
    """The tests that fail, each confirmed by a second run; empty when the suite passes. A
    failure that does not come again (a window test on a loaded machine) does not count: the
    whole suite then runs once more."""
    for options in (["--stop-on-failure"], []):
        if suite(build, jobs, log, tests, *options):
            return []
        failed = failed_tests(log)
        if not suite(build, jobs, log, tests, "--rerun-failed"):
            return failed_tests(log) or failed or ["timed out"]
        with log.open("a") as out:
            out.write(f"not repeated, so not counted: {', '.join(failed)}\n")
    return []


def is_page_file(path):
    return path.startswith(PAGE_FILES)


def build_and_test(build, source_copy, jobs, log, page, build_timeout_s=BUILD_TIMEOUT_S):
    """Builds the copy (and with page its web build) and runs the tests that see the fault: the
    browser tests with page, else the rest. Returns ("compiler", []), ("build", reason),
    ("tests", failed names) or ("passed", [])."""
    steps = [["cmake", "--build", str(build), "-j", str(jobs)]]
    if page:
        steps.append([str(source_copy / "tools" / "build_web.sh")])
    for step in steps:
        code = run(step, log, build_timeout_s)
        if code != 0 and ": error:" in log.read_text(errors="replace"):
            return "compiler", []
        if code != 0:
            return "build", ["timed out" if code == -1 else "failed"]
    tests = ["-L", BROWSER_LABEL] if page else ["-LE", BROWSER_LABEL, "-E", EXCLUDED_TESTS]
    failed = failing_tests(build, jobs, log, tests)
    return ("tests", failed) if failed else ("passed", [])


def selected(faults, only):
    if not only:
        return faults
    return [f for f in faults
            if any(o == str(f.number) if o.isdigit() else o in f.title() for o in only)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-j", "--jobs", type=int, default=8)
    parser.add_argument("--list", type=Path, default=HERE / "faults.txt")
    parser.add_argument("--dir", type=Path, default=ROOT / "build-faults")
    parser.add_argument("--only", nargs="*", default=[], help="fault numbers or parts of titles")
    args = parser.parse_args()

    try:
        faults = selected(read_faults(args.list), args.only)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 2
    source_copy, build = args.dir / "src", args.dir / "build"
    logs = args.dir / "logs"
    logs.mkdir(parents=True, exist_ok=True)
    sync_copy(source_copy)
    baseline = logs / "baseline.log"
    baseline.write_text("")
    run(["cmake", "-S", str(source_copy), "-B", str(build), "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
        baseline, FIRST_BUILD_TIMEOUT_S)
    outcome, detail = build_and_test(build, source_copy, args.jobs, baseline, False,
                                     FIRST_BUILD_TIMEOUT_S)
    if outcome == "passed" and any(is_page_file(f.path) for f in faults):
        outcome, detail = build_and_test(build, source_copy, args.jobs, baseline, True,
                                         FIRST_BUILD_TIMEOUT_S)
    if outcome != "passed":
        print(f"the suite fails without a fault ({outcome}: {', '.join(detail)}); see {baseline}",
              file=sys.stderr)
        return 2

    report = []
    for fault in faults:
        started = time.monotonic()
        planted = source_copy / fault.path
        original = planted.read_text() if planted.is_file() else ""
        text = planted_text(fault, original)
        if text is None:
            line = f"STALE   {fault.title()} (its line is not in the file exactly once)"
        else:
            log = logs / f"fault_{fault.number:02d}.log"
            log.write_text("")
            try:
                planted.write_text(text)
                outcome, detail = build_and_test(build, source_copy, args.jobs, log,
                                                 is_page_file(fault.path))
            finally:
                planted.write_text(original)  # a new time: rebuilt with the next fault
            seconds = time.monotonic() - started
            if outcome == "passed":
                line = f"MISSED  {fault.title()} ({seconds:.0f} s)"
            elif outcome == "compiler":
                line = f"STALE   {fault.title()} (does not compile; see {log})"
            else:
                by = f"{outcome}: {', '.join(detail[:3])}"
                line = f"caught  {fault.title()} by {by} ({seconds:.0f} s)"
        print(line, flush=True)
        report.append(line)

    caught = sum(line.startswith("caught") for line in report)
    stale = sum(line.startswith("STALE") for line in report)
    summary = f"caught {caught} of {len(report) - stale} faults"
    if stale:
        summary += f"; {stale} stale entries to mend"
    print(summary)
    (args.dir / "report.txt").write_text("\n".join(report + [summary]) + "\n")
    if stale:
        return 2
    return 0 if caught == len(report) else 1


if __name__ == "__main__":
    sys.exit(main())
