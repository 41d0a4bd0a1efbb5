"""The game's name in plump, bobbing letters, wearing the mascot's frills."""

from drawing import INK, svg

# How far each letter of Andika Bold advances, in hundredths of its size.
ADVANCE = dict(W=95, a=61, v=54, o=57, r=47, B=68, i=31, m=86, b=59, l=31, y=54, D=73, e=54, s=51)
RAINBOW = ("pink", "orange", "yellow", "lime", "teal", "sky", "violet")


def letters(word, x, y, size, paints, bob):
    """(text element's attributes, letter, paint) for each letter, rocking this way and that."""
    for index, letter in enumerate(word):
        advance = (ADVANCE[letter] + 3) * size / 100
        rock = 1 if index % 2 else -1
        place = f"translate({x + advance / 2:.1f} {y + rock * bob}) rotate({rock * 3})"
        yield f'transform="{place}" font-size="{size}"', letter, paints[index % len(paints)]
        x += advance


def layer(line, colour, width, drop=0):
    texts = "".join(f"<text {place}>{letter}</text>" for place, letter, _ in line)
    paint = f'fill="{colour}" stroke="{colour}" stroke-width="{width}"'
    return f'<g {paint} transform="translate(0 {drop})">{texts}</g>'


def faces(line, width):
    return "".join(
        f'<text {place} fill="url(#{paint})" stroke="url(#{paint})" stroke-width="{width}">{letter}</text>'
        for place, letter, paint in line
    )


def frills(x, y):
    return "".join(
        f'<use href="#wavora-plume" transform="translate({x} {y}) rotate({angle}) translate(0 -22) '
        f'scale({size})"/>'
        for angle, size in ((-32, 0.32), (32, 0.32), (0, 0.4))
    )


def pictures():
    name = list(letters("Wavora", 19, 92, 85, ("gold",), 1.5))
    rest = [
        *letters("Brimbly", 378, 49, 43, RAINBOW, 1),
        *letters("Drovels", 378, 100, 43, RAINBOW[3:] + RAINBOW[:3], 1),
    ]
    crown = frills(231, 69)
    yield "images/tengame.png", svg(
        560,
        120,
        '<g font-family="Andika" font-weight="bold" text-anchor="middle" stroke-linejoin="round" '
        'stroke-linecap="round">'
        f'{layer(name, "#fff", 21, 2)}{layer(rest, "#fff", 15, 1)}'
        f'<g stroke="#fff" stroke-width="28">{crown}</g><g stroke="{INK}" stroke-width="8">{crown}</g>'
        f"{layer(name, INK, 11, 3.5)}{layer(name, INK, 11)}{layer(rest, INK, 7.5, 2)}{layer(rest, INK, 7.5)}"
        f"{faces(name, 4.5)}{faces(rest, 2)}"
        '<use href="#bubble" transform="translate(318 22) scale(.13)"/>'
        '<use href="#bubble" transform="translate(338 11) scale(.08)"/></g>',
    )
