"""What makes the universe a chart: the orbit, seen as the game projects it, and the name plates."""

import math
import random

from kit.palette import CYAN, EDGE, GOLD, INK, ORANGE_BUTTON, TEXT, WHITE, alpha
from kit.shapes import chamfer
from kit.svg import Svg, text_width
from recipes.main.body import SHARPNESS

CAMPAIGN = "CHAPTER_LAYER"


def projection(nebula):
    """From a share of the orbit's size and an angle on it to a point of the picture, as core/geometry.cpp has it."""
    lean = math.radians(nebula["Phi"])

    def project(share, angle):
        x, y = share * nebula["RadiusA"] * math.cos(angle), share * nebula["RadiusB"] * math.sin(angle)
        nearness = nebula["ScreenDist"] / (nebula["EyeDist"] - y * math.sin(lean))
        return -x * nearness, y * math.cos(lean) * nearness

    return project


def orbit(project):
    def ring(share):
        return [project(share, math.tau * step / 160) for step in range(160)]

    p = Svg.centred(960, 520)
    p.halo(0, 56, 470, "#2a6cf0", 0.4, 190).halo(0, 10, 230, CYAN, 0.35, 70)
    dice = random.Random(8)
    for _ in range(1100):
        share = dice.uniform(0.18, 1.08)
        x, y = project(share, dice.randrange(3) * math.tau / 3 + share * 4.2 + dice.gauss(0, 0.24))
        p.circle(x, y, dice.uniform(0.4, 1.1) + max(0, y) / 300,
                 alpha(dice.choice((WHITE, CYAN, "#b8a0ff")), dice.uniform(0.2, 0.8)))
    p.poly(ring(0.45), None, alpha(CYAN, 0.22), 1).poly(ring(0.74), None, alpha(CYAN, 0.28), 1, stroke_dasharray="3 7")
    depth = p.linear(alpha(CYAN, 0.35), alpha("#b8f4ff", 0.95))
    p.poly(ring(1.05), None, alpha(CYAN, 0.4), 2, stroke_dasharray="0.1 12")
    return p.poly(ring(1), None, depth, 9, opacity=0.45, filter=p.blur(5)).poly(ring(1), None, depth, 1.8)


def haze():
    """Dust before the far planets, to either side of the star."""
    p = Svg.centred(720, 200)
    return p.halo(-200, -26, 150, "#4a6cf0", 0.2, 46).halo(200, -26, 150, "#4a6cf0", 0.2, 46)


def plate(name, size, colors, edge, ink, locked=False):
    lock = size if locked else 0
    width, height = text_width(name, size) + size * 1.5 + lock, size * 1.55
    view = (-width / 2 - 8, -height / 2 - 8, width + 16, height + 16)
    p = Svg(view[2] * SHARPNESS, view[3] * SHARPNESS, view)
    p.poly(chamfer(-width / 2, -height / 2, width, height, size * 0.42), p.linear(*colors), edge, 1.5,
           filter=None if locked else p.glow(alpha(edge, 0.7), 3))
    if locked:
        with p.group((-width / 2 + size * 0.95, 0), scale=size / 22):
            p.path("M-4.5 -2V-5a4.5 4.5 0 0 1 9 0V-2", None, ink, 2.2).rect(-7, -2, 14, 11, ink, rx=2)
            p.circle(0, 3, 1.8, INK)
    return p.text(lock / 2, 0, name, size, ink, None)


def bake(out):
    table = out.table("universe")
    nebula = table["Nebular"]["1"]
    pictures = dict(zip(nebula["Pathway"], (orbit(projection(nebula)), haze())))
    glass = ("#16386ae6", "#0a1830e6")
    for sheet, size, edge, ink in (("Planet", 24, EDGE, TEXT), ("Star", 22, GOLD, "#ffe9a8")):
        for row in table[sheet].values():
            # The campaign wears the colour of the main action, so that a newcomer sees where to begin.
            look = (ORANGE_BUTTON, "#fff0b8", "#3a1a00") if row.get("DoTouch") == CAMPAIGN else (glass, edge, ink)
            pictures[row["OpenIconPath"]] = plate(row["Name"], size, *look)
            pictures[row["CloseIconPath"]] = plate(row["Name"], size, ("#141c34d8", "#0a1020d8"), "#4a5c80", "#9db0cc",
                                                   locked=True)
    for path, picture in pictures.items():
        out.picture(path, picture)
