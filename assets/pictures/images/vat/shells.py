"""Scallops, open and shut, and a sea snail's shell."""

from dataclasses import dataclass
from math import copysign, cos, dist, exp, pi, radians, sin
from typing import NamedTuple

from drawing import INK, between, outlined, svg, xy


class Colours(NamedTuple):
    pale: str
    main: str
    deep: str


ROSE = Colours("#fff0e6", "#ff9db8", "#dd4f85")
LILAC = Colours("#f8ecff", "#bd9af7", "#7f52d6")
LAGOON = Colours("#effff6", "#6fdccb", "#1c979b")
IVORY = Colours("#fffdf6", "#ffe3d0", "#e39a86")


def glow(name, centre, radius, stops, squash=1):
    """A radial gradient from (offset, colour, opacity) stops."""
    marks = "".join(f'<stop offset="{at}" stop-color="{c}" stop-opacity="{a}"/>' for at, c, a in stops)
    return (
        f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius:.1f}" '
        f'gradientTransform="translate({xy(centre)}) scale(1 {squash:.2f})">{marks}</radialGradient>'
    )


@dataclass
class Valve:
    """Half a scallop: ribs that fan out from a hinge at the foot to a wavy rim around an oval."""

    centre: tuple
    radii: tuple
    foot: float
    colours: Colours
    ribs: int = 9
    spread: float = 118
    fullness: float = 1
    wave: float = 0.11

    @property
    def hinge(self):
        return self.centre[0], self.foot

    def rim(self, rib, swell=1):
        """The point of the oval that lies that many ribs from the left."""
        angle = radians(self.spread) * (2 * rib / self.ribs - 1)
        across, up = (copysign(abs(part) ** self.fullness, part) for part in (sin(angle), cos(angle)))
        return self.centre[0] + self.radii[0] * across * swell, self.centre[1] - self.radii[1] * up * swell

    def edge(self):
        swell = 1 + self.wave
        return f"{xy(self.rim(0))}" + "".join(
            f"C{xy(self.rim(rib + 0.12, swell))} {xy(self.rim(rib + 0.88, swell))} {xy(self.rim(rib + 1))}"
            for rib in range(self.ribs)
        )

    def outline(self):
        x, y = self.hinge
        return f"M{x - 7} {y - 2}L{self.edge()}L{x + 7} {y - 2}Q{x} {y + 1} {x - 7} {y - 2}Z"

    def bend(self, rib):
        """Ribs leave the hinge steeply and then lean outwards."""
        x, y = between(self.hinge, self.rim(rib), 0.5)
        return x, y - abs(x - self.centre[0]) * 0.12

    def streak(self, left, right, swell, paint):
        """A stripe that widens from the hinge to the rim."""
        tip = self.rim((left + right) / 2, swell + 0.05)
        return (
            f'<path d="M{xy(self.hinge)}Q{xy(self.bend(left))} {xy(self.rim(left, swell))}'
            f'Q{xy(tip)} {xy(self.rim(right, swell))}Q{xy(self.bend(right))} {xy(self.hinge)}" {paint}/>'
        )

    def ribbing(self):
        deep = self.colours.deep
        return "".join(
            self.streak(rib + 0.7, rib + 1, 1.08, f'fill="{deep}" opacity=".24"')
            + self.streak(rib + 0.24, rib + 0.46, 0.95, 'fill="#fff" opacity=".5"')
            + f'<path d="M{xy(self.hinge)}Q{xy(self.bend(rib))} {xy(self.rim(rib))}" fill="none" '
            f'stroke="{deep}" stroke-width="{self.radii[0] / 45:.1f}"/>'
            for rib in range(self.ribs)
        )

    def growth_band(self, share):
        x, y = self.hinge
        return (
            f'<path d="M{self.edge()}" transform="translate({x} {y}) scale({share}) translate({-x} {-y})" '
            f'fill="none" stroke="{self.colours.deep}" stroke-width="{self.radii[0] / 8:.1f}" opacity=".17"/>'
        )

    def ears(self):
        x, y = self.hinge
        reach, rise = self.radii[0] * 0.48, self.radii[0] * 0.5
        return (
            f'<path d="M{x - reach * 0.85} {y - rise}L{x - reach} {y - 6}q-1 6 6 6H{x + reach - 6}q7 0 6-6'
            f'L{x + reach * 0.85} {y - rise}Z" fill="{self.colours.main}" stroke="{INK}"/>'
            f'<path d="M{x - reach * 0.8} {y - rise * 0.27}L{x} {y - 2}L{x + reach * 0.8} {y - rise * 0.27}" '
            f'fill="none" stroke="{self.colours.deep}" stroke-width="2"/>'
        )

    def draw(self, markings):
        pale, main, _ = self.colours
        length = dist(self.hinge, self.rim(self.ribs / 2))
        return (
            glow("valve", self.hinge, length, [(0.08, pale, 1), (0.8, main, 1)])
            + f'<clipPath id="within"><path d="{self.outline()}"/></clipPath>'
            f'<path d="{self.outline()}" fill="url(#valve)"/>'
            f'<g clip-path="url(#within)">{self.ribbing()}{markings}</g>'
            f'<path d="{self.outline()}" fill="none" stroke="{INK}"/>'
        )

    def outside(self, plain_spot=None):
        """The ribbed back, worn smooth around `plain_spot` if something is to be written there."""
        markings = self.growth_band(0.48) + self.growth_band(0.76)
        if plain_spot:
            pale = self.colours.pale
            stops = [(0.45, pale, 0.95), (1, pale, 0)]
            markings += glow("worn", plain_spot, self.radii[0] * 0.92, stops)
            markings += f'<path d="{self.outline()}" fill="url(#worn)"/>'
        return self.draw(markings)

    def inside(self, middle, border):
        """The hollow: a smooth lining, shading from `middle` to `border`, within the ribbed rim."""
        x, y = between(self.centre, self.hinge, 0.45)
        stops = [(0.45, middle, 1), (1, border, 1)]
        return self.draw(
            glow("lining", self.centre, self.radii[0] * 1.05, stops, self.radii[1] / self.radii[0])
            + f'<path d="{self.outline()}" transform="translate({x} {y}) scale(.87) translate({-x} {-y})" '
            f'fill="url(#lining)" fill-opacity=".93" stroke="#fff" stroke-opacity=".85"/>'
        )


def dish(centre, radii, depth, colours, floor):
    """The lower valve of an open shell, seen from the front: (its hollow, its ribbed front wall)."""
    (x, y), (half, rise), ribs = centre, radii, 9

    def lip(rib):
        angle = pi * (0.06 + 0.88 * rib / ribs)
        return x - half * cos(angle) / cos(pi * 0.06), y + rise * 0.62 * (sin(angle) - sin(pi * 0.06))

    def keel(rib):
        angle = pi * (0.14 + 0.72 * rib / ribs)
        return x - half * 0.8 * cos(angle), y + depth * sin(angle)

    waves = "".join(
        f"Q{lip(rib + 0.5)[0]:.1f} {lip(rib + 0.5)[1] - 7:.1f} {xy(lip(rib + 1))}" for rib in range(ribs)
    )
    wall = (
        f"M{xy(lip(0))}{waves}C{x + half - 4} {y + depth * 0.75} {x + half * 0.5} {y + depth} {x} {y + depth}"
        f"S{x - half + 4} {y + depth * 0.75} {xy(lip(0))}Z"
    )
    grooves = "".join(
        f"M{xy(lip(rib))}Q{lip(rib)[0]:.1f} {keel(rib)[1] - 4:.1f} "
        f"{xy(between(keel(rib), (x, y + depth), 0.2))}"
        for rib in range(1, ribs)
    )
    hollow = (
        glow("hollow", (x, y + 4), half, [(0.3, floor, 1), (1, colours.main, 1)], rise / half * 1.2)
        + f'<path d="M{xy(lip(0))}a{half} {rise} 0 0 1 {2 * half} 0Q{x} {y + depth * 1.6} {xy(lip(0))}Z" '
        f'fill="url(#hollow)" stroke="{INK}"/>'
    )
    shading = [(0, colours.pale, 1), (0.4, colours.main, 1), (1, colours.deep, 1)]
    front = (
        glow("wall", (x - 25, y), half * 1.4, shading)
        + f'<clipPath id="on-wall"><path d="{wall}"/></clipPath><path d="{wall}" fill="url(#wall)"/>'
        f'<path d="{grooves}" clip-path="url(#on-wall)" '
        f'fill="none" stroke="{colours.deep}" stroke-width="2.2"/>'
        f'<path d="{wall}" fill="none" stroke="{INK}"/>'
    )
    return hollow, front


def snail_shell():
    """A banded whorl that widens with every turn and opens to the lower right."""
    centre, size, mouth_angle, step = (66, 47), 70, radians(52), pi / 9

    def whorl(back, share=1):
        """The point `back` radians from the mouth, from the inner seam (share 0) to the outer edge (1)."""
        radius = size * exp(-0.15 * back) * (0.39 + 0.61 * share)
        return centre[0] + radius * cos(mouth_angle + back), centre[1] + radius * sin(mouth_angle + back)

    def trace(start, end, share=1):
        count = max(4, round(abs(end - start) * 14))
        return "L".join(xy(whorl(start + (end - start) * i / count, share)) for i in range(count + 1))

    def band(start):
        end = start + step * 0.8
        return (
            f"M{trace(start, end)}Q{xy(whorl(end + 0.22, 0.5))} {trace(end, start, 0)}"
            f"Q{xy(whorl(start + 0.22, 0.5))} {xy(whorl(start))}Z"
        )

    bands = "".join(band(step * (1 + 2 * i)) for i in range(15))
    mouth = f'transform="translate({xy(whorl(0, 0.48))}) rotate(52)"'
    return (
        f'<path d="M{trace(0, 2 * pi)}Z" fill="url(#cream)"/><path d="{bands}" fill="#f58a45"/>'
        f'<path d="M{trace(0.2, 4 * pi, 0.1)}" fill="none" stroke="#a8452c" stroke-width="6" opacity=".2"/>'
        f'<path d="M{trace(2.2, 3.5, 0.66)}" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>'
        f'<path d="M{trace(0, 5 * pi)}" fill="none" stroke="{INK}"/>'
        f'<g {mouth}><ellipse rx="23.5" ry="15" fill="url(#pink)" stroke="{INK}"/>'
        f'<ellipse cy="1" rx="15" ry="8" fill="#a83c63"/></g>'
    )


def picture_shells():
    """The shell that shows a picture, and the same one shut."""
    lid = Valve((110, 103), (97, 92), 200, ROSE, ribs=11, spread=128)
    hollow, front = dish((110, 184), (92, 17), 33, ROSE, floor=ROSE.pale)
    yield "somo", svg(220, 220, outlined(lid.inside("#fffdf8", "#ffdbe6") + hollow + front, 3.5), 0.7)
    shut = Valve((106, 103), (95, 92), 216, ROSE, ribs=11, spread=122)
    yield "sodong", svg(220, 220, outlined(shut.ears() + shut.outside(), 3.5), 0.7)


def counting_clam():
    """Two halves whose hinges meet: pearls lie in the upper, their numeral in the lower."""
    half = Valve((120, 82), (111, 75), 167, LILAC, ribs=13, spread=142, fullness=0.8, wave=0.075)
    yield "nuavotren", svg(240, 170, outlined(half.ears() + half.inside("#a884ee", "#8a5fdd"), 3.8), 0.65)
    lower = outlined(half.ears() + half.inside("#fffdfa", "#eadcff"), 3.8)
    yield "nuavoduoi", svg(240, 170, f'<g transform="matrix(1 0 0 -1 0 170)">{lower}</g>', 0.65)


def pearl_dish():
    """A half-shell for pearls, and the numbered shell that is laid over it."""
    half = Valve((110, 72), (97, 63), 141, LAGOON, ribs=11, spread=135, fullness=0.9, wave=0.1)
    yield "nuavoso", svg(220, 144, outlined(half.ears() + half.inside("#35b5b5", "#1c8d9c"), 3.5), 0.7)
    cover = Valve((70, 58), (63.5, 52), 127, LAGOON, ribs=11, spread=134, fullness=0.85, wave=0.09)
    yield "voso2", svg(140, 130, outlined(cover.ears() + cover.outside((70, 50)), 2.3), 1.1)


def sand_bank():
    return (
        '<use href="#prop-weed" transform="translate(200 142) scale(.52)" stroke-width="5"/>'
        + glow("sand", (130, 150), 130, [(0.2, "#fdebb8", 1), (1, "#efc784", 1)], 0.5)
        + '<path d="M6 186C16 176 24 156 48 146S100 128 140 128 196 130 208 148 218 176 225 186'
        'Q216 197 186 196 160 205 122 201 84 206 56 198 16 199 6 186Z" fill="url(#sand)" stroke="#c99a5c"/>'
        '<path d="M84 188q12 5 26 2M134 186h0M146 191h0M206 180h0M40 180h0" fill="none" stroke="#d9ad6c"/>'
        '<ellipse cx="112" cy="166" rx="46" ry="10" fill="#8a5a2c" opacity=".25"/>'
    )


def pearl_clam():
    """An open clam on the sand, its pearl, and a copy of its front wall to lay over the pearl inside.

    The pearl's two places are only a pearl's width apart, at (140, 129) and (180, 160) of the clam's picture.
    So the clam leans away to let its wall pass between them, and the pearl lies to the right on its canvas.
    """
    lean = 'transform="translate(119 135) rotate(-22)"'
    lid = Valve((0, -66), (64, 48), -8, ROSE, spread=120, wave=0.13)
    hollow, front = dish((0, -4), (68, 32), 36, ROSE, floor=ROSE.deep)
    front = f"<g {lean}>{front}</g>"
    back = f'<g {lean}>{lid.inside("#ffe3ea", "#ffb0c6")}{hollow}</g>'
    yield "voso3", svg(230, 220, outlined(sand_bank() + back + front, 3.1), 0.8)
    lip = f'<g transform="translate(-20 -81)">{front}</g>'
    yield "manhghepngoctrai", svg(200, 120, outlined(lip, 3.1), 0.8)
    pearl = '<use href="#prop-pearl" transform="translate(82 22) scale(.37)" stroke-width="7"/>'
    yield "vienngoctrai", svg(104, 44, pearl, 0.9)


def single_shells():
    pale = Valve((80, 75), (71, 66), 172, IVORY, spread=116, fullness=0.92)
    on_its_side = f'<g transform="matrix(0 1 -1 0 176 0)">{pale.ears()}{pale.outside((80, 74))}</g>'
    yield "voso", svg(176, 160, outlined(on_its_side, 3.5), 0.7)
    small = Valve((65, 57), (56, 48), 116, ROSE, ribs=7, spread=110, wave=0.16)
    yield "dem_voso", svg(130, 120, outlined(small.ears() + small.outside(), 4.4), 0.6)
    yield "dem_vooc", svg(130, 120, outlined(snail_shell(), 4), 0.6)


def pictures():
    for family in (picture_shells, counting_clam, pearl_dish, pearl_clam, single_shells):
        for name, drawing in family():
            yield f"images/vat/{name}.png", drawing
