#!/usr/bin/env python3
"""Draws the story's comic pages (content/image/comicsNN_P.svg), the chapter card and the
backdrops of the comics and score screens (content/images/comics/) in cut paper and ink.

The pictures are plain SVG and may be edited by hand; running this again redraws them all.
    python3 content/images/comics/draw.py
"""
import math, os, random, re

CONTENT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_PAGES = os.path.join(CONTENT, "image")
OUT_ART = os.path.join(CONTENT, "images", "comics")
INK = "#1b1420"
PAPER = "#efe2c4"
PAPER_LIGHT = "#f7eedb"
RED = "#a8342a"
GOLD = "#e0b24a"
LANTERN = "#f2b33d"

W, H = 1600, 900
STRIP = (56, 694, 1544, 879)  # caption strip, left top right bottom
# The panels are drawn on 36..718 and pressed into 36..676 to leave the strip its room.
PANEL_SQUASH = (676 - 36) / (718 - 36)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, stroke=None, sw=0, extra=""):
    s = f'<polygon points="{pts(points)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"'
    return s + f" {extra}/>"


def path(d, fill="none", stroke=None, sw=0, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
    return s + f" {extra}/>"


def line(points, color, sw, extra=""):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return path(d, "none", color, sw, extra)


def circle(x, y, r, fill, stroke=None, sw=0, extra=""):
    s = f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    return s + f" {extra}/>"


def ellipse(x, y, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {extra}/>'


def smooth(points, closed=False):
    """A Catmull-Rom curve through the points, as path data."""
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = f"M{f(p[1][0])} {f(p[1][1])}"
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + (" Z" if closed else "")


def defs_common():
    return f"""
  <filter id="paper" x="0" y="0" width="100%" height="100%">
    <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="7" result="n"/>
    <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.27  0 0 0 0 0.18  0 0 0 0.10 0"/>
    <feComposite in2="SourceGraphic" operator="in"/>
  </filter>
  <filter id="cut" x="-5%" y="-5%" width="110%" height="115%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/>
    <feOffset dx="2" dy="4" result="b"/>
    <feFlood flood-color="#140c16" flood-opacity="0.35"/>
    <feComposite in2="b" operator="in" result="s"/>
    <feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="glow" x="-100%" y="-100%" width="300%" height="300%">
    <feGaussianBlur stdDeviation="14"/>
  </filter>
  <filter id="softglow" x="-100%" y="-100%" width="300%" height="300%">
    <feGaussianBlur stdDeviation="5"/>
  </filter>
  <radialGradient id="lanternGlow">
    <stop offset="0" stop-color="#ffe9a8" stop-opacity="0.95"/>
    <stop offset="0.45" stop-color="{LANTERN}" stop-opacity="0.5"/>
    <stop offset="1" stop-color="{LANTERN}" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="greenGlow">
    <stop offset="0" stop-color="#e6ffd0" stop-opacity="1"/>
    <stop offset="0.4" stop-color="#8fff6a" stop-opacity="0.6"/>
    <stop offset="1" stop-color="#3cff3c" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="fireGlow">
    <stop offset="0" stop-color="#fff0b0" stop-opacity="0.9"/>
    <stop offset="0.5" stop-color="#ff8a2a" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#ff5a1a" stop-opacity="0"/>
  </radialGradient>
"""


# ----------------------------------------------------------------------------- figures

LOOKS = {
    "warden": dict(skin="#f1d3b3", top="#f4efe6", legs=RED, hair=INK, sash=GOLD, weapon="sword"),
    "thrall": dict(skin="#b8b59a", top="#6f7a5c", legs="#4f5842", hat="#c9a86a", eyes=True, weapon="hoe"),
    "swordsman": dict(skin="#d8b896", top="#2f3b5e", legs="#232a44", hat="#3a2f2a", eyes=True, weapon="sword"),
    "archer": dict(skin="#d8b896", top="#5d6b3a", legs="#3e4a2a", band=RED, eyes=True, weapon="bow"),
    "double": dict(skin="#d8b896", top="#5a2a3a", legs="#3a1e2a", hat="#2a1e24", eyes=True, weapon="two"),
    "giant": dict(skin="#c99a7a", top="#3a2a2a", legs="#2a1e1e", mask=True, weapon="club"),
    "master": dict(skin="#e8c8a8", top="#8a8f96", legs="#5a5f66", hair="#f4f1ea", beard=True, weapon="sword"),
    "villager": dict(skin="#e8c29e", top="#8a6a4a", legs="#5a4632", hat="#c9a86a", weapon=None),
    "child": dict(skin="#f0cfae", top="#c96a3a", legs="#6a4a32", hair=INK, weapon=None),
}

# Joint angles in degrees: 0 points straight down, positive swings forward (towards facing).
POSES = {
    "stand": dict(lean=0, ua=(10, -12), fa=(20, -10), th=(6, -6), sh=(0, 0)),
    "ready": dict(lean=8, ua=(55, 30), fa=(95, 80), th=(24, -18), sh=(-8, -4)),
    "run": dict(lean=18, ua=(60, -45), fa=(100, 10), th=(50, -30), sh=(-40, -70)),
    "strike": dict(lean=16, ua=(150, -20), fa=(160, -30), th=(40, -25), sh=(-15, -10)),
    "slash": dict(lean=22, ua=(95, -40), fa=(85, -20), th=(55, -30), sh=(-30, -20)),
    "guard": dict(lean=-4, ua=(80, 60), fa=(150, 120), th=(20, -20), sh=(-6, -2)),
    "kneel": dict(lean=10, ua=(30, -5), fa=(60, 10), th=(80, -5), sh=(-80, -90)),
    "raise": dict(lean=-6, ua=(170, 20), fa=(175, 30), th=(8, -8), sh=(0, 0)),
    "hunch": dict(lean=28, ua=(40, 25), fa=(70, 50), th=(20, -12), sh=(-10, -6)),
    "fallen": dict(lean=80, ua=(120, 100), fa=(140, 120), th=(90, 70), sh=(90, 80)),
    "aim": dict(lean=0, ua=(90, 80), fa=(90, 20), th=(14, -14), sh=(0, 0)),
    "sheathe": dict(lean=2, ua=(25, -30), fa=(80, 50), th=(6, -6), sh=(0, 0)),
}


def figure(x, y, size=1.0, kind="warden", pose="stand", facing=1, glow=True):
    """A cut-paper fighter standing at (x, y) (feet), about 190 px tall at size 1."""
    look = LOOKS[kind]
    p = POSES[pose]
    s = size * (1.35 if kind == "giant" else 1.0) * (0.7 if kind == "child" else 1.0)
    out = []

    def P(lx, ly):  # local (y up, +x towards facing) to page
        return x + lx * s * facing, y - ly * s

    thigh, shin, upper, fore, torso = 44, 44, 34, 32, 62
    hip = (0, thigh + shin - 4)
    if pose == "kneel":
        hip = (0, 52)
    if pose == "fallen":
        hip = (0, 16)
    lean = p["lean"]
    # the torso rises from the hip, leaning forward by `lean` degrees
    neck = (hip[0] + math.sin(math.radians(lean)) * torso, hip[1] + math.cos(math.radians(lean)) * torso)
    head = (neck[0] + math.sin(math.radians(lean)) * 22, neck[1] + math.cos(math.radians(lean)) * 22)

    def limb(start, a1, l1, a2, l2):
        j = (start[0] + math.sin(math.radians(a1)) * l1, start[1] - math.cos(math.radians(a1)) * l1)
        e = (j[0] + math.sin(math.radians(a2)) * l2, j[1] - math.cos(math.radians(a2)) * l2)
        return j, e

    legs = []
    for i in (1, 0):  # back leg first
        kn, ft = limb(hip, p["th"][i], thigh, p["th"][i] + p["sh"][i], shin)
        legs.append((kn, ft))
    arms = []
    sh = (neck[0] - math.sin(math.radians(lean)) * 6, neck[1] - 8)
    for i in (1, 0):
        el, hd = limb(sh, p["ua"][i], upper, p["ua"][i] + (p["fa"][i] - p["ua"][i]), fore)
        arms.append((el, hd))

    def stroke(points, color, width):
        pp = [P(*q) for q in points]
        out.append(line(pp, INK, (width + 7) * s))
        out.append(line(pp, color, width * s))

    # back limbs
    kn, ft = legs[0]
    stroke([hip, kn, ft], look["legs"], 17)
    el, hd = arms[0]
    stroke([sh, el, hd], look["top"], 13)
    # weapon in the back hand for "two"
    if look.get("weapon") == "two":
        out += weapon_line(P, hd, arms[0][0], s, "#cfd6de", 70)
    # body
    tw = 22
    ca, sa = math.cos(math.radians(lean)), math.sin(math.radians(lean))
    body = [
        (hip[0] - tw * ca * 0.9, hip[1] + tw * sa * 0.9),
        (hip[0] + tw * ca * 0.9, hip[1] - tw * sa * 0.9),
        (neck[0] + tw * ca * 0.75, neck[1] - tw * sa * 0.75),
        (neck[0] - tw * ca * 0.75, neck[1] + tw * sa * 0.75),
    ]
    out.append(poly([P(*q) for q in body], look["top"], INK, 4 * s))
    if look.get("sash"):
        a = (hip[0] + sa * 10, hip[1] + ca * 10)
        out.append(line([P(a[0] - tw * ca, a[1] + tw * sa), P(a[0] + tw * ca, a[1] - tw * sa)], look["sash"], 7 * s))
    # the robe or hakama, flaring from the waist to the knees
    if kind not in ("giant",):
        waist = (hip[0] + sa * 14, hip[1] + ca * 14)
        k0, k1 = legs[0][0], legs[1][0]
        lo = [(min(k0[0], k1[0]) - 14, min(k0[1], k1[1]) + 4), (max(k0[0], k1[0]) + 14, max(k0[1], k1[1]) + 4)]
        skirt = [(waist[0] - tw * ca, waist[1] + tw * sa), (waist[0] + tw * ca, waist[1] - tw * sa), lo[1], lo[0]]
        out.append(poly([P(*q) for q in skirt], look["legs"], INK, 4 * s))
    # front leg
    kn, ft = legs[1]
    stroke([hip, kn, ft], look["legs"], 17)
    # head
    hx, hy = P(*head)
    out.append(circle(hx, hy, 15 * s, look["skin"], INK, 3.5 * s))
    if kind == "warden":
        # hair: a dark cap with a high tail streaming back, tied with a red ribbon
        out.append(path(f"M{f(hx - 15 * s)} {f(hy)} A{f(15 * s)} {f(15 * s)} 0 0 1 {f(hx + 15 * s)} {f(hy - 1)}"
                        f" L{f(hx + 4 * s * facing)} {f(hy - 6 * s)} Z", INK))
        tail = [(hx - 6 * s * facing, hy - 12 * s), (hx - 28 * s * facing, hy - 16 * s),
                (hx - 52 * s * facing, hy - 6 * s), (hx - 66 * s * facing, hy + 8 * s)]
        out.append(path(smooth(tail), "none", INK, 8 * s))
        out.append(line([(hx - 8 * s * facing, hy - 12 * s), (hx - 22 * s * facing, hy - 26 * s),
                         (hx - 34 * s * facing, hy - 18 * s)], RED, 4.5 * s))
    if look.get("hair") and kind != "warden":
        out.append(path(f"M{f(hx - 15 * s)} {f(hy + 2)} A{f(15 * s)} {f(15 * s)} 0 0 1 {f(hx + 15 * s)} {f(hy + 2)} Z",
                        look["hair"]))
    if look.get("beard"):
        out.append(poly([(hx - 6 * s * facing, hy + 8 * s), (hx + 12 * s * facing, hy + 6 * s),
                         (hx + 6 * s * facing, hy + 30 * s)], look["hair"], INK, 2 * s))
    if look.get("hat"):
        out.append(poly([(hx - 30 * s, hy - 4 * s), (hx, hy - 24 * s), (hx + 30 * s, hy - 4 * s)],
                        look["hat"], INK, 3.5 * s))
    if look.get("band"):
        out.append(line([(hx - 15 * s, hy - 5 * s), (hx + 15 * s, hy - 5 * s)], look["band"], 5 * s))
    if look.get("mask"):
        out.append(circle(hx, hy, 17 * s, "#b8322a", INK, 3.5 * s))
        out.append(poly([(hx - 12 * s, hy - 10 * s), (hx - 20 * s, hy - 34 * s), (hx - 4 * s, hy - 14 * s)], GOLD, INK, 2.5 * s))
        out.append(poly([(hx + 12 * s, hy - 10 * s), (hx + 20 * s, hy - 34 * s), (hx + 4 * s, hy - 14 * s)], GOLD, INK, 2.5 * s))
        out.append(line([(hx - 9 * s, hy - 1 * s), (hx - 3 * s, hy + 2 * s)], INK, 3 * s))
        out.append(line([(hx + 9 * s, hy - 1 * s), (hx + 3 * s, hy + 2 * s)], INK, 3 * s))
        out.append(line([(hx - 8 * s, hy + 9 * s), (hx + 8 * s, hy + 9 * s)], "#f4efe6", 3 * s))
    if kind in ("warden", "master", "villager", "child"):
        # an inked eye and brow, looking the way the figure faces
        ex = hx + 7 * s * facing
        out.append(line([(ex - 3 * s, hy + 1 * s), (ex + 3 * s, hy + 1 * s)], INK, 2.4 * s))
        out.append(line([(ex - 4 * s, hy - 5 * s), (ex + 4 * s, hy - 6 * s)], INK, 1.6 * s))
    if look.get("eyes") and glow:
        ex = hx + 6 * s * facing
        out.append(circle(ex, hy + 1 * s, 9 * s, "url(#greenGlow)"))
        out.append(circle(ex, hy + 1 * s, 2.4 * s, "#d9ffb8"))
    # front arm and weapon
    el, hd = arms[1]
    weapon = look.get("weapon")
    if weapon in ("sword", "two"):
        out += weapon_line(P, hd, el, s, "#dfe4ea", 92 if weapon == "sword" else 72)
    elif weapon == "hoe":
        out += weapon_line(P, hd, el, s, "#8a6a42", 80, blade=False)
    elif weapon == "club":
        out += weapon_line(P, hd, el, s, "#4a3a30", 90, blade=False, width=12)
    elif weapon == "bow":
        bx, by = P(*hd)
        out.append(path(f"M{f(bx)} {f(by - 58 * s)} Q{f(bx + 34 * s * facing)} {f(by)} {f(bx)} {f(by + 58 * s)}",
                        "none", INK, 7 * s))
        out.append(path(f"M{f(bx)} {f(by - 58 * s)} Q{f(bx + 34 * s * facing)} {f(by)} {f(bx)} {f(by + 58 * s)}",
                        "none", "#8a5a2a", 3.5 * s))
        out.append(line([(bx, by - 58 * s), (bx, by + 58 * s)], "#e8e0cc", 1.5 * s))
    stroke([sh, el, hd], look["top"], 13)
    hx2, hy2 = P(*hd)
    out.append(circle(hx2, hy2, 6.5 * s, look["skin"], INK, 2.5 * s))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def weapon_line(P, hand, elbow, s, color, length, blade=True, width=5):
    dx, dy = hand[0] - elbow[0], hand[1] - elbow[1]
    n = math.hypot(dx, dy) or 1
    dx, dy = dx / n, dy / n
    hilt = (hand[0] - dx * 12, hand[1] - dy * 12)
    tip = (hand[0] + dx * length, hand[1] + dy * length)
    a, b, c = P(*hilt), P(*hand), P(*tip)
    out = [line([a, c], INK, (width + 5) * s), line([b, c], color, width * s)]
    out.append(line([a, b], INK if blade else color, (width + 1) * s))
    if blade:
        g = (hand[0] + dx * 2, hand[1] + dy * 2)
        gx, gy = P(*g)
        out.append(circle(gx, gy, 5 * s, GOLD, INK, 2 * s))
    return out


# ----------------------------------------------------------------------------- scenery

def sky(x0, y0, x1, y1, top, bottom, gid):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#{gid})"/>')


def ridge(x0, x1, base, height, color, seed, jag=7, shadow=True, bottom=None):
    rnd = random.Random(seed)
    n = jag
    points = [(x0 - 20, bottom if bottom else base + 400)]
    for i in range(n + 1):
        t = i / n
        px = x0 - 20 + (x1 - x0 + 40) * t
        py = base - height * (0.35 + 0.65 * rnd.random())
        points.append((px, py))
        if i < n:
            points.append((px + (x1 - x0) / n * 0.5, base - height * 0.2 * rnd.random()))
    points.append((x1 + 20, bottom if bottom else base + 400))
    return poly(points, color, extra='filter="url(#cut)"' if shadow else "")


def gate(x, y, size, lit, color="#8f2a22"):
    """A lantern gate: two posts, two beams and a lantern under the top beam."""
    s = size
    out = []
    if lit:
        out.append(circle(x, y - 150 * s, 90 * s, "url(#lanternGlow)"))
    post = lambda px: poly([(px - 7 * s, y), (px - 5 * s, y - 190 * s), (px + 5 * s, y - 190 * s), (px + 7 * s, y)],
                           color, INK, 3 * s)
    out.append(post(x - 60 * s))
    out.append(post(x + 60 * s))
    out.append(poly([(x - 92 * s, y - 196 * s), (x + 92 * s, y - 196 * s), (x + 82 * s, y - 212 * s),
                     (x - 82 * s, y - 212 * s)], color, INK, 3 * s))
    out.append(poly([(x - 104 * s, y - 214 * s), (x + 104 * s, y - 214 * s), (x + 96 * s, y - 226 * s),
                     (x - 96 * s, y - 226 * s)], INK))
    out.append(poly([(x - 74 * s, y - 160 * s), (x + 74 * s, y - 160 * s), (x + 74 * s, y - 170 * s),
                     (x - 74 * s, y - 170 * s)], color, INK, 3 * s))
    out.append(line([(x, y - 170 * s), (x, y - 150 * s)], INK, 2.5 * s))
    body = "#f6d27a" if lit else "#5e5660"
    out.append(ellipse(x, y - 128 * s, 17 * s, 23 * s, body, f'stroke="{INK}" stroke-width="{f(3 * s)}"'))
    out.append(line([(x - 16 * s, y - 128 * s), (x + 16 * s, y - 128 * s)], INK if lit else "#3a3440", 1.5 * s))
    out.append(poly([(x - 9 * s, y - 150 * s), (x + 9 * s, y - 150 * s), (x + 7 * s, y - 154 * s), (x - 7 * s, y - 154 * s)], INK))
    out.append(poly([(x - 9 * s, y - 104 * s), (x + 9 * s, y - 104 * s), (x + 7 * s, y - 100 * s), (x - 7 * s, y - 100 * s)], INK))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def road_of_gates(x0, x1, y_base, lit_count, scale=0.32, seed=3):
    """The seven gates climbing a mountain, lowest on the left."""
    out = []
    for i in range(7):
        t = i / 6
        gx = x0 + (x1 - x0) * t
        gy = y_base - t * 260 + math.sin(t * 9) * 12
        out.append(gate(gx, gy, scale * (1 - 0.45 * t), i < lit_count))
    return "".join(out)


def serpent(points, width, color="#2e4a3a", belly="#7a9a6a", head=True, eye_glow=True):
    d = smooth(points)
    out = [path(d, "none", INK, width + 10), path(d, "none", color, width),
           path(d, "none", belly, width * 0.28, 'stroke-dasharray="2 14" opacity="0.9"'),
           path(d, "none", "#1f3428", width * 0.5, f'stroke-dasharray="{f(width * 0.35)} {f(width * 0.5)}" opacity="0.5"')]
    if head:
        (x1, y1), (x2, y2) = points[-2], points[-1]
        a = math.atan2(y2 - y1, x2 - x1)
        ca, sa = math.cos(a), math.sin(a)
        L, Wd = width * 1.6, width * 0.95

        def T(u, v):
            return x2 + u * ca - v * sa, y2 + u * sa + v * ca

        out.append(poly([T(-10, -Wd), T(L * 0.7, -Wd * 0.8), T(L, -Wd * 0.25), T(L * 1.05, 0), T(L, Wd * 0.3),
                         T(L * 0.6, Wd * 0.9), T(-10, Wd)], color, INK, 5))
        out.append(poly([T(L * 0.55, Wd * 0.15), T(L * 1.02, Wd * 0.08), T(L * 0.6, Wd * 0.55)], "#f4efe6", INK, 2))
        ex, ey = T(L * 0.45, -Wd * 0.45)
        if eye_glow:
            out.append(circle(ex, ey, width * 0.7, "url(#greenGlow)"))
        out.append(ellipse(ex, ey, width * 0.2, width * 0.13, "#d9ffb8" if eye_glow else "#6a7a5a",
                           f'stroke="{INK}" stroke-width="2"'))
        # forked tongue
        tx, ty = T(L * 1.05, 0)
        fx, fy = T(L * 1.05 + width * 0.9, 0)
        out.append(line([(tx, ty), (fx, fy)], RED, 4))
        out.append(line([(fx, fy), T(L * 1.05 + width * 1.2, -width * 0.25)], RED, 3))
        out.append(line([(fx, fy), T(L * 1.05 + width * 1.2, width * 0.25)], RED, 3))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def water(x0, y0, x1, y1, color, light):
    out = [f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{color}"/>']
    rnd = random.Random(int(x0 + y0))
    for i in range(26):
        wx = x0 + rnd.random() * (x1 - x0)
        wy = y0 + 10 + rnd.random() * (y1 - y0 - 20)
        wl = 30 + rnd.random() * 60
        out.append(line([(wx, wy), (wx + wl, wy)], light, 3, 'opacity="0.6"'))
    return "".join(out)


def bamboo(x, top, bottom, width, color, rnd):
    out = [poly([(x - width / 2, bottom), (x - width / 2, top), (x + width / 2, top), (x + width / 2, bottom)], color, INK, 3)]
    y = bottom - 60 - rnd.random() * 40
    while y > top + 30:
        out.append(line([(x - width / 2, y), (x + width / 2, y)], INK, 3))
        if rnd.random() < 0.4:
            d = 1 if rnd.random() < 0.5 else -1
            out.append(poly([(x, y), (x + d * 60, y - 24), (x + d * 14, y - 6)], "#4f7a3e", INK, 2))
        y -= 70 + rnd.random() * 50
    return "".join(out)


def flames(x, y, size, rnd):
    out = [circle(x, y - 40 * size, 110 * size, "url(#fireGlow)")]
    for k in range(5):
        fx = x + (k - 2) * 22 * size + rnd.uniform(-8, 8) * size
        h = (70 + rnd.random() * 60) * size
        out.append(path(f"M{f(fx - 22 * size)} {f(y)} Q{f(fx - 18 * size)} {f(y - h * 0.6)} {f(fx)} {f(y - h)}"
                        f" Q{f(fx + 18 * size)} {f(y - h * 0.6)} {f(fx + 22 * size)} {f(y)} Z", "#ff8a2a", INK, 2.5))
        out.append(path(f"M{f(fx - 10 * size)} {f(y)} Q{f(fx - 8 * size)} {f(y - h * 0.4)} {f(fx)} {f(y - h * 0.65)}"
                        f" Q{f(fx + 8 * size)} {f(y - h * 0.4)} {f(fx + 10 * size)} {f(y)} Z", "#ffd15c"))
    return "".join(out)


def house(x, y, w, h, wall, roof, lit=False):
    out = [poly([(x, y), (x, y - h), (x + w, y - h), (x + w, y)], wall, INK, 3),
           poly([(x - w * 0.18, y - h), (x + w * 0.5, y - h - w * 0.45), (x + w * 1.18, y - h)], roof, INK, 3)]
    if lit:
        out.append(poly([(x + w * 0.35, y - h * 0.3), (x + w * 0.35, y - h * 0.7), (x + w * 0.65, y - h * 0.7),
                         (x + w * 0.65, y - h * 0.3)], "#f6c25a", INK, 2))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def moon(x, y, r, color="#f4f0dc"):
    return circle(x, y, r * 1.8, "url(#lanternGlow)", extra='opacity="0.35"') + circle(x, y, r, color, INK, 3)


def sun(x, y, r):
    out = [circle(x, y, r * 2.2, "url(#lanternGlow)")]
    for k in range(12):
        a = k * math.pi / 6
        out.append(line([(x + math.cos(a) * r * 1.2, y + math.sin(a) * r * 1.2),
                         (x + math.cos(a) * r * 1.6, y + math.sin(a) * r * 1.6)], "#f6b04a", 5))
    out.append(circle(x, y, r, "#f9d36a", INK, 3))
    return "".join(out)


def rope_bridge(x0, y0, x1, y1, sag):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
    out = [path(f"M{f(x0)} {f(y0)} Q{f(mx)} {f(my)} {f(x1)} {f(y1)}", "none", "#3b2a22", 6),
           path(f"M{f(x0)} {f(y0 - 40)} Q{f(mx)} {f(my - 40)} {f(x1)} {f(y1 - 40)}", "none", "#3b2a22", 3)]
    for k in range(1, 14):
        t = k / 14
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        out.append(line([(bx, by), (bx, by - 40)], "#3b2a22", 2))
        out.append(line([(bx - 10, by + 1), (bx + 10, by - 1)], "#7a5533", 7))
    return "".join(out)


def speed_lines(cx, cy, r0, r1, n, color=INK, seed=1):
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        a = rnd.random() * math.tau
        a0 = r0 + rnd.random() * 40
        out.append(line([(cx + math.cos(a) * a0, cy + math.sin(a) * a0),
                         (cx + math.cos(a) * r1, cy + math.sin(a) * r1)], color, 2 + rnd.random() * 3, 'opacity="0.55"'))
    return "".join(out)


def slash_arc(cx, cy, r, a0, a1, color="#ffffff"):
    x0, y0 = cx + math.cos(math.radians(a0)) * r, cy + math.sin(math.radians(a0)) * r
    x1, y1 = cx + math.cos(math.radians(a1)) * r, cy + math.sin(math.radians(a1)) * r
    return (path(f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 0 1 {f(x1)} {f(y1)}", "none", LANTERN, 16, 'opacity="0.35" filter="url(#softglow)"') +
            path(f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 0 1 {f(x1)} {f(y1)}", "none", color, 6, 'opacity="0.9"'))


def ground(x0, x1, y, color, y1=900):
    return f'<rect x="{x0 - 10}" y="{y}" width="{x1 - x0 + 20}" height="{y1 - y}" fill="{color}"/>'


def snowfall(x0, y0, x1, y1, n, seed):
    rnd = random.Random(seed)
    return "".join(circle(x0 + rnd.random() * (x1 - x0), y0 + rnd.random() * (y1 - y0), 1.5 + rnd.random() * 3, "#ffffff",
                          extra='opacity="0.85"') for _ in range(n))


def embers(x0, y0, x1, y1, n, seed):
    rnd = random.Random(seed)
    return "".join(circle(x0 + rnd.random() * (x1 - x0), y0 + rnd.random() * (y1 - y0), 1.5 + rnd.random() * 2.5,
                          "#ffc04a", extra='opacity="0.9"') for _ in range(n))


def sfx(x, y, text=None, size=64, color=RED, angle=-8):
    """A jagged burst for a blow or a shock; no words, so every language reads it."""
    r = size * 0.9
    points = []
    for k in range(18):
        a = math.tau * k / 18 + math.radians(angle)
        rr = r if k % 2 == 0 else r * 0.55
        points.append((x + math.cos(a) * rr * 1.25, y + math.sin(a) * rr * 0.85))
    out = poly(points, "#fff4d6", INK, 4, 'filter="url(#cut)"')
    inner = [((px - x) * 0.55 + x, (py - y) * 0.55 + y) for px, py in points]
    out += poly(inner, color)
    return out


# ----------------------------------------------------------------------------- page

class Page:
    def __init__(self, name):
        self.name = name
        self.defs = []
        self.panels = []
        self.n = 0

    def panel(self, shape, content):
        """`shape`: the panel's outline (a polygon); `content`: its drawing, clipped to it."""
        self.n += 1
        cid = f"p{self.n}"
        # Under the drawing, the panel's first gradient (its sky) fills the whole panel, so
        # that no paper shows where a slanted edge runs past the scenery.
        m = re.search(r'fill="url\(#([A-Za-z0-9_]+)\)"', content)
        if m:
            xs, ys = [q[0] for q in shape], [q[1] for q in shape]
            content = (f'<rect x="{min(xs)}" y="{min(ys)}" width="{max(xs) - min(xs)}" '
                       f'height="{max(ys) - min(ys)}" fill="url(#{m.group(1)})"/>') + content
        self.defs.append(f'<clipPath id="{cid}"><polygon points="{pts(shape)}"/></clipPath>')
        self.panels.append(f'<g clip-path="url(#{cid})">{content}</g>'
                           f'<polygon points="{pts(shape)}" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')

    def svg(self):
        x0, y0, x1, y1 = STRIP
        strip = (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{PAPER_LIGHT}" stroke="{INK}" stroke-width="4"/>'
                 f'<rect x="{x0 + 8}" y="{y0 + 8}" width="{x1 - x0 - 16}" height="{y1 - y0 - 16}" fill="none" stroke="{RED}" stroke-width="1.5" opacity="0.6"/>')
        for sx in (x0 + 18, x1 - 18 - 52):
            strip += (f'<rect x="{sx}" y="{(y0 + y1) / 2 - 26}" width="52" height="52" rx="5" fill="{RED}" opacity="0.88"/>'
                      f'<rect x="{sx + 5}" y="{(y0 + y1) / 2 - 21}" width="42" height="42" rx="3" fill="none" stroke="{PAPER_LIGHT}" stroke-width="2.5"/>')
        strip += gate((x0 + 44), (y0 + y1) / 2 + 20, 0.17, True, color=PAPER_LIGHT).replace('filter="url(#cut)"', "")
        strip += gate((x1 - 44), (y0 + y1) / 2 + 20, 0.17, True, color=PAPER_LIGHT).replace('filter="url(#cut)"', "")
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f"<!-- A comic page: cut-paper panels inked on rice paper, and a strip for the caption. -->\n"
                f"<defs>{defs_common()}{''.join(self.defs)}</defs>\n"
                f'<rect width="{W}" height="{H}" fill="{PAPER}"/>\n'
                f'<rect width="{W}" height="{H}" fill="{PAPER}" filter="url(#paper)"/>\n'
                + f'<g transform="translate(0 36) scale(1 {PANEL_SQUASH:.4f}) translate(0 -36)">'
                + "\n".join(self.panels) + "</g>\n" + strip + "\n</svg>\n")

    def write(self):
        os.makedirs(OUT_PAGES, exist_ok=True)
        with open(os.path.join(OUT_PAGES, self.name + ".svg"), "w") as fh:
            fh.write(self.svg())


# Panel shapes inside the page margin (36..1564 x 36..718).
L, T, R, B = 36, 36, 1564, 718


def two_across(split=960, slant=60):
    return ([(L, T), (split + slant, T), (split - slant, B), (L, B)],
            [(split + slant + 24, T), (R, T), (R, B), (split - slant + 24, B)])


def top_and_two(mid=400, split=800, slant=40):
    return ([(L, T), (R, T), (R, mid), (L, mid)],
            [(L, mid + 22), (split + slant, mid + 22), (split - slant, B), (L, B)],
            [(split + slant + 24, mid + 22), (R, mid + 22), (R, B), (split - slant + 24, B)])


def three_across(a=560, b=1060):
    return ([(L, T), (a + 30, T), (a - 30, B), (L, B)],
            [(a + 54, T), (b + 30, T), (b - 30, B), (a - 6, B)],
            [(b + 54, T), (R, T), (R, B), (b - 6, B)])


# ============================================================================ pages


def shrine(x, y, s, roof="#8f2a22", wall="#e8dcc0"):
    out = [poly([(x - 60 * s, y), (x - 60 * s, y - 70 * s), (x + 60 * s, y - 70 * s), (x + 60 * s, y)], wall, INK, 3),
           poly([(x - 95 * s, y - 66 * s), (x, y - 130 * s), (x + 95 * s, y - 66 * s), (x + 80 * s, y - 58 * s),
                 (x - 80 * s, y - 58 * s)], roof, INK, 3),
           poly([(x - 14 * s, y), (x - 14 * s, y - 44 * s), (x + 14 * s, y - 44 * s), (x + 14 * s, y)], INK)]
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def mountain_road(x0, x1, top, bottom, palette, lit, seed, shrine_dark=False, serpent_coil=False):
    """The whole road: far ridges, the peak with its shrine and the seven gates up its flank."""
    out = []
    out.append(ridge(x0, x1, bottom - 200, 160, palette["far"], seed, 9))
    peak = [(x0 - 20, bottom), (x0 + (x1 - x0) * 0.15, bottom - 120), (x0 + (x1 - x0) * 0.62, top + 70),
            (x0 + (x1 - x0) * 0.72, top + 90), (x1 + 20, bottom - 60), (x1 + 20, bottom)]
    out.append(poly(peak, palette["near"], extra='filter="url(#cut)"'))
    px = x0 + (x1 - x0) * 0.665
    out.append(shrine(px, top + 84, 0.55, roof="#5a1e22" if shrine_dark else "#8f2a22"))
    if serpent_coil:
        pts_ = [(px - 80, top + 100), (px - 50, top + 40), (px + 40, top + 30), (px + 80, top + 80),
                (px + 20, top + 120), (px - 60, top + 90), (px - 20, top + 20), (px + 50, top - 10)]
        out.append(serpent(pts_, 22))
    # the road winding up to the shrine, with the gates along it
    road = [(x0 + (x1 - x0) * 0.05, bottom - 30), (x0 + (x1 - x0) * 0.25, bottom - 90),
            (x0 + (x1 - x0) * 0.38, bottom - 160), (x0 + (x1 - x0) * 0.5, top + 220), (px - 10, top + 96)]
    out.append(path(smooth(road), "none", palette.get("road", "#c9b48a"), 10, 'opacity="0.85"'))
    for i in range(7):
        t = i / 6
        k = t * (len(road) - 1)
        j = min(int(k), len(road) - 2)
        u = k - j
        gx = road[j][0] * (1 - u) + road[j + 1][0] * u
        gy = road[j][1] * (1 - u) + road[j + 1][1] * u
        out.append(gate(gx, gy + 6, 0.3 * (1 - 0.5 * t), i < lit))
    return "".join(out)


PAL = {
    1: dict(sky=("#f2b896", "#f8e4c6"), far="#9a8aa8", near="#5e5577", ground="#4a5a52", water="#6f98ad", road="#d8c49a"),
    2: dict(sky=("#d8e8c4", "#f4f1dc"), far="#9ab08a", near="#5f7a4e", ground="#6b5a3e", road="#cdb98a"),
    3: dict(sky=("#a8d4e4", "#f3f0de"), far="#a8b890", near="#6f8a45", ground="#8a7448", road="#e0cc98"),
    4: dict(sky=("#ee9a58", "#f8d89a"), far="#b07a6a", near="#6a3e38", ground="#4a2e2a", road="#d8a870"),
    5: dict(sky=("#5a2848", "#e8763a"), far="#6a3a50", near="#2c1e2a", ground="#3a2428", road="#8a5a48"),
    6: dict(sky=("#18223e", "#3e5078"), far="#5a6a90", near="#aebfd6", ground="#dfe8f2", road="#c8d4e4"),
    7: dict(sky=("#211838", "#7a4a6a"), far="#4a3a5e", near="#2a2236", ground="#3a2a3a", road="#6a5a6a"),
    8: dict(sky=("#f5a862", "#fde9c0"), far="#c89a9a", near="#7a5a78", ground="#6a6a4a", road="#f0d8a0"),
}


def bg(chapter, x0=0, y0=0, x1=W, y1=H, gid=None):
    if isinstance(y1, str):
        gid, y1 = y1, B
    p = PAL[chapter]
    return sky(x0, y0, x1, y1, p["sky"][0], p["sky"][1], gid or f"sky{chapter}_{x0}_{y0}")


pages = []

# ------------------------------------------------------------------ Comics01: the dark falls
pg = Page("comics01_1")
a, b, c = top_and_two(mid=420, split=860)
pg.panel(a, bg(1, gid="s1a") + sun(300, 330, 60) + mountain_road(L, R, T + 20, 420, PAL[1], 7, 11)
         + ridge(L, R, 440, 60, "#4a4266", 12, 12))
pg.panel(b, sky(L, 440, 900, B, "#1a1428", "#3a2a48", "s1b") + moon(160, 520, 26, "#cfd8c8")
         + ridge(L, 900, B + 40, 260, "#2a2236", 13, 5)
         + shrine(480, 640, 0.9, roof="#5a1e22")
         + serpent([(220, 720), (260, 600), (420, 560), (620, 590), (660, 670), (520, 710), (380, 660), (430, 580), (580, 540)], 34))
pg.panel(c, sky(880, 440, R, B, "#241a30", "#3a2c40", "s1c")
         + gate(1210, 760, 1.5, False)
         + path("M1200 500 Q1180 470 1215 440 Q1250 410 1220 380", "none", "#8a8290", 8, 'opacity="0.6"')
         + path("M1230 520 Q1260 480 1235 450", "none", "#8a8290", 5, 'opacity="0.5"'))
pages.append(pg)

pg = Page("comics01_2")
a, b = two_across(split=820, slant=50)
rnd = random.Random(4)
village = (sky(L, T, 900, B, "#2a2038", "#4a3a4e", "s12a") + ridge(L, 900, 520, 120, "#3a3048", 21, 6)
           + house(90, 560, 150, 90, "#5a4a48", "#2a1e24") + house(560, 540, 170, 100, "#5a4a48", "#2a1e24")
           + ground(L, 900, 560, "#332a36"))
for i, (fx, fs, fc) in enumerate([(200, 1.0, 1), (380, 1.25, 1), (620, 1.1, -1)]):
    village += figure(fx, 700 - 10 * i, fs, "thrall", "hunch", fc)
pg.panel(a, village)
landing = (bg(1, 870, T, R, "s12b") + sun(1380, 250, 70) + ridge(870, R, 420, 90, "#8a7a98", 22, 5)
           + water(870, 430, R, B, PAL[1]["water"], "#d8ecf4")
           + poly([(980, B), (1060, 560), (1564, 560), (1564, B)], "#6a5040", INK, 4)
           + "".join(line([(1060 + k * 60, 560), (980 + k * 64, B)], INK, 2, 'opacity="0.5"') for k in range(10))
           + gate(1450, 580, 0.8, False)
           + figure(1200, 700, 1.7, "warden", "raise", 1))
pg.panel(b, landing)
pages.append(pg)

# ------------------------------------------------------------------ Comics02: the first gate
pg = Page("comics02_1")
a, b = two_across(split=900)
pg.panel(a, bg(1, L, T, 980, B, "s21a") + water(L, 470, 980, B, PAL[1]["water"], "#d8ecf4")
         + poly([(L, 560), (700, 560), (640, B), (L, B)], "#6a5040", INK, 4)
         + speed_lines(440, 380, 150, 700, 36, "#fff2c0", 21)
         + gate(440, 580, 1.6, True) + figure(720, 700, 1.3, "warden", "sheathe", -1))
group = ""
for fx, pose, fc in [(1130, "kneel", 1), (1300, "stand", -1), (1460, "kneel", -1)]:
    group += figure(fx, 690, 1.2, "villager", pose, fc)
pg.panel(b, sky(960, T, R, B, "#f6cfa4", "#fbeeda", "s21b") + sun(1250, 220, 48)
         + ridge(960, R, 480, 100, "#b8a0a8", 23, 4) + water(960, 480, R, 580, PAL[1]["water"], "#e8f4f8")
         + ground(960, R, 580, "#7a6048") + group + figure(1230, 700, 1.0, "child", "raise", 1))
pages.append(pg)

pg = Page("comics02_2")
a, b, c = top_and_two(mid=430, split=900)
rnd = random.Random(8)
grove = bg(2, L, T, R, 440, "s22a") + ridge(L, R, 380, 80, "#a8c098", 31, 10)
for k in range(26):
    bx = L + 20 + k * 60 + rnd.uniform(-15, 15)
    grove += bamboo(bx, T - 10, 440, 14 + rnd.random() * 10, "#6f9a56" if k % 3 else "#5a8a48", rnd)
grove += ground(L, R, 380, "#8a7448", 440)
grove += (poly([(700, 400), (700, 230), (900, 230), (900, 400)], "#6a4a32", INK, 4)
          + "".join(line([(700 + k * 25, 230), (700 + k * 25, 400)], INK, 2) for k in range(1, 8))
          + gate(800, 404, 0.95, False))
grove += figure(560, 410, 1.0, "swordsman", "guard", 1) + figure(1040, 410, 1.0, "swordsman", "guard", -1)
pg.panel(a, grove)
lever = (sky(L, 450, 940, B, "#c8d8b0", "#e8ecd4", "s22b") + ground(L, 940, 640, "#8a7448")
         + poly([(300, 650), (300, 560), (520, 560), (520, 650)], "#5a4a3a", INK, 5)
         + line([(410, 600), (520, 470)], INK, 22) + line([(410, 600), (520, 470)], "#b08a52", 14)
         + circle(520, 470, 22, RED, INK, 5) + circle(410, 600, 14, GOLD, INK, 4)
         + sfx(620, 500, None, 60, RED, -10))
pg.panel(b, lever)
pg.panel(c, sky(960, 450, R, B, "#d8e8c4", "#f4f1dc", "s22c") + speed_lines(1260, 620, 120, 400, 26, "#6a8a56", 3)
         + ground(960, R, 660, "#8a7448") + figure(1260, 700, 1.2, "warden", "run", 1))
pages.append(pg)

# ------------------------------------------------------------------ Comics03: the eyes in the clouds
pg = Page("comics03_1")
a, b, c = top_and_two(mid=440, split=700)
clouds = "".join(ellipse(x, y, rx, ry, "#f8f4ea", 'opacity="0.9" filter="url(#cut)"')
                 for x, y, rx, ry in [(300, 120, 180, 50), (700, 90, 220, 60), (1200, 130, 240, 55), (1480, 80, 160, 40)])
eyes = (ellipse(900, 150, 300, 80, "#3a3a4a", 'opacity="0.25"') + circle(760, 150, 70, "url(#greenGlow)")
        + circle(1040, 150, 70, "url(#greenGlow)") + ellipse(760, 150, 34, 14, "#d9ffb8", f'stroke="{INK}" stroke-width="3"')
        + ellipse(1040, 150, 34, 14, "#d9ffb8", f'stroke="{INK}" stroke-width="3"')
        + ellipse(760, 150, 5, 13, INK) + ellipse(1040, 150, 5, 13, INK))
pg.panel(a, bg(3, L, T, R, 450, "s31a") + clouds + eyes + mountain_road(L, R, T + 140, 450, PAL[3], 2, 41))
pg.panel(b, sky(L, 460, 760, B, "#a8d4e4", "#f3f0de", "s31b") + ground(L, 760, 650, "#8a7448")
         + figure(380, 700, 1.05, "warden", "stand", 1))
pg.panel(c, sky(740, 460, R, B, "#2a2a3a", "#4a4a5a", "s31c")
         + circle(1150, 590, 200, "url(#greenGlow)") + ellipse(1150, 590, 230, 70, "#d9ffb8", f'stroke="{INK}" stroke-width="6"')
         + ellipse(1150, 590, 18, 66, INK) + path("M900 560 Q1150 470 1400 560", "none", INK, 8)
         + path("M900 620 Q1150 700 1400 620", "none", INK, 8))
pages.append(pg)

pg = Page("comics03_2")
a, b = two_across(split=880)
terr = bg(3, L, T, 960, B, "s32a")
for k, (ty, col) in enumerate([(260, "#a8c07a"), (380, "#8aa860"), (500, "#7a9a50"), (620, "#6a8a45")]):
    terr += poly([(L, ty), (960, ty - 40), (960, B), (L, B)], col, INK, 3, 'filter="url(#cut)"')
terr += house(120, 260, 160, 90, "#d8c8a8", "#6a4a32") + house(520, 220, 180, 100, "#d8c8a8", "#6a4a32")
wheel = ""
for k in range(8):
    ang = k * math.pi / 4
    wheel += line([(700, 520), (700 + math.cos(ang) * 120, 520 + math.sin(ang) * 120)], "#6a4a32", 12)
    wheel += poly([(700 + math.cos(ang) * 120, 520 + math.sin(ang) * 120),
                   (700 + math.cos(ang + 0.25) * 150, 520 + math.sin(ang + 0.25) * 150),
                   (700 + math.cos(ang - 0.05) * 150, 520 + math.sin(ang - 0.05) * 150)], "#dfe4ea", INK, 3)
terr += '<g filter="url(#cut)">' + circle(700, 520, 120, "none", INK, 14) + circle(700, 520, 120, "none", "#8a6a42", 8) + wheel + circle(700, 520, 24, "#6a4a32", INK, 4) + "</g>"
terr += figure(230, 250, 0.8, "archer", "aim", 1) + figure(620, 210, 0.8, "archer", "aim", 1)
pg.panel(a, terr)
arrows = ""
for k in range(9):
    ax, ay = 1000 + k * 60, 90 + (k % 3) * 70
    arrows += line([(ax, ay), (ax + 90, ay + 60)], INK, 4) + poly([(ax + 90, ay + 60), (ax + 74, ay + 58), (ax + 84, ay + 46)], INK)
pg.panel(b, sky(900, T, R, B, "#bfe0ea", "#f3f0de", "s32b") + ground(900, R, 600, "#8a7448") + arrows
         + "".join(line([(1050 + k * 90, 620 + (k % 2) * 30), (1090 + k * 90, 560 + (k % 2) * 30)], INK, 4) for k in range(5))
         + speed_lines(1240, 600, 90, 300, 18, "#6a5a3a", 5) + figure(1240, 700, 1.1, "warden", "kneel", 1)
         + sfx(1400, 430, None, 50, RED, -8))
pages.append(pg)

# ------------------------------------------------------------------ Comics04: the cliff bridges
pg = Page("comics04_1")
a, b = two_across(split=1100, slant=40)
cliff = (bg(4, L, T, 1160, B, "s41a") + sun(900, 220, 70) + ridge(L, 1160, 420, 120, PAL[4]["far"], 51, 7)
         + poly([(L, B), (L, 300), (180, 280), (300, 360), (330, B)], PAL[4]["near"], INK, 4, 'filter="url(#cut)"')
         + poly([(760, B), (800, 380), (980, 340), (1160, 390), (1160, B)], PAL[4]["near"], INK, 4, 'filter="url(#cut)"')
         + rope_bridge(300, 400, 800, 420, 90)
         + figure(520, 478, 0.55, "warden", "run", 1)
         + path("M60 700 Q400 640 760 700", "none", "#f8e0b8", 6, 'opacity="0.5"'))
pg.panel(a, cliff)
pg.panel(b, sky(1120, T, R, B, "#ee9a58", "#f8d89a", "s41b") + ground(1120, R, 620, "#6a3e38")
         + line([(1180, 300), (1180, 660)], "#3b2a22", 8) + line([(1500, 300), (1500, 660)], "#3b2a22", 8)
         + rope_bridge(1180, 340, 1500, 340, 40)
         + figure(1270, 690, 1.0, "double", "ready", -1) + figure(1450, 690, 1.0, "double", "ready", -1))
pages.append(pg)

pg = Page("comics04_2")
a, b = two_across(split=1000)
pg.panel(a, sky(L, T, 1060, B, "#e88a4a", "#f8d89a", "s42a") + sun(300, 240, 60)
         + poly([(L, B), (L, 600), (1060, 560), (1060, B)], "#4a2e2a", INK, 4)
         + rope_bridge(L, 560, 400, 600, 30)
         + figure(700, 690, 2.0, "giant", "ready", -1) + sfx(200, 440, None, 60, RED, -6))
close = (sky(1000, T, R, B, "#3a2430", "#6a3a3a", "s42b") + speed_lines(1300, 380, 150, 520, 40, "#f8d89a", 9)
         + figure(1300, 960, 3.2, "warden", "stand", -1))
pg.panel(b, close)
pages.append(pg)

# ------------------------------------------------------------------ Comics05: the mask falls
pg = Page("comics05_1")
a, b, c = three_across(520, 1060)
pg.panel(a, sky(L, T, 620, B, "#f0a860", "#f8d89a", "s51a") + ground(L, 620, 620, "#4a2e2a")
         + slash_arc(300, 420, 240, 200, 330) + figure(170, 690, 1.1, "warden", "slash", 1)
         + figure(460, 690, 1.1, "giant", "guard", -1) + sfx(330, 200, None, 60, RED, -10))
mask = ('<g filter="url(#cut)" transform="rotate(-24 800 330)">'
        + circle(800, 330, 90, "#b8322a", INK, 6)
        + poly([(740, 280), (700, 160), (770, 260)], GOLD, INK, 4) + poly([(860, 280), (900, 160), (830, 260)], GOLD, INK, 4)
        + line([(750, 320), (785, 335)], INK, 8) + line([(850, 320), (815, 335)], INK, 8)
        + line([(760, 380), (840, 380)], "#f4efe6", 8)
        + line([(800, 240), (790, 300), (812, 350), (796, 420)], INK, 5) + "</g>")
pg.panel(b, sky(560, T, 1110, B, "#4a2a2a", "#8a4a3a", "s51b") + speed_lines(800, 330, 110, 400, 30, "#f8d89a", 2) + mask
         + path("M700 560 Q760 600 720 660", "none", "#f8d89a", 5) + path("M900 560 Q850 610 890 660", "none", "#f8d89a", 5))
pg.panel(c, sky(1060, T, R, B, "#f0b070", "#f8e0b0", "s51c") + ground(1060, R, 620, "#4a2e2a")
         + figure(1320, 690, 1.5, "master", "kneel", -1))
pages.append(pg)

pg = Page("comics05_2")
a, b = two_across(split=760, slant=40)
pg.panel(a, sky(L, T, 820, B, "#d88a5a", "#f3c890", "s52a") + ground(L, 820, 620, "#4a2e2a")
         + figure(250, 700, 1.5, "master", "stand", 1) + figure(560, 700, 1.5, "warden", "stand", -1)
         + path("M210 160 Q240 80 420 90 Q600 100 600 170 Q600 240 420 240 L330 290 L350 236 Q210 230 210 160 Z",
                "#f7eedb", INK, 4) + gate(330, 210, 0.45, True) + line([(380, 160), (460, 160)], INK, 5)
         + poly([(460, 148), (484, 160), (460, 172)], INK) + serpent([(500, 190), (530, 140), (560, 170)], 12, head=False))
town = bg(5, 800, T, R, B, "s52b") + ridge(800, R, 420, 90, PAL[5]["far"], 61, 5)
rnd = random.Random(61)
for k in range(6):
    hx = 830 + k * 120
    town += house(hx, 640 - (k % 2) * 20, 100, 80 + (k % 3) * 20, "#4a3030", "#2c1e2a", lit=True)
for k in range(4):
    town += flames(880 + k * 190, 600 - (k % 2) * 20, 1.0 + 0.3 * (k % 2), rnd)
town += path("M900 420 Q1000 250 1150 300 Q1300 350 1400 180", "none", "#2a1a24", 60, 'opacity="0.55"')
town += embers(800, T, R, 600, 60, 62) + ground(800, R, 640, "#2a1a20")
pg.panel(b, town)
pages.append(pg)

# ------------------------------------------------------------------ Comics06: the snow pass
pg = Page("comics06_1")
a, b = two_across(split=900)
pg.panel(a, bg(6, L, T, 960, B, "s61a") + moon(760, 160, 50) + mountain_road(L, 960, T + 140, B, PAL[6], 5, 71)
         + snowfall(L, T, 960, B, 70, 72))
rnd = random.Random(73)
folk = (sky(900, T, R, B, "#1e2a4a", "#46587e", "s61b") + ridge(900, R, 480, 80, "#3a4a6a", 74, 5)
        + house(980, 600, 160, 90, "#3a3038", "#1e1a24") + path("M1040 500 Q1020 380 1100 300 Q1160 240 1120 160", "none", "#8a8aa0", 30, 'opacity="0.4"')
        + ground(900, R, 600, "#3a3a4a"))
for fx, fc in [(1180, 1), (1340, 1), (1480, -1)]:
    folk += figure(fx, 700, 1.1, "villager", "ready", fc)
    folk += '<g filter="url(#cut)">' + poly([(fx + 22 * fc, 610), (fx + 48 * fc, 610), (fx + 44 * fc, 650), (fx + 26 * fc, 650)], "#8a6a42", INK, 3) + "</g>"
pg.panel(b, folk + snowfall(900, T, R, B, 40, 75))
pages.append(pg)

pg = Page("comics06_2")
a, b, c = top_and_two(mid=420, split=720)
pg.panel(a, bg(6, L, T, R, 430, "s62a") + moon(1300, 120, 44) + ridge(L, R, 360, 160, "#8a9ac0", 81, 8)
         + ground(L, R, 360, "#dfe8f2", 430)
         + figure(640, 400, 0.9, "giant", "stand", 1) + figure(900, 400, 0.9, "giant", "stand", -1)
         + snowfall(L, T, R, 430, 90, 82))
pg.panel(b, sky(L, 440, 780, B, "#26345a", "#4a5a84", "s62b") + ground(L, 780, 640, "#dfe8f2")
         + speed_lines(380, 620, 80, 300, 20, "#ffffff", 83) + figure(380, 700, 1.2, "warden", "run", 1)
         + snowfall(L, 440, 780, B, 50, 84))
pg.panel(c, sky(760, 440, R, B, "#1a2440", "#34406a", "s62c") + ground(760, R, 650, "#c8d4e4")
         + figure(1060, 700, 0.85, "giant", "ready", -1) + figure(1380, 700, 0.85, "giant", "ready", -1))
pages.append(pg)

# ------------------------------------------------------------------ Comics07: the summit
pg = Page("comics07_1")
a, b, c = top_and_two(mid=440, split=820)
pg.panel(a, bg(7, L, T, R, 450, "s71a") + mountain_road(L, R, T + 70, 450, PAL[7], 6, 91, shrine_dark=True, serpent_coil=True))
pg.panel(b, sky(L, 460, 880, B, "#2a2040", "#5a3a5a", "s71b")
         + "".join(poly([(200 + k * 40, 700 - k * 30), (700 - k * 40, 700 - k * 30), (700 - k * 40, 690 - k * 30 - 14), (200 + k * 40, 690 - k * 30 - 14)],
                        "#5a4a5a", INK, 3) for k in range(6))
         + figure(450, 700, 0.95, "warden", "stand", 1))
pg.panel(c, sky(840, 460, R, B, "#1a1428", "#3a2a48", "s71c")
         + serpent([(860, 700), (1000, 540), (1200, 600), (1340, 520), (1500, 600), (1600, 520)], 60, head=False)
         + serpent([(850, 520), (980, 480), (1140, 500)], 40, head=False))
pages.append(pg)

pg = Page("comics07_2")
a, b = two_across(split=1080, slant=50)
pg.panel(a, sky(L, T, 1140, B, "#140e22", "#4a2a4a", "s72a") + shrine(200, 640, 1.3, roof="#5a1e22")
         + serpent([(320, 760), (420, 560), (640, 520), (760, 400), (700, 260), (820, 200)], 70)
         + speed_lines(860, 220, 160, 700, 30, "#8fff6a", 91))
pg.panel(b, sky(1110, T, R, B, "#2a2040", "#5a3a5a", "s72b") + ground(1110, R, 620, "#3a2a3a")
         + figure(1340, 700, 1.6, "warden", "guard", -1))
pages.append(pg)

# ------------------------------------------------------------------ Comics08: the road is lit
pg = Page("comics08_1")
a, b, c = three_across(560, 1060)
pg.panel(a, sky(L, T, 640, B, "#2a2040", "#8a5a6a", "s81a") + slash_arc(320, 360, 230, 190, 340)
         + figure(250, 690, 1.2, "warden", "strike", 1) + serpent([(640, 780), (560, 500), (480, 330), (400, 260)], 50)
         + sfx(140, 170, None, 56, RED, -10))
pg.panel(b, sky(600, T, 1120, B, "#7a4a6a", "#f5a862", "s81b") + shrine(860, 690, 1.0)
         + serpent([(700, 160), (760, 320), (900, 420), (1000, 620), (1060, 760)], 46, eye_glow=False)
         + speed_lines(880, 400, 120, 420, 24, "#fde9c0", 92))
pg.panel(c, bg(8, 1080, T, R, B, "s81c") + sun(1440, 150, 50) + ground(1080, R, 640, "#8a7448") + gate(1310, 700, 1.9, True))
pages.append(pg)

pg = Page("comics08_2")
a, b, c = top_and_two(mid=420, split=900)
pg.panel(a, bg(8, L, T, R, 430, "s82a") + sun(1350, 220, 70) + mountain_road(L, R, T + 30, 430, PAL[8], 7, 101))
cheer = sky(L, 440, 960, B, "#f8c890", "#fde9c0", "s82b") + ground(L, 960, 640, "#8a7448") + house(90, 640, 180, 100, "#d8c8a8", "#8f2a22", True)
for fx, kind, fc in [(360, "villager", 1), (520, "child", 1), (660, "villager", -1), (820, "master", -1)]:
    cheer += figure(fx, 710, 1.0, kind, "raise" if kind != "master" else "stand", fc)
pg.panel(b, cheer)
pg.panel(c, sky(920, 440, R, B, "#f8c890", "#fde9c0", "s82c") + ground(920, R, 650, "#8a7448")
         + gate(1400, 660, 0.9, True) + figure(1180, 710, 1.3, "warden", "sheathe", 1))
pages.append(pg)

for p in pages:
    p.write()


# ============================================================================ card and backdrops


def write(name, w, h, vw, vh, body, comment):
    os.makedirs(OUT_ART, exist_ok=True)
    with open(os.path.join(OUT_ART, name + ".svg"), "w") as fh:
        fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {vw} {vh}">\n'
                 f"<!-- {comment} -->\n<defs>{defs_common()}</defs>\n{body}\n</svg>\n")


# ---------------------------------------------------------------- chapter card, 952 x 553 units
CW, CH = 952, 553
body = []
body.append(f'<path d="M26 6 H{CW - 26} L{CW - 6} 26 V{CH - 26} L{CW - 26} {CH - 6} H26 L6 {CH - 26} V26 Z" fill="#1f1724" filter="url(#cut)"/>')
body.append(sky(12, 12, CW - 12, CH - 12, "#2a2034", "#1a1420", "cardsky").replace("<rect", '<rect opacity="0.9"'))
# mountains and the seven gates along the foot of the card
body.append(f'<clipPath id="cardclip"><path d="M26 6 H{CW - 26} L{CW - 6} 26 V{CH - 26} L{CW - 26} {CH - 6} H26 L6 {CH - 26} V26 Z"/></clipPath><g clip-path="url(#cardclip)">')
body.append(ridge(12, CW - 12, CH - 40, 120, "#2e2540", 5, 9, shadow=False, bottom=CH - 12))
body.append(ridge(12, CW - 12, CH - 14, 60, "#251d33", 6, 12, shadow=False, bottom=CH - 12))
for i in range(7):
    gx = 110 + i * (CW - 220) / 6
    body.append(gate(gx, CH - 34 - (i % 2) * 6, 0.22, True))
body.append("</g>")
body.append(f'<path d="M26 6 H{CW - 26} L{CW - 6} 26 V{CH - 26} L{CW - 26} {CH - 6} H26 L6 {CH - 26} V26 Z" fill="none" stroke="#e0b24a" stroke-width="3"/>')
body.append(f'<path d="M32 18 H{CW - 32} L{CW - 18} 32 V{CH - 32} L{CW - 32} {CH - 18} H32 L18 {CH - 32} V32 Z" fill="none" stroke="#8f2a22" stroke-width="2"/>')
for cx, cy in ((32, 18), (CW - 32, 18), (CW - 32, CH - 18), (32, CH - 18)):
    body.append(circle(cx, cy, 3, GOLD))
# the emblem above the title, and the rule under it
body.append(gate(CW / 2, 80, 0.3, True))
body.append(line([(CW / 2 - 260, 224), (CW / 2 + 260, 224)], "#8f2a22", 3))
body.append(line([(CW / 2 - 200, 230), (CW / 2 + 200, 230)], GOLD, 1.5, 'opacity="0.8"'))
body.append(poly([(CW / 2 - 10, 227), (CW / 2, 217), (CW / 2 + 10, 227), (CW / 2, 237)], GOLD, INK, 1.5))
write("card", int(CW * 1.5), int(CH * 1.5), CW, CH, "".join(body),
      "The chapter card: a lacquer tray with the seven gates along its foot. Title and text are laid over it.")

# ---------------------------------------------------------------- comics backdrop, 1706 x 720 units
BW, BH = 1706, 720
body = [f'<rect width="{BW}" height="{BH}" fill="#17121d"/>']
body.append(ridge(0, BW, BH - 120, 200, "#221a2c", 31, 14, shadow=False, bottom=BH))
body.append(ridge(0, BW, BH - 40, 120, "#1c1624", 32, 18, shadow=False, bottom=BH))
rnd = random.Random(5)
for k in range(60):
    x, y = rnd.random() * BW, rnd.random() * (BH - 300)
    body.append(circle(x, y, 1 + rnd.random() * 1.6, "#f4e8c8", extra=f'opacity="{0.25 + rnd.random() * 0.5:.2f}"'))
for i in range(7):
    # lanterns along the far ridges, where a wide screen shows them beside the page
    side = -1 if i < 4 else 1
    gx = BW / 2 + side * (520 + (i % 4) * 70)
    body.append(gate(gx, BH - 130 - (i % 4) * 26, 0.26, True))
body.append(f'<rect width="{BW}" height="{BH}" fill="url(#vignette)"/>')
vignette = ('<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75"><stop offset="0.5" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>')
write("backdrop", 1920, 810, BW, BH, vignette + "".join(body),
      "Behind the comic pages: night ridges and the seven lanterns, wide enough for 21:9.")

# ---------------------------------------------------------------- score backdrop, 1706 x 720 units
body = [sky(0, 0, BW, BH, "#3a2444", "#d8804a", "scoresky")]
body.append(sun(BW / 2 + 420, 150, 38))
body.append(ridge(0, BW, 470, 170, "#6a3a58", 41, 12))
body.append(mountain_road(0, BW, 90, 640, dict(far="#5a3450", near="#3a2438", road="#e8b070"), 7, 42))
body.append(ridge(0, BW, BH - 30, 90, "#24182a", 43, 14, bottom=BH))
body.append(embers(0, 0, BW, 500, 40, 44).replace("#ffc04a", "#ffe2a0"))
body.append(f'<rect width="{BW}" height="{BH}" fill="#140c18" opacity="0.25"/>')
write("score_backdrop", 1920, 810, BW, BH, "".join(body),
      "Behind the score table: the road of lit gates at dusk, dimmed so that the paper reads.")

# ---------------------------------------------------------------- the lit gate over the score table
body = [circle(60, 58, 56, "url(#lanternGlow)"), gate(60, 128, 0.48, True)]
write("lantern", 180, 210, 120, 140, "".join(body),
      "A lit lantern gate, the emblem over the score table.")
