#!/usr/bin/env python3
"""Starts the real program as a player would: installed, in a window, from another folder.

usage: window_test.py BUILD_FOLDER
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
WIDTH, HEIGHT = 1280, 720
SECOND_GAME_CARD = (WIDTH * 3 // 4, HEIGHT // 2)
PATIENCE = 90


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.program = cls.folder / "game" / "afterhours"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.program.parent], check=True, stdout=subprocess.DEVNULL)

    def setUp(self):
        self.environment = {key: value for key, value in os.environ.items() if not key.endswith("DISPLAY")}
        # The graphics driver keeps memory until the process ends.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd="/", **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder]
        self.environment["DISPLAY"] = ":" + self.start(command, stdout=subprocess.PIPE, text=True).stdout.readline().strip()

    def picture(self):
        """A few thousand of the display's pixels."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()[-WIDTH * HEIGHT * 4 :]
        return [pixel & 0xF0F0F0 for (pixel,) in struct.iter_unpack("<I", dump)][::251]

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.25)

    def test_a_click_picks_a_game_and_changes_the_picture(self):
        self.start_display()
        data = self.folder / "data"
        game = self.start([self.program, "--data-dir", data])
        self.wait_for("the game selection", lambda: len(set(self.picture())) > 60)
        time.sleep(1)
        before = self.picture()

        def click_is_remembered():
            subprocess.run(["xdotool", "mousemove", *map(str, SECOND_GAME_CARD), "click", "1"], env=self.environment, check=True)
            return any("FirstChoiceMade" in file.read_text() for file in data.glob("*.json"))

        self.wait_for("the choice to be stored", click_is_remembered)
        self.wait_for("another picture", lambda: sum(map(int.__ne__, before, self.picture())) > len(before) / 2)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_what_keeps_it_from_starting_is_explained(self):
        (self.folder / "file").touch()
        lone_program = shutil.copy(self.program, self.folder / "alone")
        cases = {
            "display": [self.program, "--data-dir", self.folder / "unused"],
            "assets": [lone_program, "--data-dir", self.folder / "unused"],
            "file/below": [self.program, "--data-dir", self.folder / "file" / "below"],
        }
        for subject, command in cases.items():
            with self.subTest(subject):
                result = subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
                self.assertEqual(result.returncode, 1)
                self.assertIn(subject, result.stderr)


unittest.main()
