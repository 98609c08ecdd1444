#!/usr/bin/env python3
"""Fails on an include that runs upward or sideways between the top folders.

Each top folder may include only itself and the folders this table lets it; the table reads
from the bottom up, so it is also the map of the layers. Tests, benchmarks and fuzz targets
sit above everything.
"""
import pathlib
import re
import sys

ALLOWED = {
    "platform": set(),
    "rebus": set(),
    "store": {"platform"},
    "commands": {"store", "platform"},
    "app": {"commands", "store", "platform"},
    "player": {"rebus", "platform"},
    "generator": {"rebus", "platform"},
}
LEAVES = {"tests", "bench", "fuzz"}
SOURCE_SUFFIXES = {".h", ".cpp", ".rc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def top_folder(path):
    return path.parts[0] if len(path.parts) > 1 else None


def check(root):
    tops = set(ALLOWED) | LEAVES
    problems = []
    checked = 0
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        folder = top_folder(relative)
        if folder not in tops or path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        checked += 1
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = top_folder(pathlib.PurePosixPath(match.group(1)))
            if target is None or target == folder or target not in tops:
                continue  # a file of its own folder, or a generated or system header
            if folder in LEAVES:
                continue
            if target not in ALLOWED.get(folder, set()):
                problems.append(f"{relative}:{number}: {folder}/ may not include {match.group(1)}")
    if checked == 0:
        sys.exit(f"no source files found under {root}")
    for problem in problems:
        print(problem)
    print(f"{checked} files checked, {len(problems)} include(s) against the layers")
    return 1 if problems else 0


def catches_a_loop(scratch):
    """The check itself, on a tree of two files whose includes run up and back down."""
    tree = scratch / "include-layers-tree"
    for folder, include in (("rebus", "player/game.h"), ("player", "rebus/reader.h")):
        (tree / folder).mkdir(parents=True, exist_ok=True)
        (tree / folder / "a.h").write_text(f'#pragma once\n#include "{include}"\n')
    return check(tree.resolve()) == 1


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    if not catches_a_loop(pathlib.Path(sys.argv[2])):
        print("the check let an upward include through")
        return 1
    return check(root)


if __name__ == "__main__":
    sys.exit(main())
