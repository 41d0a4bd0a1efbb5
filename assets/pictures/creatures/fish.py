"""Fish facing left: plump ones to count, and pairs that differ in nothing but their length."""

from math import sin, tanh

from drawing import dots, marked, placed, sheet

TAIL = "M-6-7C6-22 22-31 36-30C39-18 35-8 29 0C35 8 39 18 36 30C22 31 6 22-6 7Z"
FIN = "M-3 0C4-9 18-15 25-11Q28-6 25-1Q27 5 22 9C14 12 3 7-3 0Z"


def tail(x, paint, beat, size=1):
    flick = f"rotate({-11 * beat}) scale({0.78 if beat else 1} 1)"
    return (
        f'<g transform="translate({x} 0) scale({size}) {flick}"><path d="{TAIL}" fill="url(#{paint})"/>'
        '<path d="M10-7L26-19M12 0H21M10 7L26 19" fill="none" stroke="#fff" opacity=".55"/></g>'
    )


def fin(x, y, paint, beat):
    return f'<path d="{FIN}" transform="translate({x} {y}) rotate({18 - 40 * beat})" fill="url(#{paint})"/>'


def face(x, y, size, beat):
    """Its eye is at (x, y)."""
    mouth = '<path d="M-15 17Q-6 26 4 19" fill="none" stroke-width="2.5"/>'
    if beat:
        mouth = '<use href="#laugh" transform="translate(-5 22) rotate(8) scale(.8)"/>'
    return (
        f'<g transform="translate({x} {y}) scale({size})"><use href="#cheek" x="13" y="15"/>'
        f'<use href="#eye" transform="scale(-1 1)"/>{mouth}</g>'
    )


def plump_fish(paint, fins, markings, beat):
    outline = "M-66 2C-64-24-40-40-14-40C14-40 36-20 44 0C36 22 14 40-14 40C-40 40-64 26-66 2Z"
    return (
        tail(39, fins, beat)
        + f'<g fill="url(#{fins})" transform="skewX({-7 * beat})">'
        '<path d="M-32-34C-24-54 2-58 24-50C20-42 22-30 26-20Z"/>'
        '<path d="M-14 36C-8 50 6 55 20 52C16 44 16 34 19 26Z"/></g>'
        + marked(outline, paint, markings, f"plump{beat}")
        + fin(-9, 11, fins, beat)
        + '<use href="#creature-shine" transform="translate(-38 -27) rotate(14) scale(.65)"/>'
        + face(-39, -7, 1, beat)
    )


def slim_fish(length, girth, paint, fins, marking, beat):
    """Measures `length` from nose to tail tip, around its middle; `marking` repeats along its back."""
    nose, root = -length // 2, length // 2 - 33
    brow = nose + 34

    def wave(x):
        behind = max(0, x - brow)
        return (5 if beat else -5) * sin(behind / 27) * tanh(behind / 60)

    def edge(x, side):
        along = (x - brow) / (root + 3 - brow)
        return wave(x) + side * (girth - (girth - 7) * along**2.4)

    def line(side):
        return [f"{x} {edge(x, side):.2f}" for x in range(brow, root + 4, 2)]

    outline = (
        f"M{brow} {girth}C{nose + 14} {girth} {nose} {girth * 0.7} {nose} 3"
        f"C{nose} {-girth * 0.5} {nose + 16} {-girth} {brow} {-girth}L{' '.join(line(-1) + line(1)[::-1])}Z"
    )
    frills = max(2, round((root - brow - 12) / 22))
    dips = [brow + (root - brow - 12) * i / frills for i in range(frills + 1)]
    crest = "".join(
        f"C{a + 5:.1f} {edge(a, -1) - 15:.1f} {b + 7:.1f} {edge(b, -1) - 17:.1f} "
        f"{b:.1f} {edge(b, -1) - 4:.1f}"
        for a, b in zip(dips, dips[1:])
    )
    belly = " ".join(f"{x} {edge(x, 0.45):.1f}" for x in range(brow, root + 4, 2))
    markings = f'<path d="M{nose} 50V{girth * 0.45}L{belly}V50Z" fill="#fff" opacity=".4"/>' + "".join(
        f'<g transform="translate({x} {edge(x, -1):.1f})">{marking}</g>'
        for x in range(nose + 50, root - 8, 24)
    )
    return (
        f'<g transform="translate(0 {wave(root):.1f})">{tail(root, fins, beat, 0.88)}</g>'
        f'<path d="M{brow} {1 - girth}{crest}L{dips[-1] - 4} {wave(dips[-1]):.1f}H{brow}Z" '
        f'fill="url(#{fins})"/>'
        + marked(outline, paint, markings, f"slim{beat}")
        + f'<g transform="translate({nose + 47} 7) scale(.8)">{fin(0, 0, fins, beat)}</g>'
        + face(nose + 24, -6, 0.85, beat)
    )


def pictures():
    bands = '<path d="M-20-44Q-4 0-20 44H-4Q12 0-4-44ZM14-44Q26 0 14 44H26Q38 0 26-44Z" fill="#ff962e"/>'
    freckles = dots("#ffe9f0", (-8, -24, 6), (10, -15, 5), (27, -3, 4), (-7, -8, 3.5), (22, 13, 3))
    scales = '<path d="M-10-28q10 7 2 16M6-22q10 7 2 16M21-9q8 7 1 15" fill="none" stroke="#ffd59a"/>'
    for name, width, height, size, depth, line, looks, beats in (
        ("fish_1", 226, 165, 1.42, 1, 4.4, ("yellow", "violet", bands), (0, 1)),
        ("fish_2", 170, 143, 1.13, 1, 4.4, ("pink", "gold", freckles), (0, 1)),
        ("orange", 116, 115, 0.77, 1.22, 2.6, ("orange", "orange", scales), (0, 1, -1)),
    ):
        x, y = width / 2 - 5 * size, height / 2
        poses = [f'<g transform="scale(1 {depth})">{plump_fish(*looks, beat)}</g>' for beat in beats]
        frames = [placed(pose, x, y, size, line) for pose in poses]
        yield f"images/vat/{name}.png", sheet(width, height, frames, scale=0.6 if "fish" in name else 1)

    striped = (24, "gold", "red", '<path d="M-4-4Q3 10 3 26Q11 12 9-4Z" fill="#f0703e"/>')
    spotted = (26, "violet", "pink", dots("#f0e4ff", (0, 11, 4.5), (12, 19, 3)))
    for name, width, height, length, looks in (
        ("fishlong_1", 288, 81, 266, striped),
        ("fishshort_1", 213, 78, 126, striped),
        ("fishlong_2", 230, 92, 224, spotted),
        ("fishshort_2", 149, 102, 116, spotted),
    ):
        x, y = width / 2, height / 2 + 2
        frames = [placed(slim_fish(length, *looks, beat), x, y, 1, 2.7) for beat in (0, 1)]
        yield f"images/vat/{name}.png", sheet(width, height, frames)
