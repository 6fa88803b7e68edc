#!/usr/bin/env python3
"""Writes the farm's armatures: one per plant, "play_farm_<n>", and the three grass tufts of the background,
"grass01" to "grass03". Usage: make_farm_armatures.py OUTPUT_FOLDER (the res/play_ani.bundle folder of the build).

A plant armature has a "plant" bone showing the plant's picture for each growth stage, and a "sign" bone, the seed
packet on its stake, shown while the plot is empty. Its movements are named "farm_<n>_<from>_<kind>": the resting
movements of each stage loop; the moves from one stage to the next, the harvest and the press on an empty plot play
once, so that whatever waits for their end is not kept waiting."""
import os
import sys

from armature_file import key, write

PLANTS = 8
SHEETS = ["ani_farm.plist"]


def sway(picture, frames=60, lean=3):
    return [key(0, picture=picture, tween="sineInOut"), key(frames // 2, picture=picture, rotation=lean,
                                                             scale=[1.02, 0.98], tween="sineInOut"),
            key(frames, picture=picture)]


def pop(picture):
    return [key(0, picture=picture, scale=[0.3, 0.3], tween="backOut"), key(10, picture=picture, scale=[1.12, 0.9],
                                                                             tween="sineInOut"),
            key(18, picture=picture)]


def hidden():
    return [key(0, picture=-1)]


def movement(name, frames, plant, sign, loop=False):
    return {"name": name, "duration": frames, "loop": loop, "bones": {"plant": plant, "sign": sign}}


def plant_armature(n):
    pictures = [f"plant_{n}_{stage}.png" for stage in (1, 2, 3)]
    bones = [
        {"name": "sign", "position": [34, 0], "z": 0, "pictures": [{"frame": "seed_sign.png", "anchor": [0.5, 0]}]},
        {"name": "plant", "z": 1, "picture": 0,
         "pictures": [{"frame": picture, "anchor": [0.5, 0]} for picture in pictures]},
    ]
    shown_sign = sway(0, frames=80, lean=2)
    m = f"farm_{n}"
    movements = [
        # An empty plot: the packet on its stake, and a bow of it while a finger is down.
        movement(f"{m}_0_3", 80, hidden(), shown_sign, loop=True),
        movement(f"{m}_0_4", 8, hidden(), [key(0, picture=0, tween="quadOut"), key(8, picture=0, scale=[1.15, 0.85])]),
        # Sown: the sprout pushes out of the soil as the packet goes.
        movement(f"{m}_0_1", 18, pop(0), [key(0, picture=0, tween="quadIn"), key(8, picture=0, scale=[0, 0])]),
        movement(f"{m}_0_0", 60, sway(0), hidden(), loop=True),
        movement(f"{m}_1_1", 18, pop(1), hidden()),
        movement(f"{m}_1_0", 60, sway(1), hidden(), loop=True),
        movement(f"{m}_2_1", 18, pop(2), hidden()),
        movement(f"{m}_2_0", 60, sway(2, lean=4), hidden(), loop=True),
        # Harvested: the plant springs up and fades, and the packet comes back.
        movement(f"{m}_2_2", 26, [key(0, picture=2, tween="quadOut"), key(8, picture=2, position=[0, 30],
                                                                           scale=[1.1, 1.1], tween="quadIn"),
                                  key(26, picture=2, position=[0, 60], opacity=0)],
                 [key(0, picture=-1), key(18, picture=0, scale=[0.3, 0.3], tween="backOut"), key(26, picture=0)]),
    ]
    return {"name": f"play_farm_{n}", "bones": bones, "movements": movements}


def grass_armature(name, picture, frames, lean):
    bones = [{"name": "tuft", "pictures": [{"frame": picture, "anchor": [0.5, 0]}]}]
    moves = [key(0, tween="sineInOut"), key(frames // 2, rotation=lean, skew=[lean, 0], tween="sineInOut"),
             key(frames)]
    return {"name": name, "bones": bones,
            "movements": [{"name": "wind", "duration": frames, "loop": True, "bones": {"tuft": moves}}]}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for n in range(1, PLANTS + 1):
        write(folder, f"play_farm_{n}", plant_armature(n), SHEETS)
    write(folder, "grass01", grass_armature("grass01", "grass_tuft.png", 90, 4), SHEETS)
    write(folder, "grass02", grass_armature("grass02", "grass_flowers.png", 110, -3), SHEETS)
    write(folder, "grass03", grass_armature("grass03", "grass_tuft.png", 70, 5), SHEETS)


if __name__ == "__main__":
    main()
