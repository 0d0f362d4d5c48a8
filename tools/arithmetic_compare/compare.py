#!/usr/bin/python3
"""Holds the double astronomy to the long double reference: runs scene_digest and
scene_digest_reference over the same scenes and the projection's edge cases, and lists every
scene whose screen or screen-star table differs, with the differing pixels and entries.

Usage: compare.py DIGEST REFERENCE [--scenes N] [--first F] [--jobs J]
Exits 1 when anything differs."""

import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SHOWN_DIFFERENCES = 20  # pixels and entries listed per differing scene
# Scenes found by the large runs whose sidereal day count lies within a unit of the double's last
# place of a rounding boundary of its stored real: compared in every run.
BOUNDARY_SCENES = [345586, 541918, 687538, 848501, 929042, 954491, 1031238]


def run(program, *args):
    return subprocess.run([program, *map(str, args)], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def digests(program, first, count, jobs):
    """The digest lines of scenes first .. first + count - 1, run in jobs parts."""
    size = -(-count // jobs)
    parts = [(start, min(size, first + count - start))
             for start in range(first, first + count, size)]
    with ThreadPoolExecutor(jobs) as pool:
        outputs = pool.map(lambda part: run(program, *part), parts)
    return [line for output in outputs for line in output]


def dump_differences(digest, reference, scene):
    """The lines of the full dump of a scene that differ, as (double, reference) pairs."""
    ours = run(digest, "--dump", scene)
    theirs = run(reference, "--dump", scene)
    return [(a, b) for a, b in zip(ours, theirs) if a != b]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("digest")
    parser.add_argument("reference")
    parser.add_argument("--scenes", type=int, default=100000)
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    failed = False
    for ours, theirs in zip(run(args.digest, "--projections"),
                            run(args.reference, "--projections")):
        if ours != theirs:
            print(f"projection differs: {ours} | reference {theirs}")
            failed = True

    ours = digests(args.digest, args.first, args.scenes, args.jobs)
    theirs = digests(args.reference, args.first, args.scenes, args.jobs)
    if len(ours) != args.scenes or len(theirs) != args.scenes:
        print("a digest run ended early")
        return 1
    for scene in BOUNDARY_SCENES:
        ours += run(args.digest, scene, 1)
        theirs += run(args.reference, scene, 1)
    differing = [(a, b) for a, b in zip(ours, theirs) if a != b]
    for a, b in differing:
        scene = a.split()[0]
        print(f"scene differs: {a}\n      reference: {b}")
        for line, reference_line in dump_differences(args.digest, args.reference, scene)[
                :SHOWN_DIFFERENCES]:
            print(f"    {line}  | reference {reference_line}")
    print(f"{args.scenes} scenes from {args.first} and {len(BOUNDARY_SCENES)} at rounding "
          f"boundaries: {len(differing)} differ")
    return 1 if failed or differing else 0


if __name__ == "__main__":
    sys.exit(main())
