"""The time bar's three layers."""

from drawing import INK, svg

BAR = 'x="2" y="2" width="396" height="20" rx="10"'

FILL = f"""
  <linearGradient id="time">
    <stop stop-color="#f04a3e"/><stop offset=".35" stop-color="#ffdf3d"/>
    <stop offset="1" stop-color="#4cc46a"/>
  </linearGradient>
  <rect {BAR} fill="url(#time)"/>
  <path d="M13 8H387" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".55"/>"""
FRAME = f'<rect {BAR} fill="none" stroke="{INK}" stroke-width="3"/>'
MASK = f'<rect {BAR} fill="#fff"/>'


def pictures():
    for name, body in (("barview", FILL), ("barview2", FRAME), ("barview3", MASK)):
        yield f"images/object/{name}.png", svg(400, 24, body)
