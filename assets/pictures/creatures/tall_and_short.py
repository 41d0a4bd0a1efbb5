"""Pairs that differ in height. Each creature stands on the origin and reaches `height` above it."""

from math import sin, tanh

from drawing import marked, part, placed, svg

LINE = 3


def face(x, y, size):
    return part("creature-face-laughing", x, y, size)


def shine(x, y, turn=0):
    return f'<use href="#creature-shine" transform="translate({x} {y}) rotate({turn}) scale(.8)"/>'


def seahorse(height):
    head_size = 0.55 + height / 700
    trunk_size = (height - 72 * head_size) / 243

    def scaled(body, y, size):
        return f'<g transform="translate(6 {y}) scale({size})" stroke-width="{LINE / size}">{body}</g>'

    trunk = (
        "M-14-243C-18-210-50-197-50-157C-50-122-22-105-4-89C10-76 16-61 14-45C12-29 0-21-12-23"
        "C-22-25-26-35-20-41C-16-45-10-43-9-39C-2-37 2-49-6-57C-16-66-36-61-41-43C-46-21-30 0-6 0"
        "C22 0 39-23 39-52C39-77 34-95 36-122C38-147 44-167 42-197C41-217 38-232 32-247Z"
    )
    belly = (
        '<path d="M-8-230C-6-190 6-170 2-140Q0-110 4-84L-60-100V-230Z" fill="#fff1cf"/>'
        '<path d="M-44-196q22 10 40 4M-52-174q28 12 52 4M-52-152q28 12 53 4M-44-130q24 10 44 4'
        'M-28-110q14 5 28 2" fill="none" stroke="#efc27a"/>'
        '<g fill="#ffd9e4"><circle cx="22" cy="-178" r="5"/><circle cx="20" cy="-150" r="4"/>'
        '<circle cx="19" cy="-122" r="4"/><circle cx="22" cy="-92" r="3.5"/>'
        '<circle cx="26" cy="-62" r="3"/></g>'
    )
    fin = (
        '<path d="M34-178C48-194 66-196 73-186Q68-174 75-162Q67-152 70-138C60-128 42-132 30-142Z" '
        'fill="url(#gold)"/><path d="M48-170L62-180M48-160H64M46-150L59-143" fill="none" stroke="#e08e2a"/>'
    )
    head = (
        '<path d="M-20 26Q-26 6-14 5Q-8 6-4 12Q0-1 10 0Q17 2 19 14Q30 5 37 11Q41 17 37 27Q52 25 53 35'
        'Q52 44 40 50Z" fill="url(#gold)"/>'
        '<path d="M-36 50C-34 30-18 18 2 18C26 18 43 36 43 58C43 82 24 96 2 96C-12 96-22 91-30 84'
        'C-42 81-54 84-66 88C-76 90-80 62-70 60C-56 63-42 62-36 50Z" fill="url(#pink)"/>'
        '<path d="M-30 73Q-20 83-8 77" fill="none"/><use href="#cheek" x="12" y="74"/>'
        f'<use href="#eye" transform="translate(-6 52) scale(-1.25 1.25)"/>{shine(-16, 32, 8)}'
    )
    return scaled(fin + marked(trunk, "pink", belly), 0, trunk_size) + scaled(head, -height, head_size)


def garden_eel(height):
    nape = 42 - height

    def middle(y):
        return 14 + 15 * sin((y - nape) / 38) * tanh((y - nape) / 45) - 14 * (y - nape) / height

    def edge(offset):
        return [f"{middle(y) + offset:.2f} {y}" for y in range(nape, -8, 3)]

    outline = (
        f'M{"L".join(reversed(edge(-21)[13:]))}Q{middle(nape + 39) - 23:.1f} {nape + 24} -24 {nape + 23}'
        f'C-48 {nape + 22} -62 {nape + 12} -62 {nape - 4}C-62 {nape - 22} -36 {nape - 36} -10 {nape - 36}'
        f'C16 {nape - 36} 35 {nape - 22} {"L".join(edge(21))}Z'
    )
    frill = "".join(
        f'<circle cx="{middle(y) + 21:.1f}" cy="{y}" r="12"/>' for y in reversed(range(nape + 2, -34, 19))
    )
    bands = "".join(
        f'<path d="M{middle(y) - 40:.1f} {y}q40 16 80 0v17q-40 16-80 0Z" fill="#ff8a2e"/>'
        for y in range(nape + 30, -20, 36)
    )
    return (
        f'<ellipse cx="4" cy="-25" rx="40" ry="8" fill="#83492a"/><g fill="url(#red)">{frill}'
        f'<circle cx="29" cy="{nape - 16}" r="12"/><circle cx="15" cy="{nape - 28}" r="12"/></g>'
        + marked(outline, "yellow", bands)
        + '<path d="M-62 0C-70-4-56-22-36-26Q4-10 44-26C62-22 74-4 66 0Z" fill="url(#tan)"/>'
        '<g fill="#c78d4e" stroke="none"><circle cx="-38" cy="-11" r="2.5"/><circle cx="14" cy="-9" r="2"/>'
        f'<circle cx="46" cy="-12" r="3"/></g><g transform="translate(-20 {nape - 12})">'
        '<use href="#eye" transform="scale(-1.15 1.15)"/><use href="#cheek" x="18" y="16"/>'
        f'<path d="M-30 16Q-16 28-2 20" fill="none"/>{shine(-22, -6)}</g>'
    )


def squid(height):
    top, fin = -height, height / 4
    arms = "".join(
        f'<path d="{path}" transform="scale({side} 1)" fill="url(#violet)"/>'
        for path in (
            "M22-58C32-38 46-32 52-44C56-53 68-48 64-36C56-14 26-18 8-48Z",
            "M26-48C26-28 30-18 42-16C52-14 50-1 38-2C18-4 8-24 8-48Z",
            "M0-50C-2-30 0-14 6-4C12 4 22-2 18-10C14-20 16-34 19-50Z",
        )
        for side in (-1, 1)
    )
    mantle = (
        f"M0 {top}C22 {top + fin * 0.4} 42 {top + fin * 1.5} 42-82C42-52 24-40 0-40S-42-52-42-82"
        f"C-42 {top + fin * 1.5} -22 {top + fin * 0.4} 0 {top}Z"
    )
    freckles = "".join(
        f'<circle cx="{(-9, 12, -2, 17, -15)[i % 5]}" cy="{y}" r="{(6, 4.5, 3.5)[i % 3]}" fill="#e0ceff"/>'
        for i, y in enumerate(range(-116, top + 34, -21))
    )
    return (
        f'{arms}<path d="M0 {top}Q44 {top + fin * 0.4} 62 {top + fin}'
        f'Q64 {top + fin * 1.3} 0 {top + fin * 1.6}'
        f'Q-64 {top + fin * 1.3} -62 {top + fin}Q-44 {top + fin * 0.4} 0 {top}Z" fill="url(#pink)"/>'
        + marked(mantle, "violet", freckles)
        + shine(-17, top + fin * 0.95, -26)
        + face(0, -82, 0.95)
    )


def tower_snail(height):
    count = round(height / 46)

    def seam(index):
        """Half the width and the level of the shell where two whorls meet."""
        up = 1 - (1 - index / count) ** 1.25
        return 42 - 39 * up, -22 - (height - 24) * up

    def whorl(index):
        (wide, foot), (narrow, top) = seam(index), seam(index + 1)
        rise = foot - top
        side = f"{wide + 13:.1f} {foot - rise * 0.1:.1f} {narrow + 12:.1f} {top + rise * 0.3:.1f}"
        return (
            f'<path d="M{wide:.1f} {foot:.1f}C{side} {narrow:.1f} {top:.1f}'
            f"Q0 {top + (narrow - 8) / 2:.1f} {-narrow:.1f} {top:.1f}"
            f"C{-narrow - 12:.1f} {top + rise * 0.3:.1f} {-wide - 13:.1f} {foot - rise * 0.1:.1f} "
            f'{-wide:.1f} {foot:.1f}Q0 {foot + wide / 2:.1f} {wide:.1f} {foot:.1f}Z" '
            f'fill="url(#{("red", "cream")[index % 2]})"/>'
            + (shine(8 - narrow, top + rise * 0.5, -24) if index < count - 1 else "")
        )

    whorls = "".join(map(whorl, range(count)))
    return (
        '<path d="M-52-68Q-54-80-59-86M-36-68Q-34-80-31-86" fill="none"/>'
        f'<g transform="translate(19 0) skewY(-10)">{whorls}</g>'
        '<g fill="url(#lime)"><circle cx="-60" cy="-88" r="5"/><circle cx="-30" cy="-88" r="5"/>'
        '<path d="M-42-72C-24-72-13-60-13-44C-12-26 4-22 24-22C46-22 60-18 69-6Q72 0 62 0H-42'
        'C-62 0-70-22-70-42C-70-60-60-72-42-72Z"/></g>' + face(-42, -45, 0.72)
    )


def standing(creature, width, canvas_height, height):
    body = placed(creature(height), width / 2, canvas_height - 2, line=LINE)
    return svg(width, canvas_height, body, scale=0.9)


def pictures():
    for number, creature in enumerate((seahorse, garden_eel, squid, tower_snail), start=1):
        yield f"images/vat/taller_{number}.png", standing(creature, 170, 320, 315)
        yield f"images/vat/shorter_{number}.png", standing(creature, 150, 190, 165)
