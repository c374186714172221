#!/usr/bin/env python3
"""Lays out the summit shrine chapter and writes it: the scene (content/scenes/level07.json), its
scenery models (content/models/level07_*.model.json) and the autoplayer's route
(tools/playtest/routes/level07.json). The platforms, stairs, gates and fights are placed once here,
so that the ground the fighters walk, the stone the camera sees and the way the autoplayer takes
always agree. Run it from anywhere after a change: python3 content/models/level07_layout.py"""
import json, math, os, random, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
MODELS = os.path.join(ROOT, "content/models")
SCENES = os.path.join(ROOT, "content/scenes")
ROUTES = os.path.join(ROOT, "tools/playtest/routes")

R = lambda v: round(v, 3)

PALETTE = {
    "rock": "#33426b", "rock light": "#4b5d8c", "rock dark": "#1e2745",
    "stone": "#a2a6bd", "stone light": "#c3c1cd", "stone dark": "#7a7f9c",
    "vermilion": "#cf4630", "vermilion dark": "#8f2b25", "black": "#1b1c2a",
    "gold": "#f3c466", "gold dark": "#c58f3e",
    "violet": "#9a83c4", "paper": "#f1e8d6", "blue": "#3f6fb0",
    "cloud": "#f0e4ef", "cloud gold": "#f7dcb0", "cloud violet": "#c9b5db",
    "frost": "#c4c9dc", "moss": "#3b5a66", "moss light": "#587a80",
    "hide": "#356e5a", "mark": "#1f4436", "belly": "#e0d2a4", "crest": "#b3242b",
    "wood": "#4a3346",
}
LIGHT = {"shade": 0.45, "cool": [0.62, 0.64, 1.0], "occlusion": 0.4, "occlusionHeight": 0.6}


class Model:
    def __init__(self, name):
        self.name = name
        self.parts = []
        self.bones = None
        self.clips = None

    def add(self, **p):
        for k in ("at", "size", "scale"):
            if k in p and isinstance(p[k], (list, tuple)):
                p[k] = [R(v) for v in p[k]]
        self.parts.append(p)

    def save(self):
        d = {"name": self.name, "palette": PALETTE, "light": LIGHT, "parts": self.parts}
        if self.bones:
            d["bones"] = self.bones
        if self.clips:
            d["clips"] = self.clips
        # One part, bone or clip a line, so that a hand can find and change any of them.
        with open(os.path.join(MODELS, self.name + ".model.json"), "w") as f:
            f.write("{\n")
            items = list(d.items())
            for i, (k, v) in enumerate(items):
                end = "," if i + 1 < len(items) else ""
                if isinstance(v, list):
                    f.write(f' "{k}": [\n')
                    f.write(",\n".join("  " + json.dumps(e) for e in v))
                    f.write(f"\n ]{end}\n")
                else:
                    f.write(f' "{k}": {json.dumps(v)}{end}\n')
            f.write("}\n")


# ------------------------------------------------------------------------------ shapes

# The deep rock under every platform, in one cheap model of its own: the detailed tops are
# drawn only where the camera looks, the mountain always.
MOUNTAIN = Model("level07_mountain")

def box(m, at, size, color, rot=None, bevel=None, jitter=0.08, **kw):
    p = dict(shape="box", at=at, size=size, color=color, jitter=jitter, **kw)
    if rot:
        p["rot"] = rot
    if bevel:
        p["bevel"] = bevel
    m.add(**p)


def paving(m, x0, x1, z0, z1, y, cell=2.0, seed=1):
    """A platform's top: a base slab and a grid of worn flagstones."""
    box(m, [(x0 + x1) / 2, y - 0.22, (z0 + z1) / 2], [x1 - x0, 0.4, z1 - z0], "stone dark",
        jitter=0.04)
    cols = max(1, int(round((x1 - x0) / cell)))
    rows = max(1, int(round((z1 - z0) / cell)))
    m.add(shape="box", at=[(x0 + x1) / 2, y - 0.01, (z0 + z1) / 2],
          size=[(x1 - x0) / cols - 0.1, 0.06, (z1 - z0) / rows - 0.1],
          color=["stone", "stone light", "stone"], jitter=0.07,
          scatter={"grid": [cols, rows], "area": [x1 - x0, z1 - z0], "wobble": 0.04,
                   "scale": [0.94, 1.0], "turn": [-2, 2], "seed": seed})


def round_paving(m, cx, cz, y, r, seed=1):
    m.add(shape="lathe", segments=18, at=[cx, y - 0.42, cz],
          profile=[[0, 0], [r + 0.3, 0], [r + 0.3, 0.4], [0, 0.4]], color="stone dark", jitter=0.05)
    # Rings of flagstones round the centre.
    rings = int(r / 1.5)
    for i in range(rings):
        rr = 1.5 * (i + 0.5) + 0.4
        n = max(6, int(2 * math.pi * rr / 1.5))
        for k in range(n):
            a = 2 * math.pi * (k + 0.5 * (i % 2)) / n
            box(m, [cx + rr * math.sin(a), y - 0.01, cz + rr * math.cos(a)],
                [1.3 * 2 * math.pi * rr / n / 1.5, 0.06, 1.35], random.choice(["stone", "stone light", "stone"]),
                rot=[0, math.degrees(a), 0], jitter=0.1)


def steps(m, x, w, z0, z1, y0, y1, color="stone"):
    """Stone steps up a ramp, as the feet see them."""
    n = max(2, int(round((y1 - y0) / 0.2)))
    run, rise = (z1 - z0) / n, (y1 - y0) / n
    for i in range(n):
        top = y0 + (i + 1) * rise - rise * 0.5
        box(m, [x, top - 0.5, z0 + (i + 0.5) * run], [w, 1.0, run + 0.02],
            ["stone", "stone light", "stone dark"][i % 3] if color == "stone" else color, jitter=0.1)


def torii(m, x, y, z, width=4.6, height=3.6, yaw=0, scale=1.0):
    """A shrine gate: two red posts, the black-capped top beam with lifted ends, the tie beam."""
    ca, sa = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    w, h = width * scale, height * scale

    def at(dx, dy, dz=0):
        return [x + dx * ca + dz * sa, y + dy, z - dx * sa + dz * ca]

    for s in (-1, 1):
        m.add(shape="lathe", segments=6, at=at(s * w / 2, 0),
              profile=[[0, 0], [0.2 * scale, 0], [0.16 * scale, h], [0, h]], color="vermilion",
              jitter=0.06)
        m.add(shape="lathe", segments=6, at=at(s * w / 2, 0),
              profile=[[0, 0], [0.26 * scale, 0], [0.24 * scale, 0.35 * scale], [0, 0.35 * scale]],
              color="black", jitter=0.05)
        # The top beam's ends rise like a bow.
        box(m, at(s * (w / 2 + 0.55 * scale), h + 0.24 * scale), [1.4 * scale, 0.24 * scale, 0.36 * scale],
            "vermilion", rot=[0, yaw, s * 7])
        box(m, at(s * (w / 2 + 0.6 * scale), h + 0.42 * scale), [1.55 * scale, 0.12 * scale, 0.46 * scale],
            "black", rot=[0, yaw, s * 8])
    box(m, at(0, h + 0.15 * scale), [w * 0.72, 0.24 * scale, 0.36 * scale], "vermilion", rot=[0, yaw, 0])
    box(m, at(0, h + 0.32 * scale), [w * 0.74, 0.12 * scale, 0.46 * scale], "black", rot=[0, yaw, 0])
    box(m, at(0, h - 0.62 * scale), [w + 0.5 * scale, 0.17 * scale, 0.2 * scale], "vermilion dark",
        rot=[0, yaw, 0])
    box(m, at(0, h - 0.22 * scale), [0.16 * scale, 0.6 * scale, 0.14 * scale], "vermilion dark",
        rot=[0, yaw, 0])


def lantern(m, x, y, z, scale=1.0, lit=True):
    """A stone lantern with its fire box."""
    s = scale
    m.add(shape="lathe", segments=6, at=[x, y, z],
          profile=[[0, 0], [0.34 * s, 0], [0.12 * s, 0.22 * s], [0.1 * s, 0.8 * s], [0.3 * s, 0.92 * s],
                   [0, 0.96 * s]],
          color=["stone", "stone dark"], jitter=0.1)
    box(m, [x, y + 1.16 * s, z], [0.4 * s, 0.38 * s, 0.4 * s], "gold" if lit else "stone dark",
        jitter=0.05)
    m.add(shape="lathe", segments=4, at=[x, y, z], rot=[0, 45, 0],
          profile=[[0, 1.33 * s], [0.52 * s, 1.36 * s], [0.42 * s, 1.45 * s], [0.08 * s, 1.68 * s],
                   [0, 1.7 * s]], color=["stone light", "stone"], jitter=0.08)
    box(m, [x, y + 1.74 * s, z], 0.13 * s, "stone light", rot=[0, 45, 0])


def flag_line(m, a, b, sag=0.45, count=10, seed=0):
    """Prayer flags on a sagging cord between two points."""
    rnd = random.Random(seed)
    pts = []
    for i in range(9):
        t = i / 8
        pts.append([R(a[0] + (b[0] - a[0]) * t), R(a[1] + (b[1] - a[1]) * t - sag * 4 * t * (1 - t)),
                    R(a[2] + (b[2] - a[2]) * t)])
    m.add(shape="sweep", sides=3, radius=0.025, path=pts, color="paper")
    colors = ["violet", "gold", "paper", "vermilion", "blue"]
    dx, dz = b[0] - a[0], b[2] - a[2]
    yaw = math.degrees(math.atan2(dx, dz)) + 90
    for i in range(count):
        t = (i + 0.5) / count
        y = a[1] + (b[1] - a[1]) * t - sag * 4 * t * (1 - t)
        box(m, [a[0] + dx * t, y - 0.26, a[2] + dz * t], [0.34, 0.46, 0.03], colors[(i + seed) % 5],
            rot=[rnd.uniform(-12, 12), yaw, rnd.uniform(-6, 6)], jitter=0.1)


def pole(m, x, y, z, h=3.0):
    m.add(shape="lathe", segments=4, at=[x, y, z], profile=[[0, 0], [0.07, 0], [0.05, h], [0, h]],
          color="wood")
    m.add(shape="sphere", at=[x, y + h + 0.05, z], size=0.14, detail=0, color="gold")


def parapet(m, a, b, y, height=0.5, thick=0.45):
    """A low stone kerb along an edge, in blocks."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    n = max(1, int(length / 1.4))
    yaw = math.degrees(math.atan2(dx, dz))
    for i in range(n):
        t = (i + 0.5) / n
        box(m, [a[0] + dx * t, y + height / 2, a[1] + dz * t], [thick, height, length / n - 0.08],
            ["stone dark", "stone", "rock light"][i % 3], rot=[0, yaw, 0], jitter=0.1)


def cliff(m, cx, cz, top, rx, rz, seed, depth=15):
    """The mountain under a platform: a faceted mass and broken rocks on its shoulders."""
    r = max(rx, rz)
    MOUNTAIN.add(shape="lathe", segments=7, at=[cx, top, cz], rot=[0, seed * 17 % 50, 0],
          scale=[rx / r, 1, rz / r],
          profile=[[0, -depth], [r * 0.55, -depth], [r * 0.72, -depth * 0.55], [r * 0.84, -depth * 0.3],
                   [r * 1.02, -2.6], [r * 1.06, -0.45], [0, -0.45]],
          color=["rock", "rock dark"], jitter=0.15)
    rnd = random.Random(seed)
    n = int((rx + rz) * 0.6)
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.1, 0.1)
        px, pz = cx + math.sin(a) * rx * 1.02, cz + math.cos(a) * rz * 1.02
        s = rnd.uniform(3.0, 4.6)
        m.add(shape="rock", at=[px, top - s * 0.55 - rnd.uniform(0.3, 1.2), pz],
              size=[s, s * rnd.uniform(1.0, 1.4), s], detail=0, rough=0.4, seed=seed * 100 + i,
              color=["rock", "rock light", "rock dark"], jitter=0.12)


def way(m, points, y, width=1.3):
    """The pilgrims' way inlaid in darker stone, from where she comes in to where she goes on."""
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        length = math.hypot(bx - ax, bz - az)
        n = max(1, int(round(length / 1.1)))
        yaw = math.degrees(math.atan2(bx - ax, bz - az))
        for i in range(n):
            t = (i + 0.5) / n
            box(m, [ax + (bx - ax) * t, y + 0.025, az + (bz - az) * t], [width, 0.05, length / n - 0.08],
                ["rock light", "stone dark"][i % 2], rot=[0, yaw, 0], jitter=0.1)


def frost(m, x0, x1, z0, z1, y, count, seed):
    m.add(shape="rock", at=[(x0 + x1) / 2, y + 0.02, (z0 + z1) / 2], size=[1.1, 0.03, 0.7], detail=0, rough=0.3,
          color=["frost", "stone light"], jitter=0.04,
          scatter={"count": count, "area": [x1 - x0, z1 - z0], "scale": [0.4, 1.0], "seed": seed})


# ------------------------------------------------------------------------------ the layout
# The climb winds: up the first stair to the flag terrace, west along the cliff walk and up to
# the bell ledge, east along its walk and up to the lantern court, then the long stair of gates
# straight to the summit, where the shrine stands on the mountain's crown.

Y0, Y1, Y2, Y3, Y4 = 0.0, 2.4, 4.8, 7.2, 11.2
SUMMIT = (4.0, 87.2)
SUMMIT_R = 9.5
SHRINE = (4.0, 102.4)

FLATS = {  # name: x0, x1, z0, z1, y, openings per edge ((a, b) a gap, "open" no edge at all)
    "Pilgrim Landing": (-3, 3, -13, -3, Y0, {"north": (-2, 2)}),
    "Flag Terrace": (-7, 7, 6, 20, Y1, {"south": (-2, 2), "west": (15, 19)}),
    "Cliff Walk": (-16, -7, 15, 19, Y1, {"east": "open", "north": (-16, -12)}),
    "Bell Ledge": (-17, -3, 28, 41, Y2, {"south": (-16, -12), "east": (35, 39)}),
    "Bell Walk": (-3, 6, 35, 39, Y2, {"west": "open", "north": (2, 6)}),
    "Lantern Court": (-3, 11, 48, 61, Y3, {"south": (2, 6), "north": (2, 6)}),
}
RAMPS = {  # name: x, width, z0, z1, y0, y1
    "First Stair": (0, 4, -3, 6, Y0, Y1),
    "Second Stair": (-14, 4, 19, 28, Y1, Y2),
    "Third Stair": (4, 4, 39, 48, Y2, Y3),
    "Long Stair": (4, 4, 61, 77.8, Y3, Y4),
}


def ramp_y(name, z):
    x, w, z0, z1, y0, y1 = RAMPS[name]
    t = min(1, max(0, (z - z0) / (z1 - z0)))
    return y0 + (y1 - y0) * t


def edges(name):
    """The closed stretches of a flat's rim, as ((x, z), (x, z)) pairs."""
    x0, x1, z0, z1, y, gaps = FLATS[name]
    out = []
    for side, a, b, fixed, along_x in (("south", x0, x1, z0, True), ("north", x0, x1, z1, True),
                                        ("west", z0, z1, x0, False), ("east", z0, z1, x1, False)):
        gap = gaps.get(side)
        if gap == "open":
            continue
        spans = [(a, b)] if gap is None else [(a, gap[0]), (gap[1], b)]
        for s, e in spans:
            if e - s < 0.05:
                continue
            out.append(((s, fixed), (e, fixed)) if along_x else ((fixed, s), (fixed, e)))
    return out


# ------------------------------------------------------------------------------ models

def flat_ground(m, name, seed, cliff_seed, cell=2.0, frosty=True):
    x0, x1, z0, z1, y, _ = FLATS[name]
    paving(m, x0, x1, z0, z1, y, cell=cell, seed=seed)
    cliff(m, (x0 + x1) / 2, (z0 + z1) / 2, y, (x1 - x0) / 2 + 0.6, (z1 - z0) / 2 + 0.6, cliff_seed)
    for a, b in edges(name):
        parapet(m, a, b, y)
    if frosty:
        frost(m, x0 + 0.5, x1 - 0.5, z0 + 0.5, z1 - 0.5, y, int((x1 - x0) * (z1 - z0) / 24), seed + 5)


def stair(m, name, gates, seed, height=3.3, rise=0.0):
    sx, w, sz0, sz1, sy0, sy1 = RAMPS[name]
    steps(m, sx, w, sz0, sz1, sy0, sy1)
    cliff(m, sx, (sz0 + sz1) / 2, sy0 - 0.3, 3.0, (sz1 - sz0) / 2 + 0.5, seed, depth=24)
    for i, z in enumerate(gates):
        torii(m, sx, ramp_y(name, z), z, width=4.7, height=height + rise * i)
    k = max(1, int((sz1 - sz0) / 4.5))
    for s in (-1, 1):
        for i in range(k):
            za, zb = sz0 + (sz1 - sz0) * i / k, sz0 + (sz1 - sz0) * (i + 1) / k
            parapet(m, (sx + s * (w / 2 + 0.2), za), (sx + s * (w / 2 + 0.2), zb),
                    ramp_y(name, (za + zb) / 2) - 0.35, height=0.8)


def model_landing():
    m = Model("level07_landing")
    flat_ground(m, "Pilgrim Landing", 71, 3)
    y = Y0
    lantern(m, -2.2, y, -12.0, 0.9)
    lantern(m, 2.2, y, -12.0, 0.9)
    lantern(m, -2.4, y, -4.2, 1.0)
    lantern(m, 2.4, y, -4.2, 1.0)
    # A pilgrims' way stone at the foot of the climb.
    m.add(shape="rock", at=[-1.9, y + 0.5, -8.5], size=[0.9, 1.3, 0.6], detail=1, rough=0.2, seed=5,
          color="stone light", jitter=0.1)
    box(m, [-1.9, y + 0.55, -8.19], [0.08, 0.9, 0.02], "vermilion", jitter=0)
    m.save()
    m = Model("level07_stair1")
    stair(m, "First Stair", (-2.0, 1.0, 4.0), 4)
    m.save()


def model_flags():
    m = Model("level07_flags")
    flat_ground(m, "Flag Terrace", 72, 11)
    y = Y1
    way(m, [(0, 6.0), (0, 17.0), (-7.0, 17.0)], y)
    # Prayer flags strung along the terrace's east side and across its far end.
    xs = 7.3
    for zz in (6.5, 13.0, 19.5):
        pole(m, xs, y, zz, 3.0)
    flag_line(m, [xs, y + 2.9, 6.5], [xs, y + 2.9, 13.0], count=11, seed=1)
    flag_line(m, [xs, y + 2.9, 13.0], [xs, y + 2.9, 19.5], count=11, seed=3)
    pole(m, -7.3, y, 6.5, 3.0)
    pole(m, -7.3, y, 14.6, 3.0)
    flag_line(m, [-7.3, y + 2.9, 6.5], [-7.3, y + 2.9, 14.6], count=12, seed=4)
    pole(m, -7.3, y, 20.4, 3.0)
    pole(m, 0.0, y, 20.4, 3.4)
    flag_line(m, [-7.3, y + 2.9, 20.4], [0.0, y + 3.3, 20.4], count=11, seed=7)
    flag_line(m, [0.0, y + 3.3, 20.4], [xs, y + 2.9, 20.4], count=11, seed=9)
    lantern(m, -6.2, y, 13.8, 0.9)
    lantern(m, 6.2, y, 19.0, 0.9)
    for i, (px, pz) in enumerate(((-5.6, 7.4), (5.8, 7.4))):
        for k in range(4):
            m.add(shape="rock", at=[px, y + 0.12 + k * 0.2, pz], size=[0.7 - k * 0.12, 0.2, 0.6 - k * 0.1],
                  detail=0, rough=0.2, seed=40 + i * 5 + k, color=["stone light", "stone"], jitter=0.1)
    m.save()
    # Along the cliff walk, strung low over the outer kerb.
    m = Model("level07_walk1")
    flat_ground(m, "Cliff Walk", 82, 12)
    pole(m, -11.5, y, 14.6, 2.6)
    flag_line(m, [-7.3, y + 2.9, 14.6], [-11.5, y + 2.5, 14.6], count=6, seed=10)
    flag_line(m, [-11.5, y + 2.5, 14.6], [-16.4, y + 2.6, 14.8], count=7, seed=12)
    pole(m, -16.4, y, 14.8, 2.8)
    m.save()
    m = Model("level07_stair2")
    stair(m, "Second Stair", (20.6, 24.6), 14)
    m.save()


def model_bell():
    m = Model("level07_bell")
    flat_ground(m, "Bell Ledge", 73, 21)
    way(m, [(-14.0, 28.0), (-14.0, 37.0), (-3.0, 37.0)], Y2)
    x0, x1, z0, z1, y, _ = FLATS["Bell Ledge"]
    # The great bell in its open pavilion at the ledge's far edge.
    bx, bz = -10.0, z1 + 1.7
    box(m, [bx, y + 0.2, bz], [4.0, 0.4, 3.2], "stone dark", bevel=0.08)
    cliff(m, bx, bz, y, 2.6, 2.0, 25, depth=20)
    for px in (-1.6, 1.6):
        for pz in (-1.2, 1.2):
            m.add(shape="lathe", segments=6, at=[bx + px, y + 0.4, bz + pz],
                  profile=[[0, 0], [0.15, 0], [0.13, 3.2], [0, 3.2]], color="vermilion", jitter=0.05)
    m.add(shape="lathe", segments=4, at=[bx, y + 3.6, bz], rot=[0, 45, 0], scale=[1.2, 1, 1],
          profile=[[0, 1.7], [1.0, 1.2], [2.2, 0.55], [3.0, 0.15], [3.1, 0.0], [0, 0.0]],
          color=["black", "rock dark"], jitter=0.08)
    m.add(shape="sphere", at=[bx, y + 5.35, bz], size=0.28, detail=0, color="gold")
    box(m, [bx, y + 3.5, bz], [3.6, 0.2, 0.25], "wood")
    m.add(shape="lathe", segments=8, at=[bx, y + 1.3, bz],
          profile=[[0, 0], [0.78, 0], [0.72, 0.25], [0.62, 1.2], [0.55, 1.8], [0.3, 2.05], [0, 2.1]],
          color=["gold dark", "moss light"], jitter=0.1)
    m.add(shape="sweep", sides=4, radius=0.1, path=[[bx - 1.6, y + 2.0, bz], [bx - 0.8, y + 2.0, bz]],
          color="wood")
    # Flags from the pavilion to poles on the rim.
    pole(m, x0 - 0.3, y, z1 - 0.4, 3.2)
    flag_line(m, [bx - 1.7, y + 3.4, bz - 1.3], [x0 - 0.3, y + 3.2, z1 - 0.4], count=8, seed=11)
    pole(m, x1 + 0.3, y, z1 + 0.3, 3.2)
    flag_line(m, [bx + 1.7, y + 3.4, bz - 1.3], [x1 + 0.3, y + 3.2, z1 + 0.3], count=9, seed=15)
    pole(m, x0 - 0.3, y, 30.5, 3.0)
    flag_line(m, [x0 - 0.3, y + 2.9, 30.5], [x0 - 0.3, y + 3.1, z1 - 0.4], count=11, seed=13)
    lantern(m, -15.8, y, 29.4, 0.9)
    lantern(m, -4.2, y, 40.0, 0.9)
    m.save()
    m = Model("level07_walk2")
    flat_ground(m, "Bell Walk", 83, 22)
    pole(m, x1 + 0.3, y, 34.6, 3.1)
    pole(m, 6.4, y, 34.6, 2.6)
    flag_line(m, [x1 + 0.3, y + 3.0, 34.6], [6.4, y + 2.5, 34.6], count=10, seed=16)
    m.save()
    m = Model("level07_stair3")
    stair(m, "Third Stair", (42.6, 46.6), 24)
    m.save()


def model_court():
    m = Model("level07_court")
    flat_ground(m, "Lantern Court", 74, 31, cell=2.35, frosty=False)
    way(m, [(4.0, 48.0), (4.0, 61.0)], Y3, width=1.6)
    x0, x1, z0, z1, y, _ = FLATS["Lantern Court"]
    # Two rows of lanterns line the court, lit for the dawn.
    for z in (50.0, 53.5, 57.0, 60.2):
        lantern(m, x0 + 0.8, y, z, 1.0)
        lantern(m, x1 - 0.8, y, z, 1.0)
    # A stone basin for the pilgrims' hands, by the way in.
    box(m, [0.2, y + 0.35, 49.0], [1.4, 0.7, 0.8], "stone light", bevel=0.08)
    box(m, [0.2, y + 0.68, 49.0], [1.2, 0.04, 0.6], "blue", jitter=0.04)
    for xs in (x0 - 0.3, x1 + 0.3):
        pole(m, xs, y, 48.4, 3.0)
        pole(m, xs, y, 55.0, 3.0)
        flag_line(m, [xs, y + 2.9, 48.4], [xs, y + 2.9, 55.0], count=7, seed=31 + int(xs))
        flag_line(m, [xs, y + 2.9, 55.0], [xs, y + 2.9, z1], count=6, seed=33 + int(xs))
    m.save()


def model_stair():
    m = Model("level07_stair")
    # The long row of gates up to the summit, each a little taller than the last.
    stair(m, "Long Stair", (62.6, 65.2, 67.8, 70.4, 73.0, 75.6), 41, height=3.2, rise=0.08)
    m.save()


def model_summit():
    m = Model("level07_summit")
    cx, cz = SUMMIT
    y = Y4
    round_paving(m, cx, cz, y, SUMMIT_R, seed=75)
    cliff(m, cx, cz, y, SUMMIT_R + 0.4, SUMMIT_R + 0.4, 51, depth=30)
    way(m, [(cx, 77.8), (cx, cz - 1.6)], y, width=1.4)
    way(m, [(cx, cz + 1.6), (cx, 96.0)], y, width=1.4)
    # The crown's inlay: a pale disc round a gilt sun, a star of eight rays and a ring of dark stone.
    m.add(shape="lathe", segments=12, at=[cx, y + 0.03, cz], profile=[[0, 0], [1.5, 0], [1.5, 0.04], [0, 0.04]],
          color="rock light", jitter=0.06)
    m.add(shape="lathe", segments=12, at=[cx, y + 0.04, cz], profile=[[0, 0], [1.1, 0], [1.1, 0.04], [0, 0.04]],
          color="stone light", jitter=0.04)
    m.add(shape="lathe", segments=8, at=[cx, y + 0.05, cz], profile=[[0, 0], [0.4, 0], [0.4, 0.04], [0, 0.04]],
          color="gold", jitter=0.04)
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        box(m, [cx + 3.3 * math.sin(a), y + 0.03, cz + 3.3 * math.cos(a)], [0.22, 0.05, 3.4],
            "rock light" if k % 2 else "vermilion dark", rot=[0, math.degrees(a), 0], jitter=0.05)
    for k in range(24):
        a = 2 * math.pi * (k + 0.5) / 24
        box(m, [cx + 6.3 * math.sin(a), y + 0.02, cz + 6.3 * math.cos(a)], [2 * math.pi * 6.3 / 24 - 0.1, 0.05, 0.45],
            "rock light", rot=[0, math.degrees(a), 0], jitter=0.08)
    # A ring of kerb stones, open to the stair.
    n = 28
    for k in range(n):
        am = 2 * math.pi * (k + 0.5) / n
        rr = SUMMIT_R + 0.25
        if math.cos(am) < 0 and abs(rr * math.sin(am)) < 2.6:
            continue
        box(m, [cx + rr * math.sin(am), y + 0.25, cz + rr * math.cos(am)],
            [2 * math.pi * rr / n - 0.08, 0.5, 0.45], ["stone dark", "stone", "rock light"][k % 3],
            rot=[0, math.degrees(am), 0])
    # Lanterns round the rim.
    for deg in (-125, -85, -45, 45, 85, 125):
        a = math.radians(deg + 180)
        lantern(m, cx + (SUMMIT_R - 0.8) * math.sin(a), y, cz + (SUMMIT_R - 0.8) * math.cos(a), 1.0)
    m.save()


def model_shrine():
    """The summit shrine on its plinth, with the serpent's stone-still coils round it."""
    m = Model("level07_shrine")
    sx, sz = SHRINE
    y = Y4
    box(m, [sx, y - 0.5, sz], [12.0, 2.6, 9.0], "stone dark", bevel=0.15)
    box(m, [sx, y + 0.9, sz + 0.6], [9.0, 0.6, 6.4], "stone", bevel=0.1)
    cliff(m, sx, sz, y - 1.8, 7.0, 5.4, 61, depth=28)
    for i in range(3):
        box(m, [sx, y + 0.9 + i * 0.2, sz - 3.5 + i * 0.35], [4.0, 0.2, 0.4], "stone light")
    # Pillars, walls, the hipped roof with its flaring eaves and the gilt ridge.
    for px in (-3.0, -1.0, 1.0, 3.0):
        for pz in (-2.2, 2.2):
            m.add(shape="lathe", segments=6, at=[sx + px, y + 1.2, sz + 0.6 + pz],
                  profile=[[0, 0], [0.2, 0], [0.18, 3.0], [0, 3.0]], color="vermilion", jitter=0.05)
    box(m, [sx, y + 2.6, sz + 1.2], [6.0, 2.6, 3.6], "paper", jitter=0.05)
    box(m, [sx, y + 3.8, sz + 0.6], [6.6, 0.3, 4.8], "vermilion dark")
    m.add(shape="lathe", segments=4, at=[sx, y + 4.0, sz + 0.6], rot=[0, 45, 0], scale=[1.45, 1, 1],
          profile=[[0, 2.8], [1.6, 1.9], [3.2, 0.9], [4.1, 0.35], [4.45, 0.0], [0, 0.0]],
          color=["black", "rock dark"], jitter=0.08)
    box(m, [sx, y + 6.55, sz + 0.6], [2.6, 0.22, 0.3], "gold")
    m.add(shape="sphere", at=[sx, y + 6.85, sz + 0.6], size=0.4, detail=1, color="gold")
    # The sacred rope across the front with its paper streamers.
    m.add(shape="sweep", sides=5, radius=0.14,
          path=[[sx - 3.2, y + 3.6, sz - 1.75], [sx - 1.6, y + 3.25, sz - 1.78], [sx, y + 3.15, sz - 1.8],
                [sx + 1.6, y + 3.25, sz - 1.78], [sx + 3.2, y + 3.6, sz - 1.75]], color="gold dark")
    for k in range(5):
        box(m, [sx - 2.4 + k * 1.2, y + 2.85, sz - 1.8], [0.16, 0.5, 0.03], "paper", jitter=0.02,
            rot=[0, 0, 8 * (-1) ** k])
    # The serpent's coils wound about the plinth, its spine ridged, its head reared over the eave.
    pts, widths = [], []
    turns, count = 1.6, 36
    for i in range(count + 1):
        t = i / count
        a = math.radians(80) + 2 * math.pi * turns * t
        r = 6.8 - 1.6 * t
        pts.append([R(sx + r * math.sin(a)), R(y + 0.3 + 2.4 * t + 0.3 * math.sin(t * 9)),
                    R(sz + 0.8 + r * 0.75 * math.cos(a))])
        widths.append(R(0.25 + 0.8 * min(1, t * 3) - 0.2 * t))
    m.add(shape="sweep", sides=6, radius=1.0, widths=widths, path=pts, color="hide", jitter=0.14)
    m.add(shape="sweep", sides=4, radius=0.3, widths=[R(v * 0.4) for v in widths],
          path=[[p[0], R(p[1] + 0.7 * widths[i]), p[2]] for i, p in enumerate(pts)], color="mark", jitter=0.1)
    hx, hy, hz = pts[-1]
    neck = [[hx, hy, hz], [R(hx + 0.4), R(hy + 1.6), R(hz + 0.3)], [R(hx + 0.6), R(hy + 3.0), R(hz - 0.6)]]
    m.add(shape="sweep", sides=6, radius=0.9, taper=[1.0, 0.8], path=neck, color="hide", jitter=0.12)
    hx, hy, hz = neck[-1]
    box(m, [hx, hy + 0.3, hz - 1.0], [1.4, 0.9, 2.0], "hide", rot=[12, 0, 0], bevel=0.15)
    box(m, [hx, hy - 0.25, hz - 1.1], [1.2, 0.3, 1.8], "belly", rot=[22, 0, 0])
    for s in (-1, 1):
        m.add(shape="sphere", at=[hx + s * 0.62, hy + 0.55, hz - 1.2], size=0.28, detail=0, color="gold")
        box(m, [hx + s * 0.45, hy + 1.0, hz - 0.4], [0.2, 0.7, 0.2], "crest", rot=[-35, 0, s * 15])
    m.save()


def model_clouds():
    """The sea of cloud below the summit, gilt where the coming sun touches it, and far peaks; in
    three stretches so that only the one below her is drawn."""
    rnd = random.Random(77)
    blobs = []
    for i in range(80):
        x = rnd.uniform(-40, 44)
        z = rnd.uniform(-34, 128)
        y = -15 + z * 0.09 + rnd.uniform(-1.0, 1.0)
        s = rnd.uniform(7, 13)
        blobs.append((x, y, z, s, i))
    peaks = ((40, 40, 16, 9), (48, 85, 22, 11), (-38, 60, 14, 8), (-34, 110, 19, 10), (32, 130, 12, 8))
    for part, (za, zb) in enumerate(((-40, 30), (30, 80), (80, 140))):
        m = Model(f"level07_clouds{part}")
        for x, y, z, s, i in blobs:
            if not za <= z < zb:
                continue
            m.add(shape="rock", at=[R(x), R(y), R(z)], size=[R(s * 1.7), R(s * 0.22), R(s)], detail=0, rough=0.2,
                  seed=700 + i, color=["cloud", "cloud violet", "cloud", "cloud gold"], jitter=0.05)
        for i, (x, z, h, r) in enumerate(peaks):
            if not za <= z < zb:
                continue
            m.add(shape="lathe", segments=6, at=[x, -8, z], rot=[0, i * 23, 0],
                  profile=[[0, 0], [r, 0], [r * 0.55, h * 0.5], [r * 0.2, h * 0.92], [0, h]],
                  color=["rock", "rock dark", "rock light"], jitter=0.15)
            m.add(shape="lathe", segments=6, at=[x, -8, z], rot=[0, i * 23, 0],
                  profile=[[0, h * 0.82], [r * 0.25, h * 0.82], [0, h + 0.05]], color="paper", jitter=0.05)
        m.save()


def model_camera():
    """The rig's flight from the lantern court up the long stair to the shrine, for the lever
    that lights the way."""
    m = Model("level07_camera")
    m.bones = [{"name": "Camera Rig"}]
    m.add(shape="box", size=0.01, color="black", jitter=0)
    path = [(0.0, (5.4, 18.4, 59.6), 70), (1.4, (4.6, 18.6, 63.5), 48), (3.2, (4.0, 20.5, 70.0), 36),
            (5.0, (4.0, 24.0, 78.0), 36)]
    m.clips = [{"name": "showSummit", "length": 5.0, "loop": False, "ease": "inout",
                "keys": [{"t": t, "bones": {"Camera Rig": {"move": list(p), "rot": [pitch, 0, 0]}}}
                         for t, p, pitch in path]}]
    m.save()


def model_glow():
    m = Model("level07_glow")
    m.add(shape="sphere", at=[0, 0, 0], size=0.5, detail=0, color="gold")
    m.save()


# ------------------------------------------------------------------------------ the scene

def collider_flat(name, x0, x1, z0, z1, y):
    return {"name": name, "layer": 10, "position": [R((x0 + x1) / 2), R(y - 0.5), R((z0 + z1) / 2)],
            "components": [{"type": "BoxCollider", "Size": [R(x1 - x0), 1, R(z1 - z0)]}]}


def collider_ramp(name, x, w, z0, z1, y0, y1):
    dz, dy = z1 - z0, y1 - y0
    a = math.atan2(dy, dz)
    L = math.hypot(dz, dy) + 0.6
    ym, zm = (y0 + y1) / 2, (z0 + z1) / 2
    return {"name": name, "layer": 10,
            "position": [R(x), R(ym - 0.5 * math.cos(a)), R(zm + 0.5 * math.sin(a))],
            "rotation": [R(-math.degrees(a)), 0, 0],
            "components": [{"type": "BoxCollider", "Size": [R(w + 0.2), 1, R(L)]}]}


def wall(name, cx, cz, sx, sz, y0, h=3.0, yaw=0):
    o = {"name": name, "position": [R(cx), R(y0 + h / 2), R(cz)],
         "components": [{"type": "BoxCollider", "Size": [R(sx), R(h), R(sz)]}]}
    if yaw:
        o["rotation"] = [0, R(yaw), 0]
    return o


def flat_walls(name):
    """A wall along every closed stretch of a flat's rim, standing just outside it."""
    x0, x1, z0, z1, y, _ = FLATS[name]
    t = 0.4
    out = []
    for i, ((ax, az), (bx, bz)) in enumerate(edges(name)):
        if az == bz:  # along x
            zc = az - t / 2 if az == z0 else az + t / 2
            out.append(wall(f"{name} {i}", (ax + bx) / 2, zc, bx - ax + t, t, y))
        else:
            xc = ax - t / 2 if ax == x0 else ax + t / 2
            out.append(wall(f"{name} {i}", xc, (az + bz) / 2, t, bz - az + t, y))
    return out


def ramp_walls(name, x, w, z0, z1, y0, y1):
    h = (y1 - y0) + 3.0
    return [wall(f"{name} {side}", x + s * (w / 2 + 0.2), (z0 + z1) / 2, 0.4, z1 - z0, y0, h=h)
            for side, s in (("west", -1), ("east", 1))]


def summit_walls():
    cx, cz = SUMMIT
    out = []
    n = 24
    rr = SUMMIT_R + 0.2
    for k in range(n):
        am = 2 * math.pi * (k + 0.5) / n
        px, pz = cx + rr * math.sin(am), cz + rr * math.cos(am)
        if math.cos(am) < 0 and abs(px - cx) < 2.6:
            continue
        out.append(wall(f"Summit rim {k}", px, pz, 2 * math.pi * rr / n + 0.3, 0.4, Y4,
                        yaw=math.degrees(am)))
    return out


def spawn_point(name, x, y, z, **kw):
    c = {"type": "SpawnPointEnemy"}
    c.update(kw)
    return {"name": name, "position": [R(x), R(y), R(z)], "components": [c]}


def box_of(x0, x1, z0, z1, y0, y1):
    return [R((x0 + x1) / 2), R((y0 + y1) / 2), R((z0 + z1) / 2)], [R(x1 - x0), R(y1 - y0), R(z1 - z0)]


def zone(zid, name, volume, spawn, fights, points, barrels, extra=None, exit_gate=None):
    center, size = volume
    gz = {"type": "GameZone", "PlayerSpawn": f"@{zid}/spawn", "SpawnZones": [f"@{zid}/{f['name']}" for f in fights],
          "BreakableObjects": [f"@{b}" for b in barrels]}
    if extra:
        gz.update(extra)
    if exit_gate:
        gz["LoadNextLevel"] = exit_gate
    children = [{"name": "spawn", "position": [R(v) for v in spawn], "components": [{"type": "SpawnPointPlayer"}]}]
    children += fights
    children += points
    return {"id": zid, "name": name,
            "components": [{"type": "BoxCollider", "IsTrigger": True, "Center": center, "Size": size}, gz],
            "children": children}


def fight(name, at, width, points, lock_in, lock_out=None, rounds=None):
    sz = {"type": "SpawnZone", "SpawnPoints": points, "LockIn": lock_in}
    if lock_out:
        sz["LockOut"] = lock_out
    if rounds:
        sz["SpawnRounds"] = rounds
    return {"name": name, "position": [R(v) for v in at],
            "components": [{"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1, 0], "Size": [width, 2, 1.5]},
                           sz]}


def wave(spawns, delay=0, min_alive=0):
    return {"Spawns": [dict(EnemyType=k, SpawnDelay=d, **extra) for k, d, extra in spawns],
            "SpawnDelay": delay, "MinEnemiesFomLastRound": min_alive}


def scene():
    objs = []
    objs.append({"id": "rig", "name": "Camera Rig", "position": [0, 10.8, -13.24], "rotation": [70, 0, 0],
                 "components": [{"type": "CameraBehaviour", "Target": "@hero"},
                                {"type": "Animation", "Clips": ["models/camera_shakes", "models/level07_camera"],
                                 "PlayAutomatically": False, "AnimateOwnTransform": True}],
                 "children": [{"name": "Main Camera", "components": [
                     {"type": "Camera", "FieldOfView": 56, "Near": 0.3, "Far": 44, "IsMain": True,
                      "Background": [0.74, 0.64, 0.8, 1]},
                     {"type": "Animation", "Clips": ["models/camera_shakes"], "PlayAutomatically": False,
                      "AnimateOwnTransform": True},
                     {"type": "AudioListener"}]}]})
    # The sun is still under the eastern rim: a long low gold light and a cool violet sky.
    objs.append({"name": "Sun", "rotation": [30, -64, 0],
                 "components": [{"type": "Light", "Color": [1.0, 0.78, 0.55, 1], "Intensity": 2.3}]})
    objs.append({"name": "Atmosphere", "components": [
        {"type": "RenderSettings", "AmbientSky": [0.6, 0.6, 0.82, 1], "AmbientGround": [0.46, 0.4, 0.5, 1],
         "Fog": True, "FogColor": [0.74, 0.64, 0.8, 1], "FogStart": 16, "FogEnd": 44}]})

    scenery = [{"name": n, "components": [{"type": "Model", "Path": f"models/level07_{p}"}]}
               for n, p in (("Mountain", "mountain"), ("Sea of Cloud South", "clouds0"), ("Sea of Cloud Middle", "clouds1"), ("Sea of Cloud North", "clouds2"), ("Pilgrim Landing", "landing"), ("First Stair", "stair1"), ("Flag Terrace", "flags"),
                            ("Cliff Walk", "walk1"), ("Second Stair", "stair2"), ("Bell Ledge", "bell"), ("Bell Walk", "walk2"),
                            ("Third Stair", "stair3"), ("Lantern Court", "court"), ("Long Stair", "stair"),
                            ("Summit", "summit"), ("Shrine", "shrine"))]
    ground = [collider_flat(n, *v[:5]) for n, v in FLATS.items()]
    ground += [collider_ramp(n, *v) for n, v in RAMPS.items()]
    cx, cz = SUMMIT
    ground.append(collider_flat("Summit", cx - SUMMIT_R - 0.5, cx + SUMMIT_R + 0.5, 77.6, cz + SUMMIT_R + 0.5, Y4))
    walls = []
    for n in FLATS:
        walls += flat_walls(n)
    for n, v in RAMPS.items():
        walls += ramp_walls(n, *v)
    walls += summit_walls()
    sx, sz = SHRINE
    walls.append(wall("Shrine plinth", sx, sz, 12.0, 9.0, Y4, h=4.0))
    scenery.append({"name": "Ground", "children": ground})
    scenery.append({"name": "Walls", "children": walls})
    # Lantern flames that breathe in the court.
    glows = []
    court = FLATS["Lantern Court"]
    for i, z in enumerate((50.0, 53.5, 57.0, 60.2)):
        for j, x in enumerate((court[0] + 0.8, court[1] - 0.8)):
            glows.append({"name": f"Flame {i}{j}", "position": [R(x), R(Y3 + 1.16), R(z)], "scale": [0.9, 0.9, 0.9],
                          "components": [{"type": "Model", "Path": "models/level07_glow"},
                                         {"type": "ScaleAnimationOnObject", "ScalePeek": [0.14, 0.2, 0.14],
                                          "Speed": R(0.7 + 0.13 * ((i + j) % 3))}]})
    scenery.append({"name": "Flames", "children": glows})
    # Lanterns under the long stair's gates, dark until the court's lever lights them.
    lights = []
    for i, z in enumerate((62.6, 65.2, 67.8, 70.4, 73.0, 75.6)):
        for j, x in enumerate((2.3, 5.7)):
            lights.append({"name": f"Stair Lantern {i}{j}", "position": [x, R(ramp_y("Long Stair", z) + 2.35), z],
                           "scale": [0.8, 1.1, 0.8],
                           "components": [{"type": "Model", "Path": "models/level07_glow"},
                                          {"type": "ScaleAnimationOnObject", "ScalePeek": [0.1, 0.14, 0.1],
                                           "Speed": R(0.8 + 0.1 * ((i + j) % 3))}]})
    objs.append({"id": "stairLights", "name": "Stair Lanterns", "active": False, "children": lights})
    objs.append({"name": "Scenery", "children": scenery})

    objs.append({"id": "level", "name": "Level", "components": [
        {"type": "AudioSource", "Loop": True},
        {"type": "Mission", "GameZones": ["@flags", "@bell", "@court", "@summit"], "Music": "@level",
         "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 3}, {"EnemyType": "TwoSwordsMan", "MaxCount": 3},
                         {"EnemyType": "Bowman", "MaxCount": 2}, {"EnemyType": "MiniBoss01", "MaxCount": 1},
                         {"EnemyType": "BossOrochi", "MaxCount": 1}],
         "DeadBodies": [{"EnemyType": "SwordsMan", "MaxCount": 3}, {"EnemyType": "TwoSwordsMan", "MaxCount": 3},
                        {"EnemyType": "Bowman", "MaxCount": 2}]},
        {"type": "ProjectileManager", "Arrow": "Props/Arrow"},
        {"type": "CombatEffectsManager", **{k: {"Prefab": f"Effects/{k}"} for k in (
            "Blood", "BloodBig", "BlockHit", "BlockBreak", "Critical", "Knockdown", "Spawn", "Disappear", "Whirl",
            "Roll")}}]})
    objs.append({"id": "fx", "name": "Ground Marks", "components": [
        {"type": "SpriteManager", "material": "materials/fx_atlas", "allocBlockSize": 32, "plane": 1},
        {"type": "SpriteEffectsManager", "SpriteManager": "@fx"}]})
    objs.append({"id": "hero", "template": "Characters/Hero", "position": [0, 0, -10],
                 "overrides": {"": {"CameraOffsetBehaviour": {"DefaultOffset": [0, 12, -3.6]}}}})

    gates = {"gate0": ((0, Y1, 6.3), 0), "gate1": ((-6.7, Y1, 17), 90), "gate2": ((-3.3, Y2, 37), 90),
             "gate3": ((4, Y3, 60.7), 0), "gate4": ((4, Y4, 78.3), 0)}
    for gid, (p, yaw) in gates.items():
        o = {"id": gid, "template": "Props/Gate", "position": list(p)}
        if yaw:
            o["rotation"] = [0, yaw, 0]
        objs.append(o)
    objs.append({"id": "lanternGate", "template": "Props/LanternGate", "position": [cx, Y4, 96.2],
                 "overrides": {"Exit": {"LoadNextLevel": {"NextLevel": "Comics08", "LastMission": True}}}})

    barrels = {"barrel00": (5.6, Y1, 8.0, 30), "barrel01": (5.8, Y1, 18.4, 110),
               "barrel10": (-15.8, Y2, 40.2, 200), "barrel11": (-4.2, Y2, 29.2, 250),
               "barrel20": (-2.0, Y3, 60.0, 320), "barrel21": (10.0, Y3, 49.2, 20),
               "barrel30": (-2.2, Y4, 91.5, 80), "barrel31": (10.2, Y4, 91.5, 140)}
    objs.append({"id": "lever", "template": "Props/Lever", "position": [5.4, R(ramp_y("Long Stair", 63.6)), 63.6],
                 "overrides": {"Switch": {"InteractionLever": {"ObjectsToShow": ["@stairLights"],
                                                               "CameraAnimation": "showSummit"}}}})
    for bid, (x, y, z, r) in barrels.items():
        objs.append({"id": bid, "template": "Props/Barrel", "position": [x, y, z], "rotation": [0, r, 0]})

    # --- the flag terrace: the thralls' first stand on the mountain.
    pts = [spawn_point(f"p{i}", x, Y1, z) for i, (x, z) in
           enumerate(((-4.5, 14.5), (4.5, 14.5), (0, 17.5), (-3.5, 18.5), (4.0, 18.5), (1.5, 16.0)))]
    f0 = fight("fight", (0, Y1, 9.6), 14.0, [f"@flags/p{i}" for i in range(6)], "@gate0/Bars", "@gate1/Bars", [
        wave([("TwoSwordsMan", 0.6, {}), ("SwordsMan", 0.8, {}), ("Bowman", 1.0, {})]),
        wave([("TwoSwordsMan", 0.6, {}), ("SwordsMan", 0.8, {})], delay=20, min_alive=1),
        wave([("TwoSwordsMan", 0.6, {}), ("Bowman", 0.8, {})], delay=20, min_alive=1)])
    objs.append(zone("flags", "Flag Terrace", box_of(-8, 8, -13.5, 19.9, -1, 9), (0, Y0, -10), [f0], pts,
                     ["barrel00", "barrel01"]))

    # --- the bell ledge: a captain leads them; cut him down and no more come.
    pts = [spawn_point(f"p{i}", x, Y2, z) for i, (x, z) in
           enumerate(((-14.0, 35.0), (-6.0, 35.0), (-10.0, 38.5), (-14.0, 39.2), (-6.0, 39.2), (-8.5, 36.5)))]
    f1 = fight("fight", (-10, Y2, 30.6), 14.0, [f"@bell/p{i}" for i in range(6)], "@gate1/Bars", "@gate2/Bars", [
        wave([("MiniBoss01", 1.0, {"WhenKilledStopSpawn": True})]),
        wave([("SwordsMan", 0.6, {})], delay=16),
        wave([("TwoSwordsMan", 0.6, {})], delay=16),
        wave([("Bowman", 0.6, {})], delay=16),
        wave([("SwordsMan", 0.6, {}), ("TwoSwordsMan", 0.8, {})], delay=16)])
    objs.append(zone("bell", "Bell Ledge", box_of(-18.5, -7.4, 14.5, 41.5, 1, 11), (-9.5, Y1, 17), [f1], pts,
                     ["barrel10", "barrel11"]))

    # --- the lantern court: they wait among the lanterns and step out all at once, jeering.
    taunt = {"SpawnAnimation": "idleTaunt"}
    pts = [spawn_point("p0", 0.5, Y3, 55.5, EnemyType="TwoSwordsMan", **taunt),
           spawn_point("p1", 7.5, Y3, 55.5, EnemyType="SwordsMan", **taunt),
           spawn_point("p2", 4.0, Y3, 58.8, EnemyType="Bowman", **taunt),
           spawn_point("p3", 0.0, Y3, 59.0, EnemyType="SwordsMan", **taunt),
           spawn_point("p4", 8.0, Y3, 59.0, EnemyType="TwoSwordsMan", **taunt),
           spawn_point("p5", 4.0, Y3, 56.0, EnemyType="TwoSwordsMan", Difficulty="Hard", **taunt),
           spawn_point("p6", 2.0, Y3, 59.6, EnemyType="Bowman", Difficulty="Hoh", **taunt)]
    f2 = fight("fight", (4, Y3, 50.6), 14.0, [f"@court/p{i}" for i in range(7)], "@gate2/Bars", "@gate3/Bars")
    objs.append(zone("court", "Lantern Court", box_of(-2.9, 12.5, 34.5, 60.4, 3, 13), (-0.5, Y2, 37), [f2], pts,
                     ["barrel20", "barrel21"]))

    # --- the summit: the serpent round the shrine.
    pts = [spawn_point(f"p{i}", cx + x, Y4, z) for i, (x, z) in
           enumerate(((0, 92.7), (-5.5, 90.2), (5.5, 90.2), (-6.5, 85.2), (6.5, 85.2), (0, 89.2)))]
    f3 = fight("fight", (cx, Y4, 81.8), 16.0, [f"@summit/p{i}" for i in range(6)], "@gate4/Bars", None, [
        wave([("BossOrochi", 1.2, {"SpawnPoint": ["@summit/p0"]})]),
        wave([("SwordsMan", 0.6, {}), ("Bowman", 0.8, {})], delay=40, min_alive=0)])
    camera = {"name": "camera", "position": [cx, Y4, 83.2],
              "components": [{"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1, 0], "Size": [16, 2, 1.2]},
                             {"type": "TriggerCamera", "CameraOffset": "@summit/camera/offset", "Time": 1.2}],
              "children": [{"name": "offset", "position": [0, 14.5, -4.6]}]}
    music = {"name": "music", "position": [cx, Y4, 88.4],
             "components": [{"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1.5, 0], "Size": [19, 3, 9.2]},
                            {"type": "TriggerMusic", "Music": "Music/serpent", "Volume": 0.5, "FadeOutTime": 0.6,
                             "FadeInTime": 0.8}]}
    objs.append(zone("summit", "Summit", box_of(-7, 15, 61.2, 100, 6, 16), (cx, R(ramp_y("Long Stair", 62.2) + 0.15), 62.2), [f3],
                     pts + [camera, music], ["barrel30", "barrel31"], exit_gate="@lanternGate/Exit",
                     extra={"InteractionObjects": ["@lever/Switch"]}))

    objs.append({"id": "hud", "template": "Hud/Hud", "overrides": {
        "Sound Registry": {"SoundDataManager": {"CalmFilename": "ambi_quiet1", "ActionFilename": "fight2"}}}})

    with open(os.path.join(SCENES, "level07.json"), "w") as f:
        f.write('{"objects": [\n')
        f.write(",\n".join("  " + json.dumps(o) for o in objs))
        f.write("\n]}\n")


ROUTE = [
    (0, -10), (0, -4), (0, 2), (0, 7.5), (0, 11),
    (5.0, 8.6, "use"), (5.2, 17.8, "use"),
    (0, 17.0), (-6.0, 17.0), (-9.5, 17.0), (-14.0, 17.0), (-14.0, 21.5), (-14.0, 26.0), (-13.5, 29.6),
    (-10.0, 32.0),
    (-15.2, 39.6, "use"), (-4.8, 29.8, "use"),
    (-5.0, 37.0), (-2.5, 37.0), (0.5, 37.0), (4.0, 37.0), (4.0, 40.5), (4.0, 45.0), (4.0, 49.0), (4.0, 52.0),
    (9.4, 49.8, "use"), (-1.4, 59.4, "use"),
    (4.0, 59.0), (4.0, 60.4), (4.0, 62.2), (5.4, 62.85, "use"), (4.0, 63.6), (4.0, 67.0), (4.0, 72.0), (4.0, 76.5), (4.0, 79.5), (4.0, 82.8),
    (4.0, 86.0),
    (-1.6, 91.2, "use"), (9.6, 91.2, "use"),
    (4.0, 92.0), (4.0, 94.6)]


def route():
    # Along stairs and walks the points stand close, so that the one nearest her is never far
    # behind; detours to barrels and levers stay as they are.
    pts = []
    for i, p in enumerate(ROUTE):
        if i > 0 and len(p) == 2 and len(ROUTE[i - 1]) == 2:
            a = ROUTE[i - 1]
            n = int(math.hypot(p[0] - a[0], p[1] - a[1]) / 2.0)
            for k in range(1, n + 1):
                t = k / (n + 1)
                pts.append({"at": [R(a[0] + (p[0] - a[0]) * t), R(a[1] + (p[1] - a[1]) * t)]})
        pts.append({"at": [p[0], p[1]], "use": True} if len(p) > 2 else {"at": [p[0], p[1]]})
    with open(os.path.join(ROUTES, "level07.json"), "w") as f:
        f.write('{"waypoints": [\n')
        f.write(",\n".join("  " + json.dumps(p) for p in pts))
        f.write("]}\n")


random.seed(7)
model_landing(); model_flags(); model_bell(); model_court(); model_stair(); model_summit(); model_shrine()
model_clouds(); model_glow(); model_camera(); MOUNTAIN.save()
scene(); route()
print("written")
