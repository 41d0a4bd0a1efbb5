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
