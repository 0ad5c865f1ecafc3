#!/usr/bin/env python3
"""Renders drawings side by side, to be looked at.

    sheet.py                                   the cast, places and icons, into build/sheets/
    sheet.py -o out.png cast/quenby ui --all   these drawings and folders, with every face and pose
"""

import argparse
import base64
import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

import art

STANDARD_SHEETS = {"cast": (["cast"], 360), "places": (["places"], 260), "icons": (["items", "achievements"], 150)}
SHEET_WIDTH = 1900
CAPTION_HEIGHT = 22
GAP = 8


def render(svg, *arguments):
    return subprocess.run(["rsvg-convert", *arguments], input=svg, stdout=subprocess.PIPE, check=True).stdout


def thumbnail(picture, height):
    root = picture.document()
    width, full_height = float(root.get("width")), float(root.get("height"))
    scale = min(height / full_height, SHEET_WIDTH / width)
    size = math.ceil(width * scale), math.ceil(full_height * scale)
    return picture.name, size, render(art.to_bytes(root), "-w", str(size[0]), "-h", str(size[1]))


def write_sheet(pictures, height, background, output):
    with ThreadPoolExecutor(4) as pool:
        thumbnails = list(pool.map(lambda picture: thumbnail(picture, height), pictures))
    cells, x, y, right = [], GAP, GAP, 0
    for name, (width, own_height), png in thumbnails:
        if x + width > SHEET_WIDTH and x > GAP:
            x, y = GAP, y + height + CAPTION_HEIGHT + GAP
        data = base64.b64encode(png).decode()
        cells.append(f'<image x="{x}" y="{y}" width="{width}" height="{own_height}" href="data:image/png;base64,{data}"/>')
        cells.append(f'<text x="{x}" y="{y + height + 16}" font-size="14">{escape(name.rpartition("/")[2])}</text>')
        x += max(width, 110) + GAP
        right = max(right, x)
    size = f'width="{right}" height="{y + height + CAPTION_HEIGHT + GAP}"'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{"".join(cells)}</svg>'
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(render(svg.encode(), "--unlimited", "-b", background))
    print(output)


def select(names, with_variants):
    for name in names:
        drawing, _, variant = name.partition("@")
        for each in art.drawings(name) if (art.ART / name).is_dir() else [drawing]:
            yield from art.pictures(each) if with_variants else [art.Picture(each, variant)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="drawings or folders under assets/art")
    parser.add_argument("-o", "--output", type=Path, default=Path("build/sheets/sheet.png"))
    parser.add_argument("--height", type=int, default=450, help="of each picture, in pixels")
    parser.add_argument("--all", action="store_true", help="every face and pose")
    parser.add_argument("--background", default="#b9b3d3")
    arguments = parser.parse_args()
    if arguments.names:
        write_sheet(select(arguments.names, arguments.all), arguments.height, arguments.background, arguments.output)
        return
    for sheet, (folders, height) in STANDARD_SHEETS.items():
        write_sheet(select(folders, False), height, arguments.background, Path(f"build/sheets/{sheet}.png"))


if __name__ == "__main__":
    try:
        main()
    except art.ArtError as error:
        sys.exit(str(error))
