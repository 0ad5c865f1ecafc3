"""Reads and mixes sound recipes (.sfx), which docs/sound.md describes."""

import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import score
import waves
from jobs import ASSETS, BakeError

LAYER_PEAK = -24  # leaves room for many layers at once
TAIL_SECONDS = 3
MAX_DEPTH = 6
REFERENCES = {"sound": "sounds/{}.sfx", "music": "music/{}.abc"}
# A recipe only shapes sound, so it has no use for the effects of sox that read or write files.
EFFECTS_WITH_FILES = {"fir", "firfit", "ladspa", "noiseprof", "noisered", "spectrogram", "newfile"}


@dataclass
class Layer:
    line: int
    entries: list[tuple[float, float, float]]  # start in seconds, gain in dB, speed
    words: list[str]
    notes: str


@dataclass
class Recipe:
    layers: list[Layer] = field(default_factory=list)
    master: list[str] = field(default_factory=list)
    loop: float = 0
    level: float = 0


def read(path):
    recipe = Recipe()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if line.strip() and not line.lstrip().startswith("#"):
                _read_line(recipe, number, line)
        except ValueError as error:
            raise BakeError(f"line {number}: {error}") from error
    if not recipe.layers:
        raise BakeError("a recipe needs at least one layer")
    return recipe


def _read_line(recipe, number, line):
    head, _, body = line.partition(":")
    body, _, rest = body.partition('"')
    notes, _, rest = rest.partition('"')
    head, words = head.strip(), f"{body} {rest}".split()
    if not head or not words:
        raise ValueError("expected 'TIMES: SOURCE', 'master: EFFECTS', 'loop: SECONDS' or 'level: DECIBELS'")
    if EFFECTS_WITH_FILES.intersection(words):
        raise ValueError("an effect may not use files")
    if head == "master":
        recipe.master += words
    elif head in ("loop", "level"):
        setattr(recipe, head, float(" ".join(words)))
    else:
        recipe.layers.append(Layer(number, [_entry(word) for word in head.split()], words, notes))


def _entry(word):
    """0.5@-6*1.2 starts after half a second, 6 dB down and a fifth faster."""
    word, _, speed = word.partition("*")
    start, _, gain = word.partition("@")
    return float(start), float(gain or 0), float(speed or 1)


def referenced(path):
    """The files that a recipe plays. A faulty recipe is reported when it is baked."""
    try:
        layers = read(path).layers if path.suffix == ".sfx" else []
        return [_file(*layer.words[:2]) for layer in layers if layer.words[0] in REFERENCES and layer.words[1:]]
    except (BakeError, ValueError):
        return []


def _file(kind, name):
    return ASSETS / REFERENCES[kind].format(name)


def render(recipe, channels, scratch, depth=0):
    """Mixes a recipe and returns the wave file, which is not yet levelled."""
    folder = Path(tempfile.mkdtemp(dir=scratch))
    parts = []
    for layer in recipe.layers:
        try:
            parts += _place(layer, _sound(layer, channels, folder, depth))
        except (BakeError, OSError, ValueError) as error:
            raise BakeError(f"line {layer.line}: {error}") from error
    mixed, finished = folder / "mixed.wav", folder / "finished.wav"
    waves.mix(parts, mixed, "pad", 0, TAIL_SECONDS, "highpass", 25, *recipe.master)
    if recipe.loop:
        waves.fold(mixed, recipe.loop, finished)
    else:
        cut_silence = ("silence", 1, "1s", "-62d")
        waves.sox(mixed, finished, "norm", -6, "reverse", *cut_silence, "fade", 0.005, "reverse")
    return finished


def _sound(layer, channels, folder, depth):
    """One layer's source, through its effects."""
    source, output = folder / f"{layer.line}.source.wav", folder / f"{layer.line}.wav"
    match layer.words:
        case ["synth", *_]:
            waves.sox("-r", waves.RATE, "-n", *waves.FORMAT, "-c", channels, output, *_with_headroom(layer.words))
            return output
        case ["notes", program, tempo, *effects]:
            score.play(score.phrase(int(program), int(tempo), layer.notes), source, reverb=False)
        case ["drum", key, *effects]:
            score.play(score.drum(int(key)), source, reverb=False)
        case ["music", name, *effects]:
            score.play(_file("music", name).read_text(encoding="utf-8"), source)
        case ["sound", name, *effects]:
            if depth > MAX_DEPTH:
                raise BakeError("the recipe plays itself")
            try:
                source = render(read(_file("sound", name)), channels, folder, depth + 1)
            except BakeError as error:
                raise BakeError(f"{name}.sfx: {error}") from error
        case _:
            raise BakeError("a source is 'synth ...', 'notes PROGRAM TEMPO', 'drum KEY', 'sound NAME' or 'music NAME'")
    waves.sox(source, *waves.FORMAT, output, "channels", channels, "norm", -12, *effects)
    return output


def _with_headroom(words):
    """Turns the oscillators down before the first filter, which would clip at full scale."""
    filters = {"bandpass", "band", "lowpass", "highpass", "equalizer", "sinc", "bass", "treble", "reverb"}
    first = next((index for index, word in enumerate(words) if word in filters), len(words))
    return [*words[:first], "gain", -18, *words[first:]]


def _place(layer, sound):
    """A copy of the layer's sound for each of its entries. All layers start from the same peak."""
    peak = waves.peak(sound)
    if peak < -100:
        raise BakeError("the layer is silent")
    parts = []
    for start, gain, speed in layer.entries:
        parts.append(sound.with_suffix(f".{len(parts)}.wav"))
        waves.sox(sound, parts[-1], "gain", LAYER_PEAK - peak + gain, "speed", speed, "rate", waves.RATE, "pad", start)
    return parts
