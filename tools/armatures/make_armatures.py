#!/usr/bin/env python3
"""Writes the board's armatures from shared templates: one movement set that every piece shares, and the
one-shot effects, and the duel's characters: the bosses and the player's pig. Usage: make_armatures.py OUTPUT_FOLDER
(the res/play_ani.bundle folder of the build).

Every piece armature "play_ani_<k>" has a body bone showing the piece's picture for each stage, and movements
"item_<k>_<stage>_<status>" made from the same templates: rest breathes, landing squashes, selection wobbles, the
hints bounce, a change pops. Fruit show mud on their polluted stage; bombs wear a fuse ring and a "timeNum"
bone whose picture the game replaces with the countdown digit."""
import os
import sys

from armature_file import key, write

FRUITS = ["cherry", "orange", "banana", "pear", "blueberry", "grapes", "melon"]
BOMB_OFFSET = 17

# Piece armature number -> pictures by stage, with the stages it has movements for.
def piece_kinds():
    kinds = {}
    for i, fruit in enumerate(FRUITS, 1):
        kinds[i] = {"stages": [fruit, fruit], "mud": True}
        kinds[i + BOMB_OFFSET] = {"stages": [fruit, fruit], "mud": True, "bomb": True}
    kinds[8] = {"stages": [f"stage_{s}" for s in range(4)]}
    kinds[9] = {"stages": [f"erupt_{s}" for s in range(4)]}
    kinds[10] = {"stages": ["fusion"]}
    kinds[11] = {"stages": [f"egg2_{s}" for s in range(3)]}
    kinds[12] = {"stages": [f"egg3_{s}" for s in range(4)]}
    kinds[13] = {"stages": ["mole"]}
    kinds[14] = {"stages": ["frog"]}
    kinds[15] = {"stages": ["boom"]}
    kinds[16] = {"stages": ["tractor"]}
    kinds[17] = {"stages": ["airdrop"]}
    # Spiders keep the stage their level gives them; these are the stages levels use.
    kinds[25] = {"stages": {s: "spider" for s in (0, 1, 2, 10, 11, 20, 21)}}
    return kinds

# The shared movement templates, by animation status: (frames, loops, keyframes of the body bone).
TEMPLATES = {
    1: (40, True, [key(0, tween="sineInOut"), key(20, scale=[1.02, 0.98], tween="sineInOut"), key(40)]),
    2: (12, False, [key(0, scale=[1.18, 0.8], position=[0, -14], tween="quadOut"),
                    key(6, scale=[0.94, 1.06], position=[0, 4], tween="sineInOut"), key(12)]),
    3: (24, True, [key(0, tween="sineInOut"), key(6, rotation=-8, scale=[1.08, 1.08], tween="sineInOut"),
                   key(18, rotation=8, scale=[1.08, 1.08], tween="sineInOut"), key(24)]),
    4: (30, False, [key(0, tween="quadOut"), key(8, position=[0, 18], scale=[0.95, 1.08], tween="bounceOut"),
                    key(20, scale=[1.05, 0.95]), key(30)]),
    5: (30, False, [key(0, tween="sineInOut"), key(8, rotation=-6), key(16, rotation=6), key(24, rotation=-3),
                    key(30)]),
    6: (20, False, [key(0, tween="sineInOut"), key(10, scale=[1.06, 1.06]), key(20)]),
    7: (18, False, [key(0, scale=[0.6, 0.6], opacity=120, tween="backOut"), key(10, scale=[1.15, 1.15]), key(18)]),
    8: (10, True, [key(0, opacity=0), key(10, opacity=0)]),
}

def piece_armature(k, kind):
    stages = kind["stages"]
    if isinstance(stages, list):
        stages = dict(enumerate(stages))
    pictures = sorted(set(stages.values()))
    bones = [{"name": "body", "pictures": [p + ".png" for p in pictures], "picture": pictures.index(stages[min(stages)])}]
    if kind.get("mud"):
        bones.append({"name": "mud", "parent": "body", "z": 1, "pictures": ["mud.png"], "picture": -1})
    if kind.get("bomb"):
        bones.append({"name": "mark", "parent": "body", "z": 2, "pictures": ["bomb_mark.png"]})
        bones.append({"name": "timeNum", "parent": "body", "z": 3, "position": [0, -40],
                      "pictures": ["timer_plate.png"]})
    movements = []
    for stage, picture in sorted(stages.items()):
        index = pictures.index(picture)
        for status, (frames, loops, keys) in TEMPLATES.items():
            body = [dict(k, picture=index) for k in keys]
            moves = {"body": body}
            if kind.get("mud"):
                moves["mud"] = [key(0, picture=0 if stage == 1 else -1)]
            if kind.get("bomb") and status == 7:
                # A bomb about to go off flashes its ring.
                moves["mark"] = [key(0, colour="#FF6B5E"), key(9, colour="#FFFFFF"), key(18, colour="#FF6B5E")]
            movements.append({"name": f"item_{k}_{stage}_{status}", "duration": frames, "loop": loops,
                              "bones": moves})
    return {"name": f"play_ani_{k}", "bones": bones, "movements": movements}

def burst(name, movement, frames=18, sparks=8, reach=110, loop=False, scale=1.0, event=None, tint="#FFFFFF"):
    """A ring of sparks flying out from the centre and fading: the look of every one-shot effect."""
    bones = [{"name": "core", "pictures": ["spark.png"], "scale": [2 * scale, 2 * scale], "colour": tint}]
    moves = {"core": [key(0, scale=[0.4, 0.4], tween="quadOut"), key(frames // 3, scale=[1.6, 1.6]),
                      key(frames, scale=[0.2, 0.2], opacity=0)]}
    if event:
        moves["core"][1]["event"] = event
    for i in range(sparks):
        import math
        a = 2 * math.pi * i / sparks
        bone = f"spark{i}"
        bones.append({"name": bone, "pictures": ["spark.png"], "colour": tint})
        moves[bone] = [key(0, scale=[0.3, 0.3], tween="quadOut"),
                       key(frames, position=[round(reach * scale * math.cos(a), 1), round(reach * scale * math.sin(a), 1)],
                           scale=[0.8, 0.8], opacity=0)]
    return {"name": name, "bones": bones, "movements": [{"name": movement, "duration": frames, "loop": loop, "bones": moves}]}

def glow(name, movement, picture, frames=36):
    bones = [{"name": "glow", "pictures": [picture]}]
    moves = {"glow": [key(0, scale=[0.92, 0.92], opacity=180, tween="sineInOut"),
                      key(frames // 2, scale=[1.08, 1.08], opacity=255, tween="sineInOut"),
                      key(frames, scale=[0.92, 0.92], opacity=180)]}
    return {"name": name, "bones": bones, "movements": [{"name": movement, "duration": frames, "loop": True, "bones": moves}]}

def vehicle(name, movements, picture):
    bones = [{"name": "body", "pictures": [picture]}]
    moves = [{"name": m, "duration": 12, "loop": True,
              "bones": {"body": [key(0, tween="sineInOut"), key(6, position=[0, 6], rotation=-3), key(12)]}}
             for m in movements]
    return {"name": name, "bones": bones, "movements": moves}

def effects():
    """The one-shot effects "play_fx_<n>", their movement "fx_<n>"; those that loop are noted."""
    return {
        1: burst("play_fx_1", "fx_1", frames=20, sparks=10, reach=150, tint="#FFC23D"),
        2: burst("play_fx_2", "fx_2", frames=12, sparks=3, reach=30, loop=True),
        3: burst("play_fx_3", "fx_3", frames=14, sparks=6, reach=60, tint="#FFF07A"),
        4: burst("play_fx_4", "fx_4", frames=16, sparks=8, reach=100),
        5: burst("play_fx_5", "fx_5", frames=16, sparks=4, reach=320, tint="#6CC0FF"),
        # The glow behind the moves count while few are left: it breathes until the bar hides it.
        6: glow("play_fx_6", "fx_6", "moves_warn.png"),
        # The shovel digs once, on the frame it strikes the ground.
        7: burst("play_fx_7", "fx_7", frames=24, sparks=6, reach=70, event="clean", tint="#E3A55A"),
        8: burst("play_fx_8", "fx_8", frames=20, sparks=8, reach=80, tint="#4FC0F7"),
        # The egg cracker takes its time: the eggs crack under it.
        9: burst("play_fx_9", "fx_9", frames=24, sparks=12, reach=500, scale=1.0, tint="#FFF9E6"),
        10: vehicle("play_fx_10", ["fx_10"], "frog.png"),
        11: vehicle("play_fx_11", ["fx_11_0", "fx_11_1"], "tractor.png"),
        12: vehicle("play_fx_12", ["fx_12"], "airdrop.png"),
        13: burst("play_fx_13", "fx_13", frames=18, sparks=5, reach=60, tint="#FFF07A"),
        # Its landing movement is named without the underscore of the others.
        14: burst("play_fx_14", "fx14", frames=14, sparks=6, reach=70, tint="#FF6B5E"),
    }

def fading(name, movements, picture):
    """An effect that nothing removes: it ends transparent, so that what stays is never seen."""
    return {"name": name, "bones": [{"name": "body", "pictures": [picture]}],
            "movements": [{"name": m, "duration": 20, "bones": {"body": [key(0, scale=[0.5, 0.5], tween="quadOut"),
                                                                       key(8, scale=[1.3, 1.3]),
                                                                       key(20, scale=[1.6, 1.6], opacity=0)]}}
                          for m in movements]}

# The bosses of boss levels. Each stands on its feet at the armature's origin; "eyes" shows the mood of its hit-point
# band, "hit" is where thrown apples land, and "stars" circle a beaten boss's head. Heights are in the body's space.
BOSSES = {
    1: {"eyes": [0, 148], "hit": [0, 74], "head": [0, 236]},   # Baron Crow
    2: {"eyes": [0, 142], "hit": [0, 70], "head": [0, 222]},   # Digger Mole
    3: {"eyes": [0, 158], "hit": [0, 70], "head": [0, 226]},   # Sly Fox
}
FEET = [0.5, 0.06]
BANDS = 4

def boss_standby(band):
    """The loop of a hit-point band: proud breathing, then a worried lean, a tremble, and dizzy on the ground."""
    if band == 0:
        return 40, {"body": [key(0, tween="sineInOut"), key(20, scale=[1.03, 0.97], tween="sineInOut"), key(40)]}
    if band == 1:
        return 48, {"body": [key(0, rotation=-3, tween="sineInOut"), key(24, rotation=-5, scale=[1.02, 0.98],
                                                                        tween="sineInOut"), key(48, rotation=-3)]}
    if band == 2:
        return 12, {"body": [key(0, rotation=-4, scale=[1.0, 0.97]), key(3, rotation=3), key(6, rotation=-3),
                             key(9, rotation=4), key(12, rotation=-4, scale=[1.0, 0.97])]}
    stars = [key(f, position=[round(46 * x), round(10 * y)], tween="linear") for f, x, y in
             ((0, -1, 0), (10, 0, -1), (20, 1, 0), (30, 0, 1), (40, -1, 0))]
    return 40, {"body": [key(0, rotation=10, scale=[1.04, 0.86], tween="sineInOut"),
                         key(20, rotation=13, scale=[1.05, 0.84], tween="sineInOut"),
                         key(40, rotation=10, scale=[1.04, 0.86])],
                "stars": [dict(k, picture=0) for k in stars]}

def boss_loss(band):
    """A hit: the boss reels back, flushes red and squeezes its eyes, then settles into its new band's pose."""
    frames, settle = boss_standby(band)
    rest = settle["body"][0]
    body = [key(0, position=[0, 0], tween="quadOut"),
            key(4, position=[-18, 6], rotation=9, scale=[0.92, 1.08], colour="#FF8A80", tween="sineInOut"),
            key(10, position=[6, 0], rotation=-4, scale=[1.08, 0.92], colour="#FFC4BC", tween="sineInOut"),
            dict(rest, frame=18)]
    moves = {"body": body, "eyes": [key(0, picture=2), key(14, picture=min(band, 1) if band < 3 else 3)]}
    if band == 3:
        moves["stars"] = [key(0, picture=-1), key(14, picture=0, scale=[0.3, 0.3], tween="backOut"), key(18)]
    return {"duration": 18, "loop": False, "bones": moves}

def boss_armature(n, places):
    bones = [{"name": "body", "pictures": [{"frame": f"zb_{n}_body.png", "anchor": FEET}]},
             {"name": "eyes", "parent": "body", "z": 1, "position": places["eyes"],
              "pictures": [f"eyes_{k}.png" for k in range(4)]},
             {"name": "hit", "parent": "body", "position": places["hit"], "picture": -1},
             {"name": "stars", "parent": "body", "z": 2, "position": places["head"], "pictures": ["ko_star.png"],
              "picture": -1}]
    movements = []
    for band in range(BANDS):
        frames, moves = boss_standby(band)
        moves = dict(moves, eyes=[key(0, picture=[0, 1, 1, 3][band])])
        movements.append({"name": f"play_zb_{n}_{band}_0", "duration": frames, "loop": True, "bones": moves})
        movements.append(dict(boss_loss(band), name=f"play_zb_{n}_{band}_1"))
    return {"name": f"play_zb_{n:02d}", "bones": bones, "movements": movements}

# The pig throws with its right arm; the apple in its hoof is where the pieces fly from, and it cries out on the
# frame it lets go.
ARM_REST = -5

def pig_strike(wind, spins, frames):
    arm = [key(0, rotation=ARM_REST, tween="sineInOut"), key(frames // 2, rotation=-150 - wind, tween="quadIn"),
           key(frames // 2 + 4, rotation=-20, tween="quadOut"), key(frames, rotation=-10)]
    apple = [key(0, picture=0), key(frames // 2 + 3, picture=0, scale=[1.2, 1.2], event="sound"),
             key(frames // 2 + 4, picture=-1), key(frames, picture=-1)]
    body = [key(0, tween="sineInOut"), key(frames // 2, rotation=-8, scale=[0.96, 1.04], tween="quadIn"),
            key(frames // 2 + 4, rotation=6 + 360 * spins, position=[12, 20 * spins], tween="quadOut"),
            key(frames, rotation=360 * spins)]
    return {"arm": arm, "apple": apple, "body": body}

def pig_armature():
    bones = [{"name": "body", "pictures": [{"frame": "pig_body.png", "anchor": FEET}]},
             {"name": "arm", "parent": "body", "z": 2, "position": [10, 58], "rotation": ARM_REST,
              "pictures": [{"frame": "pig_arm.png", "anchor": [0.11, 0.5]}]},
             {"name": "apple", "parent": "arm", "z": 3, "position": [66, 0], "pictures": ["pig_apple.png"]}]
    standby = {"body": [key(0, tween="sineInOut"), key(20, scale=[1.02, 0.98], tween="sineInOut"), key(40)],
               "arm": [key(0, rotation=ARM_REST, tween="sineInOut"), key(20, rotation=ARM_REST - 6, tween="sineInOut"),
                       key(40, rotation=ARM_REST)]}
    recover = {"arm": [key(0, rotation=-10, tween="sineInOut"), key(14, rotation=ARM_REST)],
               "apple": [key(0, picture=0, scale=[0.2, 0.2], tween="backOut"), key(10)],
               "body": [key(0, tween="sineInOut"), key(14)]}
    movements = [{"name": "play_pig_1", "duration": 40, "loop": True, "bones": standby},
                 {"name": "play_pig_2", "duration": 20, "bones": pig_strike(0, 0, 20)},
                 {"name": "play_pig_3", "duration": 26, "bones": pig_strike(40, 0, 26)},
                 {"name": "play_pig_4", "duration": 32, "bones": pig_strike(60, 1, 32)},
                 {"name": "play_pig_5", "duration": 14, "bones": recover}]
    return {"name": "play_pig", "bones": bones, "movements": movements}

def hen_armature():
    """The main menu's hen, by the windmill: she pecks at the ground, looks up, and flaps once."""
    bones = [{"name": "body", "pictures": [{"frame": "hen_body.png", "anchor": [0.5, 0.06]}]},
             {"name": "head", "parent": "body", "z": 1, "position": [34, 88],
              "pictures": [{"frame": "hen_head.png", "anchor": [0.5, 0.3]}]},
             {"name": "wing", "parent": "body", "z": 2, "position": [-10, 62],
              "pictures": [{"frame": "hen_wing.png", "anchor": [0.14, 0.5]}]}]
    moves = {
        "head": [key(0, tween="sineInOut"), key(14, position=[12, -40], rotation=50, tween="quadIn"),
                 key(18, position=[14, -46], rotation=58, tween="quadOut"), key(24, position=[12, -40], rotation=50),
                 key(28, position=[14, -46], rotation=58, tween="sineInOut"), key(44, tween="sineInOut"),
                 key(60, rotation=-8, tween="sineInOut"), key(80)],
        "body": [key(0, tween="sineInOut"), key(14, rotation=10, tween="sineInOut"), key(30, rotation=10),
                 key(44, tween="sineInOut"), key(66, scale=[1.03, 0.97], tween="sineInOut"), key(80)],
        "wing": [key(0), key(60, tween="sineInOut"), key(66, rotation=-40, tween="sineInOut"), key(72, rotation=10),
                 key(76, rotation=-30, tween="sineInOut"), key(80)],
    }
    return {"name": "shouye", "bones": bones,
            "movements": [{"name": "shouye_0", "duration": 80, "loop": True, "bones": moves}]}

def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    sheets = ["../pieces.plist"]
    for k, kind in piece_kinds().items():
        write(folder, f"play_ani_{k}", piece_armature(k, kind), sheets)
    for n, armature in effects().items():
        write(folder, f"play_fx_{n}", armature, sheets)
    write(folder, "mbfx", burst("mbfx", "jump", frames=15, sparks=6, reach=60, tint="#DDF566"), sheets)
    write(folder, "farm_ani_dyeing", fading("farm_ani_dyeing", [f"farm_dyeing_{k}" for k in range(18, 25)], "spark.png"), sheets)
    for n, places in BOSSES.items():
        write(folder, f"play_zb_{n:02d}", boss_armature(n, places), ["ani_boss.plist"])
    write(folder, "play_pig", pig_armature(), ["ani_boss.plist"])
    write(folder, "shouye", hen_armature(), ["shouye.plist"])
    # The flash of a star lit on the result dialog.
    write(folder, "jiesuan", burst("jiesuan", "jiesuan_0", frames=22, sparks=10, reach=120, tint="#FFE27A"), sheets)
    write(folder, "farm_fx_countdown", fading("farm_fx_countdown", ["fx_0"], "spark.png"), sheets)

if __name__ == "__main__":
    main()
