"""Blank tiles for a letter or numeral: six frames, each with its own ornament in the corners."""

from drawing import INK, svg

# The frame's paint, the tint of the face, the ornament and its paint.
LOOKS = [
    ("pink", "#ffe9f0", "scallop", "cream"),
    ("teal", "#dff8f1", "starfish", "orange"),
    ("gold", "#fff2cc", "scallop", "pink"),
    ("violet", "#eee4ff", "pearl", "white"),
    ("lime", "#eef9d5", "starfish", "red"),
    ("orange", "#ffead5", "pearl", "white"),
]
CORNERS = [(24, 24, -45), (156, 24, 45), (156, 154, 135), (24, 154, -135)]


def tile(frame, tint, ornament, paint):
    size = 0.19 if ornament == "pearl" else 0.28
    ornaments = "".join(
        f'<use href="#prop-{ornament}" transform="translate({x} {y}) rotate({turn}) scale({size})" '
        f'fill="url(#{paint})" stroke-width="{2 / size:.1f}"/>'
        for x, y, turn in CORNERS
    )
    return (
        f'<radialGradient id="face" r=".7"><stop offset=".3" stop-color="#fffefa"/>'
        f'<stop offset="1" stop-color="{tint}"/></radialGradient>'
        f'<rect x="3" y="3" width="174" height="174" rx="28" fill="url(#{frame})" stroke="{INK}" '
        'stroke-width="3.1"/>'
        f'<rect x="17" y="17" width="146" height="144" rx="18" fill="url(#face)" stroke="{INK}" '
        'stroke-opacity=".3" stroke-width="2.5"/>'
        '<path d="M46 10H84" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".7"/>' + ornaments
    )


def pictures():
    for number, look in enumerate(LOOKS, 1):
        yield f"images/vat/ovuong_{number}.png", svg(180, 180, tile(*look), 0.8)
