#!/usr/bin/python3
"""Draws the story's comic pages (content/image/comicsNN_P.svg), the chapter cards and the
backdrops of the comics and score screens (content/images/comics/) in cut paper and ink.

The pictures are plain SVG and may be edited by hand; running this again redraws them all.
    /usr/bin/python3 content/images/comics/draw.py
The sound words are brush glyphs turned into paths here, so the baked pictures need no font;
drawing them needs the Debian packages python3-fonttools and fonts-arphic-ukai.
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
  <filter id="rim" x="-20%" y="-20%" width="140%" height="140%">
    <feMorphology in="SourceAlpha" operator="dilate" radius="4" result="d"/>
    <feGaussianBlur in="d" stdDeviation="3" result="b"/>
    <feFlood flood-color="#a8ff8a" flood-opacity="0.85"/>
    <feComposite in2="b" operator="in"/>
  </filter>
  <filter id="sepia">
    <feColorMatrix type="matrix" values="0.39 0.77 0.19 0 0  0.35 0.69 0.17 0 0  0.27 0.53 0.13 0 0  0 0 0 1 0"/>
  </filter>
  <radialGradient id="pvig" cx="0.5" cy="0.45" r="0.72">
    <stop offset="0.55" stop-color="#140c18" stop-opacity="0"/>
    <stop offset="1" stop-color="#140c18" stop-opacity="0.42"/>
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
    "raise": dict(lean=-6, ua=(140, 195), fa=(160, 185), th=(8, -8), sh=(0, 0)),
    "hunch": dict(lean=28, ua=(40, 25), fa=(70, 50), th=(20, -12), sh=(-10, -6)),
    "fallen": dict(lean=80, ua=(120, 100), fa=(140, 120), th=(90, 70), sh=(90, 80)),
    "aim": dict(lean=0, ua=(90, 80), fa=(90, 20), th=(14, -14), sh=(0, 0)),
    "sheathe": dict(lean=2, ua=(50, -10), fa=(-62, 60), th=(6, -6), sh=(0, 0)),
    "pull": dict(lean=-16, ua=(80, 70), fa=(84, 76), th=(-22, 34), sh=(14, -40)),
    "leap": dict(lean=24, ua=(125, -40), fa=(140, -20), th=(85, -35), sh=(-105, -25)),
    "carry": dict(lean=10, ua=(-10, 10), fa=(10, 30), th=(30, -24), sh=(-20, -10)),
}


HANDS = []  # where the last figure's hands are, for props that it holds


def figure(x, y, size=1.0, kind="warden", pose="stand", facing=1, glow=True, sil=None, shadow=None, armed=True):
    """A cut-paper fighter standing at (x, y) (feet), about 190 px tall at size 1.

    `sil` paints the whole figure in one dark colour (against the light, or far off) but for
    the thralls' eyes and the mask; `shadow` lays a pool of that colour under the feet."""
    look = dict(LOOKS[kind])
    if sil:
        for k in ("skin", "top", "legs", "hat", "hair", "sash", "band"):
            if k in look:
                look[k] = sil
    p = POSES[pose]
    s = size * (1.35 if kind == "giant" else 1.0) * (0.7 if kind == "child" else 1.0)
    out = []
    if shadow:
        out.append(ellipse(x, y + 3 * s, 52 * s, 9 * s, shadow, 'opacity="0.45"'))

    def P(lx, ly):  # local (y up, +x towards facing) to page; the soles rest on y
        return x + lx * s * facing, y - (ly + 16) * s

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
    HANDS[:] = [P(*arms[1][1]), P(*arms[0][1])]  # front hand, back hand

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
    weapon = look.get("weapon") if armed else None
    if weapon in ("sword", "two"):
        out += weapon_line(P, hd, el, s, "#dfe4ea", 92 if weapon == "sword" else 72)
        if pose == "sheathe":
            # the blade half home in its lacquered scabbard
            dx, dy = hd[0] - el[0], hd[1] - el[1]
            n = math.hypot(dx, dy) or 1
            a0 = P(hd[0] + dx / n * 40, hd[1] + dy / n * 40)
            a1 = P(hd[0] + dx / n * 112, hd[1] + dy / n * 112)
            out.append(line([a0, a1], INK, 14 * s))
            out.append(line([a0, a1], "#5a1e22", 8 * s))
            out.append(line([a0, P(hd[0] + dx / n * 46, hd[1] + dy / n * 46)], GOLD, 9 * s))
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


def bamboo(x, top, bottom, width, color, rnd, inked=True):
    edge = INK if inked else mix(color, INK, 0.35)
    out = [poly([(x - width / 2, bottom), (x - width / 2, top), (x + width / 2, top), (x + width / 2, bottom)], color, edge, 3)]
    y = bottom - 60 - rnd.random() * 40
    while y > top + 30:
        out.append(line([(x - width / 2, y), (x + width / 2, y)], edge, 3))
        if rnd.random() < 0.4:
            d = 1 if rnd.random() < 0.5 else -1
            out.append(poly([(x, y), (x + d * 60, y - 24), (x + d * 14, y - 6)], mix(color, "#3e6a30", 0.4), edge if inked else None, 2))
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


# ----------------------------------------------------------------------------- more scenery

_uid = [0]


def uid(prefix="g"):
    _uid[0] += 1
    return f"{prefix}{_uid[0]}"


def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(x + (y - x) * t))):02x}" for x, y in zip(ca, cb))


def glow(x, y, r, color, opacity=1.0):
    gid = uid("gl")
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="0.4" stop-color="{color}" stop-opacity="{opacity * 0.45:.3f}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
            + circle(x, y, r, f"url(#{gid})"))


def mist(x0, x1, y, h, color, opacity=0.6):
    """A soft band of haze, thickest in its middle."""
    gid = uid("mi")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{color}" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></linearGradient>'
            f'<rect x="{f(x0 - 20)}" y="{f(y - h / 2)}" width="{f(x1 - x0 + 40)}" height="{f(h)}" fill="url(#{gid})"/>')


def shade(x0, y0, x1, y1, color, top_op, bottom_op):
    """A wash over a rectangle that fades from top to bottom: evening falling, light from above."""
    gid = uid("sh")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{color}" stop-opacity="{top_op}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="{bottom_op}"/></linearGradient>'
            f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1 - x0)}" height="{f(y1 - y0)}" fill="url(#{gid})"/>')


def rays(cx, cy, color, n, length, a0, a1, seed, opacity=0.16, width=0.05):
    """Shafts of light fanning from (cx, cy) between the angles a0 and a1 (degrees, 0 = right, 90 = down)."""
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        a = math.radians(a0 + (a1 - a0) * (k + rnd.random() * 0.6) / n)
        w = width * (0.5 + rnd.random())
        p1 = (cx + math.cos(a - w) * length, cy + math.sin(a - w) * length)
        p2 = (cx + math.cos(a + w) * length, cy + math.sin(a + w) * length)
        out.append(poly([(cx, cy), p1, p2], color, extra=f'opacity="{opacity * (0.5 + rnd.random()):.2f}"'))
    return "".join(out)


def hills(x0, x1, base, height, color, seed, n=5, bottom=900, cut=True, stroke=False):
    """Rolling hills: a smooth line through random crests."""
    rnd = random.Random(seed)
    crest = [(x0 - 60 + (x1 - x0 + 120) * i / n, base - height * (0.3 + 0.7 * rnd.random())) for i in range(n + 1)]
    d = smooth(crest) + f" L{f(x1 + 60)} {f(bottom)} L{f(x0 - 60)} {f(bottom)} Z"
    extra = 'filter="url(#cut)"' if cut else ""
    return path(d, color, INK if stroke else None, 3, extra)


def peaks(x0, x1, base, height, color, seed, n=6, snow=None, bottom=900, cut=True, stroke=False):
    """A sharp range of mountains; `snow` caps the peaks."""
    rnd = random.Random(seed)
    outline = [(x0 - 60, bottom), (x0 - 60, base - height * 0.2)]
    tops = []
    step = (x1 - x0 + 120) / n
    for i in range(n):
        px = x0 - 60 + step * (i + 0.3 + 0.4 * rnd.random())
        ph = base - height * (0.45 + 0.55 * rnd.random())
        vx = x0 - 60 + step * (i + 1)
        vy = base - height * (0.05 + 0.25 * rnd.random())
        outline += [(px, ph), (vx, vy)]
        tops.append((px, ph, vx, vy))
    outline.append((x1 + 60, bottom))
    out = [poly(outline, color, INK if stroke else None, 3, 'filter="url(#cut)"' if cut else "")]
    if snow:
        prev = outline[1]
        for px, ph, vx, vy in tops:
            t = 0.32
            lx, ly = px + (prev[0] - px) * t, ph + (prev[1] - ph) * t
            rx, ry = px + (vx - px) * t, ph + (vy - ph) * t
            jag = [(lx, ly), (px, ph), (rx, ry), (rx - (rx - px) * 0.35, ry - 10), (px + (lx - px) * 0.2, (ly + ry) / 2 + 12),
                   (lx + (px - lx) * 0.3, ly - 8)]
            out.append(poly(jag, snow))
            prev = (vx, vy)
    return "".join(out)


def distance(x0, x1, base, height, far, haze, layers, seed, step=45, kind="peaks", snow=None, bottom=900):
    """Ranges behind ranges, each nearer one darker and clearer: the depth of a far view."""
    out = []
    for i in range(layers):
        t = (i + 1) / layers
        col = mix(haze, far, 0.25 + 0.75 * t)
        b = base + i * step
        hh = height * (1 - 0.18 * i)
        if kind == "peaks":
            out.append(peaks(x0, x1, b, hh, col, seed + i * 13, 5 + i, mix(haze, snow, t) if snow else None, bottom, cut=(i == layers - 1)))
        else:
            out.append(hills(x0, x1, b, hh, col, seed + i * 13, 4 + i, bottom, cut=(i == layers - 1)))
        if i < layers - 1:
            out.append(mist(x0, x1, b + step * 0.4, step * 1.4, haze, 0.5))
    return "".join(out)


def clouds(x0, x1, y, n, color, seed, size=1.0, opacity=0.92, shadow_col=None):
    """Flat-bottomed paper clouds."""
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        cx = x0 + (x1 - x0) * (k + rnd.random()) / n
        cy = y + rnd.uniform(-30, 30) * size
        w = rnd.uniform(120, 240) * size
        d = f"M{f(cx - w)} {f(cy)}"
        bumps = 4
        for b in range(bumps):
            bx0 = cx - w + 2 * w * b / bumps
            bx1 = cx - w + 2 * w * (b + 1) / bumps
            bh = rnd.uniform(0.4, 0.9) * w / bumps * 1.4
            d += f" C{f(bx0)} {f(cy - bh)} {f(bx1)} {f(cy - bh)} {f(bx1)} {f(cy)}"
        d += " Z"
        if shadow_col:
            out.append(path(d, shadow_col, extra=f'transform="translate(6 8)" opacity="{opacity * 0.6:.2f}"'))
        out.append(path(d, color, extra=f'opacity="{opacity}"'))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def river(x0, y0, x1, y1, top, bottom, glint_x=None, glint="#ffe9b8", seed=1):
    """Water going away from us: darker near, ripples, and a road of light under the sun."""
    gid = uid("rv")
    rnd = random.Random(seed)
    out = [f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
           f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
           f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1 - x0)}" height="{f(y1 - y0)}" fill="url(#{gid})"/>']
    for i in range(40):
        t = rnd.random() ** 1.6
        wy = y0 + 6 + t * (y1 - y0 - 10)
        wl = (20 + rnd.random() * 40) * (0.4 + t * 1.6)
        wx = x0 + rnd.random() * (x1 - x0)
        out.append(line([(wx, wy), (wx + wl, wy)], mix(top, "#ffffff", 0.5), 1.5 + t * 2.5, 'opacity="0.55"'))
    if glint_x is not None:
        for i in range(22):
            t = i / 22
            wy = y0 + 4 + t * t * (y1 - y0)
            wl = (14 + 60 * t) * (0.6 + rnd.random() * 0.8)
            wx = glint_x + rnd.uniform(-1, 1) * (10 + 70 * t)
            out.append(line([(wx - wl / 2, wy), (wx + wl / 2, wy)], glint, 2 + t * 4, 'opacity="0.85"'))
    return "".join(out)


def boat(x, y, s, hull="#4a3428", canopy="#6a5a48", pole=False):
    out = [poly([(x - 90 * s, y - 18 * s), (x + 96 * s, y - 22 * s), (x + 70 * s, y), (x - 66 * s, y + 2 * s)], hull, INK, 3),
           path(f"M{f(x - 40 * s)} {f(y - 18 * s)} Q{f(x)} {f(y - 62 * s)} {f(x + 40 * s)} {f(y - 20 * s)} Z", canopy, INK, 3)]
    if pole:
        out.append(line([(x + 70 * s, y - 20 * s), (x + 110 * s, y - 150 * s)], INK, 4 * s))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def pier(x0, x1, y, depth, color="#6a5040", posts=True):
    """A plank landing seen a little from above, running off to the right."""
    out = [poly([(x0, y), (x1, y), (x1, y + depth), (x0 - depth * 0.3, y + depth)], color, INK, 4)]
    for k in range(1, 14):
        px = x0 + (x1 - x0) * k / 14
        out.append(line([(px, y), (px - depth * 0.3 * (1 - k / 14) * 0 - 8, y + depth)], INK, 2, 'opacity="0.45"'))
    if posts:
        for k in range(0, 6):
            px = x0 + 30 + (x1 - x0 - 60) * k / 5
            out.append(poly([(px - 7, y + depth), (px - 7, y - 26), (px + 7, y - 26), (px + 7, y + depth)], mix(color, INK, 0.4), INK, 3))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def reeds(x0, x1, y, h, color, n, seed, lean=1):
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        bx = x0 + (x1 - x0) * rnd.random()
        hh = h * (0.5 + rnd.random() * 0.6)
        tip = (bx + lean * rnd.uniform(10, 50), y - hh)
        out.append(path(f"M{f(bx - 5)} {f(y)} Q{f(bx)} {f(y - hh * 0.6)} {f(tip[0])} {f(tip[1])} Q{f(bx + 4)} {f(y - hh * 0.5)} {f(bx + 6)} {f(y)} Z", color))
        if rnd.random() < 0.3:
            out.append(ellipse(tip[0], tip[1] + 10, 4, 14, mix(color, "#8a6a42", 0.5)))
    return "".join(out)


def pine(x, y, h, color, snow=None, trunk="#2a1e1e"):
    w = h * 0.42
    out = [poly([(x - 5, y), (x - 4, y - h * 0.3), (x + 4, y - h * 0.3), (x + 5, y)], trunk)]
    for k in range(4):
        t0 = 0.18 + k * 0.2
        yb, yt = y - h * t0, y - h * (t0 + 0.38)
        ww = w * (1 - k * 0.2)
        tier = [(x - ww, yb), (x, yt), (x + ww, yb), (x + ww * 0.3, yb - 6), (x - ww * 0.4, yb - 4)]
        out.append(poly(tier, color, INK, 2))
        if snow:
            out.append(poly([(x - ww * 0.55, yb - (yb - yt) * 0.42), (x, yt), (x + ww * 0.5, yb - (yb - yt) * 0.45),
                             (x + ww * 0.1, yb - (yb - yt) * 0.38)], snow))
    return "".join(out)


def bamboo_grove(x0, x1, top, bottom, seed, near="#3e6a34", far="#b8d0a0", haze="#e8f0d8", layers=3, count=14):
    """Stalks in three depths, pale and thin far off, dark and thick near."""
    rnd = random.Random(seed)
    out = []
    for layer in range(layers):
        t = (layer + 1) / layers
        col = mix(far, near, t * 0.85)
        n = int(count * (1.6 - t * 0.6))
        for k in range(n):
            bx = x0 + (x1 - x0) * (k + rnd.random()) / n
            out.append(bamboo(bx, top - 20, bottom, 6 + 16 * t * t + rnd.random() * 6, col, rnd, inked=(layer == layers - 1)))
        if layer < layers - 1:
            out.append(shade(x0, top, x1, bottom, haze, 0.0, 0.35))
    return "".join(out)


def terraces(x0, x1, y0, y1, colors, seed, wall="#b8a888"):
    """Curved paddy terraces stepping down the hill, each with its stone lip and rows."""
    rnd = random.Random(seed)
    out = []
    n = len(colors)
    for i, col in enumerate(colors):
        t = i / n
        y = y0 + (y1 - y0) * t
        crest = [(x0 - 40, y + 30 * math.sin(seed + i)), ((x0 + x1) / 2 - 120, y - 40 - 20 * rnd.random()),
                 ((x0 + x1) / 2 + 200, y - 10), (x1 + 40, y - 60 * rnd.random())]
        d = smooth(crest) + f" L{f(x1 + 40)} {f(y1 + 400)} L{f(x0 - 40)} {f(y1 + 400)} Z"
        out.append(path(d, col, INK, 3, 'filter="url(#cut)"'))
        lip = [(a, b + 10) for a, b in crest]
        out.append(path(smooth(lip), "none", wall, 8, 'opacity="0.9"'))
        for r in range(3):
            row = [(a, b + 26 + r * 14) for a, b in crest]
            out.append(path(smooth(row), "none", mix(col, "#ffffff", 0.25), 2, 'opacity="0.7"'))
    return "".join(out)


def water_wheel(cx, cy, r, blades=True, turn=0.0):
    out = [circle(cx, cy, r, "none", INK, 16), circle(cx, cy, r, "none", "#8a6a42", 9),
           circle(cx, cy, r * 0.72, "none", "#6a4a32", 5)]
    for k in range(10):
        a = turn + k * math.tau / 10
        out.append(line([(cx, cy), (cx + math.cos(a) * r, cy + math.sin(a) * r)], "#6a4a32", 9))
        if blades:
            out.append(poly([(cx + math.cos(a) * r, cy + math.sin(a) * r),
                             (cx + math.cos(a + 0.22) * r * 1.32, cy + math.sin(a + 0.22) * r * 1.32),
                             (cx + math.cos(a - 0.04) * r * 1.3, cy + math.sin(a - 0.04) * r * 1.3)], "#e8edf2", INK, 3))
    out.append(circle(cx, cy, r * 0.2, "#5a3e2a", INK, 4))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def cliff(x, top, bottom, width, side, color, seed, light=None):
    """A rock face standing from `top` to `bottom`, its edge at x, reaching `width` away (side -1 left, 1 right)."""
    rnd = random.Random(seed)
    edge = []
    y = top
    while y < bottom:
        edge.append((x + side * rnd.uniform(-30, 30), y))
        y += rnd.uniform(40, 90)
    edge.append((x, bottom))
    far_x = x - side * width
    shape = [(far_x, top)] + edge + [(far_x, bottom)]
    out = [poly(shape, color, INK, 4, 'filter="url(#cut)"')]
    for k in range(7):
        sy = top + (bottom - top) * (k + rnd.random()) / 7
        out.append(line([(far_x, sy), (x - side * rnd.uniform(20, 60), sy + rnd.uniform(-20, 20))], mix(color, INK, 0.35), 3, 'opacity="0.6"'))
    if light:
        lit = [(e[0] - side * 4, e[1]) for e in edge]
        out.append(line(lit, light, 5, 'opacity="0.8"'))
    return "".join(out)


def kiln(x, y, s, body="#6a4a42", lit=False):
    """A bottle kiln: a wide belly narrowing to its chimney."""
    d = (f"M{f(x - 70 * s)} {f(y)} C{f(x - 86 * s)} {f(y - 90 * s)} {f(x - 30 * s)} {f(y - 120 * s)} {f(x - 20 * s)} {f(y - 190 * s)}"
         f" L{f(x + 20 * s)} {f(y - 190 * s)} C{f(x + 30 * s)} {f(y - 120 * s)} {f(x + 86 * s)} {f(y - 90 * s)} {f(x + 70 * s)} {f(y)} Z")
    out = [path(d, body, INK, 3)]
    out.append(path(f"M{f(x - 18 * s)} {f(y)} L{f(x - 18 * s)} {f(y - 30 * s)} Q{f(x)} {f(y - 48 * s)} {f(x + 18 * s)} {f(y - 30 * s)} L{f(x + 18 * s)} {f(y)} Z",
                    "#ffb040" if lit else INK))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def smoke(x, y, h, color, seed, width=60, drift=80, opacity=0.7):
    rnd = random.Random(seed)
    out = []
    for k in range(9):
        t = k / 8
        out.append(circle(x + drift * t * t + rnd.uniform(-10, 10), y - h * t, width * (0.5 + t * 0.9) * rnd.uniform(0.8, 1.1),
                          color, extra=f'opacity="{opacity * (1 - t * 0.6):.2f}"'))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def stone_lantern(x, y, s, lit=False, color="#8a8490"):
    out = [poly([(x - 10 * s, y), (x - 8 * s, y - 50 * s), (x + 8 * s, y - 50 * s), (x + 10 * s, y)], color, INK, 2.5),
           poly([(x - 22 * s, y - 50 * s), (x + 22 * s, y - 50 * s), (x + 16 * s, y - 58 * s), (x - 16 * s, y - 58 * s)], color, INK, 2.5),
           poly([(x - 14 * s, y - 58 * s), (x + 14 * s, y - 58 * s), (x + 14 * s, y - 80 * s), (x - 14 * s, y - 80 * s)], color, INK, 2.5),
           poly([(x - 8 * s, y - 62 * s), (x + 8 * s, y - 62 * s), (x + 8 * s, y - 76 * s), (x - 8 * s, y - 76 * s)], "#ffd27a" if lit else "#2a2230"),
           poly([(x - 28 * s, y - 80 * s), (x + 28 * s, y - 80 * s), (x, y - 100 * s)], color, INK, 2.5)]
    if lit:
        out.insert(0, circle(x, y - 69 * s, 40 * s, "url(#lanternGlow)"))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def stairs(x, y_bottom, y_top, w_bottom, w_top, steps, color, edge):
    """Stone steps climbing away from us."""
    out = []
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        ya = y_bottom + (y_top - y_bottom) * (1 - (1 - t0) ** 1.4)
        yb = y_bottom + (y_top - y_bottom) * (1 - (1 - t1) ** 1.4)
        wa, wb = w_bottom + (w_top - w_bottom) * t0, w_bottom + (w_top - w_bottom) * t1
        out.append(poly([(x - wa, ya), (x + wa, ya), (x + wb, yb), (x - wb, yb)], color if k % 2 else mix(color, edge, 0.25), INK, 2))
        out.append(line([(x - wb, yb), (x + wb, yb)], edge, 3))
    return "".join(out)


def streaks(x0, y0, x1, y1, angle, n, color, seed, width=3, opacity=0.6):
    """Parallel motion lines across a box, running at `angle` degrees."""
    rnd = random.Random(seed)
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    for k in range(n):
        px, py = x0 + rnd.random() * (x1 - x0), y0 + rnd.random() * (y1 - y0)
        ll = 60 + rnd.random() * 200
        out.append(line([(px, py), (px + ca * ll, py + sa * ll)], color, width * (0.5 + rnd.random()), f'opacity="{opacity}"'))
    return "".join(out)


def sparks(x, y, n, r, seed, color="#fff2b0"):
    rnd = random.Random(seed)
    out = [circle(x, y, r * 0.8, "url(#lanternGlow)")]
    for k in range(n):
        a = rnd.random() * math.tau
        r0, r1 = r * 0.2, r * (0.6 + rnd.random() * 0.8)
        out.append(line([(x + math.cos(a) * r0, y + math.sin(a) * r0), (x + math.cos(a) * r1, y + math.sin(a) * r1)], color, 2 + rnd.random() * 3))
    return "".join(out)


def wisps(x, y, n, h, color, seed):
    """Curls of green spell lifting off a freed body."""
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        sx = x + rnd.uniform(-40, 40)
        c = [(sx, y), (sx + rnd.uniform(-30, 30), y - h * 0.35), (sx + rnd.uniform(-40, 40), y - h * 0.7), (sx + rnd.uniform(-20, 60), y - h)]
        out.append(path(smooth(c), "none", color, 4 + rnd.random() * 5, f'opacity="{0.35 + rnd.random() * 0.4:.2f}" filter="url(#softglow)"'))
        out.append(path(smooth(c), "none", "#e6ffd0", 1.5, 'opacity="0.8"'))
    return "".join(out)


_FONT = []


def _glyphs():
    if not _FONT:
        from fontTools.ttLib import TTCollection
        font = TTCollection("/usr/share/fonts/truetype/arphic/ukai.ttc").fonts[0]
        _FONT.append((font, font.getBestCmap(), font.getGlyphSet(), font["head"].unitsPerEm))
    return _FONT[0]


def sound(x, y, text, size=110, angle=-10, fill=RED, edge=PAPER_LIGHT, step=0.92):
    """A sound word in brush strokes, outlined so that it reads over any panel. The glyphs are
    turned into paths here, so the pictures need no font."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    font, cmap, gs, upm = _glyphs()
    body = []
    for i, ch in enumerate(text):
        pen = SVGPathPen(gs)
        grow = 1 + 0.12 * i  # each stroke a little louder than the last
        sc = size * grow / upm
        gx = sum(size * (1 + 0.12 * j) * step for j in range(i))
        gs[cmap[ord(ch)]].draw(TransformPen(pen, (sc, 0, 0, -sc, gx, size * 0.42 + (size * grow - size) * 0.4)))
        body.append(pen.getCommands())
    d = " ".join(body)
    w = size * 0.2
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})" filter="url(#cut)">'
            f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{f(w * 1.7)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{edge}" stroke="{edge}" stroke-width="{f(w * 1.1)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}" stroke="{fill}" stroke-width="{f(w * 0.25)}" stroke-linejoin="round"/></g>')


def bubble(x, y, w, h, tail, content=""):
    """A speech balloon with its tail pointing at `tail`."""
    d = (f"M{f(x - w)} {f(y)} Q{f(x - w)} {f(y - h)} {f(x)} {f(y - h)} Q{f(x + w)} {f(y - h)} {f(x + w)} {f(y)}"
         f" Q{f(x + w)} {f(y + h)} {f(x + w * 0.1)} {f(y + h)} L{f(tail[0])} {f(tail[1])} L{f(x - w * 0.15)} {f(y + h * 0.95)}"
         f" Q{f(x - w)} {f(y + h)} {f(x - w)} {f(y)} Z")
    return '<g filter="url(#cut)">' + path(d, PAPER_LIGHT, INK, 4) + "</g>" + content


def serpent_body(points, width, color="#2e4a3a", belly="#7a9a6a", opacity=1.0):
    """A length of the serpent with its scales, no head: for coils seen close."""
    d = smooth(points)
    return (f'<g filter="url(#cut)" opacity="{opacity}">' + path(d, "none", INK, width + 10) + path(d, "none", color, width)
            + path(d, "none", mix(color, "#000000", 0.3), width * 0.62, f'stroke-dasharray="{f(width * 0.3)} {f(width * 0.34)}" opacity="0.6"')
            + path(d, "none", belly, width * 0.2, f'stroke-dasharray="{f(width * 0.5)} {f(width * 0.2)}" opacity="0.8"') + "</g>")


def serpent_head(x, y, s, facing=1, open_jaw=0.0, color="#2e4a3a", eye=True, tilt=0):
    """The serpent's great head, seen from the side, jaw opening by `open_jaw` (0..1)."""
    jaw = 40 * open_jaw
    skull = [(-40, -60), (60, -78), (150, -64), (230, -36), (262, -10), (250, 6), (120, 10), (0, 30), (-60, 20)]
    lower = [(0, 30), (120, 10 + jaw * 0.4), (236, 16 + jaw), (220, 34 + jaw), (100, 54 + jaw * 0.6), (-30, 48)]
    def T(pp):
        return [(x + px * s * facing, y + py * s) for px, py in pp]
    out = [f'<g transform="rotate({f(tilt)} {f(x)} {f(y)})">']
    out.append(poly(T(lower), mix(color, "#000000", 0.2), INK, 5))
    if open_jaw > 0.1:
        mouth = [(40, 18), (230, 6 + jaw * 0.2), (220, 22 + jaw * 0.8), (60, 40)]
        out.append(poly(T(mouth), "#5a1420", INK, 3))
        for k in range(5):
            tx = 80 + k * 34
            out.append(poly(T([(tx, 10), (tx + 12, 10), (tx + 6, 26)]), "#f4efe6", INK, 1.5))
            out.append(poly(T([(tx, 30 + jaw * 0.6), (tx + 12, 30 + jaw * 0.6), (tx + 6, 16 + jaw * 0.6)]), "#f4efe6", INK, 1.5))
    out.append(poly(T(skull), color, INK, 5))
    # the ridge of horn plates down the head
    for k in range(4):
        hx = -30 + k * 50
        out.append(poly(T([(hx, -62 + k * 4), (hx + 16, -104 + k * 10), (hx + 40, -66 + k * 4)]), mix(color, GOLD, 0.25), INK, 3))
    for k in range(6):
        out.append(path("M" + " L".join(f"{f(a)} {f(b)}" for a, b in T([(-20 + k * 40, -30), (0 + k * 40, -18), (-20 + k * 40, -6)])),
                        "none", mix(color, "#000000", 0.35), 3))
    ex, ey = T([(150, -40)])[0]
    if eye:
        out.append(circle(ex, ey, 70 * s, "url(#greenGlow)"))
        out.append(ellipse(ex, ey, 22 * s, 13 * s, "#d9ffb8", f'stroke="{INK}" stroke-width="{f(3)}"'))
        out.append(ellipse(ex, ey, 4 * s, 12 * s, INK))
    else:
        out.append(line([(ex - 20 * s, ey), (ex + 20 * s, ey + 3 * s)], INK, 5))
    out.append("</g>")
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def eye(x, y, w, glow_r=None):
    """One slit eye of the serpent, opening."""
    out = []
    if glow_r:
        out.append(circle(x, y, glow_r, "url(#greenGlow)"))
    out.append(path(f"M{f(x - w)} {f(y)} Q{f(x)} {f(y - w * 0.42)} {f(x + w)} {f(y)} Q{f(x)} {f(y + w * 0.42)} {f(x - w)} {f(y)} Z",
                    "#d9ffb8", INK, max(3, w * 0.05)))
    out.append(ellipse(x, y, w * 0.08, w * 0.3, INK))
    out.append(circle(x - w * 0.25, y - w * 0.1, w * 0.05, "#ffffff"))
    return "".join(out)


def gate_smoke(x, y, s, seed):
    """The thin smoke of a lantern just put out."""
    rnd = random.Random(seed)
    c = [(x, y), (x + rnd.uniform(-20, 0) * s, y - 40 * s), (x + rnd.uniform(0, 30) * s, y - 90 * s), (x + rnd.uniform(-10, 30) * s, y - 150 * s)]
    return path(smooth(c), "none", "#9a92a0", 6 * s, 'opacity="0.55"')


def face(x, y, r, facing=1, look="set", kind="warden"):
    """The warden's (or her master's) head and shoulders seen close, the head of radius r at (x, y).
    `look`: "set" (narrowed, resolved), "wide" (startled) or "up" (her eye turned skywards)."""
    F = facing
    skin = LOOKS[kind]["skin"]
    robe = LOOKS[kind]["top"]
    out = []
    # shoulders and the crossed collar
    out.append(path(f"M{f(x - 2.4 * r)} {f(y + 3.2 * r)} Q{f(x - 2.0 * r)} {f(y + 1.3 * r)} {f(x - 0.4 * r)} {f(y + 1.2 * r)}"
                    f" L{f(x + 0.5 * r)} {f(y + 1.2 * r)} Q{f(x + 2.0 * r)} {f(y + 1.3 * r)} {f(x + 2.4 * r)} {f(y + 3.2 * r)} Z", robe, INK, r * 0.05))
    out.append(poly([(x - 0.34 * r, y + 0.7 * r), (x + 0.34 * r, y + 0.7 * r), (x + 0.3 * r, y + 1.3 * r), (x - 0.3 * r, y + 1.3 * r)], skin, INK, r * 0.04))
    out.append(line([(x - 0.55 * r, y + 1.2 * r), (x + 0.1 * r, y + 2.4 * r)], RED if kind == "warden" else "#5a5f66", r * 0.16))
    out.append(line([(x + 0.55 * r, y + 1.2 * r), (x - 0.1 * r, y + 2.4 * r)], RED if kind == "warden" else "#5a5f66", r * 0.16))
    if kind == "warden":
        # the tail, streaming back
        tail = [(x - 0.3 * r * F, y - 0.9 * r), (x - 1.3 * r * F, y - 1.1 * r), (x - 2.2 * r * F, y - 0.6 * r), (x - 2.9 * r * F, y + 0.2 * r)]
        out.append(path(smooth(tail), "none", INK, r * 0.34))
        out.append(line([(x - 0.5 * r * F, y - 0.95 * r), (x - 0.9 * r * F, y - 1.5 * r), (x - 1.3 * r * F, y - 1.2 * r)], RED, r * 0.12))
    out.append(ellipse(x, y, r * 0.92, r, skin, f'stroke="{INK}" stroke-width="{f(r * 0.05)}"'))
    hair = INK if kind == "warden" else "#f4f1ea"
    out.append(path(f"M{f(x - 0.95 * r)} {f(y + 0.1 * r)} Q{f(x - r)} {f(y - 1.15 * r)} {f(x)} {f(y - 1.05 * r)}"
                    f" Q{f(x + r)} {f(y - 1.1 * r)} {f(x + 0.95 * r)} {f(y)} L{f(x + 0.6 * r * F)} {f(y - 0.45 * r)}"
                    f" L{f(x + 0.2 * r * F)} {f(y - 0.3 * r)} L{f(x - 0.2 * r * F)} {f(y - 0.5 * r)} L{f(x - 0.6 * r * F)} {f(y - 0.2 * r)} Z",
                    hair, INK, r * 0.04))
    if kind == "master":
        out.append(poly([(x - 0.5 * r, y + 0.5 * r), (x + 0.5 * r, y + 0.5 * r), (x + 0.1 * r * F, y + 1.6 * r)], hair, INK, r * 0.03))
    for side in (-1, 1):
        ex = x + side * 0.38 * r + 0.12 * r * F
        ey = y + 0.05 * r
        h = {"set": 0.12, "wide": 0.26, "up": 0.2}[look] * r
        w = 0.24 * r
        out.append(path(f"M{f(ex - w)} {f(ey)} Q{f(ex)} {f(ey - h * 1.6)} {f(ex + w)} {f(ey)} Q{f(ex)} {f(ey + h)} {f(ex - w)} {f(ey)} Z",
                        "#fbf6ec", INK, r * 0.035))
        iy = ey - (0.1 * r if look == "up" else 0)
        out.append(circle(ex + 0.05 * r * F, iy, min(h, 0.12 * r), INK))
        out.append(circle(ex + 0.08 * r * F, iy - 0.04 * r, 0.03 * r, "#ffffff"))
        by = ey - h * 1.3 - 0.12 * r
        tilt = 0.12 * r if look == "set" else -0.06 * r
        out.append(line([(ex - w * 1.1, by - tilt * side * -1 * 0), (ex + w * 1.1, by + (tilt if side * F < 0 else -tilt) * 0.5)], hair if kind == "master" else INK, r * 0.07))
    out.append(line([(x - 0.16 * r + 0.1 * r * F, y + 0.62 * r), (x + 0.16 * r + 0.1 * r * F, y + 0.6 * r)], INK, r * 0.04))
    return '<g filter="url(#cut)">' + "".join(out) + "</g>"


def rimmed(fig_args, rim="#a8ff8a", dark="#1a1222"):
    """A figure in silhouette with a glowing edge, for a figure set against a bright thing."""
    args = dict(fig_args)
    return f'<g filter="url(#rim)">{figure(**dict(args, sil=rim, glow=False))}</g>' + figure(**dict(args, sil=dark))


def inset_rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# ----------------------------------------------------------------------------- page

class Page:
    def __init__(self, name):
        self.name = name
        self.defs = []
        self.panels = []
        self.n = 0

    def over(self, content):
        """Drawing laid over the panels and their borders: a figure bursting out of its frame."""
        self.panels.append(content)

    def panel(self, shape, content, inset=False, vignette=True):
        """`shape`: the panel's outline (a polygon); `content`: its drawing, clipped to it.
        An `inset` panel sits on another and gets a paper margin round it; `vignette` darkens
        the corners so that the eye goes to the middle."""
        self.n += 1
        cid = f"p{self.n}"
        # Under the drawing, the panel's first gradient (its sky) fills the whole panel, so
        # that no paper shows where a slanted edge runs past the scenery.
        m = re.search(r'fill="url\(#([A-Za-z0-9_]+)\)"', content)
        if m:
            xs, ys = [q[0] for q in shape], [q[1] for q in shape]
            content = (f'<rect x="{min(xs)}" y="{min(ys)}" width="{max(xs) - min(xs)}" '
                       f'height="{max(ys) - min(ys)}" fill="url(#{m.group(1)})"/>') + content
        if vignette:
            xs, ys = [q[0] for q in shape], [q[1] for q in shape]
            content += (f'<rect x="{min(xs)}" y="{min(ys)}" width="{max(xs) - min(xs)}" '
                        f'height="{max(ys) - min(ys)}" fill="url(#pvig)"/>')
        if inset:
            self.panels.append(f'<polygon points="{pts(shape)}" fill="{PAPER}" stroke="{PAPER}" stroke-width="30" stroke-linejoin="round" filter="url(#cut)"/>')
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


def vista(x0, x1, top, bottom, pal, lit, seed, haze, coil=0, smoke_out=False, sun_at=None):
    """The whole road seen from afar: ranges in haze, the peak with its shrine, the seven gates
    up its flank (the lowest first), and the serpent wound round the summit by `coil` (0..2)."""
    out = [distance(x0, x1, bottom - 150, 200, pal["far"], haze, 3, seed, 40, snow=pal.get("snow"))]
    w = x1 - x0
    peak = [(x0 - 20, bottom), (x0 + w * 0.12, bottom - 110), (x0 + w * 0.4, top + 200), (x0 + w * 0.62, top + 60),
            (x0 + w * 0.72, top + 80), (x0 + w * 0.88, bottom - 150), (x1 + 20, bottom - 70), (x1 + 20, bottom)]
    out.append(path(smooth(peak[1:-1]) + f" L{f(x1 + 20)} {f(bottom)} L{f(x0 - 20)} {f(bottom)} Z", pal["near"], INK, 3, 'filter="url(#cut)"'))
    # the lit side of the mountain, toward the light
    out.append(path(smooth([(x0 + w * 0.62, top + 62), (x0 + w * 0.7, top + 160), (x0 + w * 0.8, bottom - 160), (x0 + w * 0.86, bottom - 140)])
                    + f" L{f(x0 + w * 0.88)} {f(bottom - 150)} L{f(x0 + w * 0.72)} {f(top + 80)} Z", pal.get("lit", mix(pal["near"], "#ffffff", 0.2)), extra='opacity="0.6"'))
    px = x0 + w * 0.665
    road = [(x0 + w * 0.04, bottom - 20), (x0 + w * 0.2, bottom - 70), (x0 + w * 0.33, bottom - 110), (x0 + w * 0.3, bottom - 170),
            (x0 + w * 0.44, top + 240), (x0 + w * 0.5, top + 160), (px - 14, top + 66)]
    out.append(path(smooth(road), "none", INK, 12, 'opacity="0.5"'))
    out.append(path(smooth(road), "none", pal.get("road", "#c9b48a"), 7, 'opacity="0.9"'))
    shrine_col = "#5a1e22" if coil else "#8f2a22"
    out.append(shrine(px, top + 64, 0.5, roof=shrine_col))
    if coil:
        r = 40 + 30 * coil
        loops = [(px - r * 1.3, top + 90), (px - r, top + 20), (px + r * 0.4, top + 10), (px + r * 1.2, top + 60), (px + r * 0.2, top + 110),
                 (px - r * 0.9, top + 70), (px - r * 0.3, top + 6), (px + r * 0.7, top - 26)]
        out.append(serpent(loops[: 6 + int(coil)], 14 + 8 * coil))
    for i in range(7):
        t = i / 6
        k = t * (len(road) - 1)
        j = min(int(k), len(road) - 2)
        u = k - j
        gx = road[j][0] * (1 - u) + road[j + 1][0] * u
        gy = road[j][1] * (1 - u) + road[j + 1][1] * u
        sc = 0.26 * (1 - 0.5 * t)
        if i < lit:
            out.append(glow(gx, gy - 40 * sc * 3, 90 * sc * 3, "#ffd27a", 0.6))
        out.append(gate(gx, gy + 4, sc, i < lit))
        if smoke_out and i >= lit:
            out.append(gate_smoke(gx, gy - 130 * sc, sc * 2, seed + i))
    return "".join(out)


pages = []

# ------------------------------------------------------------------ Comics01: the dark falls
pg = Page("comics01_1")
A = [(L, T), (R, T), (R, 430), (L, 470)]
Bp = [(L, 492), (640, 488), (600, B), (L, B)]
C = [(662, 486), (R, 452), (R, B), (622, B)]
dusk = dict(far="#5e4a78", near="#3a2c4c", road="#9a8070", lit="#6a4a68")
pg.panel(A, sky(L, T, R, 480, "#1c1630", "#c87a5a", "s11a") + glow(300, 440, 260, "#f0a060", 0.7)
         + clouds(L, R, 120, 5, "#4a3a5e", 11, 0.9, 0.8, shadow_col="#1c1630")
         + vista(L, R, T + 110, 480, dusk, 0, 12, "#c88a78", coil=1.4, smoke_out=True)
         + pine(80, 500, 260, "#1e1826") + pine(150, 520, 180, "#1e1826") + pine(1500, 520, 280, "#1e1826"))
# a lantern blown out by the serpent's breath
pg.panel(Bp, sky(L, 480, 660, B, "#140e22", "#33264a", "s11b")
         + streaks(L, 500, 400, 700, -12, 26, "#6a5a8a", 13, 4, 0.7)
         + gate(400, 900, 2.2, False)
         + glow(400, 618, 70, "#ff8a3a", 0.6)
         + gate_smoke(400, 560, 1.4, 14) + gate_smoke(415, 566, 1.0, 15)
         + path("M40 560 Q200 520 300 600 Q360 640 330 700", "none", "#2a2040", 40, 'opacity="0.8"')
         + sound(90, 600, "呼", 120, -14, "#5a4a7a"))
village = (sky(600, 470, R, B, "#2a1e3a", "#5a3a50", "s11c") + glow(1400, 560, 200, "#c0704a", 0.5)
           + hills(600, R, 640, 80, "#3a2c44", 16, 4)
           + house(700, 690, 170, 90, "#4a3a44", "#221a26", lit=True) + house(1300, 680, 150, 80, "#4a3a44", "#221a26", lit=True)
           + gate(1180, 600, 0.55, False) + gate_smoke(1180, 528, 0.8, 17)
           + ground(600, R, 700, "#2a2030")
           + figure(980, 714, 1.15, "villager", "aim", 1, sil="#2a2232", shadow=INK)
           + figure(1060, 714, 1.15, "child", "stand", 1, sil="#2a2232"))
pg.panel(C, village)
pages.append(pg)

pg = Page("comics01_2")
A = [(L, T), (560, T), (520, B), (L, B)]
Bp = [(582, T), (R, T), (R, B), (542, B)]
rnd = random.Random(4)
v = (sky(L, T, 600, B, "#120e20", "#3a2a48", "s12a") + moon(330, 150, 54, "#d8e0c8")
     + serpent_body([(120, 240), (260, 120), (420, 170), (560, 80)], 30, "#1e2a26", "#3a4a40", 0.8)
     + hills(L, 600, 470, 90, "#2a2238", 21, 3)
     + house(60, 560, 170, 110, "#3e3040", "#1a141e") + house(340, 520, 180, 120, "#3e3040", "#1a141e")
     + ground(L, 600, 560, "#221a28")
     + "".join(line([(L + k * 46, 620), (L + k * 46 + 6, 560)], "#3a2e3a", 8) for k in range(12)))
for i, (fx, fs, fc) in enumerate([(150, 1.05, 1), (300, 1.3, 1), (450, 1.6, -1)]):
    v += figure(fx, 690 + i * 10, fs, "thrall", "hunch", fc, sil="#1e1a22", shadow=INK)
pg.panel(A, v)
dawn = (sky(540, T, R, B, "#f0a888", "#fbe6c4", "s12b") + glow(1080, 380, 420, "#fff0c0", 0.9)
        + rays(1080, 380, "#fff6d8", 16, 1200, 0, 360, 18, 0.14)
        + distance(540, R, 380, 130, "#8a7a98", "#f4c8a8", 3, 22, 28, kind="hills")
        + river(540, 400, R, B, "#d8b8b0", "#5a7a98", 1080, seed=23)
        + boat(720, 470, 0.5) + boat(600, 425, 0.28)
        + pier(900, R + 40, 560, 160, "#5a4234")
        + gate(1390, 580, 0.75, False)
        + glow(1120, 420, 160, "#fff6d8", 0.9)
        + figure(1120, 700, 1.75, "warden", "ready", 1, sil="#3a2430", shadow="#3a2a2a")
        + reeds(540, 800, B + 4, 200, "#2a2a30", 26, 24, 1))
pg.panel(Bp, dawn)
close = (sky(1170, 60, 1540, 300, "#f6d4ac", "#e89a6a", "s12c") + rays(1500, 80, "#fff6d8", 10, 600, 90, 200, 25, 0.2)
         + face(1380, 170, 80, 1, "set")
         + line([(1190, 300), (1540, 250)], INK, 16) + line([(1190, 300), (1540, 250)], "#dfe4ea", 8)
         + sound(1200, 110, "唰", 80, -8))
pg.panel([(1180, 60), (1540, 60), (1540, 300), (1180, 300)], close, inset=True)
pages.append(pg)

# ------------------------------------------------------------------ Comics02: the first gate
pg = Page("comics02_1")
A = [(L, T), (1010, T), (960, B), (L, B)]
Bp = [(1032, T), (R, T), (R, 370), (1008, 370)]
C = [(1004, 392), (R, 392), (R, B), (982, B)]
lit = (sky(L, T, 1010, B, "#f3b08c", "#fbe8c8", "s21a") + distance(L, 1010, 400, 150, "#9a8aa8", "#f6d0b0", 3, 31, 30)
       + river(L, 400, 1010, B, "#e8c8b8", "#5a7e9c", 720, seed=32) + boat(160, 470, 0.55) + boat(820, 440, 0.35, pole=True)
       + pier(L - 20, 760, 560, 170, "#6a4c3a")
       + glow(440, 300, 360, "#ffe08a", 0.95) + rays(440, 300, "#fff0b0", 22, 800, 0, 360, 33, 0.22)
       + gate(440, 600, 1.55, True)
       + figure(760, 714, 1.45, "warden", "sheathe", -1, shadow="#3a2a2a"))
pg.panel(A, lit)
wake = (sky(1000, T, R, 380, "#fbe0bc", "#f0c090", "s21b") + ground(1000, R, 300, "#7a6048", 380)
        + pier(1000, R + 40, 300, 90, "#7a5a44", posts=False)
        + figure(1170, 372, 0.95, "villager", "kneel", 1, shadow="#3a2a2a") + wisps(1190, 250, 4, 130, "#8fff6a", 34)
        + figure(1400, 372, 0.95, "villager", "raise", -1, shadow="#3a2a2a"))
pg.panel(Bp, wake)
ferry = (sky(980, 380, R, B, "#f8d8b0", "#fbeeda", "s21c") + glow(1460, 460, 140, "#ffe08a")
         + distance(980, R, 540, 70, "#b8a0a8", "#f8dcc0", 2, 35, 20, kind="hills") + gate(1460, 566, 0.42, True)
         + river(980, 560, R, B, "#e8d0c0", "#6a8eaa", 1460, seed=36)
         + boat(1200, 650, 1.0, pole=True) + figure(1270, 632, 0.8, "villager", "pull", 1)
         + figure(1150, 636, 0.55, "child", "raise", -1))
pg.panel(C, ferry)
pages.append(pg)

pg = Page("comics02_2")
A = [(L, T), (R, T), (R, 360), (L, 420)]
Bp = [(L, 442), (760, 432), (700, B), (L, B)]
C = [(782, 430), (R, 384), (R, B), (722, B)]
grove = (sky(L, T, R, 440, "#e8f0d0", "#c8dcb0", "s22a")
         + bamboo_grove(L, R, T, 440, 41, count=18)
         + rays(900, -200, "#fffbe0", 12, 900, 60, 120, 42, 0.22, 0.03)
         + path(f"M{L} 440 L640 300 L960 300 L{R} 440 Z", "#b8a47a", INK, 3)
         + stairs(800, 440, 300, 380, 150, 7, "#b8a47a", "#8a7450")
         + poly([(640, 300), (640, 160), (960, 160), (960, 300)], "#6a4a32", INK, 4)
         + "".join(line([(640 + k * 32, 160), (640 + k * 32, 300)], INK, 3) for k in range(1, 10))
         + gate(800, 305, 0.8, False)
         + figure(560, 420, 0.95, "swordsman", "guard", 1, shadow="#2a3a22") + figure(1040, 420, 0.95, "swordsman", "guard", -1, shadow="#2a3a22")
         + bamboo(70, T - 20, 440, 40, "#2e5228", random.Random(43)) + bamboo(1500, T - 20, 440, 46, "#2e5228", random.Random(44)))
pg.panel(A, grove)
clash = (sky(L, 420, 780, B, "#dfe8c0", "#a8c088", "s22b") + bamboo_grove(L, 780, 420, B, 45, count=8, layers=2)
         + speed_lines(400, 560, 60, 420, 40, "#ffffff", 46)
         + figure(270, 716, 1.35, "warden", "slash", 1, shadow="#2a3a22") + figure(560, 716, 1.35, "swordsman", "guard", -1, shadow="#2a3a22")
         + sparks(420, 520, 18, 70, 47) + sound(540, 470, "叮", 110, 10))
pg.panel(Bp, clash)
lever = (sky(700, 380, R, B, "#d8e8c4", "#b8cc98", "s22c") + bamboo_grove(700, R, 380, B, 48, count=10, layers=2)
         + ground(700, R, 640, "#8a7448")
         + poly([(1260, 640), (1260, 420), (1540, 420), (1540, 640)], "#6a4a32", INK, 4)
         + "".join(line([(1260 + k * 28, 420), (1260 + k * 28, 640)], INK, 3) for k in range(1, 10))
         + poly([(1240, 500), (1560, 500), (1560, 520), (1240, 520)], "#3a2a22") + streaks(1270, 440, 1540, 600, -90, 14, "#ffffff", 49, 3, 0.6)
         + poly([(1040, 690), (1040, 630), (1200, 630), (1200, 690)], "#5a4a3a", INK, 5))
puller = figure(900, 700, 1.25, "warden", "pull", 1, shadow="#2a3a22", armed=False)
hx, hy = HANDS[0]
lever += (line([(1120, 660), (hx, hy)], INK, 22) + line([(1120, 660), (hx, hy)], "#b08a52", 14)
          + circle(1120, 660, 14, GOLD, INK, 4) + puller + circle(hx, hy, 12, "#f1d3b3", INK, 3)
         + sound(1150, 470, "咔", 100, -8))
pg.panel(C, lever)
pages.append(pg)

# ------------------------------------------------------------------ Comics03: the eyes in the clouds
pg = Page("comics03_1")
A = [(L, T), (R, T), (R, 500), (L, 500)]
Bp = [(L, 522), (560, 522), (520, B), (L, B)]
C = [(582, 522), (R, 522), (R, B), (542, B)]
noon = PAL[3]
sk = (sky(L, T, R, 500, "#6aaed0", "#e8f0e0", "s31a") + glow(1380, 90, 200, "#ffffff", 0.9)
      + clouds(L, R, 200, 4, "#f8f6ee", 51, 1.4, 0.95, shadow_col="#9ab8c8")
      + shade(L, T, R, 300, "#3a4a5a", 0.45, 0.0)
      + eye(660, 170, 110, 200) + eye(1060, 170, 110, 200)
      + distance(L, R, 430, 120, "#7a9a5a", "#d8e8d8", 2, 52, 30, kind="hills")
      + terraces(L, R, 400, 520, ["#a8c07a", "#94b060", "#7a9a50", "#6a8a45"], 53)
      + house(260, 420, 140, 80, "#e0d4b8", "#6a4a32") + water_wheel(420, 430, 50)
      + house(1200, 400, 160, 90, "#e0d4b8", "#6a4a32") + water_wheel(1390, 420, 56)
      + path(smooth([(300, 520), (520, 470), (700, 455), (780, 420), (900, 400), (1100, 330)]), "none", INK, 16, 'opacity="0.5"')
      + path(smooth([(300, 520), (520, 470), (700, 455), (780, 420), (900, 400), (1100, 330)]), "none", "#e0cc98", 10)
      + gate(760, 470, 0.3, True) + gate(880, 440, 0.26, True)
      + figure(560, 472, 0.32, "warden", "stand", 1)
      + reeds(L, R, 506, 70, "#3a5a2a", 70, 57) + reeds(L, R, 506, 40, "#4a6a32", 60, 58, -1))
pg.panel(A, sk)
look_up = (sky(L, 500, 580, B, "#a8d4e4", "#eef2e0", "s31b") + terraces(L, 580, 620, B, ["#94b060", "#7a9a50"], 54)
           + shade(L, 500, 580, B, "#1a2430", 0.5, 0.1)
           + face(300, 630, 86, 1, "up"))
pg.panel(Bp, look_up)
close = (sky(540, 500, R, B, "#3a4858", "#6a7a88", "s31c")
         + clouds(540, R, 560, 3, "#8a98a8", 55, 1.0, 0.9) + clouds(540, R, 700, 4, "#a8b4c0", 56, 1.2, 0.9)
         + eye(1050, 610, 330, 420)
         + path("M700 560 Q1050 400 1400 560", "none", INK, 10) + path("M700 660 Q1050 790 1400 660", "none", INK, 10))
pg.panel(C, close)
pages.append(pg)

pg = Page("comics03_2")
A = [(L, T), (1000, T), (1000, 360), (L, 380)]
Bp = [(L, 402), (1000, 382), (1000, B), (L, B)]
C = [(1022, T), (R, T), (R, B), (1022, B)]
walls = (sky(L, T, 1000, 380, "#7ab8d8", "#e8f0e0", "s32a") + distance(L, 1000, 260, 80, "#8aa870", "#e0ecd8", 2, 61, 24, kind="hills")
         + poly([(L, 380), (L, 240), (1000, 200), (1000, 380)], "#b8a888", INK, 4, 'filter="url(#cut)"')
         + "".join(poly([(L + k * 80, 240 - k * 3.2), (L + k * 80 + 50, 240 - k * 3.2 - 2), (L + k * 80 + 50, 210 - k * 3.2), (L + k * 80, 212 - k * 3.2)], "#c8b898", INK, 3) for k in range(13))
         + "".join(line([(L, 290 + r * 30 - 0), (1000, 250 + r * 30)], "#8a7a5a", 2) for r in range(4)))
for k, fx in enumerate([180, 420, 660, 880]):
    walls += figure(fx, 238 - fx * 0.04, 0.62, "archer", "aim", 1)
walls += "".join(line([(260 + k * 120, 150 + (k % 2) * 30), (360 + k * 120, 210 + (k % 2) * 30)], INK, 3) for k in range(6))
walls += sound(560, 110, "咻咻", 70, -6)
pg.panel(A, walls)
rain = (sky(L, 380, 1000, B, "#c8e0e8", "#f0f0e0", "s32b") + terraces(L, 1000, 520, B, ["#a8c07a", "#8aa860"], 62)
        + "".join(line([(100 + k * 70, 380 + (k * 37) % 160), (160 + k * 70, 470 + (k * 37) % 160)], INK, 4)
                  + poly([(160 + k * 70, 470 + (k * 37) % 160), (146 + k * 70, 468 + (k * 37) % 160), (156 + k * 70, 456 + (k * 37) % 160)], INK) for k in range(13))
        + streaks(300, 560, 900, 700, 180, 18, "#5a6a3a", 63, 3, 0.6)
        + "".join(line([(560 + k * 80, 690), (600 + k * 80, 640)], INK, 4) for k in range(5))
        + figure(420, 716, 1.3, "warden", "kneel", 1, shadow="#3a4a22"))
pg.panel(Bp, rain)
mill = (sky(1022, T, R, B, "#6aaed0", "#d8ecf0", "s32c") + house(1040, 300, 520, 200, "#d8c8a8", "#6a4a32")
        + "".join(line([(1040 + k * 104, 100), (1040 + k * 104, 300)], "#6a4a32", 8) for k in range(1, 5))
        + line([(1040, 200), (1560, 200)], "#6a4a32", 8)
        + poly([(1110, 130), (1190, 130), (1190, 180), (1110, 180)], "#3a2a22", INK, 3)
        + poly([(1410, 130), (1490, 130), (1490, 180), (1410, 180)], "#3a2a22", INK, 3)
        + poly([(1022, 520), (R, 520), (R, B), (1022, B)], "#5a7e9c")
        + streaks(1060, 520, 1540, 700, 90, 20, "#e8f4f8", 64, 3, 0.7)
        + water_wheel(1300, 470, 190, turn=0.2)
        + path("M1120 340 A210 210 0 0 1 1480 360", "none", "#ffffff", 6, 'opacity="0.8"')
        + path("M1140 620 A210 210 0 0 0 1460 620", "none", "#ffffff", 6, 'opacity="0.8"')
        + figure(1300, 716, 1.15, "warden", "leap", 1, shadow="#24384a")
        + sound(1080, 150, "呼", 90, -10))
pg.panel(C, mill)
pages.append(pg)

# ------------------------------------------------------------------ Comics04: the cliff bridges
pg = Page("comics04_1")
A = [(L, T), (1120, T), (1060, B), (L, B)]
Bp = [(1142, T), (R, T), (R, B), (1082, B)]
late = PAL[4]
gorge = (sky(L, T, 1120, B, "#e07a48", "#f8d89a", "s41a") + glow(640, 300, 380, "#fff0b0", 0.95) + sun(640, 300, 50)
         + rays(640, 300, "#fff0c0", 18, 900, 0, 360, 71, 0.12)
         + serpent_body([(60, 150), (200, 90), (330, 140), (470, 70)], 34, "#8a4a48", "#a05a50", 0.45) + eye(490, 66, 16, 46)
         + distance(L, 1120, 420, 160, "#a06a5a", "#f4c090", 3, 72, 50)
         + cliff(420, 260, B, 500, 1, "#7a4a3e", 73, light="#f0b070") + cliff(860, 220, B, 400, -1, "#6a3e38", 74, light="#f0b070")
         + rope_bridge(420, 330, 860, 300, 60) + rope_bridge(180, 560, 420, 540, 30)
         + mist(L, 1120, 640, 160, "#f8d0a0", 0.6)
         + figure(620, 378, 0.5, "warden", "run", 1)
         + "".join(path(f"M{x} {y} q10 -8 20 0 q10 -8 20 0", "none", INK, 3) for x, y in [(300, 160), (350, 140), (900, 180)])
         + cliff(L + 120, T, B, 200, 1, "#3a2228", 75))
pg.panel(A, gorge)
amb = (sky(1080, T, R, B, "#d8704a", "#f0b070", "s41b") + glow(1350, 300, 300, "#f8d8a0", 0.6)
       + rope_bridge(1060, 560, R + 40, 560, 40)
       + "".join(circle(1200 + k * 22, 520 - (k % 3) * 30, 40 - k * 2, "#6a3a6a", extra='opacity="0.5"') for k in range(6))
       + "".join(circle(1450 + k * 18, 500 - (k % 3) * 30, 40 - k * 2, "#6a3a6a", extra='opacity="0.5"') for k in range(6))
       + figure(1260, 600, 1.15, "double", "ready", -1, shadow="#3a2020") + figure(1470, 600, 1.15, "double", "ready", -1, shadow="#3a2020")
       + sound(1180, 160, "嗖", 100, -12, "#6a3a6a"))
pg.panel(Bp, amb)
pages.append(pg)

pg = Page("comics04_2")
A = [(L, T), (940, T), (900, B), (L, B)]
Bp = [(962, T), (R, T), (R, 370), (938, 370)]
C = [(934, 392), (R, 392), (R, B), (922, B)]
giant = (sky(L, T, 940, B, "#c8603a", "#f8c880", "s42a") + glow(480, 460, 400, "#fff0b0", 1.0) + circle(480, 460, 200, "#fbe2a0")
         + distance(L, 940, 560, 120, "#8a4a3a", "#f0b080", 2, 81, 40)
         + rope_bridge(L - 40, 700, 960, 640, 30)
         + figure(480, 672, 1.55, "giant", "ready", -1, sil="#2a1a1e", shadow=INK))
pg.panel(A, giant)
memory = ('<g filter="url(#sepia)">' + sky(940, T, R, 380, "#e8d0a8", "#d8b888", "s42b") + ground(940, R, 320, "#b89a70", 380)
          + poly([(1000, 320), (1000, 170), (1180, 170), (1180, 320)], "#c8a878", INK, 3)
          + poly([(970, 176), (1090, 110), (1210, 176)], "#8a6a4a", INK, 3)
          + "".join(line([(1000 + k * 36, 170), (1000 + k * 36, 320)], INK, 2) for k in range(1, 5))
          + figure(1300, 372, 1.0, "master", "ready", 1) + figure(1440, 372, 0.7, "warden", "ready", -1) + "</g>"
          + shade(940, T, R, 380, "#5a3a20", 0.0, 0.2))
pg.panel(Bp, memory)
eyes = (sky(920, 380, R, B, "#3a2430", "#6a3a3a", "s42c") + speed_lines(1250, 560, 160, 520, 40, "#f8d89a", 83)
        + face(1250, 560, 120, -1, "wide"))
pg.panel(C, eyes)
pages.append(pg)

# ------------------------------------------------------------------ Comics05: the mask falls
pg = Page("comics05_1")
A = [(L, T), (700, T), (620, B), (L, B)]
Bp = [(722, T), (1120, T), (1080, B), (642, B)]
C = [(1142, T), (R, T), (R, B), (1102, B)]
pg.panel(A, sky(L, T, 700, B, "#e88a4a", "#f8d89a", "s51a") + glow(360, 380, 300, "#fff0b0", 0.7)
         + distance(L, 700, 520, 120, "#8a4a3a", "#f0b080", 2, 91, 40) + ground(L, 700, 620, "#4a2e2a")
         + speed_lines(380, 380, 80, 500, 44, "#fff4d0", 92)
         + slash_arc(300, 420, 240, 200, 330) + figure(190, 700, 1.25, "warden", "slash", 1, shadow=INK)
         + figure(500, 700, 1.2, "giant", "guard", -1, shadow=INK) + sfx(380, 300, None, 70, RED, -10)
         + sound(60, 110, "砰", 140, -10))
mask = ('<g filter="url(#cut)" transform="rotate(-24 900 330)">'
        + circle(900, 330, 100, "#b8322a", INK, 6)
        + poly([(840, 280), (800, 150), (870, 260)], GOLD, INK, 4) + poly([(960, 280), (1000, 150), (930, 260)], GOLD, INK, 4)
        + line([(850, 320), (885, 335)], INK, 8) + line([(950, 320), (915, 335)], INK, 8)
        + line([(860, 390), (940, 390)], "#f4efe6", 8)
        + line([(900, 230), (890, 300), (912, 350), (896, 430)], INK, 6) + "</g>")
pg.panel(Bp, sky(640, T, 1120, B, "#4a2a2a", "#8a4a3a", "s51b") + speed_lines(900, 330, 120, 500, 36, "#f8d89a", 93) + mask
         + poly([(830, 520), (870, 560), (850, 600)], "#b8322a", INK, 3) + poly([(960, 560), (1000, 590), (970, 630)], "#b8322a", INK, 3)
         + sound(720, 560, "咔", 110, -14))
pg.panel(C, sky(1100, T, R, B, "#f0b070", "#f8e0b0", "s51c") + glow(1340, 200, 260, "#fff8d8", 0.8)
         + ground(1100, R, 620, "#4a2e2a") + wisps(1340, 520, 6, 400, "#8fff6a", 94)
         + figure(1340, 700, 1.6, "master", "kneel", -1, shadow=INK))
pages.append(pg)

pg = Page("comics05_2")
A = [(L, T), (760, T), (700, B), (L, B)]
Bp = [(782, T), (R, T), (R, B), (722, B)]
speak = (sky(L, T, 760, B, "#d88a5a", "#f3c890", "s52a") + glow(400, 500, 400, "#ffe0a0", 0.6)
         + distance(L, 760, 560, 100, "#8a4a3a", "#f0b080", 2, 101, 40) + ground(L, 760, 620, "#4a2e2a")
         + figure(230, 704, 1.55, "master", "stand", 1, shadow=INK) + figure(540, 704, 1.55, "warden", "stand", -1, shadow=INK)
         + bubble(380, 170, 250, 90, (300, 330))
         + glow(270, 160, 80, "#ffd27a", 0.8) + gate(270, 220, 0.42, True)
         + rays(270, 166, "#f6b04a", 5, 150, -25, 25, 106, 0.5) + line([(340, 160), (420, 160)], INK, 5)
         + poly([(420, 146), (446, 160), (420, 174)], INK)
         + serpent([(480, 196), (510, 176), (540, 192), (570, 180)], 7, color="#6a7a6a", belly="#9aa89a", head=True, eye_glow=False))
pg.panel(A, speak)
town = (sky(700, T, R, B, "#3a1a38", "#e86a3a", "s52b") + glow(1200, 560, 500, "#ff8a3a", 0.7)
        + serpent_body([(760, 340), (940, 160), (1180, 250), (1380, 120), (1600, 220)], 90, "#2a1620", "#4a2630", 0.55)
        + eye(1420, 170, 60, 130)
        + hills(700, R, 520, 80, "#4a2440", 102, 4))
rnd = random.Random(103)
for k in range(5):
    kx = 800 + k * 160
    town += smoke(kx, 460 - (k % 2) * 20, 340, "#2a1a24", 104 + k, 50, 120, 0.6)
for k in range(5):
    kx = 820 + k * 160
    town += kiln(kx, 620 - (k % 2) * 30, 0.9 + 0.2 * (k % 2), "#4a2a2a", lit=True)
    town += flames(kx + 40, 600 - (k % 2) * 30, 0.9, rnd)
town += ground(700, R, 640, "#2a1a20") + embers(700, T, R, 640, 90, 105)
town += figure(1000, 712, 0.8, "villager", "run", -1, sil="#1a1018") + figure(1120, 712, 0.6, "child", "run", -1, sil="#1a1018")
town += sound(1380, 400, "噼啪", 70, -8, "#ffb040", INK)
pg.panel(Bp, town)
pages.append(pg)

# ------------------------------------------------------------------ Comics06: the snow pass
pg = Page("comics06_1")
A = [(L, T), (1060, T), (1020, B), (L, B)]
Bp = [(1082, T), (R, T), (R, B), (1042, B)]
quench = (sky(L, T, 1060, B, "#1a1a34", "#4a3a58", "s61a") + moon(880, 130, 40)
          + gate(760, 330, 0.4, True) + glow(760, 270, 90, "#ffd27a", 0.6)
          + hills(L, 1060, 420, 100, "#2e2840", 111, 4)
          + kiln(200, 560, 1.4, "#3a2a30") + kiln(520, 540, 1.1, "#3a2a30")
          + smoke(200, 300, 260, "#b8b0c0", 112, 40, 80, 0.45) + smoke(520, 320, 260, "#b8b0c0", 113, 36, 60, 0.45)
          + ground(L, 1060, 580, "#2a2232")
          + glow(380, 600, 200, "#ff7a3a", 0.35) + embers(L, 420, 1060, 600, 25, 116)
          + '<g filter="url(#cut)">' + line([(330, 590), (420, 540)], "#1a1218", 12) + line([(360, 595), (470, 575)], "#1a1218", 10) + "</g>")
for k, fx in enumerate([300, 440, 580, 720, 860]):
    quench += figure(fx, 706 - (k % 2) * 8, 1.0, "villager", "carry", 1 if k % 2 else -1, shadow=INK)
    quench += '<g filter="url(#cut)">' + poly([(fx - 16, 600), (fx + 16, 600), (fx + 12, 636), (fx - 12, 636)], "#8a6a42", INK, 3) + "</g>"
quench += path("M200 560 Q260 520 240 470 M220 560 Q300 520 280 460", "none", "#e8e8f0", 8, 'opacity="0.6"')
quench += sound(100, 150, "嘶", 110, -8, "#6a7ab0")
pg.panel(A, quench)
climb = (sky(1040, T, R, B, "#1a2444", "#46587e", "s61b") + moon(1420, 140, 50)
         + distance(1040, R, 400, 200, "#6a7aa0", "#2a3456", 3, 114, 50, snow="#dfe8f2")
         + path(f"M1100 {B} Q1300 560 1480 420", "none", "#c8d4e4", 60)
         + pine(1120, 600, 260, "#1e2a3a", "#dfe8f2") + pine(1520, 640, 300, "#1e2a3a", "#dfe8f2")
         + figure(1300, 660, 1.0, "warden", "run", 1, shadow="#1e2a3a")
         + snowfall(1040, T, R, B, 60, 115))
pg.panel(Bp, climb)
pages.append(pg)

pg = Page("comics06_2")
A = [(L, T), (R, T), (R, 440), (L, 440)]
Bp = [(L, 462), (620, 462), (560, B), (L, B)]
C = [(642, 462), (R, 462), (R, B), (582, B)]
snow_pass = (sky(L, T, R, 440, "#0e1630", "#3e5078", "s62a") + moon(800, 140, 70)
             + serpent_body([(500, 110), (640, 60), (960, 70), (1100, 150)], 44, "#24303a", "#3a4a50", 0.55)
             + distance(L, R, 340, 200, "#6a7aa0", "#1e2848", 3, 121, 40, snow="#e8f0f8")
             + ground(L, R, 380, "#dfe8f2", 440)
             + "".join(pine(L + 40 + k * 120, 400 + (k % 2) * 20, 160 + (k % 3) * 40, "#1a2638", "#e8f0f8") for k in [0, 1, 2, 10, 11, 12])
             + figure(690, 430, 1.05, "giant", "ready", 1, sil="#141a2a", shadow="#8a9ac0")
             + figure(930, 430, 1.05, "giant", "ready", -1, sil="#141a2a", shadow="#8a9ac0")
             + snowfall(L, T, R, 440, 100, 122))
pg.panel(A, snow_pass)
pg.panel(Bp, sky(L, 440, 640, B, "#26345a", "#4a5a84", "s62b") + ground(L, 640, 640, "#dfe8f2")
         + streaks(L, 500, 640, 700, 180, 26, "#ffffff", 123, 3, 0.7)
         + "".join(circle(240 - k * 18, 690 - k * 6, 14 - k, "#ffffff", extra='opacity="0.8"') for k in range(8))
         + figure(360, 700, 1.0, "warden", "run", 1, shadow="#6a7aa0")
         + snowfall(L, 440, 640, B, 50, 124))
pg.panel(C, sky(600, 440, R, B, "#1a2440", "#34406a", "s62c") + ground(600, R, 650, "#c8d4e4")
         + figure(830, 700, 0.8, "giant", "slash", 1, shadow="#6a7aa0") + figure(1370, 700, 0.8, "giant", "slash", -1, shadow="#6a7aa0")
         + figure(1100, 700, 0.9, "warden", "guard", 1, shadow="#6a7aa0")
         + sfx(1030, 580, None, 44, RED, -10) + sfx(1170, 590, None, 44, RED, 8)
         + sound(650, 500, "砰", 90, -12) + sound(1400, 490, "砰", 90, 10))
pages.append(pg)

# ------------------------------------------------------------------ Comics07: the summit
pg = Page("comics07_1")
A = [(L, T), (R, T), (R, 400), (L, 460)]
Bp = [(L, 482), (700, 476), (660, B), (L, B)]
C = [(722, 474), (R, 422), (R, B), (682, B)]
pre = dict(far="#3a2e58", near="#241c34", road="#8a6a7a", lit="#4a3a5a", snow="#8a80a8")
pg.panel(A, sky(L, T, R, 480, "#0e0a1c", "#6a4060", "s71a")
         + snowfall(L, T, R, 300, 80, 131).replace("#ffffff", "#f4e8ff")
         + vista(L, R, T + 120, 480, pre, 6, 132, "#7a4a6a", coil=2.0))
pg.panel(Bp, sky(L, 460, 700, B, "#1e1630", "#4a3050", "s71b")
         + stairs(360, B + 10, 480, 320, 60, 12, "#5a4a5a", "#8a7a8a")
         + stone_lantern(120, 700, 1.3, True) + stone_lantern(600, 700, 1.3, True)
         + figure(360, 690, 0.9, "warden", "run", 1, shadow=INK))
pg.panel(C, sky(680, 420, R, B, "#1a1428", "#3a2a48", "s71c")
         + shrine(1140, 760, 2.4, roof="#4a1a20")
         + serpent_body([(640, 560), (900, 470), (1200, 520), (1600, 440)], 120, "#2e4a3a", "#7a9a6a")
         + serpent_body([(700, 760), (1000, 660), (1300, 700), (1600, 640)], 110, "#2a4434", "#6a8a5a")
         + sound(1300, 520, "嘶", 90, 6, "#8fff6a", INK))
pages.append(pg)

pg = Page("comics07_2")
A = [(L, T), (R, T), (R, B), (L, B)]
wake = (sky(L, T, R, B, "#0c0818", "#4a2a4a", "s72a") + glow(760, 260, 520, "#8fff6a", 0.25)
        + speed_lines(700, 260, 200, 1100, 50, "#8fff6a", 141)
        + serpent_body([(-40, 760), (240, 560), (520, 640), (640, 460), (600, 320)], 150)
        + serpent_head(560, 300, 1.6, 1, 0.8, tilt=-10).replace('r="112"', 'r="60"')
        + shrine(280, 700, 1.4, roof="#4a1a20")
        + sound(70, 90, "嘶", 170, -8, "#8fff6a", INK)
        + ground(L, R, 690, "#1a1222"))
pg.panel(A, wake)
pg.over(rimmed(dict(x=1330, y=700, size=2.1, kind="warden", pose="guard", facing=-1)))
pages.append(pg)

# ------------------------------------------------------------------ Comics08: the road is lit
pg = Page("comics08_1")
A = [(L, T), (640, T), (560, B), (L, B)]
Bp = [(662, T), (1140, T), (1100, B), (582, B)]
C = [(1162, T), (R, T), (R, B), (1122, B)]
pg.panel(A, sky(L, T, 640, B, "#2a1a3a", "#c8707a", "s81a") + glow(320, 700, 300, "#ffc080", 0.7)
         + serpent_head(420, 240, 0.9, -1, 0.6, tilt=30)
         + slash_arc(320, 380, 260, 190, 330)
         + figure(260, 560, 1.25, "warden", "leap", 1)
         + sound(60, 620, "唰", 130, -14))
pg.panel(Bp, sky(580, T, 1140, B, "#7a4a6a", "#f5a862", "s81b") + glow(860, 700, 400, "#fff0b0", 0.9)
         + rays(860, 720, "#fff0c0", 16, 800, 180, 360, 151, 0.2)
         + distance(580, 1140, 620, 120, "#8a5a78", "#f8c090", 2, 152, 40)
         + shrine(860, 690, 1.1)
         + serpent_body([(700, 40), (740, 240), (900, 360), (960, 520)], 70, opacity=0.95)
         + serpent_head(960, 540, 0.5, 1, 0.3, eye=False, tilt=80)
         + streaks(700, T, 1140, 400, 70, 14, "#fde9c0", 153, 3, 0.6))
pg.panel(C, bg(8, 1120, T, R, B, "s81c") + glow(1350, 380, 380, "#ffe08a", 1.0) + rays(1350, 380, "#fff0b0", 24, 700, 0, 360, 154, 0.22)
         + sun(1460, 700, 60) + ground(1120, R, 660, "#8a7448") + gate(1350, 720, 1.75, True))
pages.append(pg)

pg = Page("comics08_2")
A = [(L, T), (R, T), (R, 420), (L, 420)]
Bp = [(L, 442), (900, 442), (860, B), (L, B)]
C = [(922, 442), (R, 442), (R, B), (882, B)]
morning = dict(far="#b88a9a", near="#7a5a78", road="#f0d8a0", lit="#c89a8a")
pg.panel(A, sky(L, T, R, 440, "#f0906a", "#fde9c0", "s82a") + glow(1360, 320, 400, "#fff0b0", 1.0) + sun(1360, 320, 60)
         + rays(1360, 320, "#fff6d0", 20, 1400, 0, 360, 161, 0.12)
         + clouds(L, R, 110, 5, "#fbe0c8", 162, 0.8, 0.85)
         + vista(L, R, T + 20, 440, morning, 7, 163, "#fbd8b8")
         + mist(L, R, 400, 80, "#fde9c0", 0.7)
         + "".join(path(f"M{x} {y} q12 -9 24 0 q12 -9 24 0", "none", INK, 3) for x, y in [(420, 90), (470, 120), (520, 100), (1040, 150)]))
cheer = (sky(L, 440, 900, B, "#f8c890", "#fde9c0", "s82b") + glow(500, 560, 300, "#fff0c0", 0.7)
         + ground(L, 900, 640, "#8a7448") + house(70, 640, 180, 100, "#d8c8a8", "#8f2a22", True)
         + gate(800, 640, 0.5, True))
for fx, kind, fc in [(330, "villager", 1), (450, "child", 1), (570, "villager", -1), (700, "master", -1)]:
    cheer += figure(fx, 712, 1.0, kind, "raise" if kind != "master" else "stand", fc, shadow="#6a5030")
cheer += "".join(poly([(x, y), (x + 10, y + 4), (x + 4, y + 12)], c) for x, y, c in
                 [(300, 480, RED), (380, 470, GOLD), (520, 460, "#f4efe6"), (620, 480, RED), (760, 470, GOLD), (420, 510, "#f4efe6")])
pg.panel(Bp, cheer)
pg.panel(C, sky(880, 440, R, B, "#f8b070", "#fde9c0", "s82c") + glow(1400, 560, 300, "#fff0c0", 0.9)
         + distance(880, R, 600, 80, "#c89a9a", "#fde0c0", 2, 164, 30, kind="hills")
         + ground(880, R, 660, "#8a7448") + gate(1400, 670, 0.9, True)
         + figure(1150, 704, 1.1, "warden", "sheathe", 1, shadow="#6a5030"))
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

# ------------------------------------------------------- one card for each chapter, 952 x 553 units
# The same tray, with the chapter's own place cut in silhouette along its foot, and the seven
# lanterns on the rule: those lit before the chapter glow, the one it is fought for is ringed.
TRAY = f"M26 6 H{CW - 26} L{CW - 6} 26 V{CH - 26} L{CW - 26} {CH - 6} H26 L6 {CH - 26} V26 Z"
FOOT = 372  # the foot scene rises from here; the text above it stays on dark lacquer


def card_place(n):
    """The chapter's place along the card's foot: its own light behind dark cut paper."""
    x0, x1, y1 = 12, CW - 12, CH - 12
    dark, mid = "#140e1a", "#231a2c"
    if n == 1:  # the river landing at dawn
        out = [glow(640, CH - 90, 260, "#f0a070", 0.8), distance(x0, x1, CH - 110, 50, "#3a2c48", "#7a5a6a", 2, 201, 16, kind="hills", bottom=CH - 70),
               river(x0, CH - 80, x1, y1, "#6a5068", "#1e1828", 640, "#f8c890", 202), boat(300, CH - 40, 0.55, dark, dark),
               pier(560, x1 + 30, CH - 62, 60, dark), gate(770, CH - 58, 0.36, False, dark), reeds(x0, 220, y1, 90, dark, 18, 203)]
    elif n == 2:  # the bamboo road
        rnd = random.Random(204)
        out = [glow(CW / 2, CH - 40, 320, "#a8d08a", 0.55)]
        for layer, col in ((0, "#2a3a2a"), (1, mid), (2, dark)):
            for k in range(12 - layer * 3):
                bx = x0 + (x1 - x0) * (k + rnd.random()) / (12 - layer * 3)
                if abs(bx - CW / 2) < 90 and layer == 2:
                    continue
                out.append(bamboo(bx, FOOT - 10 + layer * 30, y1, 6 + layer * 6, col, rnd).replace(f'stroke="{INK}"', 'stroke="none"'))
        out.append(poly([(CW / 2 - 200, y1), (CW / 2 - 30, CH - 80), (CW / 2 + 30, CH - 80), (CW / 2 + 200, y1)], "#4a4030"))
        out.append(gate(CW / 2, CH - 76, 0.3, False, dark))
    elif n == 3:  # the mill terraces at noon
        out = [glow(700, FOOT + 30, 200, "#f8f0c8", 0.6),
               terraces(x0, x1, CH - 120, y1, ["#3a4a30", "#2e3a26", "#222c1e", dark], 205, wall="#4a5438"),
               water_wheel(250, CH - 70, 48), house(600, CH - 84, 110, 44, mid, dark)]
    elif n == 4:  # the cliffs and rope bridges in late sun
        out = [glow(CW / 2, CH - 120, 260, "#f0904a", 0.8), distance(x0, x1, CH - 90, 60, "#4a2a30", "#a05a4a", 2, 206, 16),
               cliff(300, FOOT + 40, y1 + 40, 300, 1, mid, 207), cliff(660, FOOT + 30, y1 + 40, 300, -1, mid, 208),
               rope_bridge(300, CH - 110, 660, CH - 116, 36)]
    elif n == 5:  # the burning kiln town at dusk
        rnd = random.Random(209)
        out = [glow(CW / 2, CH - 50, 340, "#ff7a3a", 0.7)]
        for k in range(5):
            kx = 140 + k * 170
            out.append(smoke(kx, CH - 140, 140, "#2a1a24", 210 + k, 26, 40, 0.6))
            out.append(kiln(kx, y1 - 10, 0.55, mid, lit=True))
            out.append(flames(kx + 40, y1 - 10, 0.45, rnd))
        out.append(embers(x0, FOOT, x1, y1, 30, 211))
    elif n == 6:  # the snow pass by moonlight
        out = [moon(700, FOOT + 50, 26), distance(x0, x1, CH - 70, 90, "#3a4a6a", "#1a2030", 2, 212, 20, snow="#8a9ab8"),
               snowfall(x0, FOOT, x1, y1, 40, 213)]
        for k, (px, h) in enumerate([(90, 130), (170, 90), (800, 140), (880, 100)]):
            out.append(pine(px, y1, h, "#141a26", "#c8d4e4"))
    elif n == 7:  # the summit shrine before sunrise, in the coils
        out = [glow(CW / 2, CH - 60, 300, "#8a4a7a", 0.7), stairs(CW / 2, y1, CH - 70, 170, 40, 6, mid, "#3a2e3e"),
               shrine(CW / 2, CH - 70, 0.55, roof="#4a1a20"),
               serpent_body([(CW / 2 - 190, CH - 40), (CW / 2 - 120, CH - 140), (CW / 2 + 60, CH - 150), (CW / 2 + 170, CH - 80), (CW / 2 + 260, CH - 120)], 26,
                            "#22382c", "#4a6a4a"),
               eye(CW / 2 + 250, CH - 150, 22, 60)]
    else:  # the road lit at sunrise
        out = [glow(CW / 2, CH - 40, 360, "#ffc070", 0.9), sun(CW / 2, CH - 30, 34), rays(CW / 2, CH - 30, "#ffe8b0", 14, 220, 180, 360, 214, 0.14),
               distance(x0, x1, CH - 60, 70, "#4a3040", "#c87a6a", 2, 215, 18, kind="hills")]
        for i in range(7):
            gx = 120 + i * (CW - 240) / 6
            out.append(gate(gx, y1 - 8 - abs(3 - i) * 4, 0.2, True))
    return "".join(out)


def chapter_card(n):
    body = [f'<path d="{TRAY}" fill="#1f1724" filter="url(#cut)"/>',
            sky(12, 12, CW - 12, CH - 12, "#2a2034", "#1a1420", "cardsky").replace("<rect", '<rect opacity="0.9"'),
            f'<clipPath id="cardclip"><path d="{TRAY}"/></clipPath><g clip-path="url(#cardclip)">',
            card_place(n),
            # the lacquer darkens again towards the text
            shade(12, 12, CW - 12, FOOT - 60, mix("#2a2034", "#1a1420", 0.5), 1.0, 1.0),
            shade(12, FOOT - 61, CW - 12, FOOT + 80, mix("#2a2034", "#1a1420", 0.6), 1.0, 0.0),
            "</g>",
            f'<path d="{TRAY}" fill="none" stroke="#e0b24a" stroke-width="3"/>',
            f'<path d="M32 18 H{CW - 32} L{CW - 18} 32 V{CH - 32} L{CW - 32} {CH - 18} H32 L18 {CH - 32} V32 Z" fill="none" stroke="#8f2a22" stroke-width="2"/>']
    for cx, cy in ((32, 18), (CW - 32, 18), (CW - 32, CH - 18), (32, CH - 18)):
        body.append(circle(cx, cy, 3, GOLD))
    body.append(gate(CW / 2, 80, 0.3, n == 8))
    body.append(line([(CW / 2 - 300, 226), (CW / 2 + 300, 226)], "#8f2a22", 3))
    for i in range(7):
        lx = CW / 2 + (i - 3) * 84
        lit = i < n - 1 or n == 8
        if lit:
            body.append(circle(lx, 226, 22, "url(#lanternGlow)"))
        if i == n - 1 and n < 8:
            body.append(circle(lx, 226, 15, "none", GOLD, 2))
        body.append(ellipse(lx, 226, 7, 9, "#f6d27a" if lit else "#5e5660", f'stroke="{INK}" stroke-width="2"'))
    return "".join(body)


for n in range(1, 9):
    write(f"card{n:02d}", int(CW * 1.5), int(CH * 1.5), CW, CH, chapter_card(n),
          f"The card of story position {n}: the chapter's place along the foot, the lanterns lit so far on the rule.")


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
