"""Whale, pufferfish and turtle, big and small, a boxfish and a seal pup. Each is drawn around its middle.

A small one is half the size of its partner, whatever room its frame has, so that nobody has to look twice.
"""

from drawing import INK, dots, mirrored, part, placed, sheet


def turned(body, degrees, x, y):
    return f'<g transform="rotate({degrees} {x} {y})">{body}</g>'


def whale(beat, belly="#dff3ff", eye=1.6):
    x, y = 112 - 7 * beat, -22 + 5 * abs(beat)
    body = (
        f"M-142 36C-142-26-100-62-44-62C10-62 40-30 58 2C70 24 {x - 12} 22 {x - 13} {y}"
        f"c-24-4-38-24-36-{48 - 8 * beat}c20 {-2 * beat} 38 {8 - 8 * beat} 46 {24 - 8 * beat}"
        f"c6-14 18 {-22 - 4 * beat} 34 {-24 - 6 * beat}c4 24-4 {42 + 6 * beat}-20 {48 + 6 * beat}"
        "C134 60 70 110-40 110C-108 110-142 84-142 36Z"
    )
    spout = (
        '<path d="M-5 2C-6-14-12-24-22-24C-40-20-46-42-29-47C-15-50-4-36 0-22C4-38 16-53 31-49'
        'C47-43 41-22 24-25C12-25 6-14 5 2Z" fill="url(#sky)"/>'
    )
    flipper = '<path d="M-2 70C-2 96 16 116 44 118C52 100 44 76 28 64Q6 52-2 70Z" fill="url(#blue)"/>'
    return (
        f'<g transform="translate(-52 -61) scale({1.14 if beat else 0.82})">{spout}</g>'
        f'<path d="{body}" fill="url(#blue)" stroke="none"/>'
        '<path d="M-141 50C-110 72-70 70-44 56C-10 84 40 88 76 80C48 99 10 110-40 110'
        f'C-102 110-136 88-141 50Z" fill="{belly}" stroke="none"/>'
        '<path d="M-112 70q6 16 20 28M-86 73q5 18 18 31M-60 70q4 20 18 35" fill="none" stroke="#6fa3ee"/>'
        f'<path d="{body}M-141 50C-110 72-70 70-44 54m-5-6l9 11" fill="none"/>'
        + turned(flipper, -24 * abs(beat), 12, 62)
        + dots("#a5caff", (-4, -32, 7), (14, -16, 5), (-6, -12, 3.5))
        + part("creature-shine", -102, -26, 1.8)
        + part("cheek", -30, 36, 1.7)
        + part("eye", -62, 16, eye, -1)
    )


def pufferfish(beat):
    spine = '<path d="M-13-100L-3-125Q0-130 3-125L13-100Z" fill="url(#yellow)"/>'
    spines = "".join(turned(spine, degrees, 0, 0) for degrees in range(0, 360, 24))
    fin = '<path d="M0-8C14-28 36-32 44-22Q40-12 46-2Q40 6 43 18C32 28 12 22 0 8Z" fill="url(#orange)"/>'
    fin += '<path d="M14-6L30-15M14 5L30 10" fill="none" opacity=".35"/>'
    side = f'<g transform="translate(98 22) rotate({6 - 34 * beat if beat else 10})">{fin}</g>'
    return (
        f'<g transform="scale({(0.98, 1.06, 1.01)[beat]})">{spines}'
        '<circle r="106" fill="url(#yellow)" stroke="none"/>'
        '<path d="M-100 35Q0 78 100 35A106 106 0 0 1-100 35Z" fill="#fff8dc" stroke="none"/>'
        '<circle r="106" fill="none"/></g>'
        + dots("#f5b91e", (0, -76, 8), (32, -68, 6), (60, -56, 7), (-26, -62, 5), (80, -26, 5), (12, -52, 4))
        + dots("#f3d58a", (-40, 76, 4), (0, 86, 4), (40, 76, 4))
        + side
        + mirrored(side)
        + part("creature-shine", -62, -60, 1.8)
        + part("creature-face-laughing" if beat else "creature-face", 0, -10, 2.2)
    )


def boxfish(beat):
    """All yellow and nearly all body, for teaching the colour."""
    tail = '<path d="M30-6C36-18 46-25 53-22Q49 0 53 22C46 25 36 18 30 6Z"/>'
    fins = '<path d="M-22-38Q-8-58 16-50Q12-42 16-32ZM-14 40Q-4 56 14 50Q10 42 14 34Z"/>'
    fin = '<path d="M0 8C6 0 18-2 22 2Q20 8 22 14C16 20 6 18 0 14"/>'
    mouth = part("laugh", -33, 17, 0.8) if beat else '<path d="M-44 13Q-35 23-24 15" fill="none"/>'
    return (
        f'<g fill="url(#creature-yellow)">{turned(tail, 8 * beat, 30, 0)}{fins}'
        '<path d="M-54 2C-54-26-36-42-10-42S38-24 38 0 16 43-10 43-54 28-54 2Z"/>'
        f"{turned(fin, -20 * beat, 0, 11)}</g>"
        + dots("#f7c600", (-2, -28, 4), (12, -22, 3), (22, -11, 3.5), (3, -14, 2.5), (-6, 31, 3))
        + part("creature-shine", -32, -28, 0.7)
        + part("eye", -27, -8, 1, -1)
        + mouth
    )


def turtle(beat, skin="lime", rim="cream", eye=1.5):
    def flipper(x, y, size, degrees):
        return (
            f'<g transform="translate({x} {y}) rotate({degrees})"><path fill="url(#{skin})" '
            f'd="M{-18 * size} 0c{-6 * size} {34 * size} {22 * size} {68 * size} {62 * size} {70 * size}'
            f'c{14 * size} 0 {-4 * size} {-50 * size} {-26 * size} {-74 * size}Z"/></g>'
        )

    head = (
        '<path d="M-44 0C-54-4-58-12-60-24C-64-50-84-64-106-64C-134-64-153-44-153-18C-153 10-130 24-104 26'
        f'C-86 28-70 44-40 46Z" fill="url(#{skin})"/>'
        '<path d="M-143-2Q-126 14-108 2" fill="none"/>'
        + part("cheek", -90, 0, 1.5)
        + part("eye", -113, -27, eye, -1)
    )
    dome = "M-62 18C-60-54-16-102 36-102C92-102 130-52 134 18Q36 44-62 18Z"
    plates = "M12-62L60-62L80-24L58 8L14 8L-8-24ZM12-62L0-91M60-62L74-91M80-24L122-36M-8-24L-50-34"
    return (
        flipper(-40, 30, 0.86, 44 + 22 * beat)
        + flipper(88, 30, 0.76, 4 - 16 * beat)
        + f'<path d="M118 20Q136 36 153 32Q146 50 112 46Z" fill="url(#{skin})"/>'
        + turned(head, 6 * beat, -44, 24)
        + f'<path d="M-52 28C-30 74 96 74 122 28Z" fill="url(#{rim})"/>'
        + flipper(-4, 32, 1.06, -22 * beat)
        + f'<path d="{dome}" fill="url(#green)" stroke="none"/>'
        '<path d="M12-62L60-62L80-24L58 8L14 8L-8-24Z" fill="#a4e88a" stroke="none" opacity=".55"/>'
        f'<path d="{plates}M14 8L8 28M58 8L64 28" fill="none" stroke="#25854c" stroke-width="4.5"/>'
        f'<path d="{dome}" fill="none"/>'
        f'<path d="M-60 8Q36 34 132 8C144 8 144 28 134 31Q36 58-62 31C-72 28-72 8-60 8Z" '
        f'fill="url(#{skin})"/>'
        + part("creature-shine", -20, -58, 1.5)
    )


def seal(beat):
    tail = '<path d="M32 22C26 10 26-2 30-10Q39-6 41 2Q46-4 52-4C54 8 50 20 42 28Z"/>'
    return (
        f'<g fill="url(#white)">{turned(tail, -12 * abs(beat) - 5 * beat, 36, 26)}'
        + turned('<path d="M-32 24C-44 28-50 36-50 42Q-34 48-22 38Z"/>', 20 * beat, -28, 30)
        + '<path d="M-14-44C10-44 24-28 24-8C26 6 34 14 45 17C46 36 22 44-6 44C-30 44-42 32-40 14'
        'C-48 8-51 0-51-10C-51-30-36-44-14-44Z"/>'
        + turned('<path d="M-4 27C-2 40 8 48 22 47Q22 34 12 24"/>', -26 * abs(beat), 4, 26)
        + "</g>"
        + "".join(part("cheek", x, 0, 0.75) + part("eye", x * 0.6 - 5.6, -15, 0.8) for x in (-38, 10))
        + (part("laugh", -14, 8, 0.6) if beat else "")
        + f'<path d="M-18-5h8l-4 4Z" fill="{INK}"/>'
        '<path d="M-22 3q4 5 8-2q4 7 8 2" fill="none" stroke-width="2"/>'
    )


def swimming(draw, width, height, size, beats=(0, 1), **colours):
    frames = [placed(draw(beat, **colours), width / 2, height / 2, size, 2.9) for beat in beats]
    return sheet(width, height, frames)


def little(draw, size, plumpness=1, **colours):
    """A creature that teaches a colour. A long one is made plumper, to fill more of its square frame."""

    def plump(beat):
        return f'<g transform="scale(1 {plumpness})">{draw(beat, **colours)}</g>'

    return swimming(plump, 116, 115, size, (0, 1, -1))


def pictures():
    yield "images/vat/large_1.png", swimming(whale, 299, 251, 1)
    yield "images/vat/small_1.png", swimming(whale, 172, 145, 0.47, eye=2)
    yield "images/vat/large_2.png", swimming(pufferfish, 306, 286, 1)
    yield "images/vat/small_2.png", swimming(pufferfish, 190, 179, 0.48)
    yield "images/vat/large_3.png", swimming(turtle, 318, 231, 0.95)
    yield "images/vat/small_3.png", swimming(turtle, 228, 166, 0.48, eye=1.8)
    yield "images/vat/blue.png", little(whale, 0.365, 1.22, belly="#8dbcff", eye=2.2)
    yield "images/vat/yellow.png", little(boxfish, 1)
    yield "images/vat/green.png", little(turtle, 0.35, 1.26, skin="green", rim="green", eye=2)
    yield "images/vat/white.png", little(seal, 1.05, 1.06)
