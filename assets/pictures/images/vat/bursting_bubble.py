"""A bubble in four frames: whole, stretched, torn, and gone to spray."""

from math import cos, radians, sin

from drawing import svg

FRAME_WIDTH = 173
CENTRE = (86.5, 132)


def spray(count, reach, size, turn):
    drops = ""
    for drop in range(count):
        angle = radians(turn + 360 * drop / count)
        out, radius = (reach, size) if drop % 2 else (reach * 0.84, size * 0.65)
        drops += f'<circle cx="{out * cos(angle):.1f}" cy="{out * sin(angle):.1f}" r="{radius:.1f}"/>'
    return f'<g fill="#e6fbff" fill-opacity=".6" stroke="#fff" stroke-width="1.8">{drops}</g>'


def frames():
    yield '<use href="#bubble-to-pop" transform="scale(1.07)"/>'
    yield '<use href="#bubble" transform="scale(1.13 1)" opacity=".85"/>' + spray(6, 58, 4, 20)
    yield (
        '<circle r="68" fill="url(#bubble-film)" opacity=".35"/>'
        '<circle r="70" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" '
        'stroke-dasharray="28 27"/>' + spray(12, 56, 7, 10)
    )
    yield f'<g opacity=".7">{spray(14, 74, 5, 0)}</g>'


def pictures():
    row = "".join(
        f'<g transform="translate({CENTRE[0] + index * FRAME_WIDTH} {CENTRE[1]})">{frame}</g>'
        for index, frame in enumerate(frames())
    )
    yield "images/vat/bongbongvo.png", svg(705, 214, row, 0.8)
