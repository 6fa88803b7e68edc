#!/usr/bin/env python3
"""Draws the farm's pictures as SVG sources: the plots and buttons of the farm screen, the eight plants in each of
their growth stages with their fruits, the grass tufts, the background and the cloud. Usage: farm_art.py
RESOURCES_GAME_FOLDER (resources/game). The sources are committed; run it again after changing a shape here.

Every picture follows the house look: lit from the upper left, two-stop gradients, an outline in a darker shade of
the same hue, one white highlight arc and a soft contact shadow."""
import math
import os
import random
import sys

# Light, dark and outline of each hue of the palette.
GREEN = ("#9BE345", "#45A825", "#24581F")
LEAF = ("#B2DF5E", "#5FAE3E", "#2F6B1E")
WOOD = ("#E3A55A", "#B36D2E", "#542A10")
SOIL = ("#A8703A", "#6B3F1C", "#3E2210")
ORANGE = ("#FFC23D", "#F0720C", "#9A4308")
CHERRY = ("#FF6B5E", "#C4142F", "#7C1226")
GOLD = ("#FFF07A", "#FFAE14", "#8F4E06")
BANANA = ("#FFF27A", "#F7BC14", "#96600A")
TEAL = ("#4FD1C2", "#1C9597", "#0F5257")
BLUE = ("#6CC0FF", "#2257CF", "#173A85")
PAPER = ("#FFF9E6", "#F7E2B2", "#8A5A2B")
CABBAGE = ("#DDF566", "#6DB524", "#38681A")
PUMPKIN = ("#FFB347", "#E8650A", "#8C3A05")
SUN = ("#FFF07A", "#FFAE14", "#8F4E06")


class Svg:
    """One picture: its size in points, its view box, and the shapes added so far."""

    def __init__(self, title, width, height, box):
        self.title, self.width, self.height, self.box = title, width, height, box
        self.defs, self.body, self.ids = [], [], 0

    def gradient(self, hue, radial=False):
        self.ids += 1
        gid = f"g{self.ids}"
        stops = f'<stop stop-color="{hue[0]}"/><stop offset="1" stop-color="{hue[1]}"/>'
        if radial:
            self.defs.append(f'<radialGradient id="{gid}" cx=".35" cy=".28" r=".78">{stops}</radialGradient>')
        else:
            self.defs.append(f'<linearGradient id="{gid}" x2="0" y2="1">{stops}</linearGradient>')
        return f"url(#{gid})"

    def shape(self, tag, hue, radial=False, width=3.5, **attributes):
        fill = self.gradient(hue, radial)
        extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attributes.items())
        self.body.append(f'<{tag} {extra} fill="{fill}" stroke="{hue[2]}" stroke-width="{width}"/>')

    def path(self, d, hue, radial=False, width=3.5):
        self.shape("path", hue, radial, width, d=d)

    def line(self, d, colour, width, opacity=1):
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>')

    def highlight(self, d):
        self.line(d, "#FFF", 6, 0.75)

    def shadow(self, cx, cy, rx, ry):
        self.ids += 1
        gid = f"s{self.ids}"
        self.defs.append(f'<radialGradient id="{gid}"><stop stop-color="#3B2410" stop-opacity=".38"/>'
                         f'<stop offset="1" stop-color="#3B2410" stop-opacity="0"/></radialGradient>')
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>')

    def raw(self, text):
        self.body.append(text)

    def write(self, path):
        with open(path, "w") as out:
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                      f'viewBox="{self.box}" stroke-linejoin="round" stroke-linecap="round">\n')
            out.write(f"<title>{self.title}</title>\n")
            if self.defs:
                out.write("<defs>" + "".join(self.defs) + "</defs>\n")
            out.write("\n".join(self.body) + "\n</svg>\n")


def leaf(x, y, length, width, angle):
    """A pointed leaf from (x, y), `angle` degrees clockwise from straight up."""
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)
    nx, ny = -dy, dx
    tip = (x + dx * length, y + dy * length)
    mid = (x + dx * length * 0.5, y + dy * length * 0.5)
    l = (mid[0] + nx * width, mid[1] + ny * width)
    r = (mid[0] - nx * width, mid[1] - ny * width)
    f = lambda p: f"{p[0]:.1f} {p[1]:.1f}"
    return f"M{f((x, y))}Q{f(l)} {f(tip)}Q{f(r)} {f((x, y))}Z"


def round_leaf(cx, cy, r):
    return f"M{cx - r} {cy}a{r} {r * 0.8} 0 1 1 {2 * r} 0a{r} {r * 0.8} 0 1 1 {-2 * r} 0Z"


# --- The farm screen's own sheet -------------------------------------------------------------------------------

def land():
    # The plant stands a quarter of the box's height above its bottom edge, 57 points higher again once the plant
    # widget has placed its picture, and its countdown stands 107 above that foot. The bed is drawn round the foot,
    # reaching 56 above it and 32 below, shadow and all, so a grid row's countdown falls in the lawn between its own
    # bed and the bed of the row above. The box reaches up past the countdown to the top of the plant's touch area,
    # so that the tutorial's hole on the plot, cut to this box, can light the bed, the plant on it and its countdown,
    # while its masks leave dark the lawn below the bed, which the box must keep for the countdown of the row below.
    # The box stays narrower than the grid's 217-point column.
    svg = Svg("A tilled plot: a bed of furrowed soil in a rim of turf, low in a box that reaches up over its plant",
              210, 246, "0 0 105 123")
    svg.raw('<g transform="translate(0 32.25)">')
    svg.shadow(52.5, 44, 50, 3.5)
    svg.path("M14 4H91Q103 4 103 16V32Q103 44 91 44H14Q2 44 2 32V16Q2 4 14 4Z", GREEN, width=3)
    svg.path("M17 9H88Q97 9 97 18V30Q97 39 88 39H17Q8 39 8 30V18Q8 9 17 9Z", SOIL, radial=True, width=3)
    for y in (17, 24, 31):
        svg.line(f"M15 {y}Q52.5 {y - 3} 90 {y}", "#3E2210", 2.5, 0.55)
        svg.line(f"M16 {y - 2}Q52.5 {y - 5} 89 {y - 2}", "#C48A52", 1.5, 0.5)
    for x, y in ((22, 36), (80, 12), (64, 36)):
        svg.raw(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="1.6" fill="#D9D2C8" stroke="#5E574F" stroke-width="1"/>')
    svg.highlight("M7 18Q8 8 18 7")
    svg.raw("</g>")
    return svg


def dig():
    svg = Svg("Fresh soil heaped around a planted seed", 150, 60, "0 0 75 30")
    svg.shadow(37.5, 24, 34, 6)
    svg.path("M6 22Q10 8 26 8Q34 2 44 6Q62 4 68 20Q62 26 38 26Q12 27 6 22Z", SOIL, radial=True, width=3)
    svg.line("M14 16Q20 10 28 11", "#FFF", 4, 0.5)
    return svg


def round_button(title, hue, symbol):
    svg = Svg(title, 150, 150, "0 0 100 100")
    svg.raw(f'<circle cx="50" cy="55" r="40" fill="{hue[2]}"/>')
    svg.shape("circle", hue, radial=True, width=4, cx=50, cy=48, r=40)
    svg.raw('<path d="M22 38Q30 14 56 12Q80 14 84 34Q52 46 22 38Z" fill="#FFF" opacity=".22"/>')
    svg.raw(symbol)
    svg.highlight("M20 40Q24 20 44 14")
    return svg


def farm_friends():
    people = ('<circle cx="38" cy="40" r="10" fill="#FFFDF4" stroke="#0F5257" stroke-width="3.5"/>'
              '<path d="M20 70Q20 52 38 52Q56 52 56 70Z" fill="#FFFDF4" stroke="#0F5257" stroke-width="3.5"/>'
              '<circle cx="62" cy="36" r="11" fill="#FFF27A" stroke="#0F5257" stroke-width="3.5"/>'
              '<path d="M42 70Q42 50 62 50Q82 50 82 70Z" fill="#FFF27A" stroke="#0F5257" stroke-width="3.5"/>')
    return round_button("Friends' farms: two neighbours on a teal button", TEAL, people)


def farm_home():
    house = ('<path d="M26 50L50 28 74 50V72H26Z" fill="#FF6B5E" stroke="#24581F" stroke-width="3.5"/>'
             '<path d="M20 52L50 24 80 52" fill="none" stroke="#24581F" stroke-width="6"/>'
             '<rect x="43" y="54" width="14" height="18" fill="#FFFDF4" stroke="#24581F" stroke-width="3"/>')
    return round_button("Home: the player's own barn on a green button", GREEN, house)


def quit_button():
    arrow = ('<path d="M70 64Q70 38 44 38H36V28L18 46 36 64V54H44Q56 54 56 64Z" fill="#FFFDF4" '
             'stroke="#7C1226" stroke-width="3.5"/>')
    return round_button("Back to the map: a curved arrow on a red button", CHERRY, arrow)


def progress_frame():
    # Scaled to 0.7 inside a plant drawn at two thirds, the frame is 140 by 22 on the farm: it fits in the lawn
    # between two rows of beds. Its countdown is small there, so the figures stand on a plate dark enough for white
    # to read on it wherever the fill has run down to, and a clock face at the left end says what the figures are.
    svg = Svg("The frame of a growing plant's countdown: a dark plate in a wooden rim, a clock at its left end",
              300, 48, "0 0 150 24")
    svg.path("M12 1H138Q149 1 149 12Q149 23 138 23H12Q1 23 1 12Q1 1 12 1Z", WOOD, width=2)
    svg.raw('<path d="M11 3.5H139Q146.5 3.5 146.5 12Q146.5 20.5 139 20.5H11Q3.5 20.5 3.5 12Q3.5 3.5 11 3.5Z" '
            'fill="#23140A"/>')
    svg.raw('<circle cx="11.5" cy="12" r="6.6" fill="#FFF9E6" stroke="#542A10" stroke-width="1.6"/>'
            '<path d="M11.5 7.8V12H14.6" fill="none" stroke="#542A10" stroke-width="1.6"/>')
    svg.highlight("M6 8Q7.5 3.5 14 3")
    return svg


def progress_bar():
    # The fill runs from just right of the clock to the plate's far end; flat and deep, so the white figures over it
    # keep their contrast.
    svg = Svg("The fill of the countdown bar: a deep, even green", 232, 26, "0 0 116 13")
    svg.raw('<defs><linearGradient id="fill" x2="0" y2="1"><stop stop-color="#2F8A22"/>'
            '<stop offset="1" stop-color="#1C5E14"/></linearGradient></defs>')
    svg.raw('<path d="M5 1H111Q115 1 115 6.5Q115 12 111 12H5Q1 12 1 6.5Q1 1 5 1Z" fill="url(#fill)" '
            'stroke="#123F0C" stroke-width="1.2"/>')
    return svg


def sun_icon():
    svg = Svg("Sun, that ripens plants faster", 100, 100, "0 0 100 100")
    for i in range(8):
        a = math.radians(i * 45)
        svg.raw(f'<path d="{leaf(50 + math.cos(a) * 24, 50 + math.sin(a) * 24, 18, 7, i * 45 + 90)}" '
                f'fill="#FFAE14" stroke="#8F4E06" stroke-width="3"/>')
    svg.shape("circle", SUN, radial=True, cx=50, cy=50, r=24)
    svg.highlight("M36 44Q38 34 48 32")
    return svg


def water_icon():
    svg = Svg("A drop of water, that plants drink to grow faster", 100, 100, "0 0 100 100")
    svg.shadow(50, 90, 24, 5)
    svg.path("M50 8Q78 44 78 62Q78 88 50 88Q22 88 22 62Q22 44 50 8Z", BLUE, radial=True)
    svg.highlight("M36 56Q36 44 46 32")
    return svg


# --- Plants, their fruits and the grass: the animation sheet ---------------------------------------------------

# Each plant: its fruit's colours, and drawers for its fruit and its three growth stages. The plants stand on the
# bottom middle of a 100 by 120 box; their leaves meet around height 45 to 65, where the fruits hang.

def sprout(svg, hue):
    svg.shadow(50, 116, 22, 4)
    svg.line("M50 118Q49 104 50 94", LEAF[2], 5)
    svg.path(leaf(50, 98, 22, 8, -55), hue)
    svg.path(leaf(50, 96, 24, 8, 50), hue)
    svg.highlight("M40 88Q40 84 44 82")


def stalk(svg, top, bend=0):
    svg.line(f"M50 118Q{50 + bend} {(118 + top) / 2} 50 {top}", LEAF[2], 7)
    svg.line(f"M50 118Q{50 + bend} {(118 + top) / 2} 50 {top}", "#7CC448", 3)


def bushy(svg, hue, rows, spread, low=104, size=30):
    for r in range(rows):
        y = low - r * 14
        for angle in (-spread + r * 8, spread - r * 8, 0 if r == rows - 1 else None):
            if angle is not None:
                svg.path(leaf(50, y, size - r * 3, 10, angle), hue)


def carrot_fruit(svg):
    svg.path("M34 20Q50 14 66 20Q60 56 52 92Q48 94 46 90Q40 56 34 20Z", ORANGE)
    for y in (34, 50, 66):
        svg.line(f"M{40 + (y - 34) / 8} {y}H{52 - (y - 34) / 10}", "#9A4308", 2.5, 0.6)
    for a in (-25, 0, 25):
        svg.path(leaf(50, 20, 16, 5, a), GREEN, width=2.5)
    svg.highlight("M40 26Q42 40 46 56")


def carrot(svg, stage):
    if stage == 1:
        return sprout(svg, GREEN)
    svg.shadow(50, 116, 30, 5)
    if stage == 3:
        svg.path("M38 112Q50 96 62 112Q56 118 44 118Q38 118 38 112Z", ORANGE)
    for a in (-40, -20, 0, 20, 40):
        svg.path(leaf(50, 112, 36 + (24 if stage == 3 else 6) - abs(a) / 3, 7, a), GREEN, width=3)
    svg.highlight("M34 84Q36 74 42 70")


def cabbage_fruit(svg):
    svg.shape("circle", CABBAGE, radial=True, cx=50, cy=54, r=36)
    svg.line("M50 22Q40 54 50 88M24 40Q46 50 50 88M76 40Q54 50 50 88", "#38681A", 3, 0.6)
    svg.highlight("M26 46Q28 28 44 22")


def cabbage(svg, stage):
    if stage == 1:
        return sprout(svg, CABBAGE)
    svg.shadow(50, 116, 40, 6)
    r = 16 if stage == 2 else 22
    for cx in (50 - r * 1.3, 50 + r * 1.3):
        svg.path(round_leaf(cx, 112 - r, r), LEAF, radial=True)
    svg.shape("circle", CABBAGE, radial=True, cx=50, cy=112 - r * 1.4, r=r * 1.1)
    svg.line(f"M50 {112 - r * 2.4}Q44 {112 - r * 1.4} 50 {112 - r * 0.3}", "#38681A", 3, 0.6)
    svg.highlight(f"M{50 - r * 0.7} {112 - r * 1.6}Q{50 - r * 0.6} {112 - r * 2.2} {50 - r * 0.1} {112 - r * 2.4}")


def round_fruit(svg, hue, r=34, cy=56):
    svg.shape("circle", hue, radial=True, cx=50, cy=cy, r=r)
    svg.highlight(f"M{50 - r * 0.6} {cy - r * 0.1}Q{50 - r * 0.55} {cy - r * 0.65} {50 - r * 0.05} {cy - r * 0.75}")


def tomato_fruit(svg):
    round_fruit(svg, CHERRY, 34, 58)
    for a in (-60, -20, 20, 60):
        svg.path(leaf(50, 26, 16, 5, a), GREEN, width=2.5)


def staked(svg, stage, hue, top):
    svg.shadow(50, 116, 28, 5)
    svg.path(f"M60 118V{top - 6}H66V118Z", WOOD, width=2.5)
    stalk(svg, top, 6)
    for i, y in enumerate(range(104, top, -14)):
        svg.path(leaf(50, y, 26, 9, -60 if i % 2 else 60), hue)
    svg.highlight("M34 86Q34 78 40 74")


def tomato(svg, stage):
    if stage == 1:
        return sprout(svg, GREEN)
    staked(svg, stage, GREEN, 66 if stage == 2 else 30)
    if stage == 3:
        for x, y in ((38, 58), (62, 72)):
            svg.shape("circle", CHERRY, radial=True, cx=x, cy=y, r=9)


def corn_fruit(svg):
    svg.path("M50 12Q70 30 66 62Q62 90 50 92Q38 90 34 62Q30 30 50 12Z", BANANA, radial=True)
    for y in range(26, 88, 10):
        svg.line(f"M38 {y}Q50 {y + 3} 62 {y}", "#96600A", 2, 0.5)
    svg.path(leaf(50, 96, 46, 12, -20), GREEN, width=3)
    svg.path(leaf(50, 96, 46, 12, 20), GREEN, width=3)
    svg.highlight("M40 40Q40 26 48 18")


def corn(svg, stage):
    if stage == 1:
        return sprout(svg, GREEN)
    top = 50 if stage == 2 else 8
    svg.shadow(50, 116, 24, 5)
    stalk(svg, top)
    for i, y in enumerate(range(110, top + 10, -16)):
        svg.path(leaf(50, y, 40, 8, -70 + 12 * (i % 2) if i % 2 == 0 else 64), LEAF)
    if stage == 3:
        svg.path("M52 70Q64 56 62 44Q54 50 52 70Z", BANANA)
        svg.line("M50 8L44 0M50 8L56 0M50 8V-2", "#F7BC14", 3)


def pumpkin_fruit(svg):
    svg.shadow(50, 92, 40, 6)
    for cx, rx in ((32, 20), (68, 20), (50, 22)):
        svg.shape("ellipse", PUMPKIN, radial=True, cx=cx, cy=60, rx=rx, ry=30)
    svg.path("M46 32Q46 18 56 14L60 18Q52 22 54 32Z", LEAF, width=2.5)
    svg.highlight("M24 56Q24 40 36 34")


def pumpkin(svg, stage):
    if stage == 1:
        return sprout(svg, LEAF)
    svg.shadow(50, 116, 44, 6)
    svg.line("M8 112Q30 100 50 110Q70 120 92 106", LEAF[2], 5)
    r = 14 if stage == 2 else 20
    for cx in (26, 50, 74):
        svg.path(round_leaf(cx, 108 - r * 0.6 - (8 if cx == 50 else 0), r), LEAF, radial=True)
    if stage == 3:
        for cx, rx in ((40, 12), (60, 12), (50, 13)):
            svg.shape("ellipse", PUMPKIN, radial=True, cx=cx, cy=104, rx=rx, ry=12)


def strawberry_fruit(svg):
    svg.path("M20 34Q50 22 80 34Q78 66 50 92Q22 66 20 34Z", CHERRY, radial=True)
    for x, y in ((36, 44), (50, 40), (64, 44), (42, 58), (58, 58), (50, 72)):
        svg.raw(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="3" fill="#FFF27A"/>')
    for a in (-70, -30, 0, 30, 70):
        svg.path(leaf(50, 30, 14, 5, a), GREEN, width=2.5)
    svg.highlight("M28 42Q30 34 40 32")


def strawberry(svg, stage):
    if stage == 1:
        return sprout(svg, GREEN)
    svg.shadow(50, 116, 36, 6)
    r = 11 if stage == 2 else 14
    for cx, cy in ((34, 100), (66, 100), (50, 90), (40, 84), (60, 84)):
        svg.line(f"M50 118Q{cx} {(118 + cy) / 2} {cx} {cy}", LEAF[2], 3)
        svg.path(round_leaf(cx, cy - r * 0.4, r), GREEN, radial=True, width=3)
    if stage == 3:
        svg.raw('<circle cx="28" cy="110" r="5" fill="#FFFDF4" stroke="#8A5A2B" stroke-width="2"/>'
                '<circle cx="72" cy="110" r="5" fill="#FFFDF4" stroke="#8A5A2B" stroke-width="2"/>')


def sunflower_fruit(svg):
    for i in range(12):
        svg.raw(f'<path d="{leaf(50, 50, 40, 9, i * 30)}" fill="#FFC23D" stroke="#9A4308" stroke-width="2.5"/>')
    svg.shape("circle", WOOD, radial=True, cx=50, cy=50, r=18)
    for x, y in ((44, 44), (54, 46), (48, 54), (56, 56)):
        svg.raw(f'<circle cx="{x}" cy="{y}" r="2" fill="#542A10"/>')
    svg.highlight("M38 42Q40 34 48 32")


def sunflower(svg, stage):
    if stage == 1:
        return sprout(svg, LEAF)
    top = 56 if stage == 2 else 36
    svg.shadow(50, 116, 24, 5)
    stalk(svg, top, -4)
    for y, a in ((104, -60), (94, 60), (80, -55)):
        if y > top:
            svg.path(leaf(50, y, 30, 11, a), LEAF)
    if stage == 2:
        svg.shape("circle", GREEN, radial=True, cx=50, cy=top, r=9)
    else:
        for i in range(12):
            svg.raw(f'<path d="{leaf(50, top, 30, 7, i * 30)}" fill="#FFC23D" stroke="#9A4308" stroke-width="2.5"/>')
        svg.shape("circle", WOOD, radial=True, cx=50, cy=top, r=13)
        svg.highlight(f"M42 {top - 2}Q44 {top - 9} 50 {top - 10}")


def apple_fruit(svg):
    svg.path("M50 30Q66 18 80 34Q90 60 70 84Q60 92 50 86Q40 92 30 84Q10 60 20 34Q34 18 50 30Z", GOLD, radial=True)
    svg.line("M50 30Q50 20 56 12", "#542A10", 4)
    svg.path(leaf(54, 20, 20, 7, 60), GREEN, width=2.5)
    svg.highlight("M26 46Q28 34 38 30")


def golden_apple(svg, stage):
    if stage == 1:
        return sprout(svg, GREEN)
    svg.shadow(50, 116, 34, 6)
    top = 70 if stage == 2 else 44
    svg.path(f"M44 118Q46 {top + 30} 42 {top + 12}L50 {top + 6}L58 {top + 12}Q54 {top + 30} 56 118Z", WOOD,
             width=3)
    r = 16 if stage == 2 else 22
    for cx, cy in ((50 - r, top + 4), (50 + r, top + 4), (50, top - r * 0.5)):
        svg.shape("circle", GREEN, radial=True, cx=cx, cy=cy, r=r * 1.05)
    svg.highlight(f"M{50 - r * 1.6} {top}Q{50 - r * 1.4} {top - r * 0.8} {50 - r * 0.9} {top - r}")
    if stage == 3:
        for x, y in ((34, top + 10), (64, top + 6), (50, top - 14)):
            svg.shape("circle", GOLD, radial=True, width=2.5, cx=x, cy=y, r=6)


PLANTS = [
    ("Carrot", carrot, carrot_fruit),
    ("Cabbage", cabbage, cabbage_fruit),
    ("Tomato", tomato, tomato_fruit),
    ("Corn", corn, corn_fruit),
    ("Pumpkin", pumpkin, pumpkin_fruit),
    ("Strawberry", strawberry, strawberry_fruit),
    ("Sunflower", sunflower, sunflower_fruit),
    ("Golden apple", golden_apple, apple_fruit),
]
STAGES = {1: "a sprout", 2: "growing", 3: "ripe"}


def seed_sign():
    svg = Svg("A stake with a seed packet: this plot waits to be sown", 80, 120, "0 0 40 60")
    svg.shadow(20, 57, 10, 2.5)
    svg.path("M18 58V26H22V58Z", WOOD, width=2)
    svg.path("M6 8H34V30H6Z", PAPER, width=2.5)
    svg.raw('<path d="M10 14H30M10 20H24" stroke="#DDBB80" stroke-width="2.5"/>')
    svg.line("M9 12Q9 9 12 9", "#FFF", 3, 0.75)
    return svg


def grass(tufts, title):
    svg = Svg(title, 120, 80, "0 0 60 40")
    svg.shadow(30, 37, 24, 3)
    for i, a in enumerate(tufts):
        svg.path(leaf(18 + i * 6, 38, 22 + (i % 3) * 5, 3.5, a), LEAF, width=2)
    return svg


def flowers():
    svg = grass((-35, -15, 5, 25, 40), "Grass with two daisies")
    for x, y in ((18, 14), (40, 10)):
        for i in range(6):
            svg.raw(f'<path d="{leaf(x, y, 7, 2.5, i * 60)}" fill="#FFF9E6" stroke="#8A5A2B" stroke-width="1"/>')
        svg.raw(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#FFAE14"/>')
    return svg


# --- The background and the cloud -------------------------------------------------------------------------------

def well(x, y):
    """A stone well with a little wooden roof, its foot at (x, y)."""
    return (f'<g transform="translate({x} {y})">'
            '<ellipse cx="0" cy="4" rx="62" ry="12" fill="#3B2410" opacity=".25"/>'
            '<path d="M-44 -60V-150M44 -60V-150" stroke="#542A10" stroke-width="14"/>'
            '<path d="M-44 -60V-150M44 -60V-150" stroke="#B36D2E" stroke-width="7"/>'
            '<path d="M-66 -140L0 -190 66 -140Z" fill="#CF2D3C" stroke="#7C1226" stroke-width="3.5"/>'
            '<path d="M-52 -146L0 -182" stroke="#FFF" stroke-width="6" opacity=".6"/>'
            '<path d="M-52 -64Q-52 -6 0 -4Q52 -6 52 -64Z" fill="#C9C1B4" stroke="#5C544C" stroke-width="3.5"/>'
            '<ellipse cx="0" cy="-64" rx="52" ry="14" fill="#E4E0D6" stroke="#5C544C" stroke-width="3.5"/>'
            '<ellipse cx="0" cy="-64" rx="38" ry="8" fill="#2257CF" stroke="#173A85" stroke-width="2.5"/>'
            '<path d="M-40 -36H40M-46 -20H46M-20 -58V-38M16 -38V-20M-8 -20V-6" stroke="#8C8478" stroke-width="3"/>'
            '<path d="M-42 -50Q-40 -28 -30 -16" stroke="#FFF" stroke-width="5" opacity=".6"/></g>')


def scarecrow(x, y, s=1.0):
    """A scarecrow in a straw hat on its pole, its foot at (x, y)."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<ellipse cx="0" cy="2" rx="34" ry="8" fill="#3B2410" opacity=".25"/>'
            '<path d="M0 0V-150M-64 -112H64" stroke="#542A10" stroke-width="12"/>'
            '<path d="M0 0V-150M-64 -112H64" stroke="#B36D2E" stroke-width="6"/>'
            '<path d="M-40 -124H40L30 -62H-30Z" fill="#4FD1C2" stroke="#0F5257" stroke-width="3.5"/>'
            '<path d="M-12 -124V-62M12 -124V-62" stroke="#0F5257" stroke-width="2.5" opacity=".5"/>'
            '<path d="M-66 -118L-76 -104M-66 -110L-80 -112M66 -118L76 -104M66 -110L80 -112M-24 -62L-30 -48'
            'M24 -62L30 -48M0 -62V-46" stroke="#B98A28" stroke-width="4"/>'
            '<circle cx="0" cy="-150" r="22" fill="#FFF9E6" stroke="#8A5A2B" stroke-width="3.5"/>'
            '<path d="M-9 -154h0M9 -154h0" stroke="#542A10" stroke-width="6"/>'
            '<path d="M-8 -141Q0 -136 8 -141" stroke="#8A5A2B" stroke-width="3" fill="none"/>'
            '<path d="M-44 -166Q0 -180 44 -166Q30 -160 0 -160Q-30 -160 -44 -166Z" fill="#F7BC14" '
            'stroke="#96600A" stroke-width="3.5"/>'
            '<path d="M-22 -166Q-18 -196 0 -196Q18 -196 22 -166Z" fill="#FFF27A" stroke="#96600A" stroke-width="3.5"/>'
            '<path d="M-22 -170H22" stroke="#CF2D3C" stroke-width="5"/></g>')


def wheelbarrow(x, y):
    """A wooden wheelbarrow heaped with pumpkins, its foot at (x, y)."""
    return (f'<g transform="translate({x} {y})">'
            '<ellipse cx="0" cy="4" rx="70" ry="10" fill="#3B2410" opacity=".25"/>'
            '<path d="M-30 -40L-52 0M30 -40L60 -70" stroke="#542A10" stroke-width="8"/>'
            '<ellipse cx="-22" cy="-70" rx="22" ry="18" fill="#E8650A" stroke="#8C3A05" stroke-width="3.5"/>'
            '<ellipse cx="14" cy="-74" rx="24" ry="20" fill="#FFB347" stroke="#8C3A05" stroke-width="3.5"/>'
            '<path d="M14 -94Q16 -104 24 -106" stroke="#5FAE3E" stroke-width="5"/>'
            '<path d="M-60 -66H50L36 -30H-48Z" fill="#E3A55A" stroke="#542A10" stroke-width="3.5"/>'
            '<path d="M-54 -52H44" stroke="#B36D2E" stroke-width="3"/>'
            '<circle cx="-44" cy="-14" r="18" fill="#B36D2E" stroke="#542A10" stroke-width="3.5"/>'
            '<circle cx="-44" cy="-14" r="5" fill="#542A10"/>'
            '<path d="M50 -62L86 -76" stroke="#542A10" stroke-width="9"/>'
            '<path d="M-52 -60Q-50 -64 -20 -64" stroke="#FFF" stroke-width="5" opacity=".6"/></g>')


def haystack(x, y, s=1.0):
    """A round haystack with a pitchfork, its foot at (x, y)."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<ellipse cx="0" cy="4" rx="76" ry="12" fill="#3B2410" opacity=".25"/>'
            '<path d="M-70 0Q-76 -90 0 -110Q76 -90 70 0Z" fill="#F7BC14" stroke="#96600A" stroke-width="3.5"/>'
            '<path d="M-50 -20Q-30 -40 -10 -22M0 -60Q20 -78 40 -58M-40 -70Q-24 -84 -8 -72M20 -20Q40 -36 56 -16"'
            ' stroke="#96600A" stroke-width="3" fill="none" opacity=".7"/>'
            '<path d="M-54 -50Q-46 -88 -10 -100" stroke="#FFF27A" stroke-width="7" opacity=".9"/>'
            '<path d="M40 -120L70 6" stroke="#542A10" stroke-width="7"/>'
            '<path d="M32 -128L38 -112M40 -130L42 -114M48 -131L46 -115" stroke="#8C8478" stroke-width="4"/></g>')


def pond(x, y):
    """A small pond rimmed with stones and reeds, centred at (x, y)."""
    stones = "".join(f'<ellipse cx="{x + 130 * math.cos(a):.0f}" cy="{y + 50 * math.sin(a):.0f}" rx="16" ry="10" '
                     'fill="#E4E0D6" stroke="#5C544C" stroke-width="3"/>'
                     for a in (i * math.pi / 7 for i in range(14)))
    return (f'<ellipse cx="{x}" cy="{y}" rx="128" ry="50" fill="#6CC0FF" stroke="#173A85" stroke-width="3.5"/>'
            f'<ellipse cx="{x + 10}" cy="{y + 6}" rx="96" ry="32" fill="#2257CF" opacity=".35"/>'
            f'<path d="M{x - 80} {y - 14}Q{x - 40} {y - 30} {x + 10} {y - 28}" stroke="#FFF" stroke-width="6" '
            'fill="none" opacity=".75"/>' + stones +
            f'<path d="M{x + 110} {y - 30}Q{x + 106} {y - 80} {x + 112} {y - 100}M{x + 124} {y - 30}Q{x + 126} '
            f'{y - 70} {x + 136} {y - 88}" stroke="#45A825" stroke-width="6" fill="none"/>'
            f'<ellipse cx="{x + 112}" cy="{y - 100}" rx="6" ry="14" fill="#8F4E06"/>')


def daisies(x, y):
    """A little clump of clover with two daisies, at (x, y)."""
    out = (f'<path d="M{x - 14} {y}q-4 -16 6 -22M{x} {y}q0 -18 4 -26M{x + 12} {y}q6 -14 14 -16" stroke="#45A825" '
           'stroke-width="4" fill="none"/>')
    for dx, dy in ((-8, -24), (6, -30)):
        for i in range(6):
            out += (f'<path d="{leaf(x + dx, y + dy, 9, 3, i * 60)}" fill="#FFF9E6" stroke="#8A5A2B" '
                    'stroke-width="1.2"/>')
        out += f'<circle cx="{x + dx}" cy="{y + dy}" r="3.5" fill="#FFAE14"/>'
    return out


def background():
    svg = Svg("The farm: a mown lawn under a morning sky, a barn, trees and a fence, a well, a scarecrow, a haystack,"
              " a wheelbarrow and a pond", 1366, 1366, "0 0 1366 1366")
    svg.defs.append('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#4FC0F7"/>'
                    '<stop offset="1" stop-color="#EFFBE6"/></linearGradient>'
                    '<linearGradient id="meadow" x2="0" y2="1"><stop stop-color="#B2DF5E"/>'
                    '<stop offset="1" stop-color="#5FAE3E"/></linearGradient>'
                    '<linearGradient id="far" x2="0" y2="1"><stop stop-color="#CDEB9A"/>'
                    '<stop offset="1" stop-color="#9CCB6A"/></linearGradient>')
    svg.raw('<rect width="1366" height="1366" fill="url(#sky)"/>')
    svg.raw('<path d="M0 330Q200 250 420 300Q700 230 960 300Q1180 250 1366 310V1366H0Z" fill="url(#far)"/>')
    for x, y, s in ((160, 120, 1.0), (900, 80, 0.8), (1220, 170, 0.6)):
        svg.raw(f'<g opacity=".85" transform="translate({x} {y}) scale({s})"><path d="M0 60Q0 20 40 24Q60 -6 100 10'
                f'Q140 0 150 40Q190 44 180 70Q170 86 140 80H20Q0 80 0 60Z" fill="#FFFFFF"/></g>')
    svg.raw('<path d="M0 420Q300 360 683 400Q1060 360 1366 420V1366H0Z" fill="url(#meadow)"/>')
    # Mown stripes: the lawn reads as grass, cut and cared for, under the plots and round them.
    for i, y in enumerate(range(500, 1366, 96)):
        if i % 2 == 0:
            svg.raw(f'<path d="M0 {y}Q683 {y - 30} 1366 {y}V{y + 48}Q683 {y + 18} 0 {y + 48}Z" fill="#D6F07A" '
                    'opacity=".28"/>')
    # A barn and trees in the distance on the upper left and right.
    svg.raw('<g transform="translate(150 250)"><path d="M0 120V60L70 10 140 60V120Z" fill="#F48A80"/>'
            '<path d="M-10 64L70 4 150 64" fill="none" stroke="#6FC9BE" stroke-width="16"/>'
            '<rect x="50" y="70" width="40" height="50" fill="#FFF9E6"/></g>')
    for x, y, r in ((1030, 300, 60), (1130, 320, 48), (420, 330, 40)):
        svg.raw(f'<rect x="{x - 8}" y="{y}" width="16" height="{r + 20}" fill="#B98A5C"/>'
                f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8CC46A"/>')
    # The fence along the meadow's far edge.
    for x in range(0, 1400, 70):
        svg.raw(f'<path d="M{x} 470V400L{x + 12} 388 {x + 24} 400V470Z" fill="#E3A55A" stroke="#542A10" '
                f'stroke-width="3.5"/>')
    svg.raw('<path d="M0 420H1366M0 450H1366" stroke="#B36D2E" stroke-width="10"/>')
    # A bed of flowers along the fence.
    for x in range(20, 1366, 64):
        svg.raw(daisies(x + (x * 7) % 23, 496 + (x * 13) % 17))
    # Soft light patches where the plots lie, and a path from the bottom.
    svg.raw('<ellipse cx="683" cy="960" rx="560" ry="330" fill="#C7EA78" opacity=".4"/>')
    svg.raw('<path d="M600 1366Q640 1200 683 1140Q726 1200 766 1366Z" fill="#E3C48A" opacity=".8"/>')
    # Between the fence and the plots in a tall window, above what a wide one shows; on the sides of a wide window,
    # below the buttons that stand there.
    svg.raw(well(430, 588))
    svg.raw(scarecrow(940, 588))
    svg.raw(haystack(690, 580, 0.8))
    svg.raw(haystack(150, 1150))
    svg.raw(scarecrow(1250, 1170, 0.8))
    svg.raw(wheelbarrow(1215, 1310))
    svg.raw(pond(170, 1300))
    for x, y in ((120, 700), (1240, 760), (1150, 1330), (80, 1000), (1290, 1080), (330, 1340), (1040, 1340),
                 (250, 900), (1110, 880), (40, 860), (1330, 900)):
        svg.raw(daisies(x, y))
    for x, y in ((60, 640), (1300, 640), (200, 1040), (1180, 1120), (300, 1220)):
        svg.raw(f'<path d="M{x} {y}q-10 -30 0 -46q6 20 4 46M{x + 6} {y}q10 -34 26 -40q-14 20 -20 40" '
                f'fill="#4E9A33"/>')
    return svg


def cloud():
    # The farm scales the cloud to cover half the screen and 220 points more: in a tall window the whole picture
    # shows, in a wide one its middle half, and the waiting dialog dims it by half. So it is a bank of big billows
    # from edge to edge, each one white where the light falls and softly pale sky-blue where it turns away: the
    # shading, not the brightness, is what still reads under the dim. The right side is the leading edge, where
    # the other half, drawn flipped, lies behind it.
    svg = Svg("A bank of soft cumulus billows, one half of the curtain between two farms", 400, 800, "0 0 400 800")
    shade, outline = "#92C4F0", "#6FA8DC"
    rng = random.Random(22)
    # The leading edge: a row of lobes of varied size and reach, each inside the picture.
    edge = [(332, -20, 62), (326, 78, 46), (312, 170, 78), (326, 268, 40), (320, 342, 66), (344, 438, 50),
            (302, 530, 68), (330, 618, 62), (334, 712, 44), (316, 800, 72)]
    # The body: billows of every size, scattered loosely from the edge back past the picture's left, top and
    # bottom edges, then more wherever a gap is left.
    body = []
    for _ in range(4000):
        x, y, r = rng.uniform(-30, 270), rng.uniform(-60, 860), rng.uniform(60, 100)
        if all(math.hypot(x - ox, y - oy) > 0.7 * (r + orr) for ox, oy, orr in edge + body):
            body.append((x, y, r))
    for gy in range(0, 801, 10):
        for gx in range(0, 300, 10):
            if not any(math.hypot(gx - ox, gy - oy) < orr - 4 for ox, oy, orr in edge + body):
                body.append((gx - rng.uniform(10, 30), gy + rng.uniform(10, 30), rng.uniform(50, 70)))
    # Billows spread wider than they are tall, those of the body most; a lobe of the edge keeps its reach. Lower
    # billows stand before the ones above them.
    billows = sorted([(x, y, r * 1.2, r) for x, y, r in body] + [(x - r * 0.1, y, r * 1.1, r) for x, y, r in edge],
                     key=lambda b: b[1])
    ellipse = lambda x, y, rx, ry, extra="": f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"{extra}/>'
    bank = '<path d="M-20 -20H250V820H-20Z"/>' + "".join(ellipse(*b) for b in billows)
    svg.defs.append(f'<radialGradient id="lit" cx=".35" cy=".3" r=".85"><stop offset=".35" stop-color="#FFF"/>'
                    f'<stop offset="1" stop-color="{shade}"/></radialGradient>'
                    f'<radialGradient id="tuck"><stop offset=".85" stop-color="{shade}" stop-opacity=".8"/>'
                    f'<stop offset="1" stop-color="{shade}" stop-opacity="0"/></radialGradient>'
                    f'<clipPath id="bank">{bank}</clipPath>')
    # The cloud's own edge, drawn wide under it, and the shade in what the billows leave between them.
    svg.raw(f'<g fill="{outline}" stroke="{outline}" stroke-width="7">{bank}</g>')
    svg.raw(f'<path d="M-20 -20H250V820H-20Z" fill="{shade}"/>')
    # Each billow is lit from the upper left, its light fading softly into shade towards its lower right, and
    # shades the one behind it just above its edge.
    lit = "".join(ellipse(x, y, rx * 1.18, ry * 1.18, ' fill="url(#tuck)"') + ellipse(x, y, rx, ry, ' fill="url(#lit)"')
                  for x, y, rx, ry in billows)
    svg.raw(f'<g clip-path="url(#bank)">{lit}</g>')
    return svg


def harvest_basket():
    # The harvest list has room for five rows and a harvest brings three at most; the basket fills the paper below
    # them, under the list, so that a harvest of beans alone does not stand on an empty page.
    svg = Svg("A wicker basket heaped with the farm's crops", 260, 110, "0 0 260 110")
    svg.shadow(130, 104, 110, 6)
    # The crops behind the rim: a cabbage, a corn cob, a pumpkin, a carrot and a tomato.
    svg.shape("circle", CABBAGE, radial=True, cx=72, cy=44, r=26)
    svg.line("M72 20Q64 44 72 66", "#38681A", 2.5, 0.6)
    svg.path("M118 46Q112 20 122 4Q134 20 130 46Z", BANANA, radial=True, width=3)
    svg.path(leaf(124, 50, 30, 8, -24), GREEN, width=2.5)
    for cx, rx in ((160, 16), (188, 16), (174, 18)):
        svg.shape("ellipse", PUMPKIN, radial=True, width=3, cx=cx, cy=46, rx=rx, ry=20)
    svg.path("M172 28Q172 18 180 14", PUMPKIN, width=3)
    svg.path("M32 56L54 14Q60 12 62 18L50 60Z", ORANGE, width=3)
    for a in (-30, 0, 30):
        svg.path(leaf(58, 16, 14, 4, a), GREEN, width=2)
    svg.shape("circle", CHERRY, radial=True, width=3, cx=218, cy=52, r=17)
    svg.path(leaf(218, 36, 10, 4, 0), GREEN, width=2)
    # The basket: a wooden rim over woven sides.
    svg.path("M22 58H238L222 100Q220 106 212 106H48Q40 106 38 100Z", WOOD, width=3.5)
    for x in range(44, 230, 18):
        svg.line(f"M{x} 62Q{x + 4} 84 {x - 2 if x < 130 else x + 2} 104", "#8A5A2B", 2.5, 0.5)
    for y in (74, 88):
        svg.line(f"M{28 + (y - 58) * 0.36:.0f} {y}H{232 - (y - 58) * 0.36:.0f}", "#8A5A2B", 2.5, 0.5)
    svg.path("M16 52H244Q250 52 250 58Q250 64 244 64H16Q10 64 10 58Q10 52 16 52Z", WOOD, width=3.5)
    svg.highlight("M22 56H120")
    svg.highlight("M56 34Q60 24 70 22")
    return svg


def separator():
    svg = Svg("A stitched line between rows", 640, 8, "0 0 320 4")
    svg.raw('<path d="M4 2H316" stroke="#DDBB80" stroke-width="3" stroke-dasharray="10 7"/>')
    return svg


def main():
    root = sys.argv[1]
    farm = os.path.join(root, "ui_farm.sheet")
    plants = os.path.join(root, "play_ani.bundle", "ani_farm.sheet")
    for folder in (farm, plants):
        os.makedirs(folder, exist_ok=True)
    for name, draw in (("land", land), ("dig", dig), ("farm_friends", farm_friends), ("farm_home", farm_home),
                       ("quit_button", quit_button), ("xuecao3", progress_frame), ("xuecao4", progress_bar)):
        draw().write(os.path.join(farm, name + ".svg"))
    # The level result shows the sun and water won, so their icons live in the interface, which stays loaded.
    for name, draw in (("sun_icon", sun_icon), ("water_icon", water_icon)):
        draw().write(os.path.join(root, "ui.sheet", name + ".svg"))
    for n, (name, plant, fruit) in enumerate(PLANTS, 1):
        for stage, words in STAGES.items():
            svg = Svg(f"{name}, {words}", 250, 300, "0 0 100 120")
            plant(svg, stage)
            svg.write(os.path.join(plants, f"plant_{n}_{stage}.svg"))
        svg = Svg(f"{name}: the fruit it bears", 56, 56, "0 0 100 100")
        fruit(svg)
        svg.write(os.path.join(plants, f"fruit{n:02d}.svg"))
    seed_sign().write(os.path.join(plants, "seed_sign.svg"))
    grass((-40, -20, 0, 20, 35), "A tuft of grass").write(os.path.join(plants, "grass_tuft.svg"))
    flowers().write(os.path.join(plants, "grass_flowers.svg"))
    background().write(os.path.join(root, "farm_bg.svg"))
    cloud().write(os.path.join(root, "cloud1.svg"))
    separator().write(os.path.join(root, "ui.sheet", "xuxian.svg"))
    harvest_basket().write(os.path.join(root, "ui.sheet", "harvest_basket.svg"))


if __name__ == "__main__":
    main()
