"""Pictures of an amount: so many fish, flowers, shells, starfish or pearls, in rows easy to count."""

from drawing import placed, svg

# Each motif is about 100 across, around the origin.
FISH = (
    '<path d="M20 0Q32-22 48-24 42 0 48 24 32 22 20 0ZM-20-26Q-4-48 16-36L14-16ZM-10 26Q0 44 14 35L12 16Z" '
    'fill="url(#yellow)"/>'
    '<path d="M-49 2C-44-36 12-42 30 0 14 40-42 38-49 2Z" fill="url(#blue)"/>'
    '<path d="M0-22Q10 0 0 23" fill="none" stroke="#d6f1ff" stroke-width="7"/>'
    '<use href="#eye" transform="translate(-24 -6) scale(-1.05 1.05)"/>'
    '<path d="M-38 14q7 6 14 2" fill="none" stroke-width="3.5"/>'
)
FLOWER = (
    "".join(
        f'<path d="M0 0-15-21C-27-39-12-50 0-50S27-39 15-21Z" transform="translate(0 3) rotate({turn})" '
        'fill="url(#pink)"/>'
        for turn in range(0, 360, 72)
    )
    + '<circle cy="3" r="16" fill="url(#yellow)"/>'
)
SHELL = '<use href="#prop-scallop" fill="url(#violet)"/>'
STARFISH = '<use href="#prop-starfish" fill="url(#red)"/>'
PEARL = '<use href="#prop-pearl"/>'

MOTIFS = {"C": FISH, "H": FLOWER, "V": SHELL, "D": STARFISH}

# For each amount: the things in each row, and the distance between their centres.
CARD_LAYOUTS = {
    1: ([1], 104),
    2: ([2], 80),
    3: ([1, 2], 74),
    4: ([2, 2], 74),
    5: ([2, 1, 2], 58),
    6: ([3, 3], 53),
    7: ([2, 3, 2], 50),
    8: ([3, 2, 3], 50),
    9: ([3, 3, 3], 50),
    10: ([3, 4, 3], 40.5),
}
PEARL_ROWS = [[], [1], [2], [3], [2, 2], [3, 2], [3, 3], [4, 3], [4, 4], [3, 3, 3], [3, 4, 3]]


def grid(rows, across, down):
    """The places of centred rows around the origin."""
    return [
        ((column - (count - 1) / 2) * across, (row - (len(rows) - 1) / 2) * down)
        for row, count in enumerate(rows)
        for column in range(count)
    ]


def scatter(motif, places, centre, size, outline):
    return "".join(placed(motif, centre[0] + x, centre[1] + y, size / 100, outline) for x, y in places)


def card(motif, amount):
    """The foot of the card stays clear for the number plate."""
    rows, pitch = CARD_LAYOUTS[amount]
    places = grid(rows, 102, 46) if amount == 5 else grid(rows, pitch, max(pitch, 48))
    return svg(162, 192, scatter(motif, places, (81, 79), pitch * 0.87, 1.3 + pitch / 45), 0.65)


def pearls(amount):
    rows = PEARL_ROWS[amount]
    size, across, down = (27, 36, 30.5) if len(rows) == 3 else (31, 37.5, 38)
    return svg(160, 100, scatter(PEARL, grid(rows, across, down), (80, 46), size, 2.4), 0.7)


def pictures():
    for letter, motif in MOTIFS.items():
        for amount in CARD_LAYOUTS:
            yield f"images/vat/{letter}{amount}.png", card(motif, amount)
    for amount in range(len(PEARL_ROWS)):
        yield f"images/vat/dot{amount}.png", pearls(amount)
