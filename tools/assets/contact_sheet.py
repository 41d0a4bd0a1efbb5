#!/usr/bin/python3
"""Draws pictures side by side on sea blue, to be judged together."""

import argparse
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageOps

import pictures
from build import CACHE, ROOT, build, matching
from jobs import BrokenSource

CAPTION = 16
MARGIN = 6


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], metavar="GLOB", help="e.g. 'images/vocabulary/*'")
    parser.add_argument("-o", "--output", type=Path, default=ROOT / "build" / "contact_sheet.png")
    parser.add_argument("--cell", type=int, default=200, help="pixels for each picture (200)")
    parser.add_argument("--width", type=int, default=1600, help="of the sheet, in pixels (1600)")
    parser.add_argument("--ground", default="#5cc3e0", help="colour behind the pictures")
    parser.add_argument("--silhouettes", action="store_true", help="draw the pictures in black")
    parser.add_argument("--blind", action="store_true", help="shuffle, number, and print the key")
    options = parser.parse_args()

    chosen = matching(pictures.all_pictures(), options.patterns)
    if not chosen:
        sys.exit("no picture matches")
    if options.blind:
        random.shuffle(chosen)
    build([picture.job() for picture in chosen], ROOT / "build" / "contact-sheet")

    cell = options.cell + 2 * MARGIN
    columns = max(1, min(len(chosen), options.width // cell))
    rows = -(-len(chosen) // columns)
    sheet = Image.new("RGB", (columns * cell, rows * (cell + CAPTION)), options.ground)
    for index, picture in enumerate(chosen):
        image = Image.open(picture.job().cached(CACHE)).convert("RGBA")
        image = ImageOps.contain(image, (options.cell, options.cell), Image.LANCZOS)
        left, top = index % columns * cell, index // columns * (cell + CAPTION)
        place = (left + (cell - image.width) // 2, top + (cell - image.height) // 2)
        sheet.paste("black" if options.silhouettes else image, place, image)
        caption = str(index + 1) if options.blind else Path(picture.path).stem
        ImageDraw.Draw(sheet).text((left + MARGIN, top + cell), caption, "black")
        if options.blind:
            print(caption, picture.path)
    sheet.save(options.output)


if __name__ == "__main__":
    try:
        main()
    except BrokenSource as error:
        sys.exit(str(error))
