"""The things that stand on the level map, as SVG groups with their foot at (0, 0): warm storybook shapes lit from
the upper left, two-stop gradients, an outline in a darker shade of the same hue, one white highlight arc and a soft
contact shadow."""

# Room each thing keeps around its foot, so that the planting does not pile things up.
ROOM = {"apple": 50, "orange": 50, "cherry": 50, "pear": 46, "oak": 56, "willow": 56, "pine": 40, "pine_snow": 40,
        "bush": 34, "bush_snow": 34, "flowers": 22, "bale": 30, "rock": 24, "rock_snow": 24, "mound": 40,
        "snowman": 30, "reeds": 24, "mushroom": 20, "log": 36, "stump": 24, "sunflower": 22, "lavender": 34,
        "basket": 26}
# Where the windmill's sails turn and the chimneys smoke, from the foot, in the map's units (y up).
WINDMILL_HUB = 150
CHIMNEY = (38, 150)

SHADOW = '<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="#3B2410" opacity=".25"/>'
SHINE = 'fill="none" stroke="#FFF" stroke-width="6" opacity=".75"'


def radial(id, light, dark):
    return (f'<radialGradient id="{id}" cx=".35" cy=".28" r=".78"><stop stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


def vertical(id, light, dark):
    return (f'<linearGradient id="{id}" x2="0" y2="1"><stop stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')


GRADIENTS = "".join([
    radial("leafFill", "#9BE345", "#45A825"), radial("leafDarkFill", "#6DB524", "#2F7A1E"),
    radial("needlesFill", "#5FBF4A", "#1F6B2E"), radial("snowFill", "#FFFFFF", "#CFE2EE"),
    radial("cherryFill", "#FF6B5E", "#C4142F"), radial("orangeFill", "#FFC23D", "#F0720C"),
    radial("pearFill", "#DDF566", "#6DB524"), radial("hayFill", "#FFF27A", "#F7BC14"),
    radial("stoneFill", "#E4E0D6", "#A49C8C"), radial("pondWaterFill", "#6CC0FF", "#2257CF"),
    radial("iceSheetFill", "#F2FBFF", "#9FD0EE"), radial("capFill", "#FF6B5E", "#C4142F"),
    radial("petalFill", "#FFF07A", "#FFAE14"), radial("lavFill", "#C784F2", "#6F2BB0"),
    vertical("woodFill", "#E3A55A", "#B36D2E"), vertical("roofFill", "#F7675A", "#CF2D3C"),
    vertical("wallFill", "#FFF9E6", "#F7E2B2"), vertical("waterFill", "#6CC0FF", "#2257CF"),
    vertical("tealFill", "#4FD1C2", "#1C9597"),
])


def tree(id, fruit, fruit_line, crown="leaf", line="#24581F"):
    fruits = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="url(#{fruit}Fill)" stroke="{fruit_line}" stroke-width="2"/>'
                     for x, y in ((-18, -78), (14, -62), (6, -98), (24, -90), (-6, -60)))
    return (f'<g id="{id}">' + SHADOW.format(rx=44, ry=10) +
            '<path d="M-8 0V-40Q-8 -46 0 -46 8 -46 8 -40V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
            f'<circle cx="0" cy="-78" r="44" fill="url(#{crown}Fill)" stroke="{line}" stroke-width="3.5"/>'
            f'{fruits}<path d="M-30 -92Q-24 -112 -4 -116" {SHINE}/></g>')


SYMBOLS = [
    tree("apple", "cherry", "#7C1226"),
    tree("orange", "orange", "#9A4308"),
    tree("cherry", "cherry", "#7C1226", "leafDark", "#1F5A1A"),
    tree("pear", "pear", "#38681A"),
    # A round oak and a drooping willow.
    '<g id="oak">' + SHADOW.format(rx=52, ry=11) +
    '<path d="M-10 0V-44Q-10 -52 0 -52 10 -52 10 -44V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M-52 -76Q-60 -120 -22 -128 -4 -152 24 -136 56 -132 54 -96 62 -62 30 -56 0 -46 -24 -56 -52 -56 -52 -76Z"'
    ' fill="url(#leafDarkFill)" stroke="#1F5A1A" stroke-width="3.5"/>'
    f'<path d="M-36 -106Q-28 -126 -8 -130" {SHINE}/></g>',
    '<g id="willow">' + SHADOW.format(rx=50, ry=10) +
    '<path d="M-8 0V-50H8V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M-50 -20Q-58 -110 0 -124 58 -110 50 -20 40 -40 30 -18 18 -44 6 -22 -8 -46 -20 -20 -32 -44 -50 -20Z"'
    ' fill="url(#leafFill)" stroke="#24581F" stroke-width="3.5"/>'
    f'<path d="M-32 -92Q-22 -112 -2 -114" {SHINE}/></g>',
    '<g id="pine">' + SHADOW.format(rx=36, ry=9) +
    '<rect x="-7" y="-22" width="14" height="22" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M0 -150L-30 -100H-16L-40 -62H-22L-46 -22H46L22 -62H40L16 -100H30Z" fill="url(#needlesFill)" '
    'stroke="#15502A" stroke-width="3.5"/>'
    f'<path d="M-12 -120L-22 -104" {SHINE}/></g>',
    '<g id="pine_snow">' + SHADOW.format(rx=36, ry=9) +
    '<rect x="-7" y="-22" width="14" height="22" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M0 -150L-30 -100H-16L-40 -62H-22L-46 -22H46L22 -62H40L16 -100H30Z" fill="url(#needlesFill)" '
    'stroke="#15502A" stroke-width="3.5"/>'
    '<path d="M0 -150L-22 -114Q-10 -106 0 -114 10 -106 22 -114ZM-16 -100L-32 -74Q-12 -66 0 -76 12 -66 32 -74L16 -100'
    'Q0 -92 -16 -100ZM-22 -62L-40 -34Q-16 -26 0 -36 16 -26 40 -34L22 -62Q0 -54 -22 -62Z" fill="url(#snowFill)" '
    'stroke="#8FB4CC" stroke-width="2.5"/></g>',
    '<g id="bush">' + SHADOW.format(rx=40, ry=8) +
    '<path d="M-38 -2Q-46 -26 -22 -30 -14 -50 6 -42 28 -52 36 -28 50 -16 38 -2Z" fill="url(#leafFill)" '
    'stroke="#24581F" stroke-width="3.5"/>'
    f'<path d="M-26 -24Q-20 -36 -8 -38" {SHINE}/></g>',
    '<g id="bush_snow">' + SHADOW.format(rx=40, ry=8) +
    '<path d="M-38 -2Q-46 -26 -22 -30 -14 -50 6 -42 28 -52 36 -28 50 -16 38 -2Z" fill="url(#leafDarkFill)" '
    'stroke="#1F5A1A" stroke-width="3.5"/>'
    '<path d="M-40 -20Q-40 -32 -22 -30 -14 -50 6 -42 28 -52 36 -28 20 -22 8 -28 -6 -20 -20 -26 -40 -20Z" '
    'fill="url(#snowFill)" stroke="#8FB4CC" stroke-width="2.5"/></g>',
    '<g id="flowers">' + "".join(
        f'<path d="M{x} 0V-14" stroke="#45A825" stroke-width="3"/><circle cx="{x}" cy="-16" r="7" fill="{c}" '
        f'stroke="{o}" stroke-width="2"/><circle cx="{x}" cy="-16" r="2.5" fill="#FFC23D"/>'
        for x, c, o in ((-16, "#FFF9E6", "#C9A45C"), (0, "#FFA3B5", "#9E2049"), (15, "#FFF9E6", "#C9A45C"),
                        (-6, "#C784F2", "#41186E"))) + '</g>',
    # A square bale of hay, bound with twine.
    '<g id="bale">' + SHADOW.format(rx=36, ry=7) +
    '<path d="M-30 0V-30Q-30 -38 -22 -38H22Q30 -38 30 -30V0Z" fill="url(#hayFill)" stroke="#96600A" stroke-width="3.5"/>'
    '<path d="M-30 -38L-20 -48H32L30 -38M30 0L38 -10V-44L32 -48" fill="#F7BC14" stroke="#96600A" stroke-width="3"/>'
    '<path d="M-14 -2V-36M12 -2V-36M-6 -43L22 -43" stroke="#C4142F" stroke-width="3"/>'
    '<path d="M-24 -20L-20 -26M0 -14L4 -22M18 -24L22 -30" stroke="#96600A" stroke-width="2" opacity=".6"/>'
    f'<path d="M-24 -30Q-20 -34 -12 -34" {SHINE}/></g>',
    '<g id="rock">' + SHADOW.format(rx=28, ry=6) +
    '<path d="M-26 0Q-30 -22 -10 -28 8 -36 22 -20 30 -8 24 0Z" fill="url(#stoneFill)" stroke="#6E6656" '
    f'stroke-width="3.5"/><path d="M-16 -16Q-12 -24 -4 -26" {SHINE}/></g>',
    '<g id="rock_snow">' + SHADOW.format(rx=28, ry=6) +
    '<path d="M-26 0Q-30 -22 -10 -28 8 -36 22 -20 30 -8 24 0Z" fill="url(#stoneFill)" stroke="#6E6656" '
    'stroke-width="3.5"/><path d="M-24 -16Q-22 -30 -8 -30 8 -38 22 -20 6 -14 -6 -20Z" fill="url(#snowFill)" '
    'stroke="#8FB4CC" stroke-width="2.5"/></g>',
    '<g id="mound">' + SHADOW.format(rx=54, ry=8) +
    '<path d="M-56 0Q-40 -50 0 -50 40 -50 56 0Z" fill="url(#snowFill)" stroke="#8FB4CC" stroke-width="3.5"/>'
    f'<path d="M-34 -26Q-24 -42 -4 -44" {SHINE}/></g>',
    '<g id="snowman">' + SHADOW.format(rx=30, ry=7) +
    '<circle cx="0" cy="-24" r="24" fill="url(#snowFill)" stroke="#8FB4CC" stroke-width="3.5"/>'
    '<circle cx="0" cy="-62" r="17" fill="url(#snowFill)" stroke="#8FB4CC" stroke-width="3.5"/>'
    '<path d="M-14 -48Q0 -40 14 -48" stroke="#CF2D3C" stroke-width="7" fill="none"/>'
    '<path d="M0 -62L14 -59 0 -57Z" fill="#F0720C" stroke="#9A4308" stroke-width="1.5"/>'
    '<circle cx="-6" cy="-67" r="2.5" fill="#542A10"/><circle cx="6" cy="-67" r="2.5" fill="#542A10"/>'
    f'<path d="M-14 -30Q-10 -40 -2 -42" {SHINE}/></g>',
    '<g id="reeds">' + "".join(
        f'<path d="M{x} 0Q{x - 2} -30 {x + b} -{h}" fill="none" stroke="#45A825" stroke-width="4"/>'
        f'<rect x="{x + b - 4}" y="-{h + 18}" width="8" height="20" rx="4" fill="url(#woodFill)" stroke="#542A10" '
        f'stroke-width="2"/>' for x, b, h in ((-12, -4, 44), (0, 2, 56), (12, 6, 40))) + '</g>',
    '<g id="mushroom">' + SHADOW.format(rx=20, ry=5) +
    '<path d="M-6 0V-16H6V0Z" fill="url(#wallFill)" stroke="#8A5A2B" stroke-width="3"/>'
    '<path d="M-22 -14Q-22 -40 0 -40 22 -40 22 -14Z" fill="url(#capFill)" stroke="#7C1226" stroke-width="3.5"/>'
    '<circle cx="-8" cy="-28" r="4" fill="#FFF9E6"/><circle cx="8" cy="-22" r="3" fill="#FFF9E6"/></g>',
    '<g id="log">' + SHADOW.format(rx=44, ry=7) +
    '<rect x="-40" y="-26" width="80" height="26" rx="13" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<ellipse cx="34" cy="-13" rx="9" ry="13" fill="#F7E2B2" stroke="#542A10" stroke-width="3"/>'
    f'<path d="M-30 -20H8" {SHINE}/></g>',
    '<g id="stump">' + SHADOW.format(rx=28, ry=6) +
    '<path d="M-20 0V-22H20V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<ellipse cx="0" cy="-22" rx="20" ry="8" fill="#F7E2B2" stroke="#542A10" stroke-width="3"/></g>',
    '<g id="sunflower">' + "".join(
        f'<path d="M{x} 0V-{h}" stroke="#45A825" stroke-width="4"/>'
        f'<path d="M{x} -{h // 2}q10 -8 16 -2q-8 8 -16 2" fill="#6DB524" stroke="#24581F" stroke-width="1.5"/>'
        f'<circle cx="{x}" cy="-{h}" r="13" fill="url(#petalFill)" stroke="#8F4E06" stroke-width="2.5"/>'
        f'<circle cx="{x}" cy="-{h}" r="5.5" fill="#8A4A1A"/>' for x, h in ((-12, 52), (10, 64))) + '</g>',
    '<g id="lavender">' + SHADOW.format(rx=40, ry=6) + "".join(
        f'<path d="M{x} 0V-22" stroke="#6DB524" stroke-width="3"/><ellipse cx="{x}" cy="-30" rx="6" ry="13" '
        f'fill="url(#lavFill)" stroke="#41186E" stroke-width="2"/>' for x in (-30, -18, -6, 6, 18, 30)) + '</g>',
    '<g id="basket">' + SHADOW.format(rx=28, ry=6) +
    '<circle cx="-9" cy="-26" r="9" fill="url(#orangeFill)" stroke="#9A4308" stroke-width="2"/>'
    '<circle cx="8" cy="-27" r="9" fill="url(#cherryFill)" stroke="#7C1226" stroke-width="2"/>'
    '<path d="M-24 -22H24L18 0H-18Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M-20 -12H20" stroke="#542A10" stroke-width="2"/></g>',
    # The farm's red barn, a cabin, a snowed-in cabin, and a windmill whose sails the map turns.
    '<g id="barn">' + SHADOW.format(rx=110, ry=16) +
    '<path d="M-90 0V-100L0 -160 90 -100V0Z" fill="url(#roofFill)" stroke="#7C1226" stroke-width="3.5"/>'
    '<path d="M-104 -92L0 -172 104 -92" fill="none" stroke="url(#tealFill)" stroke-width="26"/>'
    '<path d="M-104 -92L0 -172 104 -92" fill="none" stroke="#0F5257" stroke-width="3.5" transform="translate(0 -13)"/>'
    '<rect x="-34" y="-76" width="68" height="76" fill="#FFF9E6" stroke="#7C1226" stroke-width="3.5"/>'
    '<path d="M-34 -76L34 0M34 -76L-34 0" stroke="#CF2D3C" stroke-width="6"/>'
    '<circle cx="0" cy="-118" r="16" fill="#FFF9E6" stroke="#7C1226" stroke-width="3.5"/>'
    '<rect x="26" y="-168" width="24" height="40" fill="url(#stoneFill)" stroke="#6E6656" stroke-width="3"/>'
    f'<path d="M-70 -100L-20 -138" {SHINE}/></g>',
    '<g id="cabin">' + SHADOW.format(rx=80, ry=13) +
    '<path d="M-64 0V-70H64V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M-64 -50H64M-64 -28H64" stroke="#542A10" stroke-width="2.5" opacity=".6"/>'
    '<path d="M-78 -64L0 -126 78 -64Z" fill="url(#roofFill)" stroke="#7C1226" stroke-width="3.5"/>'
    '<rect x="-14" y="-44" width="28" height="44" rx="4" fill="#7A4420" stroke="#542A10" stroke-width="3"/>'
    '<rect x="-50" y="-52" width="22" height="20" rx="3" fill="#FFF07A" stroke="#542A10" stroke-width="3"/>'
    '<rect x="26" y="-168" width="24" height="74" fill="url(#stoneFill)" stroke="#6E6656" stroke-width="3"/>'
    f'<path d="M-56 -70L-16 -104" {SHINE}/></g>',
    '<g id="cabin_snow">' + SHADOW.format(rx=80, ry=13) +
    '<path d="M-64 0V-70H64V0Z" fill="url(#woodFill)" stroke="#542A10" stroke-width="3.5"/>'
    '<path d="M-78 -64L0 -126 78 -64Z" fill="url(#roofFill)" stroke="#7C1226" stroke-width="3.5"/>'
    '<path d="M-84 -60Q-80 -74 -66 -74L0 -132 66 -74Q80 -74 84 -60 60 -70 40 -60 20 -72 0 -62 -20 -72 -40 -60 '
    '-60 -70 -84 -60Z" fill="url(#snowFill)" stroke="#8FB4CC" stroke-width="3"/>'
    '<rect x="-14" y="-44" width="28" height="44" rx="4" fill="#7A4420" stroke="#542A10" stroke-width="3"/>'
    '<rect x="-50" y="-52" width="22" height="20" rx="3" fill="#FFF07A" stroke="#542A10" stroke-width="3"/>'
    '<rect x="26" y="-168" width="24" height="74" fill="url(#stoneFill)" stroke="#6E6656" stroke-width="3"/></g>',
    '<g id="windmill">' + SHADOW.format(rx=60, ry=12) +
    '<path d="M-40 0L-26 -140H26L40 0Z" fill="url(#wallFill)" stroke="#8A5A2B" stroke-width="3.5"/>'
    '<path d="M-34 -150Q0 -196 34 -150Z" fill="url(#roofFill)" stroke="#7C1226" stroke-width="3.5"/>'
    '<rect x="-12" y="-40" width="24" height="40" rx="10" fill="#7A4420" stroke="#542A10" stroke-width="3"/>'
    '<circle cx="0" cy="-96" r="9" fill="#7A4420" stroke="#542A10" stroke-width="3"/>'
    f'<path d="M-28 -124L-22 -60" {SHINE}/></g>',
    # Water: a pond with lily pads, a frozen lake, a plank bridge.
    '<g id="pond"><ellipse cx="0" cy="0" rx="150" ry="76" fill="#E9D49A" stroke="#C9A45C" stroke-width="3"/>'
    '<ellipse cx="0" cy="-2" rx="136" ry="64" fill="url(#pondWaterFill)" stroke="#173A85" stroke-width="3.5"/>'
    '<ellipse cx="54" cy="18" rx="18" ry="8" fill="#6DB524" stroke="#24581F" stroke-width="3"/>'
    '<ellipse cx="-70" cy="-16" rx="14" ry="6" fill="#6DB524" stroke="#24581F" stroke-width="3"/>'
    f'<path d="M-100 -22Q-80 -52 -30 -58" {SHINE}/></g>',
    '<g id="ice"><ellipse cx="0" cy="0" rx="156" ry="78" fill="#FFFFFF" stroke="#8FB4CC" stroke-width="3"/>'
    '<ellipse cx="0" cy="-2" rx="140" ry="64" fill="url(#iceSheetFill)" stroke="#5D9AC4" stroke-width="3.5"/>'
    '<path d="M-60 -10L-20 10 30 -4M40 20L70 0" fill="none" stroke="#FFF" stroke-width="4" opacity=".8"/>'
    f'<path d="M-104 -22Q-84 -52 -34 -58" {SHINE}/></g>',
    '<g id="bridge"><rect x="-58" y="-124" width="116" height="248" rx="10" fill="url(#woodFill)" stroke="#542A10" '
    'stroke-width="3.5"/>' + "".join(f'<path d="M-54 {y}H54" stroke="#542A10" stroke-width="2.5" opacity=".7"/>'
                                      for y in range(-104, 124, 22)) +
    '<path d="M-58 -124V124M58 -124V124" stroke="#7A4420" stroke-width="10"/></g>',
    # Fence posts, plain and capped with snow.
    '<g id="post"><rect x="-7" y="-76" width="14" height="80" rx="5" fill="url(#woodFill)" stroke="#542A10" '
    'stroke-width="3"/></g>',
    '<g id="post_snow"><rect x="-7" y="-76" width="14" height="80" rx="5" fill="url(#woodFill)" stroke="#542A10" '
    'stroke-width="3"/><ellipse cx="0" cy="-76" rx="11" ry="6" fill="#FFFFFF" stroke="#8FB4CC" '
    'stroke-width="2"/></g>',
]

DEFS = "<defs>" + GRADIENTS + "".join(SYMBOLS) + "</defs>"
