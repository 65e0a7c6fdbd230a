"""The three drifting layers behind the main scene. Each tiles, and is large enough for a 4:3 screen."""

import random

from kit import space
from kit.palette import WHITE, alpha
from kit.shapes import star
from kit.svg import Svg

WIDTH, HEIGHT = 1280, 1200
NEBULAE = ((300, 820, 560, 380, "#5a22b8", 0.62), (960, 560, 560, 400, "#0e62c4", 0.6),
           (520, 200, 520, 330, "#0c7f9c", 0.4), (1120, 1060, 420, 300, "#a02a8c", 0.42),
           (60, 400, 360, 260, "#3438c8", 0.45))
TINTS = (WHITE, "#bcd8ff", "#ffe6c4", "#c8fbff")


def copies(x, y, rx, ry):
    """Where something that crosses the edges must be drawn, so that it comes back on the other side."""
    return [(x + i * WIDTH, y + j * HEIGHT) for i in (-1, 0, 1) for j in (-1, 0, 1)
            if -rx < x + i * WIDTH < WIDTH + rx and -ry < y + j * HEIGHT < HEIGHT + ry]


def clouds():
    p = Svg(WIDTH, HEIGHT).fill("#060820")
    for seed, (x, y, rx, ry, color, strength) in enumerate(NEBULAE):
        for place in copies(x, y, rx, ry):
            with p.group(place):
                space.nebula(p, 0, 0, rx, ry, color, seed + 11, strength)
    return stars(p, 900, (0.5, 0.9), 1)


def stars(p, count, sizes, seed, sparkling=0):
    dice = random.Random(seed)
    for i in range(count):
        x, y, size, tint = dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), dice.uniform(*sizes), dice.choice(TINTS)
        opacity = dice.uniform(0.35, 0.95)
        for place in copies(x, y, 16, 16):
            p.circle(*place, size, alpha(tint, opacity))
            if i < sparkling:
                p.halo(*place, size * 7, tint, 0.4).poly(star(*place, size * 6, 0.1, 4), tint)
    return p


def bake(out):
    out.picture("publish/map/main_bg.png", clouds())
    out.picture("publish/map/main_bg_1.png", stars(Svg(WIDTH, HEIGHT), 200, (0.8, 1.3), 2))
    out.picture("publish/map/main_bg_2.png", stars(Svg(WIDTH, HEIGHT), 46, (1.2, 2.0), 3, sparkling=16))
