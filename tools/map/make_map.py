#!/usr/bin/env python3
"""Makes the level map from its one source, resources/map/levelmap.txt:

    make_map.py SOURCE GAME_CFG OUTPUT_FOLDER PICTURE_FOLDER

writes OUTPUT_FOLDER/farm_map.xml (the points), OUTPUT_FOLDER/map_ani.xml (the animations standing on the
country) and PICTURE_FOLDER/map_N.svg (the background pictures, bottom first), which the content tool renders.
The road is laid through the points and the country is drawn around the road, so nothing can drift apart. A bad
source, or a game.cfg that disagrees with the map, stops the build with "file:line: reason".
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import country  # noqa: E402  (the drawing of the country, beside this file)

WIDTH = 1080
PIECE_HEIGHT = 1100
FIRST_Y = 230
# The map ends 600 above the last point (the game scrolls no further), so the last point stands that far below the
# top of the pictures.
ROOM_ABOVE_TOP = 600
MIDDLE = WIDTH / 2
SWING = 285
GIFTS = ("jewel", "pea")
PLANTS = 8
# The farm opens at this point; levels before it win only beans.
FARM_OPENS = 6
KINDS = ("level", "boss", "gate")


class SourceError(Exception):
    def __init__(self, file, line, reason):
        super().__init__(f"{file}:{line}: {reason}")


class Point:
    def __init__(self, id, kind, value, country, line):
        self.id, self.kind, self.value, self.country, self.line = id, kind, value, country, line
        self.gift, self.count = "", 0
        self.x = self.y = 0.0
        self.shown = 0

    @property
    def type(self):
        return {"level": 0, "boss": self.value, "gate": -1}[self.kind]


def whole(text, file, line, what, low=0):
    if not text.lstrip("-").isdigit() or int(text) < low:
        raise SourceError(file, line, f"{what} must be a whole number from {low}, not \"{text}\"")
    return int(text)


def read_source(file):
    points, countries, current = [], [], None
    with open(file, encoding="utf-8") as stream:
        for number, raw in enumerate(stream, 1):
            words = raw.split("//")[0].split()
            if not words:
                continue
            if words[0] == "country":
                if len(words) != 2 or words[1] not in country.COUNTRIES:
                    raise SourceError(file, number, "a country is one of " + ", ".join(country.COUNTRIES))
                current = words[1]
                countries.append(current)
                continue
            if current is None:
                raise SourceError(file, number, "the first line must start a country")
            points.append(read_point(words, current, file, number))
    check_points(points, file)
    return points, countries


def read_point(words, current, file, number):
    id = whole(words[0], file, number, "a point id", 1)
    if len(words) < 2 or words[1] not in KINDS:
        raise SourceError(file, number, "a point's kind is level, boss or gate")
    kind, rest = words[1], words[2:]
    value = 0
    if kind != "level":
        if not rest:
            raise SourceError(file, number, f"a {kind} needs its " + ("boss" if kind == "boss" else "minutes"))
        value = whole(rest[0], file, number, "that", 1)
        rest = rest[1:]
    point = Point(id, kind, value, current, number)
    if rest:
        if len(rest) != 3 or rest[0] != "gift":
            raise SourceError(file, number, "after the kind comes only: gift <item> <count>")
        if kind == "gate":
            raise SourceError(file, number, "a gate carries no gift")
        item = rest[1]
        if item not in GIFTS and not (item.startswith("item_") and item[5:].isdigit()):
            raise SourceError(file, number, "a gift is jewel, pea or item_<tool id>")
        point.gift, point.count = item, whole(rest[2], file, number, "a gift's count", 1)
    return point


def check_points(points, file):
    for index, point in enumerate(points):
        if point.id != index + 1:
            raise SourceError(file, point.line, f"point ids run 1, 2, 3... without gaps: expected {index + 1}")
    if not points:
        raise SourceError(file, 1, "the map has no points")
    if points[-1].kind == "gate":
        raise SourceError(file, points[-1].line, "the map cannot end on a gate")
    bosses = [p for p in points if p.kind == "boss"]
    for a in bosses:
        for b in bosses:
            if a is not b and a.value == b.value:
                raise SourceError(file, b.line, f"boss {b.value} already stands at point {a.id}")


def check_config(points, file):
    """game.cfg names the count of points and of pictures, and the boss of each boss level: the points and bosses
    must be the map's. Returns the count of pictures."""
    with open(file, encoding="utf-8") as stream:
        config = json.load(stream)
    map = config.get("map", {})
    if map.get("maxid") != len(points):
        raise SourceError(file, 1, f"map \"maxid\" is {map.get('maxid')}, but the map has {len(points)} points")
    pieces = map.get("count")
    if not isinstance(pieces, int) or pieces * PIECE_HEIGHT < len(points) * 100 + ROOM_ABOVE_TOP:
        raise SourceError(file, 1, f"map \"count\" {pieces} gives too few pictures for {len(points)} points")
    pairs = config.get("map_boss_id", [])
    for point in points:
        if point.kind != "boss":
            continue
        found = next((pairs[i + 1] for i in range(0, len(pairs) - 1, 2) if pairs[i] >= point.id), None)
        if found != point.value:
            raise SourceError(file, 1, f"map_boss_id gives point {point.id} boss {found}, the map boss {point.value}")
    return pieces


def lay_out(points, height):
    """Spreads the points evenly up the map and swings the road from side to side between gates, which stand in
    the middle where one country meets the next."""
    step = (height - ROOM_ABOVE_TOP - FIRST_Y) / max(1, len(points) - 1)
    anchors = [0] + [i for i, p in enumerate(points) if p.kind == "gate"] + [len(points) - 1]
    for start, end in zip(anchors, anchors[1:]):
        steps = max(1, end - start)
        turns = max(1, round(steps * 0.9 / math.pi))
        for i in range(start, end + 1):
            t = (i - start) / steps
            side = 1 if (anchors.index(start) % 2 == 0) else -1
            points[i].x = MIDDLE + side * SWING * math.sin(t * turns * math.pi)
    for i, point in enumerate(points):
        point.y = FIRST_Y + i * step
        point.x = round(point.x)
        point.y = round(point.y)
    shown = 0
    for point in points:
        if point.kind != "gate":
            shown += 1
            point.shown = shown


def drops(point, index, total):
    """Sun and water grow with the road; each plant's seed is found from a little after it can be grown, and the
    first plant's seed keeps a small chance all along, so that no farm runs out of it. Nothing for the farm drops
    before the farm opens."""
    if point.kind == "gate" or point.id < FARM_OPENS:
        return (0, 0, 0), (0, 0, 0), [0] * PLANTS
    stage = index * 5 // total
    boss = point.kind == "boss"
    sun = (1 + stage, 2 + stage * 2 + (2 if boss else 0), 60 if boss else 45)
    water = (1 + stage, 3 + stage * 2 + (2 if boss else 0), 60 if boss else 40)
    seeds = []
    for plant in range(PLANTS):
        first = FARM_OPENS + plant * 9
        if point.id < first:
            seeds.append(0)
        elif plant == 0:
            seeds.append(12 if point.id < 20 else 6)
        else:
            seeds.append(max(4, 14 - (point.id - first) // 6))
    return sun, water, seeds


def farm_map(points):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made from resources/map/levelmap.txt by tools/map/make_map.py: change the map there. -->",
             "<!-- The points of the level map, bottom to top. Each is read by the order of its parts: x, y, type",
             "     (below 0 a road block, 0 a level, above 0 the boss of that number), minutes a road block stays",
             "     shut, the level number shown, the sun and water drops (least, most, chance in percent), eight",
             "     seed chances, and a gift box. -->",
             "<map>"]
    for index, p in enumerate(points):
        sun, water, seeds = drops(p, index, len(points))
        parts = [f"<x>{p.x}</x><y>{p.y}</y><type>{p.type}</type>",
                 f"<block>{p.value if p.kind == 'gate' else 0}</block><level>{p.shown}</level>",
                 f'<sun min="{sun[0]}" max="{sun[1]}" chance="{sun[2]}"/>',
                 f'<water min="{water[0]}" max="{water[1]}" chance="{water[2]}"/>']
        parts += [f'<seed chance="{c}"/>' for c in seeds]
        if p.gift:
            parts.append(f'<box kind="{p.gift}" count="{p.count}"/>')
        lines.append(f'  <point id="{p.id}">' + "".join(parts) + "</point>")
    lines.append("</map>")
    return "\n".join(lines) + "\n"


def map_ani(animations):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by tools/map/make_map.py with the background pictures: what moves on the level map, each",
             "     read by the order of its parts: x, y and the armature. -->",
             "<anis>"]
    for x, y, name in animations:
        lines.append(f"  <Ani><x>{round(x)}</x><y>{round(y)}</y><name>{name}</name></Ani>")
    lines.append("</anis>")
    return "\n".join(lines) + "\n"


def write(path, text):
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as stream:
        stream.write(text)
    os.replace(partial, path)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, config, output, pictures = sys.argv[1:]
    try:
        points, countries = read_source(source)
        pieces = check_config(points, config)
    except SourceError as error:
        sys.exit(str(error))
    height = pieces * PIECE_HEIGHT
    lay_out(points, height)
    os.makedirs(output, exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    world = country.World(points, WIDTH, height, random.Random(1080))
    for piece in range(pieces):
        write(os.path.join(pictures, f"map_{piece + 1}.svg"), world.piece(piece * PIECE_HEIGHT, PIECE_HEIGHT))
    write(os.path.join(output, "farm_map.xml"), farm_map(points))
    write(os.path.join(output, "map_ani.xml"), map_ani(world.animations))


if __name__ == "__main__":
    main()
