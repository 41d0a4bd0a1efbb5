"""The backgrounds: the home's lagoon, and one endless sea cut into reef, kelp forest and ruins."""

from math import cos, pi, radians, sin
from random import Random

from drawing import svg

WIDTH, HEIGHT = 800, 480
PANORAMA = 3 * WIDTH
DEEP = "#143f8c"
# The colours of the reef, the forest and the ruins, which melt into one another where they meet.
SURFACE = ("#6fd3ec", "#6cd8c4", "#a3b9ea")
DEPTHS = ("#2a8fd0", "#1f9c9e", "#3f6cb0")
SAND = ("#f3d594", "#e2d696", "#ecd0a6")


def put(drawing, x, y, size=1, angle=0, flip=False):
    across = -size if flip else size
    place = f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({across:.2f} {size:.2f})"
    return f'<g transform="{place}">{drawing}</g>'


def veil(opacity, *drawings):
    """The drawings as one flat layer, seen through more or less water."""
    return f'<g opacity="{opacity}">{"".join(drawings)}</g>'


def shape(data, colour):
    return f'<path d="{data}" fill="{colour}"/>'


def line(data, colour, width):
    return (
        f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" stroke-linecap="round" '
        'stroke-linejoin="round"/>'
    )


def oval(x, y, rx, ry, colour):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{colour}"/>'


def swell(level, waves, colour, edge=HEIGHT):
    """Fills from a rolling line to the edge. Each wave is (height, crests in the panorama, phase)."""
    points = "".join(
        f"L{x} {level + sum(h * sin(2 * pi * n * x / PANORAMA + phase) for h, n, phase in waves):.1f}"
        for x in range(-8, PANORAMA + 9, 4)
    )
    return shape(f"M-8 {edge}{points}V{edge}Z", colour)


# Plants and rocks stand on the origin.


def staghorn(colour, seed):
    chance = Random(seed)

    def branch(x, y, angle, length, forks):
        tip = x + length * sin(radians(angle)), y - length * cos(radians(angle))
        curve = f"M{x:.1f} {y:.1f}Q{tip[0]:.1f} {y - length * 0.3:.1f} {tip[0]:.1f} {tip[1]:.1f}"
        twig = line(curve, colour, 6.5 + 1.8 * forks)
        for side in (-1, 1) if forks else ():
            turn = angle * 0.55 + side * chance.uniform(22, 38)
            twig += branch(*tip, turn, chance.uniform(0.75, 1.1) * (14 + 6 * forks), forks - 1)
        return twig

    return branch(0, 0, 0, 16, 3)


def sea_fan(colour, vein):
    lobes = "".join(put(oval(0, -42, 15, 30, colour), 0, -4, 1, angle) for angle in range(-54, 55, 18))
    veins = "".join(put(line("M0 0V-60", vein, 2), 0, -4, 1, angle) for angle in range(-54, 55, 18))
    return shape("M-6 4-3-10-30-34H30L3-10 6 4Z", colour) + lobes + veins


def sponges(colour, light, hollow):
    pipe = (
        shape("M-7 4C-8-20-15-40-12-60H12C15-40 8-20 7 4Z", colour)
        + oval(0, -60, 12, 5.5, light) + oval(0, -60, 7.5, 3, hollow) + line("M-7-48Q-7-34-4-22", light, 2.5)
    )
    return put(pipe, -13, 0, 0.78, -15) + put(pipe, 0, 0, 1.1, -2) + put(pipe, 13, 2, 0.62, 17)


def anemone(colour, tip):
    arm = line("M0 0Q5-16 0-30", colour, 6.5) + oval(0, -30, 4, 4, tip)
    arms = (put(arm, angle / 7, 0, 1, angle, angle > 0) for angle in range(-66, 67, 19))
    return "".join(arms) + oval(0, 1, 17, 7, colour)


def grass(colour):
    blade = shape("M-4 2C-12-24 8-44-2-76C18-48 0-26 5 2Z", colour)
    return put(blade, -7, 0, 0.7, -18) + blade + put(blade, 8, 0, 0.82, 15, True)


def kelp(colour, height, phase):
    def stalk(rise):
        return 11 * (sin(rise / 48 + phase) - sin(phase)), -rise

    leaf = shape("M0 0C-13-14-12-34 3-54C3-36 17-18 0 0Z", colour)
    stem = "M" + "L".join("%.1f %.1f" % stalk(rise) for rise in range(0, height + 1, 5))
    leaves = "".join(
        put(leaf, *stalk(rise), 1.05 - 0.35 * rise / height, 44 if i % 2 else -44, i % 2 == 0)
        for i, rise in enumerate(range(14, height, 21))
    )
    return line(stem, colour, 4) + leaves + put(leaf, *stalk(height - 2), 0.7)


def boulders(colour, light):
    stone = shape("M-44 4C-50-22-28-42-2-42S48-24 44 4Q0 12-44 4Z", colour)
    stone += shape("M-34-16C-28-34-4-40 14-34C-6-33-22-28-34-16Z", light)
    return stone + put(stone, 48, 4, 0.52) + put(stone, -46, 6, 0.34)


def scallop(colour, rib):
    return shape("M-4 4-11-5Q-12-11-6-11Q0-17 6-11Q12-11 11-5L4 4Z", colour) + line(
        "M0 1V-10M-2 1-6-8M2 1 6-8", rib, 1.1
    )


def shoal(colour, seed, count):
    chance = Random(seed)
    fish = shape("M9 0Q2-7-6-1L-11-5Q-9 0-11 5L-6 1Q2 7 9 0Z", colour)
    return "".join(
        put(fish, i * 13, (i % 3 - 1) * 15 - i * 2 + chance.uniform(-4, 4), chance.uniform(0.6, 0.9), -8)
        for i in range(count)
    )


def whale(colour):
    return shape(
        "M96 4C96-30 52-42 10-34S-52-4-76-14C-80-30-92-38-106-38Q-102-24-92-16Q-106-14-116-2C-102 2-90 0-82-4"
        "C-62 22-28 32 6 35Q0 48-12 54Q16 56 30 36C68 36 96 30 96 4Z",
        colour,
    )


def arch(colour):
    return shape(
        "M-150 0C-138-50-146-80-116-112C-104-158-56-176-10-172C40-186 92-156 106-112C136-86 130-44 152 0H66"
        "C70-60 48-112-4-112S-72-60-66 0Z",
        colour,
    )


def wreck(colour, light):
    hull = shape("M-150-104H-84L-78-76Q20-58 104-84L150-98C146-40 118 0 84 14H-112Q-148-30-150-104Z", colour)
    masts = line("M-22-66V-250M-70-214H26M66-76V-190M32-166H100M140-94 196-122", colour, 7)
    ropes = line("M-22-244Q-70-150-140-106M-22-244Q30-196 66-188Q120-136 190-120", colour, 1.6)
    sails = shape(
        "M-66-212H22Q38-164 22-122L6-134-8-118-26-132-44-120-64-128Q-50-170-66-212ZM35-164H97Q108-134 98-108"
        "L82-116 66-104 52-114 36-108Q46-136 35-164ZM-20-254Q2-262 22-248Q0-246-20-234Z",
        colour,
    )
    planks = line("M-136-62Q0-30 132-66M-122-16Q0 2 108-20", light, 2)
    portholes = "".join(oval(x, y, 8, 8, light) for x, y in ((-70, -30), (-20, -26), (30, -28), (78, -34)))
    return hull + masts + ropes + sails + planks + portholes


def columns(colour):
    whole = shape("M-20 0v-12h6V-112h-8v-14h44v14h-8V-12h6V0Z", colour)
    broken = shape("M-20 0v-12h6V-70l10 8 8-10 10 14V-12h6V0Z", colour)
    return put(whole, 0, 0, 1, -4) + put(broken, 56, 0, 1, 5)


def conch_house():
    wall, shade, light = "#f7b9c0", "#e595b3", "#ffdcd6"
    whorl = shape("M-76 0C-96-30-82-66-58-76Q0-70 56-92C86-76 98-30 78 0Q0 14-76 0Z", wall)
    whorl += shape("M56-92C86-76 98-30 78 0Q56 5 36 6C66-20 70-60 56-92Z", shade)
    whorl += line("M-70-34Q-70-54-56-64", light, 6)
    whorl += line("M-58-76Q0-70 56-92", light, 9)
    tiers = ((8, -178, 0.2), (6, -156, 0.34), (3, -120, 0.52), (0, -68, 0.75), (0, 0, 1))
    spire = shape("M-2-192Q2-214 12-228Q22-212 21-194Z", wall)
    spire += "".join(put(whorl, x, y, size) for x, y, size in tiers)
    door = shape("M-34 5V-26a29 29 0 0 1 58 0V6Z", light) + shape("M-27 6V-25a22 22 0 0 1 44 0V6Z", "#9a7fd0")
    window = oval(0, 0, 15, 15, light) + oval(0, 0, 11, 11, "#ffe58f") + line("M0-11V11M-11 0H11", light, 2.5)
    knob = oval(9, -16, 3, 3, "#ffe58f")
    return spire + door + knob + put(window, -8, -102) + put(window, 0, -149, 0.55)


def sunbeams(*beams):
    """Each beam is (x at the surface, width, how far it drifts sideways on its way down)."""
    return "".join(
        shape(f"M{x - spread} 0h{width + 2 * spread}l{drift + width * 0.5} 400h{-2 * width - 4 * spread}Z",
              "url(#beam)")
        for x, width, drift in beams
        for spread in (0, 7)
    )


def grit(seed):
    """Ripples and pebbles on the sand."""
    chance = Random(seed)
    ripples = "".join(
        put(line("M0 0q12-4 24 0t24 0", "#fff", 2), x + chance.uniform(0, 50), chance.uniform(436, 474))
        for x in range(10, WIDTH - 100, 96)
    )
    pebbles = "".join(
        put(oval(0, 0, 5, 2.4, "#a8763e") + oval(11, 4, 2.6, 1.4, "#a8763e"), x + chance.uniform(0, 60),
            chance.uniform(432, 472), chance.uniform(0.6, 1.3))
        for x in range(20, WIDTH - 60, 84)
    )
    return veil(0.26, ripples) + veil(0.22, pebbles)


# Each place is three layers: far away, behind the sand's edge, and on the sand.


def reef():
    far = sunbeams((130, 56, -70), (270, 34, -50), (440, 70, 10), (620, 36, 60)) + veil(
        0.11,
        put(arch(DEEP), 560, 400),
        put(staghorn(DEEP, 4), 590, 232, 0.55),
        put(sea_fan(DEEP, DEEP), 500, 246, 0.5, -18),
        put(boulders(DEEP, DEEP), 170, 372, 1.7),
        put(staghorn(DEEP, 9), 160, 310, 0.9),
        put(shoal(DEEP, 1, 9), 220, 190),
    )
    near = veil(
        0.36,
        put(sea_fan("#b595ea", "#d3bdf7"), 84, 414, 0.95, -4),
        put(staghorn("#e2b4ee", 2), 196, 420, 0.8),
        put(grass("#48cbb4"), 270, 420, 0.75),
        put(grass("#48cbb4"), 452, 424, 0.55),
        put(sponges("#8fa9f2", "#bccbfb", "#6a7fd6"), 622, 420, 0.9),
        put(staghorn("#e2b4ee", 7), 730, 418, 0.95),
    )
    floor = (
        put(boulders("#86b6d2", "#9cc5dc"), 730, 420, 0.6)
        + put(grass("#8ccbbd"), 132, 422, 0.42)
        + put(grass("#8ccbbd"), 684, 426, 0.36)
        + put(scallop("#f3c79c", "#f9e2bf"), 330, 458, 0.9, -14)
    )
    return far, near, floor


def forest():
    distant = ((112, 300), (190, 220), (262, 150), (360, 100), (470, 130), (560, 200), (630, 310), (700, 240))
    far = sunbeams((230, 40, -30), (340, 76, 10), (500, 40, 60)) + veil(
        0.13,
        *(put(kelp("#0a6470", height, x), x, 410) for x, height in distant),
        put(shoal("#0a6470", 5, 7), 450, 170, flip=True),
    )
    near = veil(
        0.42,
        put(kelp("#2fa878", 270, 1), 62, 420, 1.15),
        put(kelp("#7fd685", 140, 3), 140, 424),
        put(kelp("#7fd685", 170, 5), 672, 424),
        put(kelp("#2fa878", 290, 2), 746, 420, 1.15),
        *(put(grass("#7fd685"), x, 424, size) for x, size in ((215, 0.8), (420, 0.5), (590, 0.75))),
        put(sponges("#ecd87c", "#f8eeb0", "#bba24e"), 548, 422, 0.7),
    )
    floor = (
        put(boulders("#7db8a8", "#a2d2b4"), 92, 424, 0.8)
        + put(boulders("#7db8a8", "#a2d2b4"), 730, 424, 0.55, flip=True)
        + put(grass("#86c98c"), 164, 432, 0.42)
        + put(scallop("#f3bf94", "#fbe6cc"), 520, 460, 0.9, 12)
    )
    return far, near, floor


def ruins():
    far = sunbeams((150, 60, 40), (340, 34, 70), (520, 50, 100)) + veil(
        0.15,
        put(wreck(DEEP, "#7fa0dc"), 540, 384, 0.98, -8),
        put(columns(DEEP), 190, 384, 0.9),
    ) + veil(0.09, put(whale(DEEP), 220, 160, 0.8, -6), put(whale(DEEP), 120, 206, 0.34, -10))
    near = veil(
        0.32,
        put(sponges("#c79bee", "#e2c8fa", "#8f68cc"), 66, 418, 1.15),
        put(grass("#6fc4e0"), 124, 422, 0.9),
        put(staghorn("#86d0ee", 11), 286, 424, 0.55),
        put(grass("#6fc4e0"), 640, 422, 0.7),
        put(sea_fan("#c3aeea", "#ddd0f6"), 730, 414, 0.85, 4),
    )
    floor = (
        put(boulders("#8e9fca", "#a5b2d6"), 716, 422, 0.55, flip=True)
        + put(grass("#96b4d4"), 140, 424, 0.4)
        + put(scallop("#e6bfa4", "#f4dfc8"), 420, 460, 0.9, 8)
    )
    return far, near, floor


def lagoon():
    far = sunbeams((130, 44, -130), (250, 56, -70), (370, 64, 0), (500, 52, 70), (630, 44, 130)) + veil(
        0.12,
        put(kelp(DEEP, 230, 1), 30, 400),
        put(kelp(DEEP, 210, 4), 716, 400),
        put(boulders(DEEP, DEEP), 400, 396, 1.2),
        put(shoal(DEEP, 3, 8), 70, 190),
        put(shoal(DEEP, 6, 5), 700, 160, flip=True),
    )
    near = veil(
        0.85,
        put(kelp("#3fc49a", 220, 2), 776, 420, 1.1),
        put(kelp("#55d0a0", 130, 5), 34, 420),
        put(staghorn("#ffa08e", 7), 712, 420, 1.2),
        put(sea_fan("#b595ea", "#d3bdf7"), 268, 416, 0.95, 14),
        put(grass("#55d0a0"), 338, 424, 0.7),
        put(grass("#55d0a0"), 456, 424, 0.45),
    )
    stones = ((158, 444, 20), (186, 457, 17), (222, 468, 14))
    floor = (
        veil(0.2, oval(162, 428, 104, 11, "#a8763e"))
        + put(conch_house(), 160, 422)
        + "".join(oval(x, y, size, size / 4, "#fdeec6") for x, y, size in stones)
        + put(sponges("#ffc46e", "#ffe2a4", "#e2974a"), 58, 436, 0.85)
        + put(anemone("#6fd6c8", "#c6f6ea"), 254, 432, 0.72)
        + put(boulders("#8fb4d6", "#aecbe4"), 690, 424, 0.55, flip=True)
        + put(scallop("#f6a8b0", "#fde3d6"), 400, 456, 1.2, -12)
    )
    return far, near, floor


def blend(name, colours):
    """A paint across the panorama: each place's own colour, turning into the next one's around the join."""
    stops = "".join(
        f'<stop offset="{(index + 1 + part) / 5:.3f}" stop-color="{colours[index % len(colours)]}"/>'
        for index in range(-1, 4)
        for part in (0.2, 0.8)
    )
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{-WIDTH}" x2="{4 * WIDTH}">'
        f"{stops}</linearGradient>"
    )


def fade(name, top, bottom):
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="{top}"/>'
        f'<stop offset="1" stop-color="#fff" stop-opacity="{bottom}"/></linearGradient>'
    )


def seascape(place, index=0, surface=SURFACE, depths=DEPTHS, sand=SAND):
    """Water, hills and sand run through the whole panorama; the place furnishes its own stretch."""
    far, near, floor = place()
    water = f"M-8 0H{PANORAMA + 8}V420H-8Z"
    ridge = ((11, 8, 0), (6, 19, 2))
    shore = ((5, 6, 1), (3, 11, 3))

    def panorama(*drawings):
        return put("".join(drawings), -index * WIDTH, 0)

    return svg(
        WIDTH,
        HEIGHT,
        blend("surface", surface) + blend("depths", depths) + blend("sand", sand)
        + fade("beam", 0.11, 0) + fade("daylight", 1, 0)
        + f'<mask id="shallows">{shape(water, "url(#daylight)")}</mask>'
        + panorama(
            shape(water, "url(#depths)"),
            f'<g mask="url(#shallows)">{shape(water, "url(#surface)")}</g>',
            veil(0.1, swell(26, ((6, 13, 0), (3, 22, 1)), "#fff", edge=0)),
            veil(0.12, swell(11, ((4, 17, 2), (2, 28, 0)), "#fff", edge=0)),
            veil(0.07, swell(326, ((20, 5, 2), (12, 13, 0)), DEEP)),
        )
        + far
        + panorama(
            swell(378, ridge, "url(#depths)"),
            veil(0.13, swell(378, ridge, DEEP)),
            veil(0.4, swell(401, ((5, 9, 4), (3, 14, 0)), "url(#sand)")),
        )
        + near
        + panorama(
            swell(409, shore, "url(#sand)"),
            veil(0.22, swell(409, shore, "#fff")),
            swell(418, ((6, 6, 1.4), (3, 11, 2)), "url(#sand)"),
            veil(0.1, swell(456, ((7, 7, 0), (3, 12, 2)), "#c9853e")),
        )
        + grit(index)
        + floor,
        scale=5 / 6,  # Soft drawings, of which two are in memory at a time: 1600 pixels across are plenty.
    )


def pictures():
    for index, place in enumerate((reef, forest, ruins)):
        yield f"images/bg_{index + 1}.jpg", seascape(place, index)
    yield "images/menu_bg.jpg", seascape(lagoon, surface=["#6adcee"], depths=["#2a9ad8"], sand=["#f7da98"])
