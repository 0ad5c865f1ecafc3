#!/usr/bin/env python3
"""Checks that includes point one way, as docs/architecture.md describes.

- The engine, and its tests, never include the game.
- A game header includes only its own folder and the folders above it in LAYERS; a call the other way is made
  from a .cpp.
- Only the engine uses libraries: outside it, an include in angle brackets names a standard header, and no
  engine header that a game file reaches, however indirectly, includes a library.
- Includes are written from src/, so that the rules above can read them.
"""

import re
import sys
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = ROOT / "src"
ENGINE_TESTS = ROOT / "tests" / "engine"
LAYERS = "settings shell story items progress run night threats missions cast shop search novel badminton devtools".split()
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])(.+)[">]', re.MULTILINE)


def is_library(included):
    """Standard headers have no extension and no folder (<vector>, <cstdint>); anything else is a library's."""
    return "." in included or "/" in included


def includes(path):
    return INCLUDE.findall(path.read_text())


@cache
def library_reached(header):
    """The chain of engine headers from `header` to a library's header, or None."""
    path = SOURCE / header
    if not path.is_file():
        return None
    for bracket, included in includes(path):
        if bracket == "<" and is_library(included):
            return [header, included]
        if bracket == '"' and (chain := library_reached(included)):
            return [header, *chain]
    return None


def fault(path, bracket, included):
    home = path.relative_to(SOURCE).parts
    target = included.split("/")
    if bracket == '"' and target[0] not in ("engine", "game"):
        return "includes are written from src/"
    if home[0] == "engine":
        return "the engine knows nothing of the game" if target[0] == "game" else None
    if bracket == "<":
        return "only the engine uses libraries" if is_library(included) else None
    if target[0] == "engine" and (chain := library_reached(included)):
        return "only the engine uses libraries, and that reaches one: " + " -> ".join(chain)
    if path.suffix == ".h" and target[0] == "game" and home[1] in LAYERS and target[1] in LAYERS:
        if LAYERS.index(target[1]) > LAYERS.index(home[1]):
            return f"a header of {home[1]}/ may only declare what it needs of {target[1]}/"
    return None


def sources(folder):
    return sorted([*folder.rglob("*.h"), *folder.rglob("*.cpp")])


def main():
    faults = [
        f"{path.relative_to(ROOT)}: includes {included}, but {reason}"
        for path in sources(SOURCE)
        for bracket, included in includes(path)
        if (reason := fault(path, bracket, included))
    ]
    faults += [
        f"{path.relative_to(ROOT)}: includes {included}, but the engine's tests know nothing of the game"
        for path in sources(ENGINE_TESTS)
        for _, included in includes(path)
        if included.startswith("game/")
    ]
    sys.exit("\n".join(faults) or None)


main()
