"""The outlines and masks for tracing, drawn along the very guide points that the game uses."""

import json
from itertools import combinations
from math import dist, hypot

from drawing import INK, svg
from jobs import SOURCES

SHOWN_AT = 0.8
CENTRE = (20, -20)  # Of the picture, on the board.
BAND = 45  # Widths are in the board's units.
JOIN = 31  # Stroke ends that lie closer than this belong together.

# Guide points that overshoot the printed glyph or stop short of it, and what is drawn in their place.
TRIMS = {
    ("4", 28, -103): [(28, -100)],
    ("6", 20, -30): [(20, -30), (-14, -16)],
    ("d", -42, -90): [(-42, -85)],
    ("g", 94, -15): [(91, -13)],
    ("g", 94, -13): [(91, -13)],
    ("h", 94, -12): [],
    ("t", 20, -92): [(20, -89)],
}


def is_straight(points):
    (x0, y0), (x1, y1) = points[0], points[-1]
    length = hypot(x1 - x0, y1 - y0)
    return all(abs((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) < 5 * length for x, y in points)


def faired(points):
    """Evens out the wobble of hand-placed points: a pull towards the neighbours, and a push back."""
    for pull in (0.4, -0.42) * 2:
        inner = [
            tuple(round(b[axis] + pull * ((a[axis] + c[axis]) / 2 - b[axis]), 1) for axis in (0, 1))
            for a, b, c in zip(points, points[1:], points[2:])
        ]
        points = [points[0], *inner, points[-1]]
    return points


def curve(points):
    """A smooth path through the points, closed if its ends meet."""
    if is_straight(points):
        return "M{} {}L{} {}".format(*points[0], *points[-1])
    points = faired(points)
    if dist(points[0], points[-1]) < JOIN:
        padded = [points[-1], *points, *points[:2]]
    else:
        padded = [points[0], *points, points[-1]]
    path = "M{} {}".format(*points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        reach = dist(start, end) / 2.9
        handles = [
            anchor[axis] + sign * reach * (ahead[axis] - behind[axis]) / dist(behind, ahead)
            for anchor, behind, ahead, sign in ((start, before, end, 1), (end, start, after, -1))
            for axis in (0, 1)
        ]
        path += "C{:.1f} {:.1f} {:.1f} {:.1f} {} {}".format(*handles, *end)
    return path


def centre_line(key, strokes):
    strokes = [[p for x, y in points for p in TRIMS.get((key, x, y), [(x, y)])] for points in strokes]
    ends = [points[at] for points in strokes for at in (0, -1)]
    joins = ["M{} {}L{} {}".format(*a, *b) for a, b in combinations(ends, 2) if 0 < dist(a, b) < JOIN]
    return "".join([curve(points) for points in strokes] + joins)


def band(path, colour, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def outline(path):
    """A white rim with a dark edge, around a faintly frosted band."""
    area = 'x="-300" y="-300" width="600" height="600"'
    return (
        f'<mask id="rim" maskUnits="userSpaceOnUse" {area}><rect {area} fill="#fff"/>'
        f'{band(path, "#000", BAND - 3)}</mask>{band(path, "#fff", BAND, 0.16)}'
        f'<g mask="url(#rim)">{band(path, INK, BAND + 11)}{band(path, "#fff", BAND + 6)}</g>'
    )


def pictures():
    for key, strokes in json.loads((SOURCES / "data/trace/guide_points.json").read_text()).items():
        width, height = (294 if key.isdigit() else 400), 360
        to_origin = f"translate({-CENTRE[0]} {-CENTRE[1]})"
        place = f"translate({width / 2} {height / 2}) scale({1 / SHOWN_AT}) {to_origin}"
        path = centre_line(key, strokes)
        for name, body in (("stroke", outline(path)), ("mask", band(path, "#fff", BAND))):
            yield f"trace/{name}{key}.png", svg(width, height, f'<g transform="{place}">{body}</g>', SHOWN_AT)
