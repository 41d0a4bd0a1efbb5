"""Turns the drawings under assets/pictures into the picture files the game asks for."""

import io
import re
import runpy
import traceback
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from jobs import SOURCES, BrokenSource, Job, run

SVG = "http://www.w3.org/2000/svg"
FULL_HD_PIXELS_PER_UNIT = 1920 / 800
REFERENCE = re.compile(r'href="#([^"]+)"|url\(#([^)]+)\)')
THIS_CODE = Path(__file__).read_bytes()

ElementTree.register_namespace("", SVG)


@dataclass
class Picture:
    """A drawing with the shared parts it uses put in. Its size is in content units."""

    path: str
    source: Path
    text: str
    width: float
    height: float
    scale: float

    def job(self):
        return Job(self.path, self.source, THIS_CODE + self.text.encode(), self.rasterise)

    def rasterise(self, target):
        density = FULL_HD_PIXELS_PER_UNIT * self.scale
        width, height = round(self.width * density), round(self.height * density)
        png = run("rsvg-convert", "-w", width, "-h", height, stdin=self.text.encode())
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        if target.suffix == ".jpg":
            image.convert("RGB").save(target, quality=92, subsampling=0)
        else:
            bleed(image).save(target)


def bleed(image):
    """Spreads the colours of the edge under the clear pixels, so that scaling shows no dark fringe."""
    alpha = image.getchannel("A")
    drawn = alpha.point(lambda value: 255 if value else 0)
    colours = image.convert("RGB")
    spread = Image.new("RGB", image.size)
    for reach in (3, 2, 1):
        for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1)):
            spread.paste(colours, (x * reach, y * reach), drawn)
    spread.paste(colours, (0, 0), drawn)
    spread.putalpha(alpha)
    return spread


def parse(text, source):
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise BrokenSource(source, error) from None


def references(text):
    return {link or paint for link, paint in REFERENCE.findall(text)}


def shared_parts():
    """The text of every top-level element in assets/parts, by its id."""
    parts = {}
    for source in sorted((SOURCES / "parts").glob("*.svg")):
        for element in parse(source.read_text(), source):
            name = element.get("id")
            if name is None or name in parts:
                raise BrokenSource(source, f"every part needs an id of its own (found {name!r})")
            parts[name] = ElementTree.tostring(element, encoding="unicode").strip()
    return parts


def assemble(path, source, text, parts):
    root = parse(text, source)
    defined = {element.get("id") for element in root.iter()}
    borrowed = {}
    wanted = references(text) - defined
    while wanted:
        name = wanted.pop()
        if name not in parts:
            raise BrokenSource(source, f"{path} uses #{name}, which is drawn nowhere")
        borrowed[name] = parts[name]
        defined |= {name, *re.findall(r' id="([^"]+)"', parts[name])}
        wanted = (wanted | references(parts[name])) - defined
    definitions = "".join(borrowed[name] for name in sorted(borrowed))
    root.insert(0, parse(f'<defs xmlns="{SVG}">{definitions}</defs>', source))
    root.set("preserveAspectRatio", "none")
    try:
        _, _, width, height = map(float, root.get("viewBox", "").split())
        scale = float(root.get("data-scale", 1))
    except ValueError:
        raise BrokenSource(source, f"{path} needs a viewBox and a numeric data-scale") from None
    return Picture(path, source, ElementTree.tostring(root, encoding="unicode"), width, height, scale)


def drawings():
    """(path, source, SVG text) of every picture: one per .svg file, many per script."""
    folder = SOURCES / "pictures"
    for source in sorted(folder.rglob("*.svg")):
        path = source.relative_to(folder).with_suffix("")
        yield str(path) if path.suffix == ".jpg" else f"{path}.png", source, source.read_text()
    for source in sorted(folder.rglob("*.py")):
        try:
            family = list(runpy.run_path(str(source))["pictures"]())
        except Exception:
            raise BrokenSource(source, traceback.format_exc(limit=-1)) from None
        for path, text in family:
            yield path, source, text


def all_pictures():
    parts = shared_parts()
    return [assemble(path, source, text, parts) for path, source, text in drawings()]
