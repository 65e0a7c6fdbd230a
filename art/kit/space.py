"""Skies, star fields, nebulae and planets, drawn onto a picture."""

import random

from .palette import BLACK, SPACE, WHITE, alpha, darken, lighten
from .shapes import disc, star
from .svg import Svg


def star_field(picture, count, seed=0):
    dice = random.Random(seed)
    left, top, w, h = picture.view
    for _ in range(count):
        x, y, size = left + dice.uniform(0, w), top + dice.uniform(0, h), dice.random() ** 4
        tint = dice.choice((WHITE, WHITE, "#bcd8ff", "#ffe6c4"))
        picture.circle(x, y, 0.6 + size * 1.3, alpha(tint, dice.uniform(0.35, 1)))
        if size > 0.9:
            picture.halo(x, y, 11, tint, 0.35).poly(star(x, y, 8, 0.12, 4), tint)
    return picture


def nebula(picture, x, y, rx, ry, color, seed=0, strength=0.6):
    picture.halo(x, y, rx, color, strength * 0.7, ry)
    wisps = picture.radial(alpha(lighten(color, 0.15), strength), alpha(color, 0))
    return picture.ellipse(x, y, rx, ry, wisps, filter=picture.clouds(2.4 / rx, seed, cover=0.4))


def planet(picture, x, y, radius, color, seed=0, bands=True, air=None, ring=None, face=None):
    """Lit from the top left: banded like a gas giant, or mottled with land. It needs 1.3 radii, or 1.8 with a ring.

    `face` is called to draw more on its surface, beneath the shade.
    """
    air = air or lighten(color, 0.4)
    grain = (0.7 / radius, 5 / radius) if bands else 2.4 / radius

    def draw_ring(sweep):
        if ring:
            with picture.group((x, y), rotate=-18, scale=(radius, radius * 0.26)):
                for size, width, opacity in ((1.4, 0.2, 0.75), (1.64, 0.14, 0.45)):
                    picture.path(f"M{-size} 0A{size} {size} 0 0 {sweep} {size} 0", None, alpha(ring, opacity), width,
                                 stroke_linecap="butt")

    haze = picture.radial((0.74, alpha(air, 0.5)), (0.84, alpha(air, 0.12)), (1, alpha(air, 0)))
    picture.circle(x, y, radius * 1.3, haze)
    draw_ring(1)
    picture.circle(x, y, radius, color)
    with picture.group(clip_path=picture.clip(disc(x, y, radius))):
        picture.circle(x, y, radius, darken(color, 0.55), filter=picture.clouds(grain, seed, 3.5 if bands else 9, 0.35))
        picture.circle(x, y, radius, lighten(color, 0.55), filter=picture.clouds(grain, seed + 7, cover=0.1))
    if face:
        face()
    light = picture.radial(alpha(WHITE, 0.35), (0.35, alpha(WHITE, 0)), (0.45, alpha(BLACK, 0.1)),
                           (1, alpha(BLACK, 0.88)), centre=(0.32, 0.28), radius=0.8)
    rim = picture.linear(alpha(air, 0.9), alpha(air, 0.1), end=(1, 1))
    picture.circle(x, y, radius, light, rim, max(1.0, radius / 50))
    draw_ring(0)
    return picture


def sky(w, h, tints=("#6a2cc0", "#1478c8"), seed=0, colors=SPACE):
    """A whole picture of deep space, with a nebula of each tint."""
    picture = Svg(w, h)
    picture.fill(picture.linear(*colors))
    dice = random.Random(seed)
    for i, tint in enumerate(tints):
        x = w * (i + dice.uniform(0.25, 0.75)) / len(tints)
        nebula(picture, x, h * dice.uniform(0.25, 0.7), w * 0.38, h * 0.42, tint, seed + i)
    return star_field(picture, w * h // 3600, seed)


def tiling_sky(w, h, tints=("#6a2cc0", "#1478c8"), seed=0, color=SPACE[1]):
    """Deep space for a backdrop that drifts and repeats: on one colour, and every nebula and star is drawn again a
    picture's width and height away, so that each edge runs on into the opposite one without a seam."""
    picture = Svg(w, h)
    picture.fill(color)
    dice = random.Random(seed)
    places = [(w * (i + dice.uniform(0.25, 0.75)) / len(tints), h * dice.uniform(0.25, 0.7)) for i in range(len(tints))]
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            with picture.group((dx, dy)):
                for i, (tint, (x, y)) in enumerate(zip(tints, places)):
                    nebula(picture, x, y, w * 0.38, h * 0.42, tint, seed + i)
                star_field(picture, w * h // 3600, seed)
    return picture
