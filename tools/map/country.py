"""The country of the level map, drawn as SVG around the road: the ground of each country, the road through every
point, a fence where one country meets the next, and trees, fields and water set where the road leaves room.

Coordinates are the map's (y up from the bottom); the pictures turn them over. Everything is placed once for the
whole map, and each picture takes what reaches into its band, so that a tree on the seam is drawn whole in both.
"""

import math

import symbols

COUNTRIES = ("meadow", "orchard", "frost", "river", "woods", "heights")

# Ground: base colour, lighter and darker patches, the edge between this country and the next.
GROUND = {
    "meadow": ("#A9D958", "#BDE56E", "#93C94A"),
    "orchard": ("#9BD050", "#B0DD66", "#86BF43"),
    "frost": ("#E4F1F7", "#FFFFFF", "#C9DFEB"),
    "river": ("#A3D75A", "#B8E46F", "#8CC74C"),
    "woods": ("#74B43E", "#86C34B", "#5F9F33"),
    "heights": ("#CFE46A", "#E2EF86", "#B8D457"),
}

# What grows in each country, by weight.
PLANTING = {
    "meadow": (("apple", 5), ("bush", 6), ("flowers", 9), ("bale", 1), ("rock", 1)),
    "orchard": (("orange", 6), ("cherry", 6), ("pear", 4), ("bush", 3), ("flowers", 5), ("basket", 2)),
    "frost": (("pine_snow", 9), ("mound", 5), ("bush_snow", 4), ("rock_snow", 2), ("snowman", 0.5)),
    "river": (("willow", 4), ("bush", 6), ("reeds", 4), ("flowers", 6), ("rock", 3), ("apple", 2)),
    "woods": (("pine", 9), ("oak", 6), ("mushroom", 4), ("log", 2), ("bush", 4), ("stump", 2)),
    "heights": (("sunflower", 8), ("lavender", 5), ("bush", 3), ("rock", 2), ("flowers", 5), ("bale", 1)),
}
DENSITY = {"meadow": 0.42, "orchard": 0.48, "frost": 0.48, "river": 0.42, "woods": 0.72, "heights": 0.5}

ROAD_HALF = 34
# Things keep clear of the road and the points with their foot and with their crown, which stands higher.
CLEAR_OF_ROAD = 56
CROWN_CLEAR_OF_ROAD = 84
CLEAR_OF_POINT = 96
CROWN_CLEAR_OF_POINT = 118
CROWN_LIFT = 64
RIVER_CLEAR = 96
GRID = 64
SAMPLE_STEP = 8


def catmull_rom(points, steps):
    """A smooth curve through the points, as a list of samples and as an SVG path of cubic pieces."""
    samples, pieces = [], []
    for i in range(len(points) - 1):
        p0 = points[max(0, i - 1)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(len(points) - 1, i + 2)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        pieces.append((p1, c1, c2, p2))
        n = max(2, int(math.dist(p1, p2) / steps))
        for k in range(n):
            t = k / n
            u = 1 - t
            samples.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                            u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    samples.append(points[-1])
    return samples, pieces


class Grid:
    """Points of the road binned by height, for quick "how near is the road" questions."""

    def __init__(self, samples, cell=96):
        self.cell, self.bins = cell, {}
        for s in samples:
            self.bins.setdefault(int(s[1] // cell), []).append(s)

    def distance(self, x, y):
        row = int(y // self.cell)
        near = [s for r in (row - 1, row, row + 1) for s in self.bins.get(r, ())]
        return min((math.dist((x, y), s) for s in near), default=1e9)


class World:
    def __init__(self, points, width, height, rng):
        self.points, self.width, self.height, self.rng = points, width, height, rng
        self.gates = [p for p in points if p.kind == "gate"]
        self.animations = []
        through = [(points[0].x - 60, -80)] + [(p.x, p.y) for p in points] + [(width / 2, height + 200)]
        self.road, self.road_pieces = catmull_rom(through, SAMPLE_STEP)
        self.near_road = Grid(self.road)
        self.bands = self.country_bands()
        self.shapes = []  # (top y, bottom y, svg text, sort y)
        self.lay_water()
        self.lay_landmarks()
        self.plant()

    # --- where each country lies -------------------------------------------------------------------------------

    def country_bands(self):
        """(name, bottom, top) of each country: it ends at the gate into the next."""
        bands, bottom = [], -200
        for gate in self.gates:
            bands.append((self.country_of(gate.id - 1), bottom, gate.y))
            bottom = gate.y
        bands.append((self.points[-1].country, bottom, self.height + 200))
        return bands

    def country_of(self, id):
        return self.points[id - 1].country

    def country_at(self, y):
        for name, bottom, top in self.bands:
            if y < top:
                return name
        return self.bands[-1][0]

    def road_x(self, y):
        return min(self.road, key=lambda s: abs(s[1] - y))[0]

    def svg_y(self, y):
        return self.height - y

    def add(self, x, y, reach, text):
        """Something standing at (x, y) that reaches `reach` up and down; drawn far (higher) things first."""
        self.shapes.append((y + reach, y - reach, text, y))

    def use(self, name, x, y, scale=1.0, flip=False):
        sx = -scale if flip else scale
        return f'<use href="#{name}" transform="translate({x:.0f} {self.svg_y(y):.0f}) scale({sx:.2f} {scale:.2f})"/>'

    def free(self, x, y):
        crown = (x, y + CROWN_LIFT)
        if self.near_road.distance(x, y) < CLEAR_OF_ROAD or self.near_road.distance(*crown) < CROWN_CLEAR_OF_ROAD:
            return False
        for p in self.points:
            if math.dist((x, y), (p.x, p.y)) < CLEAR_OF_POINT or math.dist(crown, (p.x, p.y)) < CROWN_CLEAR_OF_POINT:
                return False
        if any(abs(y - self.river_at(x, ry)) < RIVER_CLEAR for kind, ry in self.water if kind == "river"):
            return False
        return all(math.dist((x, y), k) > r for k, r in self.kept)

    @staticmethod
    def river_at(x, y):
        """The middle of the river at x, for a river that crosses the map about y."""
        return y + 30 * math.sin(x / 150)

    def road_direction(self, y):
        """The road's bearing where it passes y, as a turn in degrees for a thing drawn along the picture's y axis."""
        i = min(range(len(self.road)), key=lambda k: abs(self.road[k][1] - y))
        a, b = self.road[max(0, i - 3)], self.road[min(len(self.road) - 1, i + 3)]
        return math.degrees(math.atan2(-(b[0] - a[0]), -(b[1] - a[1]))) + 180

    # --- water, landmarks, planting -----------------------------------------------------------------------------

    def lay_water(self):
        """A river across the river country with a bridge where the road meets it, and a pond or a frozen lake in
        the other countries, each where the road leaves room."""
        self.kept = []
        self.water = []
        river = next((b for b in self.bands if b[0] == "river"), None)
        if river:
            # Half way between two points in the middle of the country, so that no point stands in the water.
            inside = [p for p in self.points if river[1] < p.y < river[2]]
            middle = len(inside) // 2
            y = (inside[middle - 1].y + inside[middle].y) / 2
            self.water.append(("river", y))
            self.kept.append(((self.road_x(y), y), 120))
            self.animations += [(170, y + 8, "bg_ani_04"), (860, y - 18, "bg_ani_04")]
        for name, bottom, top in self.bands:
            want = {"meadow": "pond", "frost": "ice", "woods": "pond", "heights": None, "orchard": None,
                    "river": "pond"}[name]
            if not want:
                continue
            spot = self.open_spot(bottom + 260, top - 260, 210)
            if spot:
                self.water.append((want, spot))
                self.kept.append((spot, 200))
                if want == "pond":
                    self.animations.append((spot[0] + 30, spot[1] + 6, "bg_ani_03"))

    def open_spot(self, low, high, room):
        best = None
        for y in range(int(low), int(high), 40):
            for x in (200, 880, 170, 910):
                d = self.near_road.distance(x, y)
                ok = d > room and all(math.dist((x, y), (p.x, p.y)) > room for p in self.points)
                ok = ok and all(math.dist((x, y), k) > r + room for k, r in self.kept)
                if ok and (best is None or d > best[0]):
                    best = (d, (x, y))
            if best:
                return best[1]
        return None

    def lay_landmarks(self):
        """The farm's barn by the start, windmills on the open land, and a cabin in the woods."""
        for name, bottom, top in self.bands:
            landmark = {"meadow": "barn", "orchard": "windmill", "frost": "cabin_snow", "river": "windmill",
                        "woods": "cabin", "heights": "windmill"}[name]
            spot = self.open_spot(bottom + 140, top - 300, 150)
            if not spot:
                continue
            x, y = spot
            self.kept.append((spot, 140))
            self.add(x, y, 220, self.use(landmark, x, y))
            if landmark == "windmill":
                self.animations.append((x, y + symbols.WINDMILL_HUB, "bg_ani_01"))
            if landmark in ("barn", "cabin", "cabin_snow"):
                self.animations.append((x + symbols.CHIMNEY[0], y + symbols.CHIMNEY[1], "bg_ani_05"))

    def plant(self):
        for row in range(-1, int(self.height / GRID) + 2):
            for column in range(0, int(self.width / GRID) + 1):
                x = column * GRID + self.rng.uniform(-22, 22) + (GRID / 2 if row % 2 else 0)
                y = row * GRID + self.rng.uniform(-22, 22)
                name = self.country_at(y)
                roll = self.rng.random()
                if roll > DENSITY[name] or not self.free(x, y) or self.near_gate(y):
                    continue
                kind = self.pick(PLANTING[name])
                scale = self.rng.uniform(0.85, 1.15)
                self.add(x, y, 130, self.use(kind, x, y, scale, self.rng.random() < 0.5))
                self.kept.append(((x, y), symbols.ROOM.get(kind, 34) * scale))
        self.scatter_birds()

    def near_gate(self, y):
        return any(abs(y - g.y) < 34 for g in self.gates)

    def pick(self, weights):
        total = sum(w for _, w in weights)
        roll = self.rng.uniform(0, total)
        for name, weight in weights:
            roll -= weight
            if roll <= 0:
                return name
        return weights[-1][0]

    def scatter_birds(self):
        """Butterflies over the flowers, birds high over the woods and the heights, glints on the snow."""
        for name, bottom, top in self.bands:
            kind = {"meadow": "bg_ani_02", "orchard": "bg_ani_02", "frost": "bg_ani_07", "river": "bg_ani_06",
                    "woods": "bg_ani_08", "heights": "bg_ani_02"}[name]
            for k in range(2):
                y = bottom + (top - bottom) * (0.3 + 0.4 * k)
                x = 150 if (k + len(self.animations)) % 2 else 930
                self.animations.append((x, y, kind))

    # --- drawing ------------------------------------------------------------------------------------------------

    def piece(self, bottom, height):
        top = bottom + height
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{height}" '
                 f'viewBox="0 {self.svg_y(top)} {self.width} {height}" stroke-linejoin="round" '
                 f'stroke-linecap="round">',
                 f"<title>The level map from {bottom} to {top}: {', '.join(self.countries_in(bottom, top))}</title>",
                 symbols.DEFS]
        parts += self.ground(bottom, top)
        parts += self.draw_water(bottom, top)
        parts += self.draw_road(bottom, top)
        parts += self.fences(bottom, top)
        for high, low, text, _ in sorted(self.shapes, key=lambda s: -s[3]):
            if low < top + 40 and high > bottom - 40:
                parts.append(text)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"

    def countries_in(self, bottom, top):
        return [name for name, low, high in self.bands if low < top and high > bottom]

    def wave(self, y, seed):
        """The edge between two countries: a soft wave across the map, as an SVG path going left to right."""
        steps = 12
        out = []
        for i in range(steps + 1):
            x = self.width * i / steps
            out.append((x, y + 22 * math.sin(i * 1.3 + seed) + 10 * math.sin(i * 2.9 + seed * 2)))
        return out

    def ground(self, bottom, top):
        parts = []
        for index, (name, low, high) in enumerate(self.bands):
            if high < bottom - 60 or low > top + 60:
                continue
            base, light, dark = GROUND[name]
            lower = self.wave(low, index) if index else [(0, low), (self.width, low)]
            upper = self.wave(high, index + 1) if index + 1 < len(self.bands) else [(0, high), (self.width, high)]
            path = "M" + " L".join(f"{x:.0f} {self.svg_y(y):.0f}" for x, y in lower)
            path += " L" + " L".join(f"{x:.0f} {self.svg_y(y):.0f}" for x, y in reversed(upper)) + "Z"
            parts.append(f'<path d="{path}" fill="{base}"/>')
            parts += self.patches(name, low, high, bottom, top, light, dark)
        return parts

    def patches(self, name, low, high, bottom, top, light, dark):
        """Soft lighter and darker patches of grass (or snow), so the ground is never flat."""
        out = []
        rng = __import__("random").Random(int(low) * 7 + 3)
        y = low + 40
        while y < high - 40:
            x = rng.uniform(0, self.width)
            if bottom - 200 < y < top + 200:
                colour = light if rng.random() < 0.6 else dark
                rx, ry = rng.uniform(90, 200), rng.uniform(36, 70)
                out.append(f'<ellipse cx="{x:.0f}" cy="{self.svg_y(y):.0f}" rx="{rx:.0f}" ry="{ry:.0f}" '
                           f'fill="{colour}" opacity=".55"/>')
            y += rng.uniform(50, 110)
        if name in ("meadow", "orchard", "heights"):
            out += self.fields(name, low, high, bottom, top, rng)
        return out

    def fields(self, name, low, high, bottom, top, rng):
        """Ploughed or golden fields in the open country, where the road leaves a wide room."""
        out = []
        colour = {"meadow": ("#F7E2B2", "#C9A45C"), "orchard": ("#DDF566", "#6DB524"),
                  "heights": ("#FFE98A", "#D9A93A")}[name]
        for k in range(3):
            y = low + (high - low) * (0.2 + 0.3 * k)
            for x in (150, 930):
                if self.near_road.distance(x, y) < 230 or any(math.dist((x, y), c) < r + 150 for c, r in self.kept):
                    continue
                if not (bottom - 260 < y < top + 260):
                    continue
                sy = self.svg_y(y)
                out.append(f'<g transform="translate({x} {sy:.0f}) rotate({rng.uniform(-8, 8):.0f})">'
                           f'<path d="M-140 -60Q0 -84 140 -60L150 60Q0 80 -150 60Z" fill="{colour[0]}" '
                           f'stroke="{colour[1]}" stroke-width="3"/>'
                           f'<path d="M-130 -30Q0 -50 130 -30M-138 0Q0 -20 138 0M-142 30Q0 10 142 30" '
                           f'fill="none" stroke="{colour[1]}" stroke-width="4" opacity=".55"/></g>')
                self.kept.append(((x, y), 150))
                break
        return out

    def draw_water(self, bottom, top):
        out = []
        for kind, where in self.water:
            if kind == "river":
                y = where
                if not (bottom - 200 < y < top + 200):
                    continue
                edge = [(x, self.river_at(x, y)) for x in range(-20, self.width + 41, 40)]
                line = " L".join(f"{x:.0f} {self.svg_y(v):.0f}" for x, v in edge)
                out.append(f'<path d="M{line}" fill="none" stroke="#E9D49A" stroke-width="150"/>')
                out.append(f'<path d="M{line}" fill="none" stroke="#173A85" stroke-width="118"/>')
                out.append(f'<path d="M{line}" fill="none" stroke="url(#waterFill)" stroke-width="110"/>')
                out.append(f'<path d="M{line}" fill="none" stroke="#FFF" stroke-width="5" opacity=".35" '
                           f'stroke-dasharray="40 90" transform="translate(0 -18)"/>')
                x = self.road_x(y)
                turn = self.road_direction(y)
                out.append(f'<use href="#bridge" transform="translate({x:.0f} {self.svg_y(self.river_at(x, y)):.0f}) '
                           f'rotate({turn:.0f})"/>')
                continue
            x, y = where
            if bottom - 200 < y < top + 200:
                out.append(self.use("ice" if kind == "ice" else "pond", x, y))
        return out

    def draw_road(self, bottom, top):
        """One path through every point: an edge, the sand, and a paler middle worn by feet."""
        near = [p for p in self.road_pieces if min(p[0][1], p[3][1]) < top + 120 and max(p[0][1], p[3][1]) > bottom - 120]
        if not near:
            return []
        d = f"M{near[0][0][0]:.0f} {self.svg_y(near[0][0][1]):.0f}"
        for _, c1, c2, end in near:
            d += (f"C{c1[0]:.0f} {self.svg_y(c1[1]):.0f} {c2[0]:.0f} {self.svg_y(c2[1]):.0f} "
                  f"{end[0]:.0f} {self.svg_y(end[1]):.0f}")
        return [f'<path d="{d}" fill="none" stroke="#3B2410" stroke-width="{2 * ROAD_HALF + 14}" opacity=".12" '
                f'transform="translate(0 6)"/>',
                f'<path d="{d}" fill="none" stroke="#C9A45C" stroke-width="{2 * ROAD_HALF + 8}"/>',
                f'<path d="{d}" fill="none" stroke="#F7E2B2" stroke-width="{2 * ROAD_HALF - 4}"/>',
                f'<path d="{d}" fill="none" stroke="#FFF9E6" stroke-width="{ROAD_HALF - 6}" opacity=".7"/>',
                f'<path d="{d}" fill="none" stroke="#E3C27A" stroke-width="7" stroke-dasharray="2 26" '
                f'opacity=".9"/>']

    def fences(self, bottom, top):
        """A fence along the edge of each country, open where the road passes through its gate."""
        out = []
        for gate in self.gates:
            if not (bottom - 80 < gate.y < top + 80):
                continue
            snowy = self.country_of(gate.id + 1) == "frost" or self.country_of(gate.id - 1) == "frost"
            for x in range(20, self.width, 56):
                if abs(x - gate.x) < 110:
                    continue
                y = gate.y + 18 * math.sin(x / 180) + 6
                out.append(self.use("post_snow" if snowy else "post", x, y))
            rails = [(x, gate.y + 18 * math.sin(x / 180) + 6) for x in range(0, self.width + 1, 20)]
            for side in (-1, 1):
                run = [r for r in rails if side * (r[0] - gate.x) > 100]
                if not run:
                    continue
                line = " L".join(f"{x:.0f} {self.svg_y(y):.0f}" for x, y in run)
                for lift in (30, 58):
                    out.append(f'<path d="M{line}" fill="none" stroke="#542A10" stroke-width="13" '
                               f'transform="translate(0 -{lift})"/>')
                    out.append(f'<path d="M{line}" fill="none" stroke="#D6975A" stroke-width="7" '
                               f'transform="translate(0 -{lift})"/>')
        return out
