"""Bakes the drawings to WebP, one job a drawing with all its faces and poses."""

import re
import struct
from functools import cache

import art
from jobs import BakeError, Job, code, reachable, run, target

INDEX = "art/index.txt"
LOSSY_FROM_PIXELS = 512 * 512
LOSSY = ("-q", 92, "-m", 2, "-sharp_yuv")
LOSSLESS = ("-z", 1)
PNG_WITHOUT_ALPHA = (0, 2)


def jobs():
    sources = (art.ART / f"{drawing}.svg" for drawing in art.drawings())
    return [Job(source, code("art", "pictures") + reachable(source, included), _build) for source in sources]


@cache
def included(path):
    """The drawings that a file includes. Searching its text is much quicker than parsing it."""
    names = re.findall(r"""<include\b[^>]*?\ssrc\s*=\s*["']([^"']*)""", path.read_text("utf-8", errors="replace"))
    return [art.ART / f"{name}.svg" for name in names]


def render(document, png):
    """Writes a PNG and returns its width, its height and whether it is opaque."""
    run("rsvg-convert", "-o", png, stdin=art.to_bytes(document))
    # Cairo leaves the alpha channel out of a picture that has no use for it.
    width, height, _, colour_type = struct.unpack_from(">IIBB", png.read_bytes(), 16)
    return width, height, colour_type in PNG_WITHOUT_ALPHA


def _build(source, result, scratch):
    drawing = source.relative_to(art.ART).with_suffix("").as_posix()
    try:
        lines = [_bake(picture, result, scratch / "picture.png") for picture in art.pictures(drawing)]
    except art.ArtError as error:
        raise BakeError(error) from error
    target(result, INDEX).write_text("".join(lines), encoding="utf-8")


def _bake(picture, result, png):
    if re.search(r"\s", picture.name):
        raise BakeError("a picture's name cannot hold a space")
    document = picture.document()
    width, height, opaque = render(document, png)
    settings = LOSSY if opaque and width * height >= LOSSY_FROM_PIXELS else LOSSLESS
    run("cwebp", "-quiet", *settings, png, "-o", target(result, f"art/{picture.name}.webp"))
    numbers = [width, height, int(opaque), *_pixels(document, "data-slice", 4), *_pixels(document, "data-hotspot", 2)]
    return " ".join([picture.name, *map(str, numbers)]) + "\n"


def _pixels(document, attribute, count):
    words = document.get(attribute, "0 " * count).split()
    if len(words) != count or not all(word.isdigit() for word in words):
        raise BakeError(f"{attribute} needs {count} whole numbers")
    return words
