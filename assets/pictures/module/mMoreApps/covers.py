"""The catalogue's sample tiles: covers of make-believe apps, with motifs from parts/cover_motifs.svg."""

from drawing import INK, svg

# The sky's top and foot, and the ground.
DAY = "#58bdf2", "#c4f0ff", "#74cf6b"
SEA = "#6cc8f5", "#d2f5ff", "#3b8fe0"
SUNNY = "#ffc53d", "#fff0a8", "#ff9d47"
BERRY = "#ff86ae", "#ffd6e2", "#e8619a"
MINT = "#45cdb5", "#c9f7dc", "#2ba890"
LILAC = "#a67ff2", "#e3d1ff", "#8560dc"
NIGHT = "#2d3182", "#6a62cf", "#34307e"
SNOW = "#6f9bea", "#c8e0ff", "#f4f8ff"

COVERS = {
    "edu1": ("Tumbly", "Letters", "blocks", SUNNY),
    "edu2": ("Beadle", "Counts", "abacus", MINT),
    "edu3": ("Splodgy", "Paints", "palette", LILAC),
    "edu4": ("Wobbo", "Shapes", "shapes", DAY),
    "edu5": ("Tockle's", "Clock", "clock", MINT),
    "edu6": ("Scribbo", "Writes", "pencil", BERRY),
    "edu7": ("Rumpa", "Drums", "drum", LILAC),
    "edu8": ("Petalia's", "Garden", "flower", DAY),
    "edu9": ("Orbly", "in Space", "planet", NIGHT),
    "edu10": ("Jiggums", "Puzzles", "puzzle", BERRY),
    "edu11": ("Drizzo's", "Weather", "cloud", LILAC),
    "edu12": ("Pearkin's", "Picnic", "pear", SUNNY),
    "edu13": ("Sunnick's", "Seasons", "sun", DAY),
    "edu14": ("Dottle", "Adds Up", "dice", MINT),
    "story1": ("Dozy Old", "Moonlo", "moon", NIGHT),
    "story2": ("Bobbet", "Sets Sail", "boat", SEA),
    "story3": ("Castle", "Tiddlum", "castle", BERRY),
    "story4": ("Toddle", "Toadstool", "toadstool", MINT),
    "story5": ("Twinkit's", "Bedtime", "star", NIGHT),
    "story6": ("Tea with", "Spoutle", "teapot", SUNNY),
    "story7": ("Flurrin's", "Snow Day", "snowman", SNOW),
    "story8": ("Up Goes", "Kitterly", "kite", DAY),
    "other1": ("Zoomble", "Rockets", "rocket", NIGHT),
    "other2": ("Crumbkin", "Bakes", "cupcake", LILAC),
}
SPARKLES = (12, 16, 0.3), (92, 13, 0.22), (190, 15, 0.32), (144, 11, 0.16)


def cover(first_line, second_line, motif, colours):
    top, foot, ground = colours
    sparkles = "".join(
        f'<use href="#symbol-star" transform="translate({x} {y}) scale({size})"/>' for x, y, size in SPARKLES
    )
    size = 25 if max(len(first_line), len(second_line)) < 8 else 21
    body = f"""
      <linearGradient id="air" x2="0" y2="1">
        <stop stop-color="{top}"/><stop offset="1" stop-color="{foot}"/>
      </linearGradient>
      <rect width="205" height="100" fill="url(#air)"/>
      <circle cx="47" cy="52" r="44" fill="#fff" opacity=".22"/>
      <path d="M0 84Q60 96 120 82T205 80V100H0Z" fill="{ground}" opacity=".5"/>
      <path d="M0 82Q45 72 100 87T205 88V100H0Z" fill="{ground}"/>
      <g fill="#fff" opacity=".8">{sparkles}</g>
      <g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">
        <use href="#motif-{motif}" x="47" y="53" stroke-width="2.3"/>
        <g font-family="Andika" font-weight="bold" font-size="{size}" text-anchor="middle"
           stroke-width="5" paint-order="stroke">
          <text x="143" y="46" fill="#ffe45c">{first_line}</text>
          <text x="143" y="{48 + size}" fill="#fff">{second_line}</text>
        </g>
      </g>"""
    return svg(205, 100, body)


def pictures():
    for name, design in COVERS.items():
        yield f"module/mMoreApps/{name}.png", cover(*design)
