"""Wooden boards that things are shown on. Their faces stay quiet; ornament keeps to the edges."""

from drawing import INK, outlined, svg

# Neither wood is yellow, so that yellow and orange things stand out on both.
OAK = ("#dfb686", "#d8ac79")
WHITEWASH = ("#f1f8fc", "#e6f1f9")
GRAIN = "#9a5f2e"
LIGHT = (
    '<linearGradient id="light" x2=".5" y2="1"><stop stop-color="#fff" stop-opacity=".16"/>'
    '<stop offset=".5" stop-color="#fff" stop-opacity="0"/>'
    f'<stop offset="1" stop-color="{GRAIN}" stop-opacity=".16"/></linearGradient>'
)


def grain(left, top, width, height, row):
    """A few long lines and a knot, differently placed on each plank."""
    start = left + width * (0.08, 0.42, 0.2, 0.5)[row % 4]
    knot = left + width * (0.8, 0.17, 0.7, 0.26)[row % 4]
    reach = width * 0.18
    return (
        f'<g fill="none" stroke="{GRAIN}" stroke-width="1.8" opacity=".17">'
        f'<path d="M{start:.0f} {top + height * 0.3:.0f}q{reach / 2:.0f}-5 {reach:.0f} 0t{reach:.0f} 0'
        f'm{-reach * 1.5:.0f} {height * 0.42:.0f}q{reach / 2:.0f} 4 {reach:.0f} 0t{reach:.0f} 0"/>'
        f'<path transform="translate({knot:.0f} {top + height / 2:.0f})" '
        'd="M-7 0a7 4 0 1 0 14 0 7 4 0 1 0-14 0M-40-2Q-20-2-12-8T12-8 40-2M-32 4Q-18 4-10 9T10 9 32 4"/></g>'
    )


def planking(left, top, width, height, count, tones):
    """Planks one above the other, with rounded ends and a nail in each end."""
    right, pitch = left + width, height / count
    down = f"q7 0 7 9v{pitch - 18:.1f}q0 9-7 9" * count
    up = f"q-7 0-7-9v{18 - pitch:.1f}q0-9 7-9" * count
    edge = f"M{left + 7} {top}H{right - 7}{down}H{left + 7}{up}Z"
    face = ""
    for row in range(count):
        y = top + row * pitch
        face += (
            f'<rect x="{left}" y="{y:.1f}" width="{width}" height="{pitch + 1:.1f}" fill="{tones[row % 2]}"/>'
            f'<path d="M{left} {y:.1f}H{right}" stroke="{GRAIN}" stroke-width="2.4" opacity=".4"/>'
            f'<path d="M{left} {y + 3:.1f}H{right}" stroke="#fff" stroke-width="2.4" opacity=".25"/>'
            + grain(left, y, width, pitch, row)
            + "".join(nail(x, y + pitch / 2) for x in (left + 12, right - 12))
        )
    return (
        f'{LIGHT}<clipPath id="planks"><path d="{edge}"/></clipPath>'
        f'<g clip-path="url(#planks)">{face}<path d="{edge}" fill="url(#light)"/>'
        f'<path d="M{left} {top + height - 3}H{right}" stroke="{GRAIN}" stroke-width="8" opacity=".4"/></g>'
        f'<path d="{edge}" fill="none" stroke="{INK}"/>'
    )


def nail(x, y):
    return (
        f'<circle cx="{x}" cy="{y:.1f}" r="3.4" fill="#8a5630"/>'
        f'<circle cx="{x - 1}" cy="{y - 1:.1f}" r="1.2" fill="#f8dfae"/>'
    )


def framed(width, height, border, count, tones):
    """Planks within a darker frame that fills the canvas."""
    inner = f'x="{border}" y="{border}" width="{width - 2 * border}" height="{height - 2 * border}" rx="12"'
    return (
        f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="22" '
        f'fill="url(#brown)" stroke="{INK}"/>'
        f'<clipPath id="frame"><rect {inner}/></clipPath><g clip-path="url(#frame)">'
        f"{planking(-20, 0, width + 40, height, count, tones)}</g>"
        f'<rect {inner} fill="none" stroke="#74421f" stroke-width="2"/>'
        f'<path d="M7 60V25Q7 7 25 7H80" fill="none" stroke="#fff" stroke-width="2.5" opacity=".45"/>'
    )


def post(x, top, foot):
    return (
        f'<path d="M{x - 17} {top}V{foot - 6}q17 9 34 0V{top}Z" fill="url(#brown)" stroke="{INK}"/>'
        f'<path d="M{x - 16} {top + 12}h32" stroke="{INK}" stroke-width="16" '
        f'stroke-linecap="butt" opacity=".2"/>'
        f'<path d="M{x - 6} {top + 26}v24m12-14v26" stroke="#74421f" stroke-width="2" opacity=".5"/>'
    )


def weed(x, y, size):
    place = f"translate({x} {y}) scale({size})"
    return f'<use href="#prop-weed" transform="{place}" stroke-width="{2.2 / size:.1f}"/>'


def board(width, height, body, scale=1):
    return svg(width, height, outlined(body, 2.5 / scale), scale)


def pictures():
    # The title lies on its top plank, so that stays bare.
    yield "images/vat/banggo1.png", board(700, 300, planking(2, 2, 696, 295, 4, OAK))
    # Whatever is shown on it keeps to the upper three quarters of the canvas.
    framed_on_posts = (
        post(80, 286, 397) + post(320, 286, 397) + framed(400, 296, 13, 4, OAK)
        + weed(53, 396, 0.66) + weed(347, 396, 0.56)
    )
    yield "images/vat/banggo2.png", board(400, 400, framed_on_posts)
    yield "images/vat/bang5.png", board(380, 290, framed(380, 290, 11, 4, WHITEWASH), 0.8)
    standing = (
        post(95, 290, 378) + post(405, 290, 378) + planking(2, 2, 496, 298, 4, OAK)
        + weed(68, 376, 0.66) + weed(432, 376, 0.56)
    )
    yield "images/vat/tambanggo_2.png", board(500, 380, standing)
