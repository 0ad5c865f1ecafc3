#!/usr/bin/env python3
"""Holds the faces of the story pictures between the buttons and the dialogue box, and on the screen.

A figure's head is the square of its `data-head`, carried through the include's placement as the bake carries it.
"""

import math
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
INCLUDE = "{http://www.w3.org/2000/svg}include"
WIDTH, BUTTONS_BOTTOM, BOX_TOP = 1920, 110, 810


def root(name):
    return ET.parse(ART / f"{name}.svg").getroot()


def head_centre(include):
    """Where the centre of the included figure's head lands, or None for a drawing without a head."""
    drawing = root(include.get("src"))
    if not drawing.get("data-head"):
        return None
    left, top, size, _ = map(float, drawing.get("data-head").split())
    origin_x, origin_y = map(float, drawing.get("data-origin", "0 0").split())
    scale = float(include.get("scale", 1))
    mirror = -1 if include.get("flip") == "true" else 1
    x, y = (left + size / 2 - origin_x) * scale * mirror, (top + size / 2 - origin_y) * scale
    angle = math.radians(float(include.get("rotate", 0)))
    return (float(include.get("x", 0)) + x * math.cos(angle) - y * math.sin(angle),
            float(include.get("y", 0)) + x * math.sin(angle) + y * math.cos(angle))


def misplaced_faces(folder):
    for picture in sorted((ART / folder).rglob("*.svg")):
        if any(part.startswith("_") for part in picture.relative_to(ART).parts):
            continue
        for include in ET.parse(picture).getroot().iter(INCLUDE):
            if not include.get("src").startswith("cast/") or not (centre := head_centre(include)):
                continue
            x, y = centre
            if not (0 <= x <= WIDTH and BUTTONS_BOTTOM <= y <= BOX_TOP):
                yield f"{picture.relative_to(ART)}: {include.get('src')} has its face at {x:.0f}, {y:.0f}"


class StoryFacesTest(unittest.TestCase):
    def test_the_measure_follows_the_placement(self):
        include = ET.fromstring('<include src="cast/tarvane" x="1000" y="900" scale="0.5" flip="true" rotate="90"/>')
        drawing = root("cast/tarvane")
        left, top, size, _ = map(float, drawing.get("data-head").split())
        origin_x, origin_y = map(float, drawing.get("data-origin").split())
        x, y = head_centre(include)
        # Turned a quarter to the right, the head's height above the feet becomes a distance to the right.
        self.assertAlmostEqual(x, 1000 - (top + size / 2 - origin_y) * 0.5)
        self.assertAlmostEqual(y, 900 - (left + size / 2 - origin_x) * 0.5)

    def test_no_story_face_sits_under_the_box_or_off_the_screen(self):
        self.assertEqual(list(misplaced_faces("story")), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
