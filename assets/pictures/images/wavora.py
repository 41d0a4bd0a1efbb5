"""The mascot: one posable figure, her five sheets of moods, and the game's icon.

Her body is laid out from her neck, her head from its centre. Angles are in degrees, clockwise.
"""

from dataclasses import dataclass, replace
from math import atan2, degrees, hypot

from drawing import INK, between, sheet, svg, xy

LINE = 6.4
HEAD = "M0-80C56-80 97-46 100 8C102 56 60 80 0 80S-102 56-100 8C-97-46-56-80 0-80Z"
BODY_GIRTH = (32, 48, 59, 65, 66, 62, 54, 44, 33, 23, 15)
BELLY_GIRTH = (10, 15, 20, 29, 39, 42, 38, 29, 15)
ARM_GIRTH = (16, 16.5, 16.5, 16.5, 17, 17.5)
PAW = ((0, 0, 15.5), (-11.5, 10, 6), (0, 16, 6.5), (11.5, 10, 6))  # across, along and radius of each pad
CROWN = ((88, -14, 58, 0.66), (68, -50, 37, 0.92), (27, -72, 13, 1.04))  # x, y, angle, size of each pair
MOUTHS = {
    "smile": '<path d="M-19 0Q0 20 19 0M-23 1l6-4M23 1l-6-4" fill="none" stroke-width="5"/>',
    "oh": '<ellipse cy="10" rx="11" ry="13" fill="#8c2a4a" stroke-width="4.6"/>'
    '<ellipse cy="16" rx="6" ry="4" fill="#ff8fa3" stroke="none"/>',
    "ee": '<use href="#laugh" transform="translate(0 7) scale(2.2 1.4)"/>',
    "ah": '<use href="#laugh" transform="translate(0 11) scale(2.2 2.3)"/>',
    "hooray": '<use href="#laugh" transform="translate(0 10) scale(2.8)"/>',
}


@dataclass(frozen=True)
class Pose:
    neck: tuple = (143, 266)
    side_on: bool = False  # stretched out to the right, as when she swims
    spine: tuple = ((8, 100), (-42, 190), (6, 250))  # a cubic curve from the neck to the tail fin
    flick: float = 0  # of the tail fin
    left: tuple = ((-74, 58), (-80, 96))  # elbow and paw, on the picture's left
    right: tuple = ((74, 58), (80, 96))
    head: tuple = (0, -72)  # from the neck
    tilt: float = 0
    turn: float = 10  # how far the face looks to the right
    perk: float = 0  # how far the frills rise
    sweep: float = 0  # how far the water bends them all one way
    eyes: str = "open"
    brows: float = 0  # how far they are raised
    mouth: str = "smile"
    extras: str = ""


def along(curve, t):
    """The point at t on a Bezier curve of any degree, and the unit tangent there."""
    while len(curve) > 2:
        curve = [between(a, b, t) for a, b in zip(curve, curve[1:])]
    (ax, ay), (bx, by) = curve
    length = hypot(bx - ax, by - ay)
    return between(*curve, t), ((bx - ax) / length, (by - ay) / length)


def beside(curve, t, offset):
    (x, y), (dx, dy) = along(curve, t)
    return x + dy * offset, y - dx * offset


def stand(curve, t, offset=0):
    """The transform that stands a part on the curve, its top pointing onwards."""
    _, (dx, dy) = along(curve, t)
    return f"translate({xy(beside(curve, t, offset))}) rotate({degrees(atan2(dx, -dy)):.1f})"


def smooth(points):
    """Path data, without its command for the first point, for a smooth line through the points."""
    padded = [points[0], *points, points[-1]]
    data = xy(points[0])
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6
        arrive = c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6
        data += f"C{xy(leave)} {xy(arrive)} {xy(c)}"
    return data


def tube(curve, girths, end=1, shift=0):
    """The outline of a limb around the curve, open at its root and round at its tip."""
    steps = [(end * i / (len(girths) - 1), girth) for i, girth in enumerate(girths)]
    out = [beside(curve, t, shift + girth) for t, girth in steps]
    back = [beside(curve, t, shift - girth) for t, girth in reversed(steps)]
    return f"M{smooth(out)}A{girths[-1] * 1.1:.1f} {girths[-1] * 1.1:.1f} 0 0 1 {smooth(back)}"


def arm(shoulder, elbow, paw):
    """The paw is outlined before the arm and filled after it, so that no line crosses the wrist."""
    curve = (shoulder, elbow, paw)
    (x, y), (dx, dy) = along(curve, 1)
    pads = "".join(
        f'<circle cx="{x - u * dy + v * dx:.1f}" cy="{y + u * dx + v * dy:.1f}" r="{radius}"/>'
        for u, v, radius in PAW
    )
    return (
        f'<g fill="url(#wavora-skin)"><g stroke-width="{2 * LINE - 1}">{pads}</g>'
        f'<path d="{tube(curve, ARM_GIRTH)}"/><g stroke="none">{pads}</g></g>'
    )


def small_fins(pose, spine):
    """A crest along her back when she is seen from the side, otherwise a fin on each hip."""
    if pose.side_on:
        fins = ((0.64, -42, 42, 0.58), (0.52, -51, 52, 0.7), (0.39, -55, 62, 0.74))
    else:
        fins = [(0.53, side * 50, -side * (42 + pose.perk), 0.7) for side in (-1, 1)]
    return "".join(
        f'<use href="#wavora-plume" stroke-width="{LINE / size:.1f}" '
        f'transform="{stand(spine, t, offset)} rotate({angle + pose.flick / 3:.1f}) scale({size})"/>'
        for t, offset, angle, size in fins
    )


def side_belly(spine):
    last = len(BODY_GIRTH) - 1
    edge = [beside(spine, i / last, girth) for i, girth in enumerate(BODY_GIRTH[:9])]
    flank = [beside(spine, t, offset) for t, offset in ((0.8, 33), (0.62, 20), (0.4, 14), (0.2, 8), (0, 0))]
    return f"M{smooth(edge)}L{smooth(flank)}"


def body(pose):
    spine = ((0, -8), *pose.spine)
    outline = tube(spine, BODY_GIRTH)
    shift = 2
    belly = side_belly(spine) if pose.side_on else tube(spine, BELLY_GIRTH, 0.66, shift)
    middle, width = (39, 0.55) if pose.side_on else (shift, 1)
    creases = "".join(
        f'<path d="M{xy(beside(spine, t, middle - half))}Q{xy(beside(spine, t + 0.04, middle))} '
        f'{xy(beside(spine, t, middle + half))}"/>'
        for t, half in ((0.35, 25 * width), (0.45, 26 * width), (0.55, 18 * width))
    )
    scales = "".join(
        f'<path d="M-6 0Q0-9 6 0" transform="{stand(spine, t, offset)}"/>'
        for t, offset in ((0.72, -26), (0.8, -12), (0.8, 10), (0.89, -1))
    )
    pearls = "".join(
        f'<circle cx="{shift + x}" cy="{y}" r="7"/>'
        for x, y in ((-33, 9), (31, 9), (-23, 18), (22, 18), (-11, 23), (11, 23))
    )
    return (
        f"{small_fins(pose, spine)}"
        f'<use href="#wavora-fin" transform="{stand(spine, 1)} rotate({pose.flick})"/>'
        f'<path d="{outline}" fill="url(#wavora-skin)" stroke="none"/>'
        f'<path d="{belly}" fill="#fff4d1" stroke="none"/>'
        f'<g fill="none" stroke-width="4"><g stroke="#f2cd85">{creases}</g>'
        f'<g stroke="#ffdf8f">{scales}</g></g><path d="{outline}" fill="none"/>'
        f'<g fill="url(#white)" stroke-width="3">{pearls}</g>'
        f'<use href="#wavora-pendant" x="{middle * 0.8}" y="38"/>'
    )


def eye(kind, side):
    if kind == "open":
        lashes = f'<path d="M17-18l11-8M21-9l11-3" stroke-width="4.4" transform="scale({side} 1)"/>'
        return lashes + '<use href="#eye" transform="scale(2.3)"/>' + (
            f'<ellipse cx="3" cy="-1" rx="19" ry="24" fill="{INK}" stroke="none"/>'
            '<g stroke="none"><path d="M-9 10Q3 17 16 8Q13 20 3 20T-9 10Z" fill="#7a5cc4"/>'
            '<circle cx="9" cy="-8" r="7.5" fill="#fff"/><circle cx="-4" cy="9" r="3.4" fill="#fff"/></g>'
        )
    lashes = {"happy": "M15 3l11-5", "shut": "M17 3l10 3M10 8l6 9"}[kind]
    return (
        f'<use href="#eye-{kind}" transform="scale(2.1)"/>'
        f'<path d="{lashes}" stroke-width="4.4" transform="scale({side} 1)"/>'
    )


def head(pose):
    frills = "".join(
        f'<use href="#wavora-plume" stroke-width="{LINE / size:.1f}" transform="translate('
        f'{side * x - pose.turn * 0.15} {y}) rotate({side * (angle - pose.perk) + pose.sweep}) '
        f'scale({size})"/>'
        for x, y, angle, size in CROWN
        for side in (-1, 1)
    )
    halves = "".join(
        f'<ellipse cx="{side * 63 + pose.turn * 0.55:.1f}" cy="37" rx="22" ry="15" fill="url(#wavora-blush)" '
        'stroke="none"/>'
        f'<g transform="translate({side * 42 + pose.turn} 2)">{eye(pose.eyes, side)}'
        f'<path d="M-9-3Q1-7 10 1" transform="translate(0 {-37 - pose.brows}) scale({side} 1)" fill="none" '
        'stroke="#d9822b" stroke-width="4.6"/></g>'
        for side in (-1, 1)
    )
    return (
        f'{frills}<path d="{HEAD}" fill="url(#gold)" stroke="none"/>'
        '<path d="M-78-27Q-68-55-40-64" fill="none" stroke="#fff" stroke-width="8" opacity=".7"/>'
        f'<g fill="#f7a836" stroke="none" transform="translate({pose.turn * 0.8} -56)">'
        '<circle cy="-4" r="6.5"/><circle cx="-15" cy="3" r="4"/><circle cx="15" cy="3" r="4"/></g>'
        f'{halves}<g transform="translate({pose.turn * 1.1:.1f} 36)">{MOUTHS[pose.mouth]}</g>'
        f'<path d="{HEAD}" fill="none"/>'
    )


def inked(drawing):
    return (
        f'<g stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round">'
        f"{drawing}</g>"
    )


def figure(pose):
    lean = 82 if pose.side_on else 0
    shoulders = ((18, 58), (26, 26)) if pose.side_on else ((-40, 49), (40, 49))
    left, right = arm(shoulders[0], *pose.left), arm(shoulders[1], *pose.right)
    trunk = right + body(pose) + left if pose.side_on else body(pose) + left + right
    return pose.extras + inked(
        f'<g transform="translate({xy(pose.neck)})"><g transform="rotate({lean})">{trunk}</g>'
        f'<g transform="translate({xy(pose.head)}) rotate({pose.tilt})">{head(pose)}</g></g>'
    )


def afloat(sway, lag):
    """Treading water: the tail swings with `sway` (-1 to 1), and fin and frills follow with `lag`."""
    return Pose(
        neck=(143, 258 - 4 * sway),
        spine=((8 - 4 * sway, 100), (-36 - 6 * sway, 186), (2 + 13 * sway, 250)),
        flick=12 - 9 * lag,
        perk=4 + 4 * lag,
    )


# These loop 1, 2, 3, 4, 2: the second frame is the middle of the swing, the fourth is on its way back.
SWING = ((-1, -0.7), (0, 0), (1, 0.4), (0.6, 1))


def waiting():
    """She sculls with both paws and rocks her head."""
    for sway, lag in SWING:
        yield replace(
            afloat(sway, lag),
            tilt=-2 + 2 * sway,
            left=((-66, 72), (-88 - 6 * lag, 102 - 7 * lag)),
            right=((66, 72), (88 + 6 * lag, 102 - 7 * lag)),
        )


def talking():
    """One paw shows the board."""
    for (sway, lag), mouth in zip(SWING, ("smile", "ah", "oh", "ee")):
        yield replace(
            afloat(sway, lag),
            tilt=1 - 2.5 * sway,
            turn=15,
            brows=4 + 3 * sway,
            mouth=mouth,
            left=((-64, 72), (-78 - 4 * lag, 108)),
            right=((80, 68 - 6 * sway), (108, 40 - 18 * sway)),
        )


def head_shaking():
    """Not that one: a smile, a shake of the head and a wag of the paw."""
    for (sway, lag), turn in zip(SWING, (-22, 0, 22, 13)):
        side = 1 if turn < 0 else -1
        swish = "" if turn == 0 else (
            f'<path d="M108 26q-2 14-12 24M122 30q-2 17-15 30" fill="none" '
            f'transform="translate(143 188) scale({side} 1)" '
            'stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".85"/>'
        )
        yield replace(
            afloat(sway * 0.6, lag),
            head=(turn * 0.15, -70),
            tilt=turn * 0.2,
            turn=turn,
            perk=-2,
            sweep=-turn * 0.4,
            eyes="shut",
            brows=-4,
            left=((-70, 100), (-26, 114)),
            right=((84, 68), (101 + 9 * sway, 36 + 14 * sway)),
            extras=swish,
        )


def cheering():
    """A leap, from a crouch to both paws in the air."""
    arms = (((78, 76), (98, 58)), ((82, 62), (106, 32)), ((82, 46), (110, 8)), ((92, 36), (112, -8)))
    for step, (elbow, paw) in enumerate(arms):
        rise = step / 3
        sparkles = "".join(
            f'<use href="#wavora-sparkle" transform="translate({x} {y - 26 * rise:.0f}) '
            f'scale({size * (0.45 + 0.65 * rise):.2f})"/>'
            for x, y, size in ((28, 66, 1), (260, 58, 0.8), (26, 392, 0.7), (262, 400, 0.8), (44, 540, 0.6))
        )
        yield Pose(
            neck=(143, 286 - 42 * rise),
            spine=((12 - 6 * rise, 100), (-54 + 28 * rise, 196), (20 - 26 * rise, 228 + 28 * rise)),
            flick=14 - 6 * rise,
            left=((-elbow[0], elbow[1]), (-paw[0], paw[1])),
            right=(elbow, paw),
            tilt=2 - 5 * rise,
            turn=5,
            perk=2 + 12 * rise,
            eyes="happy",
            brows=4 * rise,
            mouth="hooray" if step else "ah",
            extras=sparkles,
        )


def swimming():
    """A wave runs down her body while she paddles."""
    for step, (beat, lag) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0))):
        wake = "".join(
            f'<use href="#bubble" transform="translate({x - 14 * step} {y - 7 * step}) scale({size})"/>'
            for x, y, size in ((204, 46, 0.15), (250, 36, 0.1))
        )
        yield Pose(
            neck=(424, 159 + 3 * beat),
            side_on=True,
            spine=((-10 - 10 * beat, 100), (-14 - 22 * lag, 200), (-62 + 28 * beat, 286)),
            flick=10 * lag,
            left=((44, 74 + 6 * beat), (58 - 10 * beat, 108 + 16 * beat + 6 * lag)),
            right=((60, 34), (78, 44 - 10 * beat)),
            head=(68, 6),
            tilt=-6 + 2 * lag,
            turn=18,
            sweep=-14 + 5 * beat,
            perk=4,
            mouth="ah",
            extras=wake,
        )


def icon(scale=1):
    """Her face, looking out of a tile of sea."""
    pose = Pose(neck=(0, 72), tilt=-5, turn=3, mouth="ah", perk=2, brows=3, right=((84, 56), (106, 12)))
    tile = 'x="3" y="3" width="144" height="144" rx="32"'
    return svg(
        150,
        150,
        f'<clipPath id="tile"><rect {tile}/></clipPath><rect {tile} fill="url(#sky)"/>'
        '<g clip-path="url(#tile)"><path d="M0 112Q36 96 75 110T150 106V150H0Z" fill="#3aa5dd"/>'
        '<use href="#bubble" transform="translate(20 116) scale(.11)"/>'
        f'<g transform="translate(74 86) scale(.48)">{figure(pose)}</g></g>'
        f'<rect {tile} fill="none" stroke="{INK}" stroke-width="4"/>',
        scale,
    )


def frames(mood):
    return [figure(pose) for pose in mood()]


def pictures():
    yield "images/wavora_swim.png", sheet(625, 276, frames(swimming), columns=2, scale=0.35)
    yield "images/wavora_introduce.png", sheet(287, 626, frames(talking), scale=0.35)
    yield "images/wavora_pause.png", sheet(287, 626, frames(waiting), scale=0.5)
    yield "images/wavora_right.png", sheet(287, 626, frames(cheering), scale=0.5)
    yield "images/wavora_wrong.png", sheet(287, 626, frames(head_shaking), scale=0.35)
    yield "images/_Icon.png", icon()
    yield "desktop/wavora.png", icon(scale=256 / 360)  # 256 pixels a side, as the desktop's menu asks
