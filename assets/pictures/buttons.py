"""Every button that shows a symbol: the round ones, the pause menu's bars and the catalogue's tabs."""

from drawing import INK, svg

FONT = 'font-family="Andika" font-weight="bold" text-anchor="middle"'
CATALOGUE = "module/mMoreApps"


def symbol(name, paint="#fff"):
    """One of parts/symbols.svg, rounded off and outlined."""
    return f"""
      <g stroke-linejoin="round">
        <use href="#symbol-{name}" fill="{INK}" stroke="{INK}" stroke-width="6.4"/>
        <use href="#symbol-{name}" fill="{paint}" stroke="{paint}" stroke-width="2.4"/>
      </g>"""


def crossed_out(face):
    return f"""{face}
      <path d="M-15-15 15 15" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
      <path d="M-15-15 15 15" stroke="#ff5a4d" stroke-width="4" stroke-linecap="round"/>"""


def disc(paint, face, pressed=False):
    """A glossy button of radius 30 around the origin. Pressed, it sinks and darkens."""
    return f"""
      <g transform="scale({0.93 if pressed else 1})">
        <circle r="28.8" fill="url(#{paint})"/>
        <path d="M-28.8 0A28.8 28.8 0 0 0 28.8 0 28.8 24.5 0 0 1-28.8 0Z" fill="{INK}" opacity=".16"/>
        <circle r="28.8" fill="{INK}" opacity="{0.16 if pressed else 0}"/>
        <path d="M-22-9A24 24 0 0 1-9-22" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"
              opacity="{0.3 if pressed else 0.8}"/>
        <circle r="28.8" fill="none" stroke="{INK}" stroke-width="2.4"/>
        <g transform="translate(0 {1 if pressed else -0.5})">{face}</g>
      </g>"""


def round_button(size, paint, face, pressed=False, scale=1):
    placing = f"translate({size / 2} {size / 2}) scale({size / 64})"
    return svg(size, size, f'<g transform="{placing}">{disc(paint, face, pressed)}</g>', scale)


def play_button(pressed):
    """The home's big button, set in a ring of pearls."""
    pearls = "".join(
        f'<circle transform="rotate({angle})" cy="-54.5" r="3.4"/>' for angle in range(0, 360, 20)
    )
    body = f"""
      <g transform="translate(65 65) scale({0.95 if pressed else 1})">
        <circle r="62.5" fill="url(#gold)" stroke="{INK}" stroke-width="3"/>
        <g fill="#fffdf3" stroke="#d98a22">{pearls}</g>
        <g transform="scale(1.62)">{disc("green", symbol("play"), pressed)}</g>
      </g>"""
    return svg(130, 130, body)


def pause_bar(label, paint, name, pressed):
    """Pale, so that the focus tint shows on it."""
    sink = 6 if pressed else 0
    outline = f'x="4" y="{4 + sink}" width="432" height="{92 - sink}" rx="44"'
    body = f"""
      <rect {outline} fill="#c5c9e6"/>
      <rect x="4" y="{4 + sink}" width="432" height="82" rx="41" fill="{"#e2e2f2" if pressed else "#fff"}"/>
      <rect {outline} fill="none" stroke="{INK}" stroke-width="5"/>
      <g transform="translate(52 {47 + sink}) scale(1.1)">{disc(paint, symbol(name))}</g>
      <text x="246" y="{65 + sink}" {FONT} font-size="54" fill="{INK}">{label}</text>"""
    return svg(440, 100, body, scale=0.5)


def tab(label, paint, name, chosen):
    outline = 'x="3" y="3" width="94" height="92" rx="20"'
    body = f"""
      <rect {outline} fill="url(#{"gold" if chosen else "white"})" opacity="{1 if chosen else 0.6}"/>
      <rect {outline} fill="none" stroke="{INK}" stroke-width="2.5" opacity="{1 if chosen else 0.45}"/>
      <g transform="translate(50 37) scale({0.92 if chosen else 0.8})">{disc(paint, symbol(name))}</g>
      <text x="50" y="83" {FONT} font-size="16" fill="{INK}">{label}</text>"""
    return svg(100, 98, body)


def game_buttons():
    yield "images/btnsh.png", round_button(56, "violet", symbol("down"))
    yield "images/btnh.png", round_button(64, "red", symbol("home"))
    yield "images/btnat.png", round_button(64, "gold", symbol("hand"))
    yield "images/btns.png", round_button(64, "green", symbol("next"))
    yield "images/bt_Play_normal.png", play_button(pressed=False)
    yield "images/bt_Play_click.png", play_button(pressed=True)
    for name, suffix, paint, face in (
        ("moreapps", "_click", "orange", symbol("apps")),
        ("music_on", "_click", "pink", symbol("music")),
        ("music_off", "_click", "grey", crossed_out(symbol("music"))),
        ("configure", "Over", "violet", symbol("gear")),
        ("FB", "_click", "teal", symbol("share")),
    ):
        yield f"images/bt_game/bt_{name}.png", round_button(64, paint, face)
        yield f"images/bt_game/bt_{name}{suffix}.png", round_button(64, paint, face, pressed=True)


def pause_buttons():
    for label, paint, name in (
        ("Resume", "blue", "play"),
        ("Home", "red", "home"),
        ("Play", "gold", "hand"),
        ("Next", "green", "next"),
    ):
        yield f"images/menu_tv/bt_{label.lower()}TV.png", pause_bar(label, paint, name, pressed=False)
        yield f"images/menu_tv/bt_{label.lower()}TVOver.png", pause_bar(label, paint, name, pressed=True)


def grown_ups_buttons():
    yield "module/mConfirm/bt_back.png", round_button(150, "orange", symbol("back"), scale=0.4)
    yield "module/mAds/bt_close.png", round_button(36, "red", symbol("close"))
    yield f"{CATALOGUE}/bt_back.png", round_button(55, "orange", symbol("back"))
    yield f"{CATALOGUE}/bt_backOver.png", round_button(55, "orange", symbol("back"), pressed=True)
    for link, paint, name in (
        ("home", "green", "home"),
        ("facebook", "pink", "heart"),
        ("googleplus", "gold", "star"),
        ("youtube", "violet", "camera"),
        ("twitter", "teal", "speech"),
    ):
        yield f"{CATALOGUE}/bt_{link}.png", round_button(52, paint, symbol(name))
    for category, label, paint, name in (
        ("all", "All", "blue", "apps"),
        ("edu", "Education", "green", "cap"),
        ("story", "Story", "red", "book"),
        ("other", "Other", "violet", "star"),
    ):
        yield f"{CATALOGUE}/bt_cate_{category}1.png", tab(label, paint, name, chosen=True)
        yield f"{CATALOGUE}/bt_cate_{category}2.png", tab(label, paint, name, chosen=False)


def pictures():
    yield from game_buttons()
    yield from pause_buttons()
    yield from grown_ups_buttons()
