"""The numerals, the letters in both cases, and the wooden plates that carry a numeral."""

from itertools import cycle
from string import ascii_lowercase

from drawing import INK, svg

# The colour at the top of a glyph, and at its foot. None is the colour of water or of a starfish.
RED = "#ff8068", "#e5333c"
YELLOW = "#fff27a", "#ffc61f"
GREEN = "#c2f77e", "#4ac44c"
VIOLET = "#e9c8ff", "#ab62f5"
PINK = "#ffb3d4", "#f85c9f"
BLUE = "#7db2ff", "#3560e0"

NUMERAL_COLOURS = PINK, RED, VIOLET, GREEN, YELLOW, PINK, GREEN, VIOLET, RED, YELLOW, VIOLET
LETTER_COLOURS = VIOLET, RED, GREEN, YELLOW, PINK
# The two cases share no colour, so that pairs are matched by their shapes alone.
CAPITAL_COLOURS = RED, VIOLET, BLUE
SMALL_COLOURS = YELLOW, PINK, GREEN

# Andika Bold, in ems: a capital's height, how far the lopsided glyphs' ink lies right of their middle,
# and where the ink of the wide ones begins and ends.
CAP_HEIGHT = 0.713
OFF_CENTRE = {
    "1": 0.01, "E": 0.01, "F": 0.01, "J": -0.035, "K": 0.02, "L": 0.025, "P": 0.018,
    "Q": 0.02, "R": 0.025, "f": 0.023, "j": -0.08, "k": 0.026, "r": 0.02,
}
WIDE = {"10": (0.093, 1.169), "W": (0.014, 1.016)}

FONT_SIZE = 232
PLUMPNESS = 2.5
OUTLINE = 6
BORDER = PLUMPNESS + OUTLINE


def glyph(text, colours, middle, bottom, scale, room):
    """A plump, bevelled glyph standing on `bottom`, narrowed if it is wider than `room`."""
    narrowing, anchor, shift = 1, "middle", OFF_CENTRE.get(text, 0)
    if text in WIDE:
        # The rasteriser misplaces centred text under an uneven scale, so these are set from their start.
        left, right = WIDE[text]
        narrowing = min(1, room / scale / (FONT_SIZE * (right - left) + 2 * BORDER))
        anchor, shift = "start", (left + right) / 2
    top, foot = colours
    height = FONT_SIZE * (0.6 if text.islower() else CAP_HEIGHT)
    placing = f"translate({middle} {bottom - BORDER * scale}) scale({scale * narrowing:.3f} {scale})"
    plump = f'href="#glyph" stroke-width="{2 * PLUMPNESS}"'
    return f"""
      <g transform="{placing}" stroke-linejoin="round">
        <defs>
          <text id="glyph" x="{-FONT_SIZE * shift:.1f}" text-anchor="{anchor}"
                font-family="Andika" font-weight="bold" font-size="{FONT_SIZE}">{text}</text>
          <linearGradient id="paint" gradientUnits="userSpaceOnUse" x1="-20" y1="{-height}" x2="20" y2="0">
            <stop stop-color="{top}"/><stop offset="1" stop-color="{foot}"/>
          </linearGradient>
          <mask id="lit">
            <use href="#glyph" fill="#fff"/><use {plump} x="6" y="6.5" stroke="#000"/>
          </mask>
          <mask id="shaded">
            <use {plump} fill="#fff" stroke="#fff"/><use {plump} x="-3" y="-5" stroke="#000"/>
          </mask>
        </defs>
        <use href="#glyph" fill="{INK}" stroke="{INK}" stroke-width="{2 * BORDER}"/>
        <use {plump} fill="url(#paint)" stroke="url(#paint)"/>
        <rect x="-150" y="-200" width="300" height="260" fill="#fff" opacity=".55" mask="url(#lit)"/>
        <rect x="-150" y="-200" width="300" height="260" fill="#70203c" opacity=".18" mask="url(#shaded)"/>
      </g>"""


def large(text, colours, room):
    """A numeral or capital that fills its canvas. Q is set smaller, to make room for its tail."""
    bottom, scale = (174, 0.92) if text == "Q" else (191.5, 1)
    return svg(240, 200, glyph(text, colours, 120, bottom, scale, room), scale=0.6)


def capital(letter, colours):
    return svg(180, 200, glyph(letter, colours, 90, 160, 0.84, 176), scale=0.5)


def small(letter, colours):
    return svg(160, 200, glyph(letter, colours, 80, 160, 0.7, 156), scale=0.5)


def plate(text, colours):
    nails = "".join(f'<circle cx="{x}" cy="{y}" r="3"/>' for x in (22, 128) for y in (22, 124))
    body = f"""
      <rect x="4" y="4" width="142" height="142" rx="22" fill="#d9a05b"/>
      <rect x="4" y="4" width="142" height="134" rx="22" fill="url(#cream)"/>
      <path d="M34 18H116M34 128H116M17 34V112M133 34V112" stroke="#e6bd7c" stroke-width="3"
            stroke-linecap="round"/>
      <g fill="#b98346">{nails}</g>
      <rect x="4" y="4" width="142" height="142" rx="22" fill="none" stroke="{INK}" stroke-width="4"/>
      {glyph(text, colours, 75, 120, 0.52, 102)}"""
    return svg(150, 150, body, scale=0.65)


def pictures():
    for number, colours in enumerate(NUMERAL_COLOURS):
        yield f"images/number/{number}.png", large(str(number), colours, room=220)
        if number > 0:
            yield f"images/vat/bangso_{number}.png", plate(str(number), colours)
    for letter, colours in zip(ascii_lowercase, cycle(LETTER_COLOURS)):
        yield f"images/alphabet/{letter}.png", large(letter.upper(), colours, room=200)
    for letter, colours in zip(ascii_lowercase, cycle(CAPITAL_COLOURS)):
        yield f"images/alphabet/hoa/{letter}.png", capital(letter.upper(), colours)
    for letter, colours in zip(ascii_lowercase, cycle(SMALL_COLOURS)):
        yield f"images/alphabet/thuong/{letter}.png", small(letter, colours)
