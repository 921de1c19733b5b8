#!/usr/bin/env python3
"""Prints the graph of the folders under src/ from their CMake files and checks its layers.

Each top folder is one subsystem: one library (src/app also the programs), named after the
folder, that links only subsystems below it. A nested folder may hold only a private lower
part of its own folder's library (a library no other subsystem links, or a helper program).
The check fails when the folders link each other in a cycle, when a folder holds a second
library that another subsystem links, or when src/CMakeLists.txt lists a folder before one it
links. Usage: scripts/layers.py [--quiet]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
# The program's folder holds the main window's library, which keeps the name tests know it by.
NAME_EXCEPTIONS = {"app": "shell"}

COMMAND = re.compile(r"\b(kelvane_add_library|add_library|add_executable|qt_add_executable|target_link_libraries)\s*\(",
                     re.IGNORECASE)
LINKED = re.compile(r"\bkelvane(?:::|_)(\w+)")


def commands(text):
    """Yields (command, argument text) for the commands this script reads."""
    text = re.sub(r"#[^\n]*", "", text)
    for match in COMMAND.finditer(text):
        depth, i = 1, match.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        yield match.group(1).lower(), text[match.end():i - 1]


def read_targets():
    """Returns {target: (top folder, nested?)} and {target: set of linked project targets}."""
    owner, links = {}, {}
    for cmake in sorted(SRC.rglob("CMakeLists.txt")):
        parts = cmake.parent.relative_to(SRC).parts
        if not parts:
            continue
        where = (parts[0], len(parts) > 1)
        for command, args in commands(cmake.read_text()):
            words = args.split()
            if not words:
                continue
            if command == "kelvane_add_library":
                name = words[0]
                owner[name] = where
                libs = args.split("LIBS", 1)[1] if "LIBS" in words else ""
                links.setdefault(name, set()).update(LINKED.findall(libs))
            elif command == "add_library" and words[0].startswith("kelvane_") and "ALIAS" not in words:
                owner[words[0][len("kelvane_"):]] = where
            elif command in ("add_executable", "qt_add_executable"):
                owner["program:" + words[0]] = where
            elif command == "target_link_libraries":
                target = words[0]
                name = target[len("kelvane_"):] if target.startswith("kelvane_") else target
                if name not in owner and "program:" + target in owner:
                    name = "program:" + target
                links.setdefault(name, set()).update(LINKED.findall(" ".join(words[1:])))
    return owner, links


def cycles(graph):
    """Strongly connected components with more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph[node]):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    quiet = "--quiet" in sys.argv[1:]
    owner, links = read_targets()
    problems = []
    folders = sorted({folder for folder, _ in owner.values()})
    graph = {folder: set() for folder in folders}
    for target, linked in links.items():
        if target not in owner:
            problems.append(f"{target}: linked in CMake but defined in no folder under src/")
            continue
        folder = owner[target][0]
        for library in linked:
            if library not in owner:
                continue  # third-party (whisper) or Qt
            other, nested = owner[library]
            if other != folder:
                graph[folder].add(other)
                if nested:
                    problems.append(f"{target} ({folder}) links {library}, a private part of {other}")

    for folder in folders:
        top = [t for t, (f, nested) in owner.items() if f == folder and not nested and not t.startswith("program:")]
        expected = NAME_EXCEPTIONS.get(folder, folder)
        if top != [expected] and not (folder == "app" and not top):
            problems.append(f"src/{folder}/ holds {top or 'no library'}; expected one library named {expected}")

    for component in cycles(graph):
        problems.append("the folders " + " → ".join(component + component[:1]) + " link each other in a cycle")

    # Height: 0 for a folder that links no other; else one above its highest link.
    height = {}

    def level(folder, seen=()):
        if folder in height:
            return height[folder]
        if folder in seen:
            return 0
        height[folder] = 1 + max((level(o, seen + (folder,)) for o in graph[folder]), default=-1)
        return height[folder]

    for folder in folders:
        level(folder)

    listed = re.findall(r"add_subdirectory\((\w+)\)", (SRC / "CMakeLists.txt").read_text())
    position = {folder: i for i, folder in enumerate(listed)}
    for folder in folders:
        if folder not in position:
            problems.append(f"src/CMakeLists.txt does not list {folder}")
            continue
        for other in graph[folder]:
            if other in position and position[other] > position[folder]:
                problems.append(f"src/CMakeLists.txt lists {folder} before {other}, which it links")

    if not quiet:
        print("Folders under src/, from the bottom up (height: folder → the folders it links):")
        for folder in sorted(folders, key=lambda f: (height[f], f)):
            below = ", ".join(sorted(graph[folder], key=lambda f: (-height[f], f))) or "-"
            print(f"  {height[folder]:2d}  {folder:18s} → {below}")
    for problem in problems:
        print("layers: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
