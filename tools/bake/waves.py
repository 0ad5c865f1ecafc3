"""Mixing and measuring of sound files, through sox."""

import math
import re
from dataclasses import dataclass

from jobs import BakeError, run

RATE = 44100
FORMAT = ("-r", RATE, "-b", 32, "-e", "signed-integer")
# Roughly the ear's weighting: rumble counts for less, presence for more.
WEIGHTING = ("highpass", "-1", 120, "treble", 4, 1500)
MOMENT_SECONDS = 0.1


@dataclass(frozen=True)
class Levels:
    """Decibels from full scale."""

    peak: float
    average: float  # weighted, over the whole sound
    loudest: float  # weighted, over its loudest moment


def sox(*arguments):
    """Runs sox with repeatable noise and no dither."""
    return run("sox", "-R", "-D", *arguments)


def samples(wave):
    return int(run("sox", "--info", "-V1", "-s", wave))


def peak(wave, *effects):
    return _statistic(sox(wave, "-n", *effects, "stats"), "Pk lev dB")


def levels(wave):
    headroom, lead_in = 12, 1  # sox ignores the first moments when it looks for the loudest
    report = sox(wave, "-n", "gain", -headroom, *WEIGHTING, "pad", lead_in, "stats", "-w", MOMENT_SECONDS)
    padding = 10 * math.log10(1 + lead_in * RATE / max(samples(wave), 1))
    average, loudest = (_statistic(report, name) + headroom for name in ("RMS lev dB", "RMS Pk dB"))
    return Levels(peak(wave), average + padding, loudest)


def _statistic(report, name):
    match = re.search(rf"^{name}\s+(\S+)", report, re.MULTILINE)
    if not match:
        raise BakeError("the sound is empty")
    return float(match[1])


def mix(waves, output, *effects):
    """Adds sounds up, each at its own level."""
    inputs = [word for wave in waves for word in ("-v", 1, wave)]
    sox(*(["-m"] if len(waves) > 1 else []), *inputs, *FORMAT, output, *effects)


def fold(wave, seconds, output):
    """Makes a loop of that length: what rings on past its end is laid over its start."""
    length = round(seconds * RATE)
    laps = []
    for start in range(0, samples(wave), length):
        laps.append(output.with_suffix(f".lap{len(laps)}.wav"))
        sox(wave, laps[-1], "pad", 0, f"{length}s", "trim", f"{start}s", f"{length}s")
    mix(laps, output)
