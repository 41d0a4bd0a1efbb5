"""The digit keys of the grown-ups' gate, and the words that ask for them.

All are alike in colour, so that only reading can match a word to its key.
"""

from drawing import INK, svg

WORDS = "one", "two", "three", "four", "five", "six"
FONT = 'font-family="Andika" font-weight="bold" text-anchor="middle"'


def key(digit):
    """A pearl: the keys float at uneven heights."""
    body = f"""
      <circle cx="80" cy="95" r="76" fill="url(#cream)" stroke="{INK}" stroke-width="5"/>
      <path d="M21 72A63 63 0 0 1 56 37" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>
      <text x="80" y="135" {FONT} font-size="112" fill="{INK}">{digit}</text>"""
    return svg(160, 190, body, scale=0.5)


def word(text):
    return svg(180, 80, f'<text x="90" y="57" {FONT} font-size="49" fill="#5a32b8">{text}</text>', scale=0.5)


def pictures():
    for digit, text in enumerate(WORDS, start=1):
        yield f"module/mConfirm/{digit}.png", key(digit)
        yield f"module/mConfirm/{text}.png", word(text)
