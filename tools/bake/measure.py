#!/usr/bin/env python3
"""Checks every baked sound: not silent, not clipped, level with its neighbours, and without a gap where it loops."""

import argparse
import math
import statistics
import sys
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import audio
import recipe
import waves
from jobs import BakeError

SILENT_BELOW = -45
CLIPPED_ABOVE = -0.3
EFFECT_RANGE = (-12, 6)  # from the median effect; a hover is meant to be faint
MUSIC_RANGE = (-4, 2)  # from the median piece
MUSIC_UNDER_EFFECTS = 4
MUSIC_SECONDS = (45, 120)
SEAM_SECONDS = 0.05
AUDIBLE_STEP = 0.004


@dataclass(frozen=True)
class Sound:
    name: str
    is_music: bool
    seconds: float
    levels: waves.Levels
    faults: list[str]

    @property
    def loudness(self):
        return self.levels.average if self.is_music else self.levels.loudest


def decode(path):
    """The samples of a file's channels, mixed."""
    with tempfile.NamedTemporaryFile() as raw:
        waves.sox(path, "-t", "f32", "-c", 1, raw.name)
        return array("f", Path(raw.name).read_bytes())


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def seam_faults(samples, is_music):
    span = round(SEAM_SECONDS * waves.RATE)
    before, after = samples[-span:], samples[:span]
    steps = [abs(second - first) for side in (before, after) for first, second in zip(side, side[1:])]
    if abs(after[0] - before[-1]) > max(1.5 * max(steps), AUDIBLE_STEP):
        yield "clicks where it loops"
    # Footsteps may loop through silence; music may not.
    if is_music and min(rms(before), rms(after)) < rms(samples[::101]) / 30:
        yield "has a gap where it loops"


def own_faults(samples, levels, is_music, loops):
    if levels.loudest < SILENT_BELOW:
        yield "is silent"
    if levels.peak > CLIPPED_ABOVE:
        yield "is clipped"
    if is_music and not MUSIC_SECONDS[0] <= len(samples) / waves.RATE <= MUSIC_SECONDS[1]:
        yield "must last {} to {} s".format(*MUSIC_SECONDS)
    if loops:
        yield from seam_faults(samples, is_music)
    elif abs(samples[-1]) > AUDIBLE_STEP:
        yield "is cut off"


def measure(source, baked):
    name, is_music = audio.baked_name(source), audio.is_music(source)
    samples, levels = decode(baked / name), waves.levels(baked / name)
    faults = list(own_faults(samples, levels, is_music, loops=is_music or recipe.read(source).loop))
    return Sound(str(name), is_music, len(samples) / waves.RATE, levels, faults)


def compare(sounds):
    """Adds the faults that only show beside the other sounds."""
    median = {kind: statistics.median(s.loudness for s in sounds if s.is_music == kind) for kind in (False, True)}
    for sound in sounds:
        lowest, highest = MUSIC_RANGE if sound.is_music else EFFECT_RANGE
        offset = sound.loudness - median[sound.is_music]
        if not lowest <= offset <= highest:
            sound.faults.append(f"is {offset:+.1f} dB from its neighbours")
        if sound.is_music and sound.loudness > median[False] - MUSIC_UNDER_EFFECTS:
            sound.faults.append("does not lie under the effects")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="the output folder of bake.py")
    parser.add_argument("--table", action="store_true", help="print each sound's length and levels")
    arguments = parser.parse_args()
    try:
        with ThreadPoolExecutor(4) as pool:
            sounds = list(pool.map(lambda source: measure(source, arguments.baked), audio.sources()))
    except BakeError as error:
        return f"error: {error}"
    compare(sounds)
    for sound in sounds if arguments.table else []:
        print(f"{sound.name:30} {sound.seconds:6.2f} s  peak {sound.levels.peak:5.1f}  loudness {sound.loudness:5.1f}")
    faults = [f"{sound.name} {fault}" for sound in sounds for fault in sound.faults]
    print(f"Measured {len(sounds)} sounds: {len(faults)} fault(s).")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
