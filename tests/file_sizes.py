#!/usr/bin/env python3
"""Fails on a source file of the program's own folders that has grown past one job's size.

A file over the limit usually holds more than one job; split it before it grows further.
Generated tables are left out: they are data, written by a script, not read as code.
"""
import pathlib
import sys

FOLDERS = ("app", "player", "generator", "rebus", "store")
LIMIT = 450
GENERATED = {"rebus/word_rarity_table.cpp"}


def oversized(root):
    found = []
    checked = 0
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            if relative in GENERATED:
                continue
            checked += 1
            lines = len(path.read_text(errors="replace").splitlines())
            if lines > LIMIT:
                found.append(f"{relative}: {lines} lines, more than {LIMIT}")
    return checked, found


def catches_a_long_file(scratch):
    """The check itself, on a tree holding one file a line too long."""
    tree = scratch / "file-sizes-tree"
    (tree / "rebus").mkdir(parents=True, exist_ok=True)
    (tree / "rebus" / "long.cpp").write_text("\n" * (LIMIT + 1))
    return oversized(tree.resolve())[1] != []


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    if not catches_a_long_file(pathlib.Path(sys.argv[2])):
        print(f"the check let a file of {LIMIT + 1} lines through")
        return 1
    checked, found = oversized(root)
    if checked == 0:
        sys.exit(f"no source files found under {root}")
    for line in found:
        print(line)
    print(f"{checked} files checked, {len(found)} over {LIMIT} lines")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
