"""A bucket of paint for each colour. Pail and paint are both that colour, so no other competes with it."""

from drawing import INK, svg

# Light, plain and shaded.
PAINTS = {
    "yellow": ("#fff98f", "#ffe817", "#eec800"),
    "red": ("#ff5a4d", "#ee1c1c", "#bd1018"),
    "orange": ("#ffb84f", "#ff9410", "#ec7600"),
    "blue": ("#4f80ff", "#1c48ee", "#152fb8"),
    "green": ("#9fdc5a", "#62bb32", "#3f9626"),
    "pink": ("#ffa6e4", "#ff6ccd", "#ee45b5"),
    "purple": ("#ac50c8", "#8420a2", "#5f137c"),
}
HANDLE = "M14 33C4-7 86-7 76 33"
PAIL = "M14 28 20 70C22 82 68 82 70 70L76 28Z"
SPILL = (
    "M17 29C17 18 73 18 73 29 73 34 60 36 50 37Q45 38 45 43V47"
    "a4 4 0 0 1-8 0q-2-4-4 0V56a4.5 4.5 0 0 1-9 0V39Q24 35 20 33T17 29Z"
)


def bucket(light, plain, shaded):
    return (
        f'<linearGradient id="pail"><stop stop-color="{plain}"/><stop offset=".55" stop-color="{plain}"/>'
        f'<stop offset="1" stop-color="{shaded}"/></linearGradient>'
        f'<g stroke="{INK}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">'
        f'<path d="{HANDLE}" fill="none" stroke-width="5.5"/>'
        f'<path d="{HANDLE}" fill="none" stroke="#dfe5f5" stroke-width="2"/>'
        f'<path d="{PAIL}" fill="url(#pail)"/>'
        f'<path d="M21 66C28 75 62 75 69 66" fill="none" stroke="{shaded}" stroke-width="2"/>'
        '<ellipse cx="45" cy="29" rx="34" ry="12" fill="url(#white)"/>'
        f'<path d="{SPILL}" fill="{plain}" stroke-width="2"/>'
        f'<path d="M29 27q9-4 22-3M28.5 40v14" fill="none" stroke="{light}" stroke-width="3"/>'
        '<path d="M33 25.7l6-1.3" stroke="#fff" stroke-width="2.5" opacity=".8"/></g>'
    )


def pictures():
    for colour, tones in PAINTS.items():
        yield f"images/vat/thung{colour}.png", svg(90, 82, bucket(*tones))
