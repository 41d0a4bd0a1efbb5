"""Thought bubbles: a cloud, and puffs that trail to whoever is thinking."""

from math import copysign, cos, dist, pi, sin

from drawing import INK, svg

LOBES = 12


def plump(share):
    return copysign(abs(share) ** 0.85, share)


def cloud(centre, radii):
    """Round lobes of slightly uneven size around a plump oval."""
    angles = [2 * pi * (lobe + 0.12 * sin(lobe * 2.4)) / LOBES + 0.14 for lobe in range(LOBES)]
    dents = [
        (centre[0] + radii[0] * plump(cos(angle)), centre[1] + radii[1] * plump(sin(angle)))
        for angle in angles
    ]
    path = f"M{dents[-1][0]:.1f} {dents[-1][1]:.1f}"
    for start, end in zip(dents[-1:] + dents, dents):
        radius = dist(start, end) * (0.46 + dist(start, end) / 620)
        path += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return f'<path d="{path}Z"/>'


def thought(centre, radii, puffs, outline):
    trail = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.85:.1f}"/>' for x, y, r in puffs)
    return (
        f'<g fill="url(#white)" stroke="{INK}" stroke-width="{outline}" stroke-linejoin="round">'
        f"{cloud(centre, radii)}{trail}</g>"
    )


def pictures():
    to_the_left = thought((160, 112), (134, 86), [(72, 241, 19), (44, 279, 13), (22, 308, 9)], 3.6)
    yield "images/vat/think.png", svg(320, 330, to_the_left, 0.65)
    to_the_right = thought((170, 116), (144, 91), [(250, 254, 23), (284, 295, 16), (312, 324, 10)], 5)
    yield "images/vat/think_of.png", svg(340, 340, to_the_right, 0.45)
