#!/usr/bin/env python3
"""Draws the clouds that close the level map above its last point, yun.svg, the map's own cap, and the sign that
stands on them, coming-soon.svg, in each language's picture sheet, as its words are the player's language. Usage:
map_cap_art.py RESOURCES_GAME_FOLDER (resources/game). The sources are committed; run it again after changing a
shape or a word here.

The map stands the picture with its top edge on the map's top, 600 points above the last point it shows, and the
"coming soon" sign 200 points below that top, so the cap is a bank of cloud across the whole 1080-point width: solid
round the sign, and breaking up below it into a row of big billows that the road runs in under. The look is the
farm's cloud (see farm_art.py): each billow white where the light falls from the upper left and pale sky-blue where
it turns away, a darker line of the same blue round the bank, and a soft shadow on the country under it. On white
cloud a white highlight arc would not show, so the billows go without one, as the farm's do."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import Svg  # noqa: E402

WIDTH, HEIGHT = 1080, 480
SHADE, DEEP, OUTLINE = "#C4E0F5", "#A6CDEB", "#7FB2DA"
# The bank is solid down to this line; below it only billows reach.
SOLID = 250
# The front row, left to right: the middle of each billow across, how far down it reaches, and its size. The
# lowest reach stays 18 points inside the picture, where the blurred shadow still has room. Big heaps and the small
# lobes between them take turns, so that the edge reads as one bank, not a string of beads.
FRONT = [(-30, 438, 96), (72, 458, 50), (150, 446, 84), (248, 462, 54), (336, 430, 102), (446, 452, 58),
         (526, 444, 88), (618, 462, 48), (704, 432, 106), (812, 456, 56), (894, 442, 86), (988, 460, 52),
         (1074, 436, 98), (1164, 454, 58)]


def billows():
    """The bank's billows as (x, y, rx, ry): the faint swells of the solid bank, and the heaps of its edge, those
    behind first."""
    rng = random.Random(22)
    front = [(x, bottom - r * 0.84, r * 1.2, r * 0.84) for x, bottom, r in FRONT]
    # Behind the front row, larger heaps rise over each big billow and the lobe beside it.
    big = [b for b in FRONT if b[2] > 80]
    middle = []
    for (x1, b1, r1), (x2, b2, r2) in zip(big, big[1:]):
        r = rng.uniform(104, 124)
        middle.append(((x1 + x2) / 2 + rng.uniform(-20, 20), min(b1, b2) - r * 0.84 - rng.uniform(70, 96),
                       r * 1.24, r * 0.84))
    # The body: a few broad swells over the solid bank, faint, so that the sign stands on a quiet ground.
    body = []
    for _ in range(2000):
        x, y, r = rng.uniform(-80, WIDTH + 80), rng.uniform(-60, SOLID - 90), rng.uniform(110, 150)
        if all(math.hypot(x - bx, (y - by) * 1.4) > 0.9 * (r + br) for bx, by, br in body):
            body.append((x, y, r))
    body = [(x, y, r * 1.3, r * 0.8) for x, y, r in body]
    # The small lobes of the front row tuck in behind the big heaps beside them.
    small, heaps = [b for b in front if b[3] < 60], [b for b in front if b[3] >= 60]
    return sorted(body, key=lambda b: b[1]), sorted(middle, key=lambda b: b[1]) + small + heaps


def ellipse(x, y, rx, ry, extra=""):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"{extra}/>'


def cap():
    svg = Svg("The clouds that cover the map beyond its last point", WIDTH, HEIGHT, f"0 0 {WIDTH} {HEIGHT}")
    body, edge = billows()
    bank = f'<path d="M-40 -40H{WIDTH + 40}V{SOLID}H-40Z"/>' + "".join(ellipse(*b) for b in edge)
    svg.defs.append(
        f'<radialGradient id="lit" cx=".36" cy=".3" r=".8"><stop offset=".45" stop-color="#FFF"/>'
        f'<stop offset="1" stop-color="{SHADE}"/></radialGradient>'
        f'<radialGradient id="faint" cx=".36" cy=".3" r=".8"><stop offset=".6" stop-color="#FFF"/>'
        f'<stop offset="1" stop-color="#E6F2FB"/></radialGradient>'
        f'<radialGradient id="tuck"><stop offset=".86" stop-color="{DEEP}" stop-opacity=".55"/>'
        f'<stop offset="1" stop-color="{DEEP}" stop-opacity="0"/></radialGradient>'
        f'<clipPath id="bank">{bank}</clipPath>'
        f'<filter id="soft" filterUnits="userSpaceOnUse" x="-40" y="0" width="{WIDTH + 80}" height="{HEIGHT}">'
        f'<feGaussianBlur stdDeviation="7"/></filter>')
    # The shadow the bank lays on the country, a little below and right of it, as the light falls.
    svg.raw(f'<g fill="#2E5A78" opacity=".28" filter="url(#soft)"><g transform="translate(6 12)">{bank}</g></g>')
    # The bank's own edge, drawn wide under it.
    svg.raw(f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="7">{bank}</g>')
    # Each billow lit from the upper left, its light fading softly into shade towards its lower right, shading the
    # one behind it just above its edge; the swells of the solid bank are fainter.
    swells = "".join(ellipse(x, y, rx * 1.12, ry * 1.12, ' fill="url(#tuck)" opacity=".35"')
                     + ellipse(x, y, rx, ry, ' fill="url(#faint)"') for x, y, rx, ry in body)
    heaps = "".join(ellipse(x, y, rx * 1.14, ry * 1.14, ' fill="url(#tuck)"') + ellipse(x, y, rx, ry, ' fill="url(#lit)"')
                    for x, y, rx, ry in edge)
    svg.raw(f'<g clip-path="url(#bank)"><path d="M-40 -40H{WIDTH + 40}V{HEIGHT}H-40Z" fill="#F4FAFE"/>'
            f"{swells}{heaps}</g>")
    return svg


# The sign's words in each language, and the faces that draw them: Dosis where it has the letters, else the face
# the game's own texts fall back to in that language, as heavy as it comes.
SIGN_WORDS = {
    "en": ("More fields soon", "Dosis"),
    "de": ("Bald mehr Felder", "Dosis"),
    "es": ("Pronto más campos", "Dosis"),
    "pt": ("Mais campos em breve", "Dosis"),
    "vi": ("Sắp có ruộng mới", "Dosis"),
    "th": ("ทุ่งใหม่เร็วๆ นี้", "Loma"),
    "ja": ("新しい畑、近日登場", "M PLUS 1"),
    "ko": ("새 밭이 곧 열려요", "NanumSquareRound"),
    "zh-Hans": ("更多农田即将开放", "WenQuanYi Micro Hei"),
    "zh-Hant": ("更多農田即將開放", "WenQuanYi Micro Hei"),
}
# The ribbon's face holds this much lettering across, and never more than this size.
SIGN_ROOM, SIGN_SIZE = 290, 46


def sign(words, face):
    svg = Svg("The sign at the end of the road: a ribbon that says more fields are coming", 420, 150, "0 0 420 150")
    svg.defs.append('<linearGradient id="r" x2="0" y2="1"><stop stop-color="#F7675A"/>'
                    '<stop offset="1" stop-color="#CF2D3C"/></linearGradient>')
    svg.raw('<path d="M10 50L60 40 60 110 10 120 30 85Z" fill="#CF2D3C" stroke="#7C1226" stroke-width="3.5"/>')
    svg.raw('<path d="M410 50L360 40 360 110 410 120 390 85Z" fill="#CF2D3C" stroke="#7C1226" stroke-width="3.5"/>')
    svg.raw('<path d="M50 30Q210 0 370 30V110Q210 80 50 110Z" fill="url(#r)" stroke="#7C1226" stroke-width="3.5"/>')
    # Long words are drawn smaller, so that they keep to the face; a letter is taken as about half its size wide,
    # a wide one (a CJK or Hangul sign) as its size.
    wide = sum(1.0 if ord(c) > 0x2E80 else 0.5 for c in words)
    size = min(SIGN_SIZE, SIGN_ROOM / wide)
    svg.raw(f'<text x="210" y="{70 + size * 0.3:.0f}" text-anchor="middle" font-family="{face}" font-weight="800" '
            f'font-size="{size:.0f}" fill="#FFFDF4" stroke="#7C1226" stroke-width="7" paint-order="stroke">'
            f"{words}</text>")
    return svg


def main():
    root = sys.argv[1]
    cap().write(os.path.join(root, "yun.svg"))
    for code, (words, face) in SIGN_WORDS.items():
        sign(words, face).write(os.path.join(root, f"lng_{code}_or_img.sheet", "coming-soon.svg"))


if __name__ == "__main__":
    main()
