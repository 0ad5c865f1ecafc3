#!/usr/bin/env python3
"""Turns the sources under assets/ into the files that the game loads. Only what has changed is made again."""

import argparse
import os
import shutil
import sys
from pathlib import Path

import audio
import jobs
import pictures
import video

COPIED = ("scenes", "templates", "data", "stories", "shaders")
MADE = ("art", "sounds", "music", "video", "fonts")
FONTS = {
    "fonts/body.ttf": ("fonts-lxgw-wenkai", "lxgw-wenkai/LXGWWenKai-Bold.ttf"),
    "fonts/title.ttf": ("fonts-smiley-sans", "smiley-sans/SmileySans-Oblique.ttf"),
    "fonts/emoji.ttf": ("fonts-noto-color-emoji", "noto/NotoColorEmoji.ttf"),
}
FONT_FOLDER = Path("/usr/share/fonts/truetype")


def files_in(folder, prefix=""):
    """Every file below a folder, by its path from there."""
    start = len(str(folder)) + 1
    paths = (os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names)
    return {prefix + path[start:]: path for path in paths}


def fonts(errors):
    found = {}
    for name, (package, file) in FONTS.items():
        if (FONT_FOLDER / file).is_file():
            found[name] = FONT_FOLDER / file
        else:
            errors.append(f"{FONT_FOLDER / file}: error: no such font; install {package}")
    return found


def replace(path, write):
    """Lets `write` make the file beside its place, so that a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    write(draft)
    draft.replace(path)


def install(source, path):
    def stamp(file):
        status = os.stat(file)
        return status.st_size, status.st_mtime_ns

    if not path.is_file() or stamp(path) != stamp(source):
        replace(path, lambda draft: shutil.copy2(source, draft))


def install_text(text, path):
    if not path.is_file() or path.read_text(encoding="utf-8") != text:
        replace(path, lambda draft: draft.write_text(text, encoding="utf-8"))


def remove_stale(output, wanted):
    for folder in COPIED + MADE:
        for name, path in files_in(output / folder, f"{folder}/").items():
            if name not in wanted:
                Path(path).unlink(missing_ok=True)


def bake(output, cache):
    """Brings the output folder up to date, as far as the sources allow, and returns the errors."""
    # The long jobs go first, so that the short ones fill the gaps.
    results, errors, count = jobs.run_all([*video.jobs(), *audio.jobs(), *pictures.jobs()], cache)
    files, index = fonts(errors), []
    for result in results:
        files.update(files_in(result))
        if part := files.pop(pictures.INDEX, None):
            index.append(Path(part).read_text(encoding="utf-8"))
    for folder in COPIED:
        files.update(files_in(jobs.ASSETS / folder, f"{folder}/"))
    for name, source in files.items():
        install(source, output / name)
    install_text("".join(index), output / pictures.INDEX)
    remove_stale(output, {*files, pictures.INDEX})
    if count:
        print(f"Baked {count} changed source(s).")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that the game loads from")
    parser.add_argument("--cache", type=Path, default=jobs.ASSETS.parent / ".cache" / "bake", help="may be shared")
    arguments = parser.parse_args()
    output = arguments.output.resolve()
    if output.is_relative_to(jobs.ASSETS):
        parser.error("the output folder must lie outside assets/, for stale files are removed from it")
    try:
        errors = bake(output, arguments.cache.resolve())
    except OSError as error:
        errors = [f"error: {error}"]
    return "\n".join(errors) or None


if __name__ == "__main__":
    sys.exit(main())
