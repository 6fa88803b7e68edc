#!/usr/bin/env python3
"""Draws the boosters, one picture each, into the boosters' sheet (tools.sheet) and writes that sheet's recipe, which
gives every picture the other names that screens know it by: the shop's large picture ("tool_big_N") and the play
screen's button ("booster_shovel" and the others). Usage: booster_art.py RESOURCES_GAME_FOLDER (resources/game).
The sources are committed; run it again after changing a shape here.

Each picture shows what the booster does on the board: the trowel digs up one piece, the tractor clears a row, the
frog eats every fruit of one kind; a booster that puts a piece on the board shows that piece. The look is the farm's (see farm_art.py)."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import BANANA, BLUE, CHERRY, GOLD, GREEN, TEAL, WOOD, Svg, leaf  # noqa: E402

STEEL = ("#F0F6FA", "#92A8BA", "#3D5266")
STRAW = ("#FBD978", "#DDA03A", "#8A5514")
SHELL = ("#FFFFFF", "#EBD7B8", "#8F6A42")
TYRE = ("#8A6A4E", "#4A3422", "#2E1608")
GLASS = ("#E6F7FF", "#8ED3FF", "#173A85")
CLAY = ("#FFA066", "#D45A1E", "#7A2E0C")
FROG = ("#DDF566", "#6DB524", "#38681A")

# Points on a side: the play screen's buttons and the level-start slots show them at about this size, the shop
# larger, so the sheet is drawn at a finer scale than its points.
SIZE = 100
SCALE = 2.2

# The play screen's frame name of each booster it offers.
BUTTON_NAMES = {1: "booster_shovel", 6: "booster_tractor", 7: "booster_plus_one", 8: "booster_hunter",
                9: "booster_egg_cracker", 10: "booster_cleanup"}


def picture(title):
    svg = Svg(title, SIZE, SIZE, "0 0 100 100")
    svg.shadow(50, 91, 38, 7)
    return svg


def trowel():
    svg = picture("The trowel: digs up one piece")
    svg.path("M50 58 22 86Q16 91 11 86 7 81 12 76L40 48Z", WOOD)
    svg.path("M38 50 46 42 54 50 46 58Z", STEEL, width=3)
    svg.path("M52 44Q48 22 66 10Q86 2 92 8 98 14 90 34 78 52 56 48Z", STEEL, radial=True)
    svg.line("M58 42Q66 28 84 14", "#3D5266", 2.5, 0.6)
    svg.highlight("M60 22Q66 14 76 11")
    return svg


def seedling():
    svg = picture("The seedling: five more moves from the start")
    svg.path(leaf(50, 50, 30, 11, -48), GREEN)
    svg.path(leaf(50, 50, 34, 12, 44), GREEN)
    svg.line("M50 62V46", "#24581F", 5)
    svg.path("M26 60H74L68 90H32Z", CLAY)
    svg.path("M22 52H78V64H22Z", CLAY, width=3.5)
    svg.highlight("M32 70 35 84")
    return svg


def tractor():
    svg = picture("The tractor: clears a row")
    svg.path("M12 70V48H40L46 24H72V70Z", CHERRY)
    svg.path("M50 30H66V48H47Z", GLASS, width=3)
    svg.path("M72 70V52H90V70Z", CHERRY, width=3.5)
    svg.line("M20 44V30", "#542A10", 5)
    svg.shape("circle", TYRE, radial=True, cx=64, cy=72, r=18)
    svg.shape("circle", GOLD, radial=True, width=3, cx=64, cy=72, r=7)
    svg.shape("circle", TYRE, radial=True, cx=24, cy=78, r=11)
    svg.shape("circle", GOLD, radial=True, width=2.5, cx=24, cy=78, r=4)
    svg.highlight("M18 54H36")
    svg.highlight("M52 28H62")
    return svg


def fertiliser():
    svg = picture("The fertiliser: every fruit that counts for a goal counts one more")
    svg.path("M24 34Q18 60 22 84Q50 92 78 84Q82 60 76 34Q50 40 24 34Z", STRAW)
    svg.path("M28 34Q30 22 36 14Q50 20 64 14Q70 22 72 34Q50 40 28 34Z", STRAW, width=3)
    svg.line("M30 30Q50 36 70 30", "#8A5514", 4)
    svg.path(leaf(50, 70, 20, 8, -30), GREEN, width=3)
    svg.path(leaf(50, 70, 20, 8, 30), GREEN, width=3)
    svg.shape("circle", GREEN, radial=True, cx=74, cy=30, r=16)
    svg.raw('<text x="74" y="37" font-family="Dosis" font-weight="800" font-size="20" text-anchor="middle" '
            'fill="#FFFDF4" stroke="#24581F" stroke-width="5" paint-order="stroke">+1</text>')
    svg.highlight("M28 46Q26 62 30 76")
    return svg


def frog():
    svg = picture("The frog: eats every fruit of one kind")
    svg.path("M14 84Q10 52 30 42Q50 34 70 42Q90 52 86 84Q50 92 14 84Z", FROG, radial=True)
    svg.shape("circle", FROG, radial=True, cx=34, cy=34, r=13)
    svg.shape("circle", FROG, radial=True, cx=66, cy=34, r=13)
    svg.raw('<circle cx="34" cy="33" r="7.5" fill="#FFFDF4"/><circle cx="66" cy="33" r="7.5" fill="#FFFDF4"/>'
            '<circle cx="35" cy="34" r="4" fill="#24361A"/><circle cx="67" cy="34" r="4" fill="#24361A"/>')
    svg.line("M32 60Q50 72 68 60", "#38681A", 4)
    svg.path("M60 64Q74 74 86 66Q92 70 88 76Q76 84 60 70Z", CHERRY, width=2.5)
    svg.path("M20 84Q18 92 30 90M80 84Q82 92 70 90", FROG, width=3)
    svg.highlight("M24 58Q28 48 38 46")
    return svg


def egg_cracker():
    svg = picture("The mallet: cracks every egg")
    svg.path("M46 24Q70 24 74 58Q76 88 46 90Q16 88 18 58Q22 24 46 24Z", SHELL, radial=True)
    svg.line("M22 60 32 54 38 62 46 52 54 62 60 54 70 60", "#8F6A42", 3.5)
    svg.highlight("M28 44Q32 32 42 30")
    svg.raw('<g transform="translate(70 26) rotate(-40)">')
    svg.path("M-5 8H5V40Q5 45 0 45Q-5 45 -5 40Z", WOOD, width=3)
    svg.path("M-22 -3Q-22 -12 -13 -12H13Q22 -12 22 -3V3Q22 12 13 12H-13Q-22 12 -22 3Z", WOOD, radial=True)
    svg.raw("</g>")
    svg.highlight("M56 6Q62 4 68 8")
    return svg


def watering_can():
    svg = picture("The watering can: washes every spoiled fruit clean")
    svg.raw('<path d="M26 32Q38 14 56 32" fill="none" stroke="#0F5257" stroke-width="9"/>'
            '<path d="M26 32Q38 14 56 32" fill="none" stroke="#4FD1C2" stroke-width="4"/>')
    svg.path("M64 52 86 28 92 34 72 64Z", TEAL, width=3)
    svg.path("M84 22 96 30 90 38 80 32Z", TEAL, width=3)
    svg.path("M16 36Q16 32 20 32H62Q66 32 66 36V84Q66 88 62 88H20Q16 88 16 84Z", TEAL)
    svg.line("M16 48H66", "#0F5257", 3, 0.5)
    for cx, cy in ((94, 46), (88, 54), (96, 60)):
        svg.path(f"M{cx} {cy - 6}Q{cx + 4} {cy} {cx} {cy + 3}Q{cx - 4} {cy} {cx} {cy - 6}Z", BLUE, width=2)
    svg.highlight("M24 44V74")
    return svg


def hourglass():
    svg = picture("The hourglass: five more moves when they run out")
    svg.path("M28 18Q28 48 48 54Q28 60 28 84H72Q72 60 52 54Q72 48 72 18Z", GLASS, width=3)
    svg.path("M34 30Q38 44 50 50Q62 44 66 30Z", BANANA, width=2.5)
    svg.path("M36 82Q40 68 50 64Q60 68 64 82Z", BANANA, width=2.5)
    svg.line("M50 52V64", "#F7BC14", 3)
    svg.path("M20 10H80V20H20Z", WOOD)
    svg.path("M20 82H80V92H20Z", WOOD)
    svg.highlight("M34 24Q36 40 44 48")
    return svg


BOOSTERS = {1: trowel, 2: seedling, 6: tractor, 7: fertiliser, 8: frog, 9: egg_cracker, 10: watering_can,
            11: hourglass}

# The boosters chosen before a level put a piece on the board, and show that piece: the boom, the super tractor and
# the air drop, as the board draws them (pieces.sheet), at the boosters' size.
PIECE_BOOSTERS = {3: "boom", 4: "tractor", 5: "airdrop"}


def piece_picture(game_folder, piece):
    with open(os.path.join(game_folder, "pieces.sheet", piece + ".svg")) as source:
        text = source.read()
    return re.sub(r'width="\d+" height="\d+"', f'width="{SIZE}" height="{SIZE}"', text, count=1)


def recipe():
    """Every picture under its other names; the sheet packs a picture given twice only once."""
    pictures = {}
    for n in sorted([*BOOSTERS, *PIECE_BOOSTERS]):
        pictures[f"tool_big_{n}.png"] = {"file": f"tool_{n}.svg"}
        if n in BUTTON_NAMES:
            pictures[BUTTON_NAMES[n] + ".png"] = {"file": f"tool_{n}.svg"}
    return {"scale": SCALE, "mipmap": True, "pictures": pictures}


def main():
    folder = os.path.join(sys.argv[1], "tools.sheet")
    os.makedirs(folder, exist_ok=True)
    for n, draw in BOOSTERS.items():
        draw().write(os.path.join(folder, f"tool_{n}.svg"))
    for n, piece in PIECE_BOOSTERS.items():
        with open(os.path.join(folder, f"tool_{n}.svg"), "w") as out:
            out.write(piece_picture(sys.argv[1], piece))
    with open(os.path.join(folder, "sheet.json"), "w") as out:
        json.dump(recipe(), out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
