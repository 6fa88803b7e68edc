#!/usr/bin/env python3
"""Draws the tutorial's pig from the pig of the title screen, so that the two are one character: the body, and the
waving arm as a picture of its own that the armature turns about the shoulder. Usage: guide_pig_art.py
RESOURCES_GAME_FOLDER (resources/game). It reads the pig from mainmenu_bg.svg, where the menu's pictures take it
from, and writes guide.bundle/guide.sheet/guide_pig_body.svg and guide_pig_hoof.svg.

The tutorial's pig stands at the left of its panel with the words on its right, so it is drawn turned about, and it
waves toward them."""
import os
import re
import sys

# The raised arm of the title pig, hoof and all: drawn behind its body, it becomes a bone of its own.
ARM = ('<path class="pig" d="M-28-86C-46-88-54-98-60-116-66-128-86-120-82-106-76-82-60-66-38-62Z"/>',
       '<path d="M-60-116C-66-128-86-120-82-106Q-68-106-60-116Z" fill="#9C4357"/>')
# The pig's own units are drawn this much larger here; its feet stand at the foot of the picture.
SCALE = 1.1
BODY_SIZE = (240, 250)
FOOT = (120, 244)
# The arm's box in the pig's own units, turned about as the pig is, and its shoulder, where the bone turns.
ARM_BOX = (20, -134, 72, 78)
SHOULDER = (33, -74)
NEEDED = ("gPig", "gTeal", "gSnout", "gShadow", "shadow", "blossom", "pigEar", "pigEye", "pigHead", "trotter")


def element(source, tag, ident):
    found = re.search(rf'<{tag} id="{ident}".*?</{tag}>', source, re.S)
    if not found:
        raise SystemExit(f"mainmenu_bg.svg has no {tag} {ident}")
    return found.group(0)


def library(source):
    style = re.search(r"<style>.*?</style>", source, re.S).group(0)
    parts = []
    for ident in NEEDED:
        for tag in ("radialGradient", "linearGradient", "symbol"):
            if f'<{tag} id="{ident}"' in source:
                parts.append(element(source, tag, ident))
                break
        else:
            raise SystemExit(f"mainmenu_bg.svg has no {ident}")
    return style, "<defs>\n" + "\n".join(parts) + "\n</defs>"


def picture(path, title, size, box, style, defs, body):
    with open(path, "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{box}" '
                  'stroke-linejoin="round" stroke-linecap="round" stroke-width="3.5">\n')
        out.write(f"<title>{title}</title>\n{style}\n{defs}\n{body}\n</svg>\n")


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "mainmenu_bg.svg")) as source_file:
        source = source_file.read()
    style, defs = library(source)
    pig = element(source, "symbol", "pig")
    pig = re.sub(r'<symbol id="pig">|</symbol>', "", pig)
    for part in ARM:
        if part not in pig:
            raise SystemExit("the title pig's raised arm has changed: update ARM")
        pig = pig.replace(part, "")
    folder = os.path.join(root, "guide.bundle", "guide.sheet")
    turn = f"scale({-SCALE} {SCALE})"
    picture(os.path.join(folder, "guide_pig_body.svg"), "The farm's pig, who shows the player round: the title's "
            "pig, turned toward the words", BODY_SIZE, f"0 0 {BODY_SIZE[0]} {BODY_SIZE[1]}", style, defs,
            f'<g transform="translate({FOOT[0]} {FOOT[1]}) {turn}">{pig}</g>')
    x, y, w, h = ARM_BOX
    picture(os.path.join(folder, "guide_pig_hoof.svg"), "The pig's waving arm, from the shoulder to the hoof",
            (round(w * SCALE), round(h * SCALE)), f"{x} {y} {w} {h}", style, defs,
            f'<g transform="scale(-1 1)">{"".join(ARM)}</g>')
    sx, sy = SHOULDER
    anchor = ((sx - x) / w, 1 - (sy - y) / h)
    bone = (FOOT[0] + sx * SCALE - BODY_SIZE[0] / 2, BODY_SIZE[1] / 2 - (FOOT[1] + sy * SCALE))
    print(f"hoof anchor [{anchor[0]:.2f}, {anchor[1]:.2f}], position [{bone[0]:.0f}, {bone[1]:.0f}]")


if __name__ == "__main__":
    main()
