#!/usr/bin/env python3
"""Fails on an include that runs upward or sideways between the top folders, and on code that
talks to the operating system outside platform/ and the front ends.

Each top folder may include only itself and the folders this table lets it; the table reads
from the bottom up, so it is also the map of the layers. Tests, benchmarks and fuzz targets
sit above everything. An include of a folder the table does not know is a fault too: a new
folder takes its place in the table before anything includes it.

Files, folders and windows are the operating system's: only platform/, the front ends (the
qt/ and win32/ folders and the command line's generator/genera/), tests, bench and fuzz may
include <filesystem>, <fstream>, a toolkit's or the system's headers, or call <cstdio>'s files.
"""
import pathlib
import re
import sys

ALLOWED = {
    "platform": set(),
    "rebus": set(),
    "dist": set(),
    "store": {"platform", "rebus"},
    "commands": {"store", "platform"},
    "app": {"commands", "store", "platform", "dist"},
    "player": {"store", "rebus", "platform", "dist"},
    "generator": {"rebus", "platform"},
}
LEAVES = {"tests", "bench", "fuzz"}
SOURCE_SUFFIXES = {".h", ".cpp", ".rc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>')
# Headers that reach the operating system or a toolkit: files and folders, Qt, Win32, POSIX.
SYSTEM_HEADER = re.compile(
    r"^(filesystem|fstream|Q[A-Za-z]+|Qt[A-Za-z]+/.*|windows\.h|windowsx\.h|commctrl\.h|"
    r"commdlg\.h|shellapi\.h|shlobj\.h|shlwapi\.h|objbase\.h|uxtheme\.h|dwmapi\.h|unistd\.h|"
    r"fcntl\.h|dirent\.h|spawn\.h|poll\.h|pwd\.h|sys/.*|X11/.*)$")
# <cstdio>'s calls that open, run or remove files; its formatting is anyone's.
FILE_CALL = re.compile(
    r"\b(?:std::|::)?(fopen|freopen|fdopen|tmpfile|tmpnam|popen)\s*\(|"
    r"\bstd::(rename|remove)\s*\([^,()]*\)")


def top_folder(path):
    return path.parts[0] if len(path.parts) > 1 else None


def may_reach_the_system(relative):
    parts = relative.parts
    return (parts[0] in LEAVES or parts[0] == "platform" or "qt" in parts[:-1]
            or "win32" in parts[:-1] or parts[:2] == ("generator", "genera"))


def check(root, quiet=False):
    tops = set(ALLOWED) | LEAVES
    problems = []
    checked = 0
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        folder = top_folder(relative)
        if folder not in tops or path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        checked += 1
        system_allowed = may_reach_the_system(relative)
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            where = f"{relative}:{number}"
            if not system_allowed:
                system = SYSTEM_INCLUDE.match(line)
                if system and SYSTEM_HEADER.match(system.group(1)):
                    problems.append(f"{where}: {folder}/ may not include <{system.group(1)}>: "
                                    "that is platform/'s or a front end's")
                call = FILE_CALL.search(line)
                if call and not line.lstrip().startswith("//"):
                    problems.append(f"{where}: {folder}/ may not call {call.group(0).strip()}: "
                                    "files are platform/'s")
            match = INCLUDE.match(line)
            if not match:
                continue
            target = top_folder(pathlib.PurePosixPath(match.group(1)))
            if target is None or target == folder:
                continue  # a file of its own folder, or a generated header
            if target not in tops:
                problems.append(f"{where}: {match.group(1)} is in a folder the table lacks")
                continue
            if folder in LEAVES:
                continue
            if target not in ALLOWED.get(folder, set()):
                problems.append(f"{where}: {folder}/ may not include {match.group(1)}")
    if checked == 0:
        sys.exit(f"no source files found under {root}")
    if not quiet:
        for problem in problems:
            print(problem)
        print(f"{checked} files checked, {len(problems)} problem(s) against the layers")
    return 1 if problems else 0


def tree_with(scratch, name, files):
    """A scratch tree holding `files`, {relative path: text}, for the self-checks."""
    tree = scratch / name
    for relative, text in files.items():
        (tree / relative).parent.mkdir(parents=True, exist_ok=True)
        (tree / relative).write_text(text)
    return tree.resolve()


# Each self-check: a tree the check must fail, or (last) one it must pass.
SELF_CHECKS = {
    "an upward include": ({
        "rebus/a.h": '#pragma once\n#include "player/game.h"\n',
        "player/a.h": '#pragma once\n#include "rebus/reader.h"\n',
    }, 1),
    "an include of a folder the table lacks": ({
        "rebus/a.h": '#pragma once\n#include "nowhere/b.h"\n',
    }, 1),
    "<filesystem> in the domain": ({
        "rebus/a.cpp": "#include <filesystem>\n",
    }, 1),
    "<fstream> in the generator": ({
        "generator/a.cpp": "#include <fstream>\n",
    }, 1),
    "a file opened with <cstdio>": ({
        "store/a.cpp": '#include <cstdio>\nvoid F() { std::fopen("x", "r"); }\n',
    }, 1),
    "a toolkit header outside the front ends": ({
        "player/a.cpp": "#include <QWidget>\n",
    }, 1),
    "windows.h outside the front ends": ({
        "app/a.cpp": "#include <windows.h>\n",
    }, 1),
    "what is allowed": ({
        "platform/posix_a.cpp": "#include <unistd.h>\n#include <filesystem>\n",
        "player/qt/a.cpp": '#include <QWidget>\n#include "dist/icon.xpm"\n',
        "app/win32/a.cpp": "#include <windows.h>\n",
        "generator/genera/a.cpp": "#include <filesystem>\n#include <cstdio>\n",
        "player/a.cpp": '#include <cstdio>\n#include <algorithm>\n'
                        'void F(char* s) { std::snprintf(s, 2, "x"); }\n',
        "tests/a.cpp": '#include <fstream>\n#include "player/a.h"\n',
    }, 0),
}


def self_checks(scratch):
    """The check itself, on small trees: each fault is caught, and what is allowed passes."""
    wrong = []
    for name, (files, expected) in SELF_CHECKS.items():
        tree = tree_with(scratch / "include-layers-trees", name.replace(" ", "-"), files)
        if check(tree, quiet=True) != expected:
            wrong.append(name)
    return wrong


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    wrong = self_checks(pathlib.Path(sys.argv[2]))
    if wrong:
        print("the check itself is wrong about: " + ", ".join(wrong))
        return 1
    return check(root)


if __name__ == "__main__":
    sys.exit(main())
