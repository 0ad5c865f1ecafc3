"""Bakes effects and music to Ogg Vorbis, all at an even level."""

import recipe
import score
import waves
from jobs import ASSETS, Job, code, reachable, run, target

CODE = code("audio", "recipe", "score", "waves")
EFFECT_LOUDNESS = -19  # of an effect's loudest moment
MUSIC_LOUDNESS = -28  # of a whole piece, well under the effects
CEILING = -2  # Vorbis overshoots a little
QUALITY = 5


def sources():
    paths = [*(ASSETS / "music").rglob("*.abc"), *(ASSETS / "music").rglob("*.sfx"), *(ASSETS / "sounds").rglob("*.sfx")]
    return sorted(path for path in paths if not path.name.startswith("_"))


def jobs():
    return [Job(source, inputs(source), _build) for source in sources()]


def inputs(source):
    return CODE + reachable(source, recipe.referenced)


def baked_name(source):
    return source.relative_to(ASSETS).with_suffix(".ogg")


def is_music(source):
    return source.is_relative_to(ASSETS / "music")


def render(source, channels, scratch):
    """Returns the levelled wave file of a tune or a recipe."""
    if source.suffix == ".abc":
        played, wave, offset = scratch / "played.wav", scratch / "loop.wav", 0
        waves.fold(played, score.play(source.read_text(encoding="utf-8"), played), wave)
    else:
        steps = recipe.read(source)
        wave, offset = recipe.render(steps, channels, scratch), steps.level
    levels = waves.levels(wave)
    gain = MUSIC_LOUDNESS - levels.average if is_music(source) else EFFECT_LOUDNESS - levels.loudest
    levelled = scratch / "levelled.wav"
    waves.sox(wave, "-b", 16, levelled, "gain", min(gain + offset, CEILING - levels.peak))
    return levelled


def _build(source, result, scratch):
    wave = render(source, 2 if is_music(source) else 1, scratch)
    run("oggenc", "--quiet", "--serial", 1, "-q", QUALITY, "-o", target(result, baked_name(source)), wave)
