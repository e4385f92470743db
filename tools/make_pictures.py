#!/usr/bin/env python3
"""Draws the game's pictures as SVG files in assets/bilder and writes assets/assets.qrc.

Every picture comes from this script, so the whole set shares one palette, one light direction
(from the upper left), one outline and can be made again at any time:

    python3 tools/make_pictures.py

Units are seen from above and face right; the game mirrors them itself for units facing left.
Only the Python standard library is used. The random generator is seeded per picture, so the
output is the same on every run.
"""

import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "bilder")

OUTLINE = "#0a1320"

# Gradients shared by all pictures: id -> (kind, stops). Linear ones run from top to bottom.
GRADIENTS = {
    "steel": ("v", [("0", "#eef3f8"), ("0.45", "#a9b6c4"), ("1", "#4f5b6a")]),
    "steeldark": ("v", [("0", "#8d9aa9"), ("1", "#3a4452")]),
    "mil": ("v", [("0", "#d6e2f0"), ("0.5", "#7890ad"), ("1", "#34465e")]),
    "mildark": ("v", [("0", "#62789a"), ("1", "#263447")]),
    "pir": ("v", [("0", "#9a8f84"), ("0.5", "#5c544d"), ("1", "#2b2725")]),
    "rust": ("v", [("0", "#f07a4e"), ("1", "#8a2a18")]),
    "glass": ("v", [("0", "#d9fbff"), ("0.4", "#46c3ee"), ("1", "#0b4a70")]),
    "redglass": ("v", [("0", "#ffd9cf"), ("0.4", "#ff5a3c"), ("1", "#6e1208")]),
    "gold": ("v", [("0", "#fff2b0"), ("0.5", "#e0b040"), ("1", "#7a5612")]),
    "concrete": ("v", [("0", "#e4e7ea"), ("0.5", "#9aa2aa"), ("1", "#545b63")]),
    "ground": ("v", [("0", "#5d6670"), ("1", "#262c33")]),
    "track": ("v", [("0", "#4a4f55"), ("1", "#1b1e22")]),
    "alien": ("v", [("0", "#e2b8ff"), ("0.5", "#7d44a8"), ("1", "#2c1242")]),
    "crate": ("v", [("0", "#ffd36b"), ("0.5", "#d99a22"), ("1", "#7a4f08")]),
    "panel": ("v", [("0", "#21344f"), ("0.5", "#122036"), ("1", "#0a1424")]),
    "panelhi": ("v", [("0", "#7fd8ff"), ("1", "#1d6d9a")]),
    "space": ("v", [("0", "#040812"), ("0.6", "#0a1630"), ("1", "#101f3e")]),
    "glow": ("r", [("0", "#ffffff", 1), ("0.35", "#9af0ff", 0.9), ("1", "#1fb4ff", 0)]),
    "fire": ("r", [("0", "#ffffff", 1), ("0.3", "#ffe27a", 1), ("0.65", "#ff7a1f", 0.9), ("1", "#a01e08", 0)]),
    "greenglow": ("r", [("0", "#ffffff", 1), ("0.4", "#b8ff7a", 0.9), ("1", "#3fbf2a", 0)]),
    "sun": ("r", [("0", "#ffffff", 1), ("0.35", "#fff1a8", 1), ("0.7", "#ffb238", 1), ("1", "#ff6a10", 1)]),
    "corona": ("r", [("0", "#ffd46a", 0.9), ("0.55", "#ff9a2a", 0.35), ("1", "#ff6a10", 0)]),
    "shade": ("s", [("0", "#000000", 0), ("0.45", "#000000", 0.05), ("0.8", "#000000", 0.6), ("1", "#000000", 0.88)]),
    "haze": ("r", [("0", "#ffffff", 0), ("0.86", "#ffffff", 0), ("0.94", "#bfe6ff", 0.35), ("1", "#bfe6ff", 0)]),
    "rock": ("r", [("0", "#b3a796"), ("0.6", "#7a6f61"), ("1", "#3c352e")]),
    "nebula_b": ("r", [("0", "#3a6fd8", 0.35), ("1", "#3a6fd8", 0)]),
    "nebula_v": ("r", [("0", "#8a3ad8", 0.28), ("1", "#8a3ad8", 0)]),
    "nebula_t": ("r", [("0", "#2ad8c0", 0.22), ("1", "#2ad8c0", 0)]),
    "nebula_r": ("r", [("0", "#d8502a", 0.25), ("1", "#d8502a", 0)]),
}


def defs(used):
    out = []
    for gid in sorted(used):
        kind, stops = GRADIENTS[gid]
        parts = []
        for stop in stops:
            opacity = stop[2] if len(stop) > 2 else 1
            parts.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}" stop-opacity="{opacity}"/>')
        if kind == "v":
            out.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{"".join(parts)}</linearGradient>')
        elif kind == "s":
            # The shadow of a sphere lit from the upper left: centred there, dark towards the lower right.
            out.append(f'<radialGradient id="{gid}" cx="0.36" cy="0.34" r="0.78">{"".join(parts)}</radialGradient>')
        else:
            out.append(f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">{"".join(parts)}</radialGradient>')
    return "<defs>" + "".join(out) + "</defs>" if out else ""


def svg(width, height, body, view=None):
    used = {g for g in GRADIENTS if f"url(#{g})" in body}
    vb = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{vb}">'
            f"{defs(used)}{body}</svg>\n")


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def poly(points, fill, stroke=OUTLINE, width=1.4, extra=""):
    return f'<polygon points="{pts(points)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"{extra}/>'


def path(d, fill, stroke=OUTLINE, width=1.4, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"{extra}/>'


def rect(x, y, w, h, fill, stroke=OUTLINE, width=1.4, rx=0, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}"{extra}/>')


def circle(cx, cy, r, fill, stroke="none", width=0, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke="none", width=0, extra=""):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}"{extra}/>')


def line(x1, y1, x2, y2, stroke, width=1.0, extra=""):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round"{extra}/>')


def text(x, y, s, size, fill="#dff6ff", anchor="middle", weight="bold", extra=""):
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="DejaVu Sans" font-size="{fmt(size)}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}"{extra}>{s}</text>')


def sym(points, cy=32):
    """A shape symmetric about the horizontal centre line: the upper half given from nose to tail."""
    return points + [(x, 2 * cy - y) for x, y in reversed(points)]


def flip(points, cy=32):
    return [(x, 2 * cy - y) for x, y in points]


def engine(x, y, r=4.5, grad="glow"):
    return circle(x, y, r, f"url(#{grad})")


def cockpit(cx, cy, rx, ry, grad="glass"):
    return ellipse(cx, cy, rx, ry, f"url(#{grad})", OUTLINE, 1.0)


def stripe(points, colour, width=1.6):
    return f'<polyline points="{pts(points)}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


CYAN = "#4fe0ff"
WHITE = "#f4f8ff"
RED = "#e8442a"
AMBER = "#ffb340"

# --- Units -----------------------------------------------------------------------------------------


def wing_pair(points, fill):
    return poly(points, fill) + poly(flip(points), fill)


def unit_1():  # interceptor: a slim dart
    b = engine(9, 32, 5)
    b += wing_pair([(38, 29), (24, 12), (18, 12), (22, 29)], "url(#steel)")
    b += stripe([(23, 14), (34, 27)], CYAN) + stripe(flip([(23, 14), (34, 27)]), CYAN)
    b += poly(sym([(60, 32), (46, 28.5), (22, 27), (11, 28.5)]), "url(#steel)")
    b += cockpit(45, 32, 6, 2.4)
    return b


def unit_3():  # multi-role fighter: canards and wingtip guns
    b = engine(9, 27, 4) + engine(9, 37, 4)
    b += wing_pair([(34, 27), (22, 10), (15, 10), (17, 27)], "url(#steel)")
    b += rect(14, 8, 16, 3, "url(#steeldark)", width=1.0) + rect(14, 53, 16, 3, "url(#steeldark)", width=1.0)
    b += wing_pair([(52, 29), (46, 21), (43, 21), (44, 29)], "url(#steel)")
    b += poly(sym([(60, 32), (50, 27.5), (20, 25), (11, 26)]), "url(#steel)")
    b += stripe([(20, 28.5), (44, 28.5)], CYAN, 1.2) + stripe([(20, 35.5), (44, 35.5)], CYAN, 1.2)
    b += cockpit(49, 32, 6, 2.6)
    return b


def unit_5():  # heavy fighter: twin booms around a central pod
    b = engine(8, 20, 4.5) + engine(8, 44, 4.5)
    b += poly(sym([(44, 24), (36, 18), (16, 18), (16, 24)]), "url(#steeldark)")
    b += rect(10, 15, 38, 10, "url(#steel)", rx=3) + rect(10, 39, 38, 10, "url(#steel)", rx=3)
    b += line(48, 18, 58, 18, OUTLINE, 2.2) + line(48, 46, 58, 46, OUTLINE, 2.2)
    b += poly(sym([(61, 32), (52, 27), (26, 26), (20, 28)]), "url(#steel)")
    b += stripe([(13, 20), (44, 20)], CYAN, 1.2) + stripe([(13, 44), (44, 44)], CYAN, 1.2)
    b += cockpit(50, 32, 6, 2.8)
    return b


def unit_7():  # bomber: a broad flying wing
    b = engine(7, 25, 4.5) + engine(7, 39, 4.5)
    b += poly(sym([(58, 32), (48, 26), (22, 5), (12, 5), (16, 20), (9, 24)]), "url(#steel)")
    b += rect(24, 17, 12, 5, "url(#steeldark)", rx=2, width=1.0) + rect(24, 42, 12, 5, "url(#steeldark)", rx=2, width=1.0)
    b += stripe([(15, 8), (21, 8)], CYAN, 1.5) + stripe([(15, 56), (21, 56)], CYAN, 1.5)
    b += rect(26, 29, 12, 6, "#2b3440", width=1.0, rx=1)
    b += cockpit(50, 32, 5, 2.6)
    return b


def containers(x0, y0, cols, rows, w, h, colours):
    b = ""
    k = 0
    for c in range(cols):
        for r in range(rows):
            colour = colours[k % len(colours)]
            k += 1
            x, y = x0 + c * (w + 1.5), y0 + r * (h + 1.5)
            b += rect(x, y, w, h, colour, rx=1, width=1.1)
            b += line(x + 2, y + h / 2, x + w - 2, y + h / 2, "#00000055", 1.0)
    return b


def unit_9():  # medium freighter: four containers on a spine
    b = engine(8, 32, 6)
    b += rect(10, 22, 10, 20, "url(#steeldark)", rx=2)
    b += rect(18, 29, 34, 6, "url(#steel)", width=1.2)
    b += containers(21, 17, 2, 2, 13, 13, ["#c9772e", "#3d86b8", "#3d86b8", "#c9772e"])
    b += poly(sym([(61, 32), (56, 26), (48, 25), (48, 25)]), "url(#steel)")
    b += cockpit(55, 32, 3.5, 3)
    return b


def unit_11():  # heavy freighter: a long spine full of containers
    b = engine(5, 24, 5) + engine(5, 40, 5)
    b += rect(6, 17, 9, 30, "url(#steeldark)", rx=2)
    b += rect(13, 29.5, 42, 5, "url(#steel)", width=1.2)
    b += containers(15, 10, 4, 2, 9, 21, ["#c9772e", "#3d86b8", "#8aa142", "#3d86b8", "#c9772e", "#8aa142", "#3d86b8", "#c9772e"])
    b += poly(sym([(62, 32), (58, 25), (54, 24)]), "url(#steel)")
    b += cockpit(58, 32, 2.8, 3.2)
    return b


def turret(cx, cy, r, barrel, fill="url(#steeldark)", angle=0):
    b = f'<g transform="rotate({angle} {fmt(cx)} {fmt(cy)})">'
    b += rect(cx, cy - 1.6, barrel, 1.2, "#cfd8e0", width=0.6) + rect(cx, cy + 0.4, barrel, 1.2, "#cfd8e0", width=0.6)
    b += "</g>"
    b += circle(cx, cy, r, fill, OUTLINE, 1.1)
    return b


def unit_13():  # heavy armed transport: armoured freighter with turrets
    b = engine(6, 24, 5) + engine(6, 40, 5)
    b += poly(sym([(62, 32), (55, 22), (16, 16), (8, 20)]), "url(#steel)")
    b += containers(20, 20, 3, 2, 9, 11, ["#c9772e", "#3d86b8", "#8aa142", "#c9772e", "#3d86b8", "#8aa142"])
    b += poly([(16, 16), (52, 20.5), (52, 17.5), (18, 13)], "url(#steeldark)", width=1.0)
    b += poly(flip([(16, 16), (52, 20.5), (52, 17.5), (18, 13)]), "url(#steeldark)", width=1.0)
    b += turret(16, 32, 4, 9) + turret(52, 25, 3, 7) + turret(52, 39, 3, 7)
    b += cockpit(58, 32, 3, 2.5)
    return b


def treads(x, y, w, h):
    b = rect(x, y, w, h, "url(#track)", rx=2)
    for i in range(int(w // 4)):
        b += line(x + 2 + i * 4, y + 1, x + 2 + i * 4, y + h - 1, "#7c838b", 0.8)
    return b


def unit_15():  # flak tank: tracks and a twin-barrelled turret
    b = treads(8, 12, 46, 9) + treads(8, 43, 46, 9)
    b += poly(sym([(56, 32), (54, 21), (10, 21), (8, 24)]), "url(#concrete)")
    b += stripe([(14, 24), (50, 24)], AMBER, 1.0) + stripe([(14, 40), (50, 40)], AMBER, 1.0)
    b += rect(30, 28.6, 30, 2.2, "#cfd8e0", width=0.8) + rect(30, 33.2, 30, 2.2, "#cfd8e0", width=0.8)
    b += poly([(22, 24), (36, 24), (40, 28), (40, 36), (36, 40), (22, 40), (18, 36), (18, 28)], "url(#steeldark)")
    b += circle(27, 32, 2.2, CYAN)
    return b


def wheel(x, y):
    return rect(x, y, 11, 6, "url(#track)", rx=2.5, width=1.0)


def unit_17():  # raider: fast wheeled missile carrier
    b = wheel(12, 12) + wheel(38, 12) + wheel(12, 46) + wheel(38, 46)
    b += poly(sym([(60, 32), (52, 22), (14, 18), (8, 22)]), "url(#concrete)")
    b += rect(16, 23, 24, 18, "url(#steeldark)", rx=2)
    for i in range(4):
        y = 25 + i * 4
        b += rect(34, y, 8, 2.6, "#e8ecf0", width=0.7) + poly([(42, y), (45, y + 1.3), (42, y + 2.6)], RED, width=0.6)
    b += cockpit(51, 32, 4, 5)
    b += stripe([(16, 20), (50, 23)], AMBER, 1.0) + stripe([(16, 44), (50, 41)], AMBER, 1.0)
    return b


# Military: blue-grey, angular, white chevrons.

def chevron(x, y, s=4, colour=WHITE):
    return stripe([(x - s, y - s), (x, y), (x - s, y + s)], colour, 1.6)


def unit_19():  # military warship
    b = engine(8, 26, 4.5) + engine(8, 38, 4.5)
    b += poly(sym([(61, 32), (40, 22), (34, 12), (26, 12), (24, 21), (10, 21)]), "url(#mil)")
    b += poly(sym([(50, 32), (36, 27), (16, 27)]), "url(#mildark)", width=1.0)
    b += turret(30, 17, 3, 8, angle=0) + turret(30, 47, 3, 8, angle=0)
    b += chevron(46, 32) + chevron(40, 32)
    b += cockpit(54, 32, 3.5, 2)
    return b


def unit_21():  # military light fighter: forward-swept wings
    b = engine(11, 32, 5)
    b += wing_pair([(28, 29), (40, 12), (35, 11), (18, 29)], "url(#mil)")
    b += poly(sym([(60, 32), (46, 28), (16, 27.5), (12, 29)]), "url(#mil)")
    b += stripe([(36, 13), (26, 26)], WHITE, 1.2) + stripe(flip([(36, 13), (26, 26)]), WHITE, 1.2)
    b += cockpit(46, 32, 5.5, 2.2)
    return b


def unit_23():  # military heavy fighter: broad delta, twin tails
    b = engine(8, 27, 4.5) + engine(8, 37, 4.5)
    b += poly(sym([(60, 32), (44, 26), (24, 8), (16, 8), (18, 22), (10, 24)]), "url(#mil)")
    b += wing_pair([(20, 24), (12, 16), (9, 16), (12, 24)], "url(#mildark)")
    b += line(34, 16, 48, 16, OUTLINE, 2) + line(34, 48, 48, 48, OUTLINE, 2)
    b += chevron(40, 32) + chevron(34, 32)
    b += cockpit(50, 32, 5, 2.4)
    return b


def torpedo(x, y, length=20):
    return rect(x, y - 2, length, 4, "#e6ebf2", rx=2, width=0.9) + circle(x + length - 1, y, 2, RED)


def unit_25():  # military torpedo bomber: torpedoes under the wings
    b = engine(8, 32, 5.5)
    b += poly(sym([(58, 32), (44, 27), (30, 8), (20, 8), (22, 26), (10, 27)]), "url(#mil)")
    b += torpedo(26, 18, 22) + torpedo(26, 46, 22)
    b += chevron(38, 32) + chevron(32, 32)
    b += cockpit(49, 32, 5, 2.4)
    return b


def unit_33():  # military destroyer: a long wedge with turrets and a bridge
    b = engine(5, 22, 4.5) + engine(5, 32, 4.5) + engine(5, 42, 4.5)
    b += poly(sym([(63, 32), (50, 26), (24, 14), (8, 14), (6, 18)]), "url(#mil)")
    b += poly(sym([(46, 32), (38, 28), (18, 24), (12, 24)]), "url(#mildark)", width=1.0)
    b += turret(42, 23, 3, 8) + turret(42, 41, 3, 8) + turret(28, 19, 3, 8) + turret(28, 45, 3, 8)
    b += rect(16, 27, 10, 10, "url(#mil)", rx=1.5) + rect(19, 29.5, 4, 5, "url(#glass)", width=0.7)
    b += chevron(56, 32, 3) + chevron(51, 32, 3)
    return b


# Pirates: dark gunmetal with rust, jagged and patched.

def unit_27():  # pirate warship: blocky, asymmetric, spiked
    b = engine(8, 24, 4.5, "fire") + engine(8, 40, 4.5, "fire")
    b += poly([(58, 30), (48, 20), (40, 20), (36, 11), (28, 14), (26, 20), (10, 19), (10, 45), (24, 47), (30, 54),
               (38, 50), (44, 44), (58, 36), (62, 33)], "url(#pir)")
    b += poly([(44, 22), (54, 26), (50, 28), (42, 26)], "url(#rust)", width=1.0)
    b += rect(18, 28, 14, 8, "url(#rust)", width=1.0) + line(20, 30, 30, 30, "#00000066") + line(20, 34, 30, 34, "#00000066")
    b += line(36, 14, 46, 14, OUTLINE, 2) + line(38, 50, 50, 50, OUTLINE, 2)
    b += cockpit(52, 32, 4, 2.2, "redglass")
    return b


def unit_29():  # pirate light fighter: a claw-shaped crescent
    b = engine(12, 32, 5, "fire")
    b += path("M60,24 Q36,4 16,14 L24,26 Q40,20 54,28 Z", "url(#pir)")
    b += path("M60,40 Q36,60 16,50 L24,38 Q40,44 54,36 Z", "url(#pir)")
    b += poly(sym([(56, 32), (44, 28), (20, 28), (14, 30)]), "url(#pir)")
    b += stripe([(22, 16), (36, 13)], RED, 1.5) + stripe([(22, 48), (36, 51)], RED, 1.5)
    b += cockpit(44, 32, 5, 2, "redglass")
    return b


def unit_31():  # pirate fighter-bomber: heavy, with bomb pods
    b = engine(7, 26, 4.5, "fire") + engine(7, 38, 4.5, "fire")
    b += poly([(58, 32), (46, 24), (32, 6), (22, 8), (20, 22), (9, 22), (9, 42), (20, 42), (24, 58), (34, 56), (46, 40)],
              "url(#pir)")
    b += ellipse(34, 17, 7, 3, "url(#rust)", OUTLINE, 1.0) + ellipse(34, 47, 7, 3, "url(#rust)", OUTLINE, 1.0)
    b += poly([(24, 28), (34, 26), (34, 30), (26, 31)], "url(#rust)", width=0.9)
    b += cockpit(48, 32, 5, 2.4, "redglass")
    return b


def unit_35():  # pirate assault fighter: three prongs forward
    b = engine(9, 32, 6, "fire")
    b += poly([(62, 18), (44, 20), (30, 10), (18, 14), (24, 24), (12, 26), (12, 38), (24, 40), (18, 50), (30, 54),
               (44, 44), (62, 46), (48, 38), (60, 32), (48, 26)], "url(#pir)")
    b += stripe([(30, 12), (42, 20), (58, 19)], RED, 1.4) + stripe([(30, 52), (42, 44), (58, 45)], RED, 1.4)
    b += cockpit(40, 32, 5, 2.5, "redglass")
    return b


def unit_44():  # pirate shuttle: a rounded box with a patched hold
    b = engine(9, 26, 4, "fire") + engine(9, 38, 4, "fire")
    b += rect(11, 19, 42, 26, "url(#pir)", rx=8)
    b += path("M50,21 Q62,24 62,32 Q62,40 50,43 Z", "url(#pir)")
    b += rect(18, 24, 18, 16, "url(#rust)", rx=2, width=1.0)
    b += line(22, 24, 22, 40, "#00000055") + line(27, 24, 27, 40, "#00000055") + line(32, 24, 32, 40, "#00000055")
    b += cockpit(53, 32, 3.5, 5, "redglass")
    return b


# Installations and the alien.

def unit_37():  # station: ring, hub, spokes and solar wings
    b = ""
    for angle in (0, 90, 180, 270):
        b += f'<g transform="rotate({angle} 32 32)">' + rect(29.5, 6, 5, 22, "url(#mildark)", width=1.0) + "</g>"
    b += circle(32, 32, 22, "none", OUTLINE, 8) + circle(32, 32, 22, "none", "#8aa0bd", 5.2)
    for k in range(12):
        a = k * math.pi / 6
        b += circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 1.1, CYAN)
    b += circle(32, 32, 9, "url(#mil)", OUTLINE, 1.4) + circle(32, 32, 4, "url(#glass)", OUTLINE, 1.0)
    b += rect(52, 30, 11, 4, "url(#mildark)", width=1.0) + circle(62, 32, 1.6, RED)
    return b


def unit_41():  # seat of government: a fortified platform with a golden dome
    b = poly([(62, 32), (48, 6), (16, 6), (2, 32), (16, 58), (48, 58)], "url(#concrete)")
    b += poly([(54, 32), (44, 14), (20, 14), (10, 32), (20, 50), (44, 50)], "url(#steeldark)", width=1.0)
    for x, y in ((48, 6), (16, 6), (2, 32), (16, 58), (48, 58), (62, 32)):
        b += circle(x, y, 4.2, "url(#mil)", OUTLINE, 1.1)
    b += circle(32, 32, 12, "url(#gold)", OUTLINE, 1.4)
    b += path("M22,32 A10,10 0 0,1 42,32", "none", "#fff6cf", 1.2)
    b += circle(32, 32, 3, WHITE, OUTLINE, 0.8)
    b += line(44, 32, 58, 32, WHITE, 1.6) + poly([(58, 28), (63, 32), (58, 36)], CYAN, width=0.8)
    return b


def unit_46():  # alien: an armoured creature with claws forward
    b = path("M14,32 Q6,22 2,26 Q6,32 2,38 Q6,42 14,32 Z", "url(#alien)")
    b += path("M44,22 Q56,10 62,18 Q54,18 52,26 Z", "url(#alien)") + path("M44,42 Q56,54 62,46 Q54,46 52,38 Z", "url(#alien)")
    for k, x in enumerate((20, 28, 36)):
        b += line(x, 22, x - 6, 10 + k, OUTLINE, 2.2) + line(x, 42, x - 6, 54 - k, OUTLINE, 2.2)
    b += ellipse(30, 32, 18, 11, "url(#alien)", OUTLINE, 1.4)
    b += path("M20,24 Q22,32 20,40", "none", "#2c1242", 1.2) + path("M28,22 Q30,32 28,42", "none", "#2c1242", 1.2)
    b += ellipse(49, 32, 9, 8, "url(#alien)", OUTLINE, 1.4)
    b += circle(53, 28.5, 2.2, "url(#greenglow)") + circle(53, 35.5, 2.2, "url(#greenglow)")
    b += circle(53, 28.5, 0.9, "#eaffd0") + circle(53, 35.5, 0.9, "#eaffd0")
    b += path("M57,30 Q60,32 57,34", "none", "#b8ff7a", 1.2)
    return b


def unit_39():  # shot: a bright energy bolt with its flare
    b = ellipse(34, 32, 28, 9, "url(#glow)")
    b += circle(48, 32, 14, "url(#glow)")
    b += ellipse(40, 32, 16, 3, "#e8fdff")
    for a in (0, 45, 90, 135):
        b += f'<g transform="rotate({a} 48 32)">' + ellipse(48, 32, 13, 1.2, "#ffffff", extra=' opacity="0.85"') + "</g>"
    b += circle(48, 32, 3.5, "#ffffff")
    return b


def unit_40():  # explosion: fireball, flame tongues and debris
    rnd = random.Random(40)
    b = circle(32, 32, 31, "url(#fire)", extra=' opacity="0.75"')
    spikes = []
    for k in range(16):
        a = k * math.pi / 8 + rnd.uniform(-0.1, 0.1)
        r = 27 if k % 2 == 0 else 15
        r += rnd.uniform(-3, 3)
        spikes.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    b += poly(spikes, "#ff8a2a", "#b3260c", 1.2)
    inner = [(32 + (r * 0.55) * math.cos(k * math.pi / 8 + 0.2), 32 + (r * 0.55) * math.sin(k * math.pi / 8 + 0.2))
             for k, r in enumerate([20, 12] * 8)]
    b += poly(inner, "#ffd75a", "none", 0)
    b += circle(32, 32, 7, "#fffbe8")
    for k in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(20, 29)
        x, y = 32 + r * math.cos(a), 32 + r * math.sin(a)
        b += poly([(x, y), (x + 3, y + 1), (x + 1, y + 3)], "#3a3f47", OUTLINE, 0.6)
    return b


def unit_43():  # cargo container floating in space
    b = poly([(32, 4), (60, 18), (60, 46), (32, 60), (4, 46), (4, 18)], "url(#crate)")
    b += poly([(32, 4), (60, 18), (32, 32), (4, 18)], "#ffe08a", OUTLINE, 1.2)
    b += line(32, 32, 32, 60, OUTLINE, 1.2)
    for k in range(3):
        b += line(10 + k * 7, 25 + k * 3.5, 10 + k * 7, 49 + k * 3.5, "#8a5a0a", 1.2)
        b += line(54 - k * 7, 25 + k * 3.5, 54 - k * 7, 49 + k * 3.5, "#8a5a0a", 1.2)
    b += poly([(24, 14), (32, 10), (40, 14), (32, 18)], "#2e3640", "none", 0)
    b += circle(32, 14, 1.6, CYAN)
    return b


UNITS = {1: unit_1, 3: unit_3, 5: unit_5, 7: unit_7, 9: unit_9, 11: unit_11, 13: unit_13, 15: unit_15, 17: unit_17,
         19: unit_19, 21: unit_21, 23: unit_23, 25: unit_25, 33: unit_33, 27: unit_27, 29: unit_29, 31: unit_31,
         35: unit_35, 44: unit_44, 37: unit_37, 41: unit_41, 46: unit_46, 39: unit_39, 40: unit_40, 43: unit_43}

# --- Buildings ---------------------------------------------------------------------------------------


def pad():
    b = poly([(32, 40), (62, 52), (32, 63), (2, 52)], "url(#ground)", OUTLINE, 1.2)
    b += stripe([(32, 43), (56, 52), (32, 60), (8, 52), (32, 43)], "#4fe0ff55", 0.8)
    return b


def box(x, y, w, d, h, top, left, right):
    """A block in the pictures' isometric view: footprint at (x, y), width w to the right, depth d, height h."""
    p0 = (x, y)
    p1 = (x + w, y + w * 0.4)
    p2 = (x + w - d, y + w * 0.4 + d * 0.4)
    p3 = (x - d, y + d * 0.4)
    top_face = [(px, py - h) for px, py in (p0, p1, p2, p3)]
    left_face = [p3, p2, (p2[0], p2[1] - h), (p3[0], p3[1] - h)]
    right_face = [p2, p1, (p1[0], p1[1] - h), (p2[0], p2[1] - h)]
    return poly(left_face, left, width=1.0) + poly(right_face, right, width=1.0) + poly(top_face, top, width=1.0)


def windows(x, y, n, dx, dy, colour=CYAN, size=2.2):
    return "".join(rect(x + i * dx, y + i * dy, size, size * 1.3, colour, "none", 0) for i in range(n))


def gebaeude_0():  # empty slot: a marked building pad
    b = poly([(32, 40), (62, 52), (32, 63), (2, 52)], "url(#ground)", OUTLINE, 1.2, ' opacity="0.7"')
    b += stripe([(32, 44), (54, 52), (32, 59), (10, 52), (32, 44)], "#4fe0ff", 1.0)
    b += stripe([(26, 52), (38, 52)], "#4fe0ff", 1.2) + stripe([(32, 49.5), (32, 54.5)], "#4fe0ff", 1.2)
    return b


def gebaeude_1():  # factory: halls, chimneys and a crane
    b = pad()
    b += rect(40, 14, 5, 26, "url(#steeldark)", width=1.0) + rect(47, 18, 5, 24, "url(#steeldark)", width=1.0)
    b += ellipse(42.5, 10, 5, 3, "#c9d2dc", extra=' opacity="0.6"') + ellipse(50, 13, 4, 2.5, "#c9d2dc", extra=' opacity="0.5"')
    b += box(14, 30, 30, 14, 14, "#c7ced6", "#737c86", "#98a1ab")
    for k in range(4):
        b += poly([(16 + k * 7, 16 + k * 2.8), (21 + k * 7, 18 + k * 2.8), (21 + k * 7, 22 + k * 2.8)], "#e3e8ee", width=0.8)
    b += windows(31, 39, 3, 4, 1.6, AMBER)
    b += line(6, 44, 6, 14, OUTLINE, 2.4) + line(6, 14, 24, 14, OUTLINE, 2.4) + line(20, 14, 20, 22, "#cfd8e0", 1)
    b += line(6, 44, 6, 14, AMBER, 1.2) + line(6, 14, 24, 14, AMBER, 1.2)
    return b


def gebaeude_2():  # academy: a columned hall with an emblem
    b = pad()
    b += box(20, 24, 28, 18, 18, "#e9edf2", "#8f99a4", "#b9c2cc")
    for k in range(4):
        x = 27 + k * 5.5
        b += rect(x, 31 + k * 2.2, 2, 12, "#f4f7fa", OUTLINE, 0.6)
    b += poly([(12, 22), (34, 10), (50, 19), (28, 31)], "url(#mil)", width=1.1)
    b += circle(31, 18, 4.5, "url(#gold)", OUTLINE, 0.9)
    b += poly([(31, 15), (32.2, 17.6), (35, 18), (32.8, 19.8), (33.4, 22.4), (31, 21), (28.6, 22.4), (29.2, 19.8),
               (27, 18), (29.8, 17.6)], WHITE, "none", 0)
    return b


def gebaeude_3():  # mine: a headframe over the shaft and ore heaps
    b = pad()
    b += path("M6,52 Q14,40 24,52 Z", "#8a6a4a", OUTLINE, 1.0) + path("M40,56 Q50,44 60,54 Z", "#6d7b8a", OUTLINE, 1.0)
    b += line(22, 46, 32, 8, OUTLINE, 3) + line(42, 46, 32, 8, OUTLINE, 3) + line(32, 8, 32, 46, OUTLINE, 3)
    b += line(22, 46, 32, 8, AMBER, 1.6) + line(42, 46, 32, 8, AMBER, 1.6) + line(32, 8, 32, 46, AMBER, 1.6)
    b += line(26, 32, 38, 32, AMBER, 1.4) + line(24, 40, 40, 40, AMBER, 1.4)
    b += circle(32, 10, 4, "url(#steeldark)", OUTLINE, 1.0) + circle(32, 10, 1.4, CYAN)
    b += box(20, 46, 10, 6, 5, "#c7ced6", "#737c86", "#98a1ab")
    return b


def gebaeude_4():  # laboratory: a glass dome with an antenna
    b = pad()
    b += box(34, 36, 18, 10, 8, "#e9edf2", "#8f99a4", "#b9c2cc")
    b += path("M8,48 A16,16 0 0,1 40,48 Z", "url(#glass)", OUTLINE, 1.3)
    b += path("M14,42 A10,10 0 0,1 24,35", "none", "#ffffffaa", 1.4)
    b += line(24, 32, 24, 48, "#ffffff66", 0.8) + path("M8,48 Q24,40 40,48", "none", "#ffffff66", 0.8)
    b += line(46, 32, 46, 10, OUTLINE, 2.2) + line(46, 32, 46, 10, "#cfd8e0", 1)
    b += path("M38,12 Q46,20 54,12", "none", "#cfd8e0", 1.6) + circle(46, 9, 2, RED)
    return b


def gebaeude_5():  # bar: a low cantina with a glowing sign
    b = pad()
    b += box(12, 30, 40, 14, 14, "#6c5a7c", "#3a2f45", "#54466a")
    b += rect(14, 6, 36, 14, "#1a1028", "#ff4fd8", 1.6, rx=4)
    b += path("M20,17 L22,10 L27,10 L25,17 Z", "none", "#ffd24f", 1.2)
    b += line(23, 17, 26, 17, "#ffd24f", 1.2) + circle(36, 13, 3, "none", "#4fe0ff", 1.4) + line(42, 9, 45, 17, "#ff4fd8", 1.4)
    b += line(22, 20, 22, 26, OUTLINE, 1.2) + line(42, 20, 42, 28, OUTLINE, 1.2)
    b += windows(26, 42, 3, 6, 2.4, "#ff8ae8", 2.6)
    return b


def gebaeude_6():  # workshop: a hangar with an open bay and a crane arm
    b = pad()
    b += path("M8,44 L8,30 Q30,4 52,30 L52,50 Z", "url(#steel)", OUTLINE, 1.3)
    b += path("M18,46 L18,34 Q30,20 42,34 L42,50 Z", "#1b2430", OUTLINE, 1.1)
    b += rect(24, 38, 12, 6, "url(#steeldark)", rx=1.5, width=0.9) + circle(30, 41, 1.3, CYAN)
    b += line(54, 48, 58, 20, OUTLINE, 2.4) + line(58, 20, 46, 14, OUTLINE, 2.4)
    b += line(54, 48, 58, 20, AMBER, 1.2) + line(58, 20, 46, 14, AMBER, 1.2)
    b += rect(10, 12, 9, 9, "#1a2636", CYAN, 1.0, rx=2)
    b += path("M12.5,18.5 L16.5,14.5 M13,14.5 A2,2 0 1,0 12.5,17", "none", CYAN, 1.2)
    return b


BUILDINGS = [gebaeude_0, gebaeude_1, gebaeude_2, gebaeude_3, gebaeude_4, gebaeude_5, gebaeude_6]

# --- Goods -------------------------------------------------------------------------------------------


def goods_plate():
    return rect(3, 3, 58, 58, "url(#panel)", "#2a4a6e", 1.4, rx=9)


def ware_1():  # steel: stacked ingots
    b = goods_plate()
    for x, y in ((10, 40), (32, 40), (21, 26)):
        b += poly([(x, y + 12), (x + 22, y + 12), (x + 19, y), (x + 3, y)], "url(#steel)", width=1.2)
        b += line(x + 5, y + 3, x + 17, y + 3, "#ffffff", 1.0)
    return b


def ware_2():  # tritan: glowing crystals
    b = goods_plate()
    b += circle(32, 36, 22, "url(#nebula_v)")
    for pts_, fill in (([(20, 54), (16, 30), (22, 20), (27, 32), (26, 54)], "#7a5cff"),
                       ([(40, 54), (38, 26), (45, 16), (50, 28), (48, 54)], "#6a4cf0"),
                       ([(27, 56), (26, 22), (33, 8), (40, 22), (39, 56)], "#b49cff")):
        b += poly(pts_, fill, OUTLINE, 1.2)
    b += line(33, 10, 33, 54, "#ffffff99", 1.2) + line(45, 18, 44, 52, "#ffffff66", 1) + line(22, 22, 21, 52, "#ffffff66", 1)
    return b


def ware_3():  # food: a ration crate with grain
    b = goods_plate()
    b += box(20, 30, 26, 12, 16, "#e6c27a", "#8a6a2a", "#b89048")
    for k in range(3):
        x = 18 + k * 6
        b += line(x, 30, x + 3, 10, "#7aa83a", 1.8)
        b += ellipse(x + 3.4, 10, 2, 4, "#f0d060", OUTLINE, 0.6)
    b += circle(27, 44, 3.5, "#7ac943", OUTLINE, 0.8)
    return b


def ware_4():  # tools: a wrench over a gear
    b = goods_plate()
    teeth = []
    for k in range(16):
        a = k * math.pi / 8
        r = 17 if k % 2 == 0 else 13
        teeth.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    b += poly(teeth, "url(#steeldark)", width=1.2) + circle(32, 32, 5, "#122036", OUTLINE, 1.0)
    b += '<g transform="rotate(-45 32 32)">'
    b += rect(12, 29, 40, 6, "url(#steel)", rx=2, width=1.2)
    b += path("M52,24 A8,8 0 1,1 52,40 L52,35 L56,35 L56,29 L52,29 Z", "url(#steel)", OUTLINE, 1.2)
    b += "</g>"
    return b


def ware_5():  # medicine: a medical case with a cross
    b = goods_plate()
    b += rect(24, 12, 16, 8, "none", OUTLINE, 3, rx=3) + rect(24, 12, 16, 8, "none", "#cfd8e0", 1.4, rx=3)
    b += rect(10, 18, 44, 34, "#f2f5f8", OUTLINE, 1.4, rx=5)
    b += rect(10, 40, 44, 12, "#cfd6de", "none", 0, rx=5)
    b += rect(27, 23, 10, 24, RED, OUTLINE, 0.9) + rect(20, 30, 24, 10, RED, OUTLINE, 0.9)
    b += rect(27.6, 30.6, 8.8, 8.8, RED, "none", 0)
    return b


def ware_6():  # androids: a robot head
    b = goods_plate()
    b += line(32, 8, 32, 14, OUTLINE, 2) + circle(32, 8, 2.4, CYAN, OUTLINE, 0.8)
    b += rect(14, 14, 36, 32, "url(#steel)", rx=9)
    b += rect(18, 22, 28, 10, "#122036", OUTLINE, 1.0, rx=4)
    b += ellipse(25, 27, 3.5, 2.4, "url(#glow)") + ellipse(39, 27, 3.5, 2.4, "url(#glow)")
    b += circle(25, 27, 1.2, WHITE) + circle(39, 27, 1.2, WHITE)
    for k in range(5):
        b += line(24 + k * 4, 37, 24 + k * 4, 41, OUTLINE, 1.2)
    b += rect(22, 46, 20, 8, "url(#steeldark)", rx=2)
    b += rect(8, 24, 6, 12, "url(#steeldark)", rx=2, width=1.0) + rect(50, 24, 6, 12, "url(#steeldark)", rx=2, width=1.0)
    return b


GOODS = [ware_1, ware_2, ware_3, ware_4, ware_5, ware_6]

# --- Planets -----------------------------------------------------------------------------------------

# Per planet: base colour, feature colours, kind of surface, whether it has a bright haze.
PLANETS = {
    1: dict(base="#8a2a12", spots=["#d2481a", "#ff8a2a", "#3a1208"], kind="lava", haze="#ff9a5a"),     # Krell
    2: dict(base="#c49a5a", spots=["#a8743a", "#e0c48a", "#6f8a3a"], kind="land", haze="#ffe2b0"),     # Tard
    3: dict(base="#6b6f72", spots=["#4a4d50", "#8d8a80", "#a07a4a"], kind="tech", haze="#c8b890"),     # Correna
    4: dict(base="#2a6fb0", spots=["#3f9a3a", "#2f7f2e", "#8fcf5a"], kind="green", haze="#bfe6ff"),    # Arkturus
    5: dict(base="#b8a02a", spots=["#e6d25a", "#8a7410", "#f4ea9a"], kind="bands", haze="#f4ea8a"),    # Hephesto
    6: dict(base="#a8c4dc", spots=["#e8f4ff", "#7c9cbc", "#ffffff"], kind="ice", haze="#e8f6ff"),      # Rimon
}


def clamp_in(cx, cy, r, x, y):
    dx, dy = x - cx, y - cy
    d = math.hypot(dx, dy)
    if d > r:
        return cx + dx * r / d, cy + dy * r / d
    return x, y


def blob(rnd, cx, cy, size, pcx, pcy, pr, n=10):
    points = []
    for k in range(n):
        a = 2 * math.pi * k / n
        s = size * rnd.uniform(0.55, 1.15)
        points.append(clamp_in(pcx, pcy, pr * 0.985, cx + s * math.cos(a), cy + s * 0.8 * math.sin(a)))
    return points


def planet_body(number, cx, cy, r, detail=True, seed=0):
    """A lit sphere: base colour, surface features kept inside the disc, shading and an atmosphere rim."""
    p = PLANETS[number]
    rnd = random.Random(number * 100 + seed)
    b = circle(cx, cy, r * 1.06, p["haze"], extra=' opacity="0.18"')
    b += circle(cx, cy, r, p["base"])
    kind = p["kind"]
    if kind == "bands":
        n = 9
        for k in range(n):
            y0 = cy - r + (k + 0.5) * 2 * r / n
            top, bottom = [], []
            for i in range(25):
                x = cx - r + i * 2 * r / 24
                wave = math.sin(i * 0.7 + k) * r * 0.03
                top.append(clamp_in(cx, cy, r * 0.985, x, y0 - r * 0.07 + wave))
                bottom.append(clamp_in(cx, cy, r * 0.985, x, y0 + r * 0.07 + wave))
            b += poly(top + list(reversed(bottom)), p["spots"][k % 3], "none", 0, ' opacity="0.7"')
    else:
        count = 14 if detail else 7
        for k in range(count):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.85)
            size = r * rnd.uniform(0.12, 0.32)
            colour = p["spots"][k % 3]
            b += poly(blob(rnd, cx + d * math.cos(a), cy + d * math.sin(a), size, cx, cy, r), colour, "none", 0,
                      ' opacity="0.85"')
        if kind == "lava":
            for k in range(6 if detail else 3):
                x0, y0 = cx + rnd.uniform(-0.6, 0.6) * r, cy + rnd.uniform(-0.6, 0.6) * r
                seg = [(x0, y0)]
                for _ in range(4):
                    x0 += rnd.uniform(-0.15, 0.15) * r
                    y0 += rnd.uniform(-0.15, 0.15) * r
                    seg.append(clamp_in(cx, cy, r * 0.95, x0, y0))
                b += f'<polyline points="{pts(seg)}" fill="none" stroke="#ffd24a" stroke-width="{fmt(max(0.8, r * 0.025))}"/>'
        if kind == "tech" and detail:
            for k in range(40):
                a = rnd.uniform(0, 2 * math.pi)
                d = rnd.uniform(0, r * 0.6)
                b += circle(cx - r * 0.25 + d * math.cos(a), cy + r * 0.2 + d * math.sin(a), max(0.6, r * 0.012), "#ffd27a")
        if kind in ("green", "ice", "land"):
            # Cloud streaks: long soft ellipses that stay inside the disc.
            for k in range(8 if detail else 3):
                a = rnd.uniform(0, 2 * math.pi)
                d = rnd.uniform(0, r * 0.62)
                rx, ry = r * rnd.uniform(0.1, 0.24), r * rnd.uniform(0.025, 0.05)
                b += ellipse(cx + d * math.cos(a), cy + d * math.sin(a), rx, ry, "#ffffff", extra=' opacity="0.45"')
    if kind == "ice":
        b += ellipse(cx, cy - r * 0.82, r * 0.5, r * 0.16, "#ffffff", extra=' opacity="0.9"')
    # Light from the upper left: the shadow circle sits down and to the right.
    b += circle(cx, cy, r, "url(#shade)")
    b += circle(cx, cy, r, "none", p["haze"], max(0.8, r * 0.03), ' stroke-opacity="0.5"')
    return b


def stars(rnd, width, height, count, big=0.08):
    b = []
    colours = ["#ffffff", "#cfe6ff", "#fff1cf", "#bcd6ff"]
    for _ in range(count):
        x, y = rnd.uniform(0, width), rnd.uniform(0, height)
        r = rnd.uniform(1.1, 2.0) if rnd.random() < big else rnd.uniform(0.3, 0.9)
        b.append(circle(x, y, r, rnd.choice(colours), extra=f' opacity="{fmt(rnd.uniform(0.45, 1.0))}"'))
    return "".join(b)


def space(width, height, seed, nebulae):
    rnd = random.Random(seed)
    b = rect(0, 0, width, height, "url(#space)", "none", 0)
    for gid, cx, cy, rx, ry in nebulae:
        b += ellipse(cx, cy, rx, ry, f"url(#{gid})")
    b += stars(rnd, width, height, int(width * height / 1400))
    return b


def planet_screen(number):
    nebulae = {1: [("nebula_r", 150, 120, 380, 220)], 2: [("nebula_r", 650, 90, 300, 180)],
               3: [("nebula_b", 120, 500, 350, 200)], 4: [("nebula_t", 650, 120, 360, 220)],
               5: [("nebula_r", 200, 80, 320, 200), ("nebula_b", 700, 520, 260, 160)],
               6: [("nebula_b", 600, 100, 380, 220), ("nebula_v", 100, 500, 260, 180)]}[number]
    radius = {1: 190, 2: 300, 3: 200, 4: 330, 5: 230, 6: 160}[number]
    b = space(800, 600, 500 + number, nebulae)
    ring = number == 5
    if ring:  # the far half of the ring lies behind the planet
        b += ellipse(560, 380, radius * 1.6, radius * 0.22, "none", "#e6d25a", 3, ' opacity="0.35"')
    b += planet_body(number, 560, 380, radius)
    if ring:
        rx, ry = radius * 1.6, radius * 0.22
        lower = [(560 - rx * math.cos(math.pi * i / 40), 380 + ry * math.sin(math.pi * i / 40)) for i in range(41)]
        front = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in lower)
        b += path(front, "none", "#3a2e10", 10, ' opacity="0.6"') + path(front, "none", "#f4ecc0", 5, ' opacity="0.85"')
    return b


def sol_planet(number):
    return planet_body(number, 16, 16, 14, detail=False)


def sonne():
    b = circle(32, 32, 32, "url(#corona)")
    rnd = random.Random(7)
    for k in range(12):
        a = k * math.pi / 6 + rnd.uniform(-0.1, 0.1)
        b += poly([(32 + 20 * math.cos(a - 0.12), 32 + 20 * math.sin(a - 0.12)),
                   (32 + 30 * math.cos(a), 32 + 30 * math.sin(a)),
                   (32 + 20 * math.cos(a + 0.12), 32 + 20 * math.sin(a + 0.12))], "#ffc24a", "none", 0, ' opacity="0.7"')
    b += circle(32, 32, 19, "url(#sun)")
    b += circle(27, 27, 3, "#fff8dc", extra=' opacity="0.6"')
    return b


# --- Backgrounds ------------------------------------------------------------------------------------


def hintergrund_sol():
    b = space(800, 600, 11, [("nebula_v", 640, 140, 360, 230), ("nebula_b", 160, 470, 380, 220),
                             ("nebula_t", 420, 300, 260, 160)])
    return b


def beacon(x, y):
    b = circle(x, y, 30, "url(#nebula_t)")
    b += circle(x, y, 9, "none", CYAN, 1.2, ' opacity="0.7"') + circle(x, y, 16, "none", CYAN, 0.8, ' opacity="0.4"')
    b += poly([(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)], "url(#mil)", OUTLINE, 1)
    b += circle(x, y, 1.6, "#ffffff")
    return b


def hintergrund_kampf_nav():
    b = space(800, 600, 21, [("nebula_b", 600, 420, 420, 260), ("nebula_v", 120, 120, 300, 200)])
    b += beacon(752, 560)
    return b


def hintergrund_kampf_planet():
    b = space(800, 600, 22, [("nebula_r", 150, 120, 300, 200)])
    b += circle(820, 760, 430, "#6f8aa6", extra=' opacity="0.12"')
    b += circle(820, 760, 400, "#3b5270")
    rnd = random.Random(3)
    for k in range(10):
        a = rnd.uniform(math.pi * 1.0, math.pi * 1.5)
        d = rnd.uniform(60, 360)
        b += poly(blob(rnd, 820 + d * math.cos(a), 760 + d * math.sin(a), rnd.uniform(30, 80), 820, 760, 400),
                  "#4e6a5a", "none", 0, ' opacity="0.7"')
    b += circle(820, 760, 400, "url(#shade)")
    b += circle(820, 760, 400, "none", "#bfe6ff", 4, ' stroke-opacity="0.45"')
    return b


def hintergrund_kampf_arkturus():
    b = space(800, 600, 24, [("nebula_t", 620, 120, 340, 220)])
    b += circle(-60, 820, 560, "#bfe6ff", extra=' opacity="0.12"')
    b += planet_body(4, -60, 820, 520, seed=9)
    return b


def asteroid():
    rnd = random.Random(99)
    outline = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        r = rnd.uniform(17, 23)
        outline.append((25 + r * math.cos(a), 25 + r * 0.88 * math.sin(a)))
    b = poly(outline, "url(#rock)", OUTLINE, 1.4)
    for x, y, r in ((18, 18, 4.5), (31, 28, 5.5), (20, 33, 3), (33, 15, 2.5)):
        b += circle(x, y, r, "#4d443a", OUTLINE, 0.7) + circle(x - r * 0.3, y - r * 0.3, r * 0.55, "#6d6254")
    b += path("M12,22 Q16,12 26,9", "none", "#d8ccb8", 1.2, ' stroke-opacity="0.7"')
    return b


def titel():
    w, h = 640, 360
    b = space(w, h, 77, [("nebula_v", 480, 90, 300, 160), ("nebula_b", 150, 280, 320, 160),
                         ("nebula_r", 560, 300, 200, 120)])
    b += planet_body(4, 520, 420, 230, seed=3)
    b += planet_body(6, 110, 90, 36, seed=3)
    b += circle(560, 70, 26, "url(#corona)") + circle(560, 70, 9, "url(#sun)")
    # A small squadron crossing the picture.
    b += f'<g transform="translate(60 170) scale(1.6)">{unit_33()}</g>'
    b += f'<g transform="translate(190 218) scale(0.8)">{unit_1()}</g>'
    b += f'<g transform="translate(170 120) scale(0.7)">{unit_3()}</g>'
    b += f'<g transform="translate(420 200) scale(0.9)">{unit_11()}</g>'
    b += text(322, 312, "SELVARAN 2400", 50, "#02060e", extra=' letter-spacing="4"')
    b += text(320, 310, "SELVARAN 2400", 50, "url(#panelhi)", extra=' letter-spacing="4" stroke="#dff6ff" stroke-width="1"')
    return b, w, h


# --- Picture buttons ----------------------------------------------------------------------------------


def button(w, h, icon, label_lines):
    b = rect(1, 1, w - 2, h - 2, "url(#panel)", "#3f8fc0", 1.4, rx=6)
    b += line(7, 3, w - 7, 3, "#7fd8ff", 1.0, ' stroke-opacity="0.6"')
    b += icon
    size = 10 if len(label_lines) == 1 else 9.5
    if h <= 30 and len(label_lines) > 1:
        size = 8.5
    tx = (h + w) / 2 - 2
    if len(label_lines) == 1:
        b += text(tx, h / 2 + size * 0.36, label_lines[0], size)
    else:
        b += text(tx, h / 2 - size * 0.2, label_lines[0], size) + text(tx, h / 2 + size * 0.95, label_lines[1], size)
    return b


def knopf_weltraum():
    w, h = 120, 40
    # A ship rising from a planet's horizon into space.
    icon = path("M4,38 Q20,24 38,38 Z", "#3f8a4a", OUTLINE, 1.0) + path("M4,38 Q20,24 38,38", "none", "#bfe6ff", 1.0)
    icon += path("M14,30 Q18,18 28,10", "none", "#9af0ff", 1.4, ' stroke-dasharray="2,2"')
    icon += f'<g transform="translate(19 -2) rotate(-50 12 12) scale(0.42)">{unit_1()}</g>'
    return button(w, h, icon, ["In den", "Weltraum"]), w, h


def knopf_verschrotten():
    w, h = 120, 40
    icon = '<g transform="translate(5 4)">'
    icon += rect(4, 10, 24, 22, "url(#steeldark)", rx=2) + rect(2, 6, 28, 5, "url(#steel)", rx=1.5, width=1.0)
    icon += line(10, 14, 10, 28, OUTLINE, 1.4) + line(16, 14, 16, 28, OUTLINE, 1.4) + line(22, 14, 22, 28, OUTLINE, 1.4)
    icon += poly([(12, 6), (14, 1), (20, 1), (22, 6)], "none", OUTLINE, 1.4)
    icon += circle(27, 8, 5, "url(#fire)")
    icon += "</g>"
    return button(w, h, icon, ["Einheiten", "verschrotten"]), w, h


def icon_route(x, y, scale):
    b = f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(scale)})">'
    b += planet_body(2, 5, 22, 4.5, detail=False) + planet_body(4, 27, 8, 5.5, detail=False)
    b += path("M8,19 Q12,8 21,9", "none", CYAN, 1.5, ' stroke-dasharray="2,2"')
    b += poly([(20, 6), (24, 9), (20, 12)], CYAN, "none", 0)
    b += "</g>"
    return b


def knopf_verlegen_planet():
    w, h = 120, 40
    return button(w, h, icon_route(4, 5, 1.0), ["Schiffe", "verlegen"]), w, h


def knopf_verlegen_kampf():
    w, h = 100, 30
    return button(w, h, icon_route(3, 2, 0.8), ["Schiffe", "verlegen"]), w, h


def knopf_zurueck():
    w, h = 100, 30
    icon = poly([(6, 15), (16, 6), (16, 11), (26, 11), (26, 19), (16, 19), (16, 24)], "url(#panelhi)", OUTLINE, 1.2)
    return button(w, h, icon, ["Zurück"]), w, h


# --- Exchange ships and the empty design slot ---------------------------------------------------------


def boerse_schiff(k):  # the light fighter, the standard warship and the standard freighter
    w, h = 128, 80
    seeds = {1: 31, 2: 32, 3: 33}
    b = rect(1, 1, w - 2, h - 2, "url(#space)", "#3f8fc0", 1.4, rx=6)
    b += stars(random.Random(seeds[k]), w, h, 30)
    drawing, scale, x, y = {1: (unit_1, 1.15, 27, 3), 2: (unit_3, 1.15, 27, 3), 3: (unit_9, 1.15, 27, 3)}[k]
    b += f'<g transform="translate({x} {y}) scale({scale})">{drawing()}</g>'
    return b, w, h


def design_leer():
    b = rect(3, 3, 58, 58, "url(#panel)", "#2a4a6e", 1.4, rx=9)
    for k in range(1, 6):
        b += line(3 + k * 9.7, 6, 3 + k * 9.7, 58, "#2a4a6e", 0.6) + line(6, 3 + k * 9.7, 58, 3 + k * 9.7, "#2a4a6e", 0.6)
    b += poly(sym([(54, 32), (40, 27), (16, 24), (10, 27)]), "none", "#4fe0ff", 1.2, ' stroke-dasharray="3,2"')
    b += poly([(34, 28), (22, 12), (17, 12), (22, 27)], "none", "#4fe0ff", 1.0, ' stroke-dasharray="3,2"')
    b += poly(flip([(34, 28), (22, 12), (17, 12), (22, 27)]), "none", "#4fe0ff", 1.0, ' stroke-dasharray="3,2"')
    return b


# --- Output -------------------------------------------------------------------------------------------


def write(name, content):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)
    return name


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    names = []
    for code, draw in sorted(UNITS.items()):
        names.append(write(f"einheit_{code}", svg(64, 64, draw())))
    for k, draw in enumerate(BUILDINGS):
        names.append(write(f"gebaeude_{k}", svg(64, 64, draw())))
    for k, draw in enumerate(GOODS, start=1):
        names.append(write(f"ware_{k}", svg(64, 64, draw())))
    for k in range(1, 7):
        names.append(write(f"planet_{k}", svg(800, 600, planet_screen(k))))
        names.append(write(f"sol_planet_{k}", svg(32, 32, sol_planet(k))))
    names.append(write("sonne", svg(64, 64, sonne())))
    names.append(write("hintergrund_sol", svg(800, 600, hintergrund_sol())))
    names.append(write("hintergrund_kampf_nav", svg(800, 600, hintergrund_kampf_nav())))
    names.append(write("hintergrund_kampf_planet", svg(800, 600, hintergrund_kampf_planet())))
    names.append(write("hintergrund_kampf_arkturus", svg(800, 600, hintergrund_kampf_arkturus())))
    names.append(write("asteroid", svg(50, 50, asteroid())))
    for name, make in (("titel", titel), ("knopf_weltraum", knopf_weltraum), ("knopf_verschrotten", knopf_verschrotten),
                       ("knopf_verlegen_planet", knopf_verlegen_planet), ("knopf_verlegen_kampf", knopf_verlegen_kampf),
                       ("knopf_zurueck", knopf_zurueck)):
        body, w, h = make()
        names.append(write(name, svg(w, h, body)))
    for k in range(1, 4):
        body, w, h = boerse_schiff(k)
        names.append(write(f"boerse_schiff_{k}", svg(w, h, body)))
    names.append(write("design_leer", svg(64, 64, design_leer())))

    lines = ["<RCC>", '  <qresource prefix="/bilder">']
    lines += [f'    <file alias="{n}.svg">bilder/{n}.svg</file>' for n in sorted(names)]
    lines += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(ROOT, "assets", "assets.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(f"{len(names)} pictures written to {OUT}")


def app_icon():  # the desktop icon: the interceptor before a ringed planet on a dark disc
    b = circle(32, 32, 31, "url(#space)", OUTLINE, 1.5)
    b += circle(40, 24, 12, "url(#rock)")
    b += ellipse(40, 24, 19, 4, "none", "#ffd46a", 1.4, ' opacity="0.8"')
    b += '<g transform="translate(4 10) scale(0.8)">' + unit_1() + "</g>"
    return b


def write_icon():
    folder = os.path.join(ROOT, "assets", "icons")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "selvaran.svg"), "w", encoding="utf-8") as f:
        f.write(svg(64, 64, app_icon()))


if __name__ == "__main__":
    main()
    write_icon()
