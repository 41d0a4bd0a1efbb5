"""For the scripts under assets/pictures that draw a whole family of pictures."""

INK = "#33254d"


def svg(width, height, body, scale=1):
    """A picture of that size in content units, shown in the game at no more than `scale`."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
        f'data-scale="{scale}">{body}</svg>'
    )


def sheet(frame_width, frame_height, frames, columns=None, scale=1):
    """A sprite sheet: the frames from left to right, then from top to bottom."""
    columns = columns or len(frames)
    rows = -(-len(frames) // columns)
    cells = "".join(
        f'<svg x="{i % columns * frame_width}" y="{i // columns * frame_height}" '
        f'width="{frame_width}" height="{frame_height}">{frame}</svg>'
        for i, frame in enumerate(frames)
    )
    return svg(columns * frame_width, rows * frame_height, cells, scale)


def xy(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def outlined(body, width):
    """Gives the body's strokes that width, and round ends and corners."""
    return f'<g stroke-width="{width:.2f}" stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def placed(body, x, y, size=1, line=2.5):
    """The body with its origin at (x, y), in a dark outline that is `line` wide whatever its size."""
    placing = f"translate({x:g} {y:g}) scale({size:g})"
    return f'<g transform="{placing}" stroke="{INK}">{outlined(body, line / size)}</g>'


def mirrored(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def part(name, x, y, size, facing=1):
    """One of the shared parts; a `facing` of -1 mirrors it."""
    return f'<use href="#{name}" transform="translate({x} {y}) scale({size * facing} {size})"/>'


def dots(paint, *circles):
    """Each circle is (x, y, radius)."""
    drawn = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in circles)
    return f'<g fill="{paint}" stroke="none">{drawn}</g>'


def marked(outline, paint, markings, name="body"):
    """A body with markings that stop at its outline. Each one in a picture needs a name of its own."""
    return (
        f'<clipPath id="{name}"><path d="{outline}"/></clipPath>'
        f'<path d="{outline}" fill="url(#{paint})" stroke="none"/>'
        f'<g clip-path="url(#{name})" stroke="none">{markings}</g><path d="{outline}" fill="none"/>'
    )
