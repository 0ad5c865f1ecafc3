"""Bakes the clips under assets/video to Ogg Theora. docs/sound.md describes a clip's folder."""

import copy
import os
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

import art
import audio
import pictures
from jobs import ASSETS, BakeError, Job, code, reachable, run, target

FRAME_RATE = 24
AT_REST = {"x": 0, "y": 0, "scale": 1, "rotate": 0, "opacity": 1}


def jobs():
    folders = sorted(path for path in (ASSETS / "video").glob("*") if path.is_dir())
    return [Job(folder, _inputs(folder), _build) for folder in folders]


def _shots(folder):
    return sorted(folder.glob("*.svg"))


def _inputs(folder):
    drawings = [path for shot in _shots(folder) for path in reachable(shot, pictures.included)]
    return code("video", "art", "pictures") + drawings + audio.inputs(folder / "sound.sfx")


def _build(folder, result, scratch):
    frames = [frame for shot in _shots(folder) for frame in _frames(shot)]
    if not frames:
        raise BakeError("a clip needs at least one shot (.svg)")
    try:
        sound = audio.render(folder / "sound.sfx", 2, scratch)
    except BakeError as error:
        raise BakeError(f"sound.sfx: {error}") from error

    def draw(number):
        pictures.render(pose(*frames[number]), scratch / f"{number}.png")

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(draw, range(len(frames))))
    run("ffmpeg", "-nostdin", "-v", "error", "-framerate", FRAME_RATE, "-i", scratch / "%d.png", "-i", sound,
        "-af", "apad", "-t", len(frames) / FRAME_RATE, "-pix_fmt", "yuv420p", "-c:v", "libtheora", "-q:v", 8,
        "-g", FRAME_RATE, "-c:a", "libvorbis", "-q:a", audio.QUALITY, "-fflags", "+bitexact",
        target(result, f"video/{folder.name}.ogv"))


def _frames(shot):
    """(document, time) for each frame of a shot."""
    try:
        document = art.compose(str(shot.with_suffix("")), {})
        count = round(float(document.get("data-seconds", 0)) * FRAME_RATE)
        if count <= 0:
            raise ValueError("the root needs data-seconds")
        pose(document, 0)  # finds faulty keys while the shot's name is at hand
    except (art.ArtError, ValueError) as error:
        raise BakeError(f"{shot.name}: {error}") from error
    return [(document, frame / FRAME_RATE) for frame in range(count)]


def pose(document, time):
    """A shot as it stands at a time."""
    root = copy.deepcopy(document)
    for parent in list(root.iter()):
        moved = [_move(child, time) if "data-keys" in child.attrib else child for child in parent]
        parent[:] = [new for old, new in zip(parent, moved) if _is_shown(old, time)]
    return root


def _is_shown(element, time):
    start, end = map(float, element.get("data-during", "0 inf").split())
    return start <= time < end


def _move(element, time):
    now = {name: _value(keys, time) if keys else AT_REST[name] for name, keys in _tracks(element).items()}
    x, y = map(float, element.get("data-pivot", "0 0").split())
    transform = f"translate({x + now['x']} {y + now['y']}) rotate({now['rotate']}) scale({now['scale']})"
    group = ET.Element(art.SVG + "g", transform=f"{transform} translate({-x} {-y})", opacity=str(now["opacity"]))
    group.append(element)
    return group


def _tracks(element):
    """The (time, value) keys of each property, from "0 x=0 opacity=0; 1.5 x=300 opacity=1"."""
    tracks = {name: [] for name in AT_REST}
    for key in filter(str.strip, element.get("data-keys").split(";")):
        time, *settings = key.split()
        for name, _, value in (setting.partition("=") for setting in settings):
            if name not in tracks:
                raise ValueError(f"data-keys cannot move '{name}'; it moves {', '.join(AT_REST)}")
            tracks[name].append((float(time), float(value)))
    return {name: sorted(keys) for name, keys in tracks.items()}


def _value(keys, time):
    """Eases from key to key, and holds before the first and after the last."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if start <= time < end:
            part = (time - start) / (end - start)
            return first + (second - first) * part * part * (3 - 2 * part)
    return keys[0][1] if time < keys[0][0] else keys[-1][1]
