#!/usr/bin/env python3
"""Checks that includes point one way, as docs/architecture.md describes."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"
LAYERS = "settings shell story items progress run night threats missions cast shop search novel badminton devtools".split()
THIRD_PARTY = re.compile(r"(SDL|GLES|EGL|AL/|box2d|nlohmann|yaml-cpp|ft2build|hb[.-]|vorbis|theora|ogg/|webp|pcre2)")


def fault(path, included):
    home = path.relative_to(SOURCE).parts
    target = included.split("/")
    if home[0] == "engine":
        return "the engine knows nothing of the game" if target[0] == "game" else None
    if THIRD_PARTY.match(included):
        return "only the engine uses libraries"
    if path.suffix == ".h" and target[0] == "game" and home[1] in LAYERS and target[1] in LAYERS:
        if LAYERS.index(target[1]) > LAYERS.index(home[1]):
            return f"a header of {home[1]}/ may only declare what it needs of {target[1]}/"
    return None


def main():
    faults = [
        f"{path.relative_to(SOURCE.parent)}: includes {included}, but {reason}"
        for path in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")])
        for included in re.findall(r'^#include ["<](.+)[">]', path.read_text(), re.MULTILINE)
        if (reason := fault(path, included))
    ]
    sys.exit("\n".join(faults) or None)


main()
