"""The bubble that carries a gift out of the chest: whole, splitting and burst."""

from drawing import sheet

WIDTH, HEIGHT = 181, 173


def around(shape, count, start=0):
    """Copies of a shape, turned evenly about the origin."""
    return "".join(f'<g transform="rotate({start + 360 * i / count:g})">{shape}</g>' for i in range(count))


def droplet(distance, radius):
    return f'<circle cy="{-distance}" r="{radius}" fill="#e6fbff" fill-opacity=".6" stroke-width="1.5"/>'


def whole():
    return '<use href="#bubble" transform="scale(.94)"/>'


def splitting():
    outline = "M-23-70Q0-82 23-70 12-68 7-58 0-68-9-61-13-69-23-70Z"
    shred = f'<path d="{outline}" fill="#e6fbff" fill-opacity=".7"/>'
    film = '<circle r="70" fill="url(#bubble-film)" stroke="none" opacity=".45"/>'
    return film + around(shred, 7) + around(droplet(74, 3.5), 7, start=180 / 7)


def burst():
    streak = '<path d="M0-66V-80" stroke-width="3" opacity=".85"/>'
    return around(streak, 7) + around(droplet(78, 5), 7, start=180 / 7) + around(droplet(60, 2), 7, start=16)


def centred(body):
    return (
        f'<g transform="translate({WIDTH / 2} {HEIGHT / 2})" stroke="#fff" stroke-width="2" '
        f'stroke-linecap="round" stroke-linejoin="round">{body}</g>'
    )


def pictures():
    frames = [centred(draw()) for draw in (whole, splitting, burst)]
    yield "images/achivement/bongbong.png", sheet(WIDTH, HEIGHT, frames, scale=0.8)
