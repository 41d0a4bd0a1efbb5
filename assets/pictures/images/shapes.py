"""The layers of the four shapes, the paint blob and the swatch. What the game tints is white."""

from drawing import INK, svg

# Each shape around the origin, drawn down the middle of its filled layer's edge.
SHAPES = {
    "circle": "M-85 0A85 85 0 0 1 85 0 85 85 0 0 1-85 0Z",
    "square": "M-80-83H80q3 0 3 3V80q0 3-3 3H-80q-3 0-3-3V-80q0-3 3-3Z",
    "rectangle": "M-85-52H85q3 0 3 3V49q0 3-3 3H-85q-3 0-3-3V-49q0-3 3-3Z",
    "triangle": "M2-76 86 72q2 4-2 4H-84q-4 0-2-4L-2-76q2-3 4 0Z",
}
SIZE = 0.93  # As large as fits on a crab's sign.
# One dash and one gap, fitting each outline so that a dash turns every corner.
DASH_PERIODS = {"circle": 33.38, "square": 32.98, "rectangle": 34.72, "triangle": 34.72}

BLOB = (
    "M-6-53C8-56 12-42 21-39S42-45 49-33 41-15 43-6 57 8 53 21 36 27 29 34 27 53 13 54 0 43-9 42"
    "-27 54-38 45-36 27-40 19-56 11-54-3-40-13-37-21-44-38-34-45-20-41-16-44-13-51-6-53Z"
)
SWATCH = "M-28-51H28Q51-51 51-28V28Q51 51 28 51H-28Q-51 51-51 28V-28Q-51-51-28-51Z"

# A tint would colour a white highlight, so a glint is a thin patch that lets the pale layer below through.
GLINTS = {
    "circle": "M-63-22A67 67 0 0 1-24-62",
    "square": "M-64-28V-56q0-8 8-8H-28",
    "rectangle": "M-70-8V-27q0-8 8-8H-36",
    "triangle": "M-3-41-24-4",
    "blob": "M-27-5Q-24-22-8-27",
    "swatch": "M-37-12V-20Q-37-37-20-37H-12",
}

# Neutral, so that a tint keeps its hue.
SHADING = """
  <radialGradient id="shading" cx=".35" cy=".28" r=".9">
    <stop offset=".45" stop-color="#fff"/><stop offset="1" stop-color="#e6e6e6"/>
  </radialGradient>"""


def centred(width, height, body, scale, size=1):
    placing = f"translate({width / 2} {height / 2}) scale({size})"
    return svg(width, height, f'<g transform="{placing}" stroke-linejoin="round">{body}</g>', scale)


def tintable(outline, glint, edge):
    return f"""{SHADING}
      <clipPath id="inside"><path d="{outline}"/></clipPath>
      <mask id="glint">
        <path d="{outline}" fill="#fff"/>
        <path d="{glint}" fill="none" stroke="#aaa" stroke-width="{2.2 * edge:.1f}" stroke-linecap="round"/>
      </mask>
      <g clip-path="url(#inside)" mask="url(#glint)">
        <path d="{outline}" fill="#d4d4d4"/>
        <path d="{outline}" transform="translate({-edge} {-2 * edge})" fill="url(#shading)"/>
      </g>
      <path d="{outline}" fill="none" stroke="{INK}" stroke-width="{edge}"/>"""


def rim(outline, paint, width):
    return f'<path d="{outline}" fill="#fff" stroke="{paint}" stroke-width="{width}"/>'


def dashed(outline, period):
    dashes = f'stroke-dasharray="{period * 0.55:.2f} {period * 0.45:.2f}" stroke-dashoffset="{period / 4}"'
    return f"""
      <g transform="scale(.8)" stroke-linecap="round">
        <path d="{outline}" fill="#fff" opacity=".3"/>
        <path d="{outline}" fill="none" stroke="{INK}" stroke-width="11" {dashes}/>
        <path d="{outline}" fill="none" stroke="#fff" stroke-width="4.5" {dashes}/>
      </g>"""


def pictures():
    for name, outline in SHAPES.items():
        yield f"images/shape/{name}1.png", centred(200, 200, rim(outline, INK, 13), 0.7, SIZE)
        yield f"images/shape/{name}2.png", centred(200, 200, tintable(outline, GLINTS[name], 4), 0.7, SIZE)
        yield f"images/shape/{name}3.png", centred(216, 160, dashed(outline, DASH_PERIODS[name]), 0.8, SIZE)
    yield "images/color/color1.png", centred(130, 130, tintable(BLOB, GLINTS["blob"], 3), 1)
    yield "images/color/color2.png", centred(130, 130, rim(BLOB, "#fff", 17), 1)
    yield "images/vat/color3.png", centred(110, 110, tintable(SWATCH, GLINTS["swatch"], 3.6), 1)
