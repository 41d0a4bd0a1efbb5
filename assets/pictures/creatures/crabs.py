"""The red crab in all its roles. It is drawn around the middle of its shell, and its sides mirror."""

from drawing import INK, mirrored, placed, sheet, svg

SHELL = "M-47 1C-47-20-24-28 0-28S47-20 47 1C47 19 24 27 0 27S-47 19-47 1Z"
LEG = "M0-5C14-12 31-7 36 11Q36 17 31 14C24 5 12 2 0 7Z"
CLAW_OPEN = "M0 0C12 0 17-9 17-19C17-31 11-41 3-45Q-1-46-1-42C1-34 1-28-2-22C-6-26-8-31-9-36Q-10-40-13-36"
CLAW_SHUT = "M0 0C12 0 17-9 17-19C17-32 9-42-1-45Q-5-46-4-41C-1-34 0-28-2-22C-4-27-4-32-5-38Q-6-42-10-38"


def red(body, x, y, size=1):
    return placed(f'<g fill="url(#red)">{body}</g>', x, y, size)


def both(body):
    return body + mirrored(body)


def arm(path):
    return (
        f'<g fill="none"><path d="{path}" stroke-width="13"/>'
        f'<path d="{path}" stroke="#ea453c" stroke-width="8.2"/></g>'
    )


def claw(x, y, turn=0, shut=False, size=1):
    """A right claw with its wrist at (x, y)."""
    return (
        f'<g transform="translate({x} {y}) rotate({turn}) scale({size})">'
        f'<path d="{CLAW_SHUT if shut else CLAW_OPEN}C-16-31-17-25-17-19C-17-8-11 0 0 0Z"/>'
        '<path d="M7-33Q11-27 11-20" fill="none" stroke="#fff" stroke-width="3" opacity=".5"/></g>'
    )


def legs(lift=0, tuck=0):
    """The three right legs, raised by `lift` degrees and drawn in by `tuck`."""
    return "".join(
        f'<path d="{LEG}" transform="translate({x - tuck} {y}) rotate({turn - lift}) scale({size})"/>'
        for x, y, turn, size in ((39, 1, -4, 1), (34, 9, 14, 0.94), (25, 17, 20, 0.64))
    )


def eye_looking_up():
    return (
        '<ellipse rx="10" ry="12" fill="#fff" stroke-width="2"/><g stroke="none">'
        f'<ellipse cx="-2.8" cy="-3.6" rx="6" ry="7.2" fill="{INK}"/>'
        '<circle cx="-4.2" cy="-6.4" r="2.5" fill="#fff"/><circle cx="-1" r="1.2" fill="#fff"/></g>'
    )


def shell(laughing=False, eye='<use href="#eye"/>'):
    eyes = "".join(f'<g transform="translate({x} -26) scale(1.15)">{eye}</g>' for x in (-14, 14))
    return (
        f'<path d="{SHELL}"/>'
        '<path d="M-30 17Q0 9 30 17Q19 25 0 25T-30 17Z" fill="#ffb08e" stroke="none" opacity=".55"/>'
        '<use href="#creature-shine" transform="translate(-33 -12) scale(.65)"/>'
        + both('<ellipse cx="26" rx="7" ry="4.5" fill="#ffb3ad" stroke="none" opacity=".8"/>')
        + f'{eyes}<use href="#{"laugh" if laughing else "smile"}" y="1"/>'
    )


def bearer():
    """Its claws are a picture of their own, laid over whatever it holds."""
    return red(both(arm("M38-8Q58-18 56-50") + legs(tuck=3)) + shell(), 75, 65)


def bearer_claws():
    return red(both(claw(56, 0)), 75, 48)


def wonderer():
    """Looks up at its thought bubble, which hides the top left of the picture."""
    right = arm("M38-8Q54-14 55-32") + legs() + claw(55, -28, 6)
    left = arm("M38 0Q50 4 56-2") + legs(-4) + claw(52, 2, 24, shut=True, size=0.76)
    return red(right + mirrored(left) + shell(eye=eye_looking_up()), 94, 109, 1.1)


def sign_holder(step):
    """The sign keeps still while the crab shuffles under it. It starts low, to stay below the title."""
    sign = (
        '<rect x="-71" y="9.5" width="142" height="116" rx="13" fill="url(#cream)"/>'
        '<path d="M-64 21V110q0 8.5 8 8.5H56q8 0 8-8.5V21" fill="none" stroke="#e9c684"/>'
    )
    x, y = (4, 174) if step else (-2, 179)
    arms = arm(f"M{x + 40} {y - 8}Q78 {y - 14} 76 134") + arm(f"M{x - 40} {y - 8}Q-78 {y - 14} -76 134")
    walking = legs(20 if step else 0) + mirrored(legs(-12 if step else 0))
    body = red(walking + shell(laughing=step), 121 + x, y, 1.08)
    return red(sign + arms, 121, 0) + body + red(both(claw(76, 140, -14 * step - 4, step)), 121, 0)


def little_crab(wave):
    def side(lift):
        wrist = -32 - 7 * lift
        reach = arm(f"M32-8Q46-14 43 {wrist}")
        return reach + legs(6 * lift - 24, tuck=9) + claw(43, wrist + 3, -2 - 6 * lift, shut=lift < 0)

    return red(side(wave) + mirrored(side(-wave)) + shell(laughing=wave), 58, 73, 0.88)


def pictures():
    yield "images/vat/concua.png", svg(150, 100, bearer())
    yield "images/vat/cangcua.png", svg(150, 50, bearer_claws())
    yield "images/vat/cuacang.png", svg(200, 150, wonderer())
    yield "images/vat/cuabang.png", sheet(242, 217, [sign_holder(step) for step in (0, 1)])
    yield "images/vat/red.png", sheet(116, 115, [little_crab(wave) for wave in (0, 1, -1)])
