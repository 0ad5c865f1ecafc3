#!/usr/bin/env python3
"""Runs the bake and the measuring tool on a tiny project of their own."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "bake"
BEEP = "0: synth 0.3 sine 440 fade h 0.01 0.3 0.1\n"
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" {attributes}>{body}</svg>'


def block(colour, attributes=""):
    return f'<rect width="16" height="16" fill="{colour}" {attributes}/>'


def output_of(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        shutil.copytree(TOOLS, self.root / "tools" / "bake")

    def write(self, sources):
        for name, text in sources.items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    def tool(self, name, status=0):
        command = [sys.executable, self.root / "tools" / "bake" / f"{name}.py", self.out]
        done = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(done.returncode, status, done.stderr)
        return done.stdout + done.stderr

    def test_follows_changes_through_includes_and_removes_what_is_gone(self):
        self.write({
            "art/_part.svg": svg(block("red")),
            "art/panel.svg": svg('<include src="_part"/>', 'data-slice="1 2 3 4" data-hotspot="5 6"'),
            "sounds/beep.sfx": BEEP,
            "scenes/menu.yaml": "[]",
        })
        self.tool("bake")
        index = self.out / "art/index.txt"
        self.assertEqual(index.read_text(), "panel 32 16 0 1 2 3 4 5 6\n")
        self.assertEqual(self.tool("bake"), "")

        self.write({"art/_part.svg": svg(block("red") + block("blue", 'x="16"'))})
        (self.root / "assets/scenes/menu.yaml").unlink()
        self.assertIn("Baked 1 ", self.tool("bake"))
        self.assertEqual(index.read_text(), "panel 32 16 1 1 2 3 4 5 6\n")
        self.assertFalse((self.out / "scenes/menu.yaml").exists())
        self.assertTrue((self.out / "sounds/beep.ogg").exists())

    def test_names_every_faulty_source(self):
        faults = {
            "art/lost.svg": (svg('<include src="nowhere"/>'), "nowhere.svg"),
            "art/slice.svg": (svg("", 'data-slice="1 2"'), "data-slice"),
            "sounds/effect.sfx": (BEEP + "0: synth 1 sine 440 wobble\n", "line 2"),
            "sounds/circle.sfx": ("0: sound circle\n", "plays itself"),
            "music/short-bar.abc": (TUNE + "CDEF|CDE|CDEF|\n", "Bar"),
        }
        self.write({name: text for name, (text, _) in faults.items()})
        report = self.tool("bake", status=1)
        for name, (_, cause) in faults.items():
            self.assertRegex(report, f"assets/{name}: error: .*{cause}")

    def test_a_clip_moves_and_has_sound(self):
        moving = block("white", 'data-keys="0 x=0; 0.4 x=16"')
        self.write({"video/clip/1.svg": svg(moving, 'data-seconds="0.5"'), "video/clip/sound.sfx": BEEP})
        self.tool("bake")
        decode = ("ffmpeg", "-v", "error", "-i", self.out / "video/clip.ogv")
        pixels = output_of(*decode, "-f", "rawvideo", "-pix_fmt", "gray", "-")
        first, last = pixels[:32], pixels[-32:]
        self.assertEqual([value > 128 for value in (first[4], first[28], last[4], last[28])], [True, False, False, True])
        self.assertGreater(max(output_of(*decode, "-f", "u8", "-")), 135)

    def test_measuring_finds_faults_and_passes_sound_ones(self):
        self.write({
            **{f"sounds/{name}.sfx": BEEP for name in ("good", "also-good", "clipped", "cut")},
            "sounds/faint.sfx": BEEP + "level: -40\n",
            "sounds/jump.sfx": BEEP + "loop: 1\n",
            "music/whole.abc": TUNE + "CEGE|" * 24 + "\n",
            "music/gap.sfx": "0: synth 44 sine 440 fade 1 44 1\nloop: 46\n",
        })
        self.tool("bake")
        self.assertEqual(int(output_of("soxi", "-s", self.out / "music/whole.ogg")), 48 * 44100)
        # A quarter of a period too long, these end at the top of a wave.
        for name, gain in {"clipped": "6", "cut": "-18", "jump": "-18"}.items():
            tone = f"synth 0.5025 sine 100 gain {gain}".split()
            output_of("sox", "-n", "-r", "44100", self.out / f"sounds/{name}.ogg", *tone)
        report = self.tool("measure", status=1)
        for fault in ("clipped.ogg is clipped", "cut.ogg is cut off", "faint.ogg is silent", "from its neighbours",
                      "jump.ogg clicks", "gap.ogg has a gap"):
            self.assertIn(fault, report)
        self.assertNotRegex(report, "good|whole")


if __name__ == "__main__":
    unittest.main()
