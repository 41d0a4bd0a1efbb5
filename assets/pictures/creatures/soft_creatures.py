"""Jellyfish, octopuses, a coral and a sea urchin: round bodies with arms that curl as they sway."""

from math import cos, radians, sin

from drawing import part, placed, sheet

STEPS = 28


def face(y, size, laughing):
    return part("creature-face-laughing" if laughing else "creature-face", 0, y, size)


def course(x, y, length, heading):
    """(x, y, angle) along an arm. `heading` maps 0..1 along it to degrees, 0 down and 90 right."""
    for step in range(STEPS + 1):
        angle = radians(heading(step / STEPS))
        yield x, y, angle
        x, y = x + sin(angle) * length / STEPS, y + cos(angle) * length / STEPS


def arm(x, y, length, heading, root, tip):
    """An arm that tapers from the radius `root` to a round `tip`."""
    left, right = [], []
    for step, (x, y, angle) in enumerate(course(x, y, length, heading)):
        radius = root + (tip - root) * step / STEPS
        across, down = cos(angle) * radius, -sin(angle) * radius
        left.append(f"{x - across:.2f} {y - down:.2f}")
        right.insert(0, f"{x + across:.2f} {y + down:.2f}")
    return f'<path d="M{" ".join(left)}A{tip} {tip} 0 0 0 {"L".join(right)}Z"/>'


def fused(shapes, paint, line):
    """Shapes under one outline and one light, so that no line crosses a join."""
    return (
        f'<radialGradient id="whole-{paint}" href="#{paint}" gradientUnits="userSpaceOnUse" '
        'cx="-18" cy="-30" r="125"/>'
        f'<g stroke-width="{2 * line}">{shapes}</g><g stroke="none" fill="url(#whole-{paint})">{shapes}</g>'
    )


def jellyfish(paint, frill, reach, sway):
    """The top of the bell is at the origin and keeps still, for things rest on it."""

    def tentacle(x, length):
        def heading(t):
            return x * (0.1 if sway else 0.3) + 42 * sin(t * 7.5 + sway * 2.1) * min(1, 3 * t)

        return arm(x * (0.9 if sway else 1), 56, reach * length, heading, 5.5, 3.2)

    tentacles = "".join(tentacle(*one) for one in ((-25, 0.86), (25, 0.86), (-8.5, 1), (8.5, 1)))
    return (
        f'<g fill="{frill}">{tentacles}</g><g transform="scale({"0.93 1.07" if sway else 1})">'
        f'<path d="M-40 52c-7 12 8 17 15 9q8 10 17 1q8 9 16 0q9 9 17-1c7 8 22 3 15-9Z" fill="{frill}"/>'
        f'<path d="M0 0C26 0 43 19 43 43Q43 55 32 56Q0 60-32 56Q-43 55-43 43C-43 19-26 0 0 0Z" '
        f'fill="url(#{paint})"/></g>'
        '<use href="#creature-shine" transform="translate(-22 15) scale(.75)"/>'
        '<g fill="#fff" stroke="none" opacity=".45"><circle cx="17" cy="12" r="3.5"/>'
        f'<circle cx="26" cy="19" r="2.2"/></g>{face(33 if sway else 31, 0.8, sway)}'
    )


def octopus(paint, sucker, sway, line):
    def arms(side):
        lift = sway * side
        for x, y, length, start, curl in (
            (24, 14, 66, 66 + 12 * lift, 150 + 20 * lift),
            (20, 24, 68, 26 + 6 * lift, 125 - 40 * lift),
            (8, 28, 52, 2, 85 + 35 * lift),
        ):
            yield side * x, y, length, lambda t, start=start, curl=curl: side * (start + curl * t**2)

    six = [*arms(-1), *arms(1)]
    head = (
        '<path d="M0-66C30-66 49-45 49-19C49 0 41 11 34 20Q0 52-34 20C-41 11-49 0-49-19'
        'C-49-45-30-66 0-66Z"/>'
    )
    suckers = "".join(
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius}"/>'
        for one in six
        for (x, y, _), radius in zip(list(course(*one))[14::5], (3, 2.5, 2))
    )
    return (
        fused("".join(arm(*one, 11.5, 4.6) for one in six) + head, paint, line)
        + f'<g fill="{sucker}" stroke="none">{suckers}<circle cx="20" cy="-48" r="5" opacity=".6"/>'
        '<circle cx="32" cy="-38" r="3" opacity=".6"/></g>'
        f'<use href="#creature-shine" x="-26" y="-45"/>{face(-12, 1.08, sway)}'
    )


def coral(sway):
    branches = (
        "M0 10Q-3-18 0-36Q-12-44-13-62M0-36Q13-46 13-67"
        "M-16 16Q-38 2-39-22Q-35-34-37-48M-39-20Q-54-22-57-36"
        "M16 16Q38 2 39-20Q35-32 38-46M39-14Q54-14 57-29"
        "M-22 36Q-50 36-54 14M22 38Q48 40 53 20"
    )
    tips = ((-13, -61), (13, -66), (-37, -47), (-57, -35), (38, -45), (57, -28), (-54, 15), (53, 21))
    forks = ((0, -34), (-1, -18), (-39, -19), (38, -14))
    pores = "".join(f'<circle cx="{x}" cy="{y}" r="2.8"/>' for x, y in tips + forks)
    trunk = "M0-4C22-4 33 10 33 28C33 42 24 50 28 62H-28C-24 50-33 42-33 28C-33 10-22-4 0-4Z"
    return (
        '<radialGradient id="coral" href="#orange" gradientUnits="userSpaceOnUse" cx="-18" cy="-30" r="125"/>'
        f'<g transform="rotate({4 if sway else -4} 0 40)">'
        f'<path d="{trunk}" stroke-width="6.6"/><path d="{branches}" fill="none" stroke-width="19.6"/>'
        f'<path d="{branches}" fill="none" stroke="url(#coral)" stroke-width="13"/>'
        f'<path d="{trunk}" fill="url(#coral)" stroke="none"/>'
        f'<g fill="#ffe9c4" stroke="none">{pores}</g>{face(21, 0.86, sway)}</g>'
        '<path d="M-40 72C-50 66-38 52-22 58C-10 53 8 54 18 58C34 51 50 66 40 72Z" fill="url(#grey)"/>'
    )


def urchin(sway):
    def spine(index):
        length = 50 if (index + (sway > 0)) % 2 else 44
        return arm(0, 0, length, lambda t: index * 20 + 7 * sway * t, 13, 2.2)

    mouth = '<use href="#laugh" y="16"/>' if sway else ""
    lips = "M-10 10Q0 13 10 10 8 24 0 24T-10 10Z" if sway else "M-9 14Q0 23 9 14"
    return (
        f'<g stroke="#0b0b0f">{fused("".join(map(spine, range(18))), "creature-black", 1.2)}</g>'
        '<circle r="35" fill="url(#creature-black)" stroke="none"/>'
        '<use href="#creature-shine" transform="translate(-17 -23) scale(.6)" opacity=".6"/>'
        + "".join(
            f'<ellipse cx="{x}" cy="-5" rx="11" ry="13" fill="#fff" stroke="none"/>'
            f'<ellipse cx="{x + 1}" cy="-4" rx="6.5" ry="8" fill="#111" stroke="none"/>'
            f'<circle cx="{x + 3.5}" cy="-7.5" r="2.8" fill="#fff" stroke="none"/>'
            for x in (-13, 13)
        )
        + f'{mouth}<path d="{lips}" fill="none" stroke="#fff" stroke-width="2.4"/>'
    )


def pictures():
    def poses(name, width, height, count, draw):
        return f"images/vat/{name}.png", sheet(width, height, [draw(sway) for sway in (0, 1, -1)[:count]])

    yield poses("consua", 93, 136, 2, lambda s: placed(jellyfish("white", "#ffc4dd", 77, s), 46.5, 2))
    yield poses("consua1", 115, 154, 2, lambda s: placed(jellyfish("pink", "#ffd9e4", 52, s), 57.5, 19, 1.08))
    yield poses("bachtuot", 171, 164, 2, lambda s: placed(octopus("violet", "#e6d6ff", s, 3.3), 85.5, 76))
    yield poses("goccay", 145, 154, 2, lambda s: placed(coral(s), 72.5, 79, line=3.3))
    yield poses("pink", 116, 115, 3, lambda s: placed(jellyfish("pink", "#ff9fbf", 46, s), 58, 4, 1.04))
    yield poses(
        "purple", 116, 115, 3, lambda s: placed(octopus("creature-purple", "#d5a0ee", s, 4), 58, 53, 0.67)
    )
    yield poses("black", 116, 115, 3, lambda s: placed(urchin(s), 58, 57.5))
