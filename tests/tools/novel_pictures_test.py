#!/usr/bin/env python3
"""Holds the novel's pictures to its lines: whoever speaks the line that brings in a picture is drawn in it."""

import re
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The speakers of the novel that have a figure, by their drawing under assets/art/cast/.
FIGURES = {
    "我": "player", "墨枝": "quenby", "楚侯": "ombrel", "锚叔": "tarvane", "铁罐": "hulmet", "疯蝶": "fenwiz",
    "班主任": "teacher", "领桨": "morrick", "咕噜": "lissop", "岚舟": "drellan", "铁霜": "oskwin",
    "绒驮": "dumbrel", "渺渺": "nippet", "糖柯": "velmor", "酪桐": "fobbin", "蜜昀": "cradwen",
    "葛浆客": "strallow",
}
LINE = re.compile(r"^\[(\w+)\] ([^#：<]+?) <([^>]+)>：")


def pictures():
    text = (ASSETS / "data" / "novel-pictures.yaml").read_text(encoding="utf-8")
    return dict(re.findall(r"name: ([^,]+), characterSprite: ([^}\s]+)", text))


def figures_in(drawing):
    """The cast drawings that a picture includes, also through the pictures that it includes."""
    found = set()
    text = (ASSETS / "art" / f"{drawing}.svg").read_text(encoding="utf-8")
    for source in re.findall(r'<include src="([^"]+)"', text):
        if source.startswith("cast/"):
            found.add(source.removeprefix("cast/"))
        elif source.startswith(("novel/", "story/")):
            found |= figures_in(source)
    return found


class NovelPicturesTest(unittest.TestCase):
    def test_the_speaker_of_a_line_that_brings_in_a_picture_is_in_it(self):
        named = pictures()
        checked = 0
        for script in sorted((ASSETS / "stories" / "novel").glob("*.txt")):
            for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
                match = LINE.match(line)
                if not match or match[2] not in FIGURES:
                    continue
                checked += 1
                with self.subTest(f"{script.name}:{number}"):
                    self.assertIn(match[3], named)
                    picture = named[match[3]]
                    self.assertIn(FIGURES[match[2]], figures_in(picture), f"{match[2]} is not in {picture}")
        # The pattern still finds the lines of the scripts.
        self.assertGreater(checked, 30)


if __name__ == "__main__":
    unittest.main()
