"""Turns the drawings under assets/art into plain SVG documents that rsvg-convert can render.

Drawings are ordinary SVG with a few additions, described in docs/art.md:
<include> places one drawing in another, data-face and data-pose mark alternatives.
"""

import copy
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from functools import cache
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
SVG = "{http://www.w3.org/2000/svg}"
DEFAULTS = {"face": "neutral", "pose": "stand"}
HEAD_SIZE = 256
MAX_INCLUDE_DEPTH = 8

ET.register_namespace("", SVG.strip("{}"))


class ArtError(Exception):
    pass


@dataclass(frozen=True)
class Picture:
    """One baked picture: a drawing, with at most one face or pose chosen, or its head alone."""

    drawing: str
    variant: str = ""

    @property
    def name(self):
        return f"{self.drawing}@{self.variant}" if self.variant else self.drawing

    def document(self):
        chosen = {kind: self.variant for kind in DEFAULTS if self.variant in options(self.drawing, kind)}
        root = compose(self.drawing, chosen)
        if self.variant == "head":
            root.attrib.update(viewBox=root.get("data-head"), width=str(HEAD_SIZE), height=str(HEAD_SIZE))
        return root


@cache
def source(drawing):
    try:
        return ET.parse(ART / f"{drawing}.svg").getroot()
    except (OSError, ET.ParseError) as error:
        raise ArtError(f"{drawing}.svg: {error}") from error


@cache
def options(drawing, kind):
    """The faces or poses that a drawing offers, in order of appearance."""
    names = (name for element in source(drawing).iter() for name in element.get(f"data-{kind}", "").split())
    return list(dict.fromkeys(names))


def drawings(folder=""):
    """Every drawing's name. A file or folder that starts with an underscore is only ever included."""
    names = (path.relative_to(ART).with_suffix("").as_posix() for path in sorted((ART / folder).rglob("*.svg")))
    return [name for name in names if not re.search(r"(^|/)_", name)]


def pictures(drawing):
    variants = [name for kind, default in DEFAULTS.items() for name in options(drawing, kind) if name != default]
    if source(drawing).get("data-head"):
        variants.append("head")
    return [Picture(drawing, variant) for variant in ["", *variants]]


def compose(drawing, chosen, depth=0):
    if depth > MAX_INCLUDE_DEPTH:
        raise ArtError(f"{drawing}.svg includes itself")
    root = copy.deepcopy(source(drawing))
    for kind, default in DEFAULTS.items():
        if kind in chosen and chosen[kind] != default and chosen[kind] not in options(drawing, kind):
            raise ArtError(f"{drawing}.svg has no {kind} '{chosen[kind]}'; it has {options(drawing, kind)}")
        _keep_only(root, kind, chosen.get(kind, default))
    includes = [(parent, child) for parent in root.iter() for child in parent if child.tag == SVG + "include"]
    for number, (parent, child) in enumerate(includes):
        try:
            parent[list(parent).index(child)] = _expand(child, f"i{number}-", depth)
        except ArtError as error:
            raise ArtError(f"{drawing}.svg: {error}") from error
    return root


def _keep_only(root, kind, name):
    for parent in list(root.iter()):
        parent[:] = [child for child in parent if name in child.get(f"data-{kind}", name).split()]


def _expand(include, prefix, depth):
    """The group that stands for an <include>: the drawing's origin is put at x, y."""
    attributes = dict(include.attrib)
    chosen = {kind: attributes.pop(kind) for kind in DEFAULTS if kind in attributes}
    root = compose(attributes.pop("src", ""), chosen, depth + 1)
    _prefix_ids(root, prefix)
    x, y, angle = (float(attributes.pop(key, 0)) for key in ("x", "y", "rotate"))
    scale = float(attributes.pop("scale", 1))
    mirror = -1 if attributes.pop("flip", "false") == "true" else 1
    origin_x, origin_y = map(float, root.get("data-origin", "0 0").split())
    placement = f"translate({x} {y}) rotate({angle}) scale({scale * mirror} {scale}) translate({-origin_x} {-origin_y})"
    outer = ET.Element(SVG + "g", attributes)
    ET.SubElement(outer, SVG + "g", transform=placement).extend(root)
    return outer


def _prefix_ids(root, prefix):
    """Keeps the gradients and clip paths of different drawings apart."""
    for element in root.iter():
        for key, value in element.attrib.items():
            if key == "id":
                element.set(key, prefix + value)
            elif key.endswith("href") and value.startswith("#"):
                element.set(key, "#" + prefix + value[1:])
            else:
                element.set(key, value.replace("url(#", "url(#" + prefix))


def to_bytes(root):
    return ET.tostring(root, encoding="utf-8")
