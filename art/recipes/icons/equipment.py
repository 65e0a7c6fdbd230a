"""Equipment icons. An id reads 4, family, tier, race bonus, 0, kind: the kind gives the colour, the tier the shape."""

import random

from kit import shapes
from kit.palette import (BLUE, CYAN, GOLD, GREEN, INK, ORANGE, PINK, RED, RORAVED, RURADU, VIOLET, VIRA, WHITE, alpha,
                         darken, lighten, mix, shades)
from kit.shapes import mirrored, polar
from recipes.icons import motifs

POTION, MINERAL = 1, 2
RACES = {1: RORAVED[1], 2: RURADU[1], 3: VIRA[1]}
TIERS = ["#9aa7b8", GREEN, BLUE, CYAN, VIOLET, PINK, ORANGE, GOLD]
POTIONS = [(RED, "heart"), (ORANGE, "blade"), (BLUE, "shield"), (GOLD, "eye"), (GREEN, "cross")]
MINERALS = [RED, ORANGE, "#8f9bb8", GOLD, PINK, "#b02a4a", GREEN, BLUE, VIOLET]

# Half outlines, from the neck down, for tiers 2 to 8.
FLASKS = [
    [(9, -28), (9, 28), (4, 37)],
    [(7, -28), (7, -10), (27, 30), (23, 36)],
    [(7, -28), (7, -14)] + [polar(0, 11, 26, angle) for angle in range(20, 180, 20)],
    [(8, -28), (8, -20), (22, -12), (22, 32), (17, 37)],
    [(7, -28), (7, -18), (30, 4), (8, 37)],
    [(7, -28), (6, -16), (27, -12), (30, 2), (9, 27), (18, 37)],
    [(7, -28), (9, -17), (20, -21), (20, -8), (34, 2), (20, 14), (21, 30), (6, 38)],
]

RELICS = [
    "battery blade shield gear fang bell", "battery blade shield gear drop fork",
    "heart blade shield missile claw waves", "core blade shield vortex fang fork",
    "flame missile shield wing claw shout", "heart axe shield core skull bell",
    "core blade shield compass crown waves", "burst hammer radar hourglass drop shout",
]


def potion(picture, tier, color):
    glass = mirrored(FLASKS[tier - 2])
    picture.poly(glass, alpha("#bfe4ff", 0.3))
    with picture.group(clip_path=picture.clip(glass)):
        picture.rect(-40, -8, 80, 48, picture.linear(*shades(color))).line([(-40, -8), (40, -8)], lighten(color, 0.7))
        picture.poly([(-40, -30), (-3, -30), (-14, 40), (-40, 40)], alpha(WHITE, 0.2))
    picture.poly(glass, None, INK, 4).poly(glass, None, lighten(TIERS[tier - 1], 0.5), 1.5)
    picture.rect(-11, -38, 22, 11, picture.linear(*shades(TIERS[tier - 1])), INK, rx=2)


def gem(picture, corners, color, table=0.5):
    """Facets run from the outline to a flat top, lit from the upper left."""
    top = [(x * table - 2, y * table - 3) for x, y in corners]
    picture.poly(corners, color, INK, 4)
    for i, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])):
        light = -(a[0] + b[0] + a[1] + b[1]) / 150
        picture.poly([a, b, top[(i + 1) % len(top)], top[i]],
                     lighten(color, light) if light > 0 else darken(color, -light))
    picture.poly(top, picture.linear(lighten(color, 0.55), color, end=(1, 1)), alpha(WHITE, 0.5), 1)


def prisms(picture, color, angles):
    for angle in angles:
        with picture.group((angle / 5, 32), angle, 1 - abs(angle) / 130), picture.group((0, -34)):
            gem(picture, mirrored([(0, -36), (13, -20), (10, 34)])[:-1], color, 0.35)


def mineral(picture, tier, color, dice):
    rock = [polar(0, 2, dice.uniform(28, 38), angle + dice.uniform(-12, 12)) for angle in range(0, 360, 51)][:7]
    if tier == 1:
        gem(picture, rock, mix(color, "#77706a", 0.5), 0.6)
    elif tier == 2:
        gem(picture, rock, "#6a6f80", 0.6)
        for at in ((-13, -10), (14, -2), (-3, 16)):
            with picture.group(at, 0, 0.4):
                gem(picture, shapes.ngon(0, 0, 34, 5, dice.uniform(0, 70)), color)
    elif tier == 3:
        gem(picture, [(x * 0.8, y) for x, y in shapes.ngon(0, 0, 37, 8, 22.5)], color)
    elif tier == 4:
        gem(picture, mirrored([(19, -27), (36, -7), (0, 36)]), color)
    elif tier == 5:
        prisms(picture, color, (34, -4))
    elif tier == 6:
        picture.circle(0, 0, 27, picture.radial(WHITE, color, darken(color, 0.6), centre=(0.35, 0.3), radius=0.8), INK)
        picture.path("M-24 -4C-60 22 -20 30 8 14S56 -24 22 -16", None, lighten(color, 0.7), 3)
    elif tier == 7:
        prisms(picture, color, (-54, 54, -26, 26, 0))
    else:
        gem(picture, shapes.star(0, 0, 40, 0.58, 6), color)
        picture.halo(0, 0, 18, WHITE)


def draw(picture, item_id):
    family, tier, race, kind = (int(str(item_id)[place]) for place in (1, 2, 3, 5))
    if family == POTION:
        color = RACES[race] if race else POTIONS[kind - 1][0]
    else:
        color = RACES.get(race) or (MINERALS[kind - 1] if family == MINERAL else TIERS[tier - 1])
    picture.halo(0, 0, 47, color, 0.2 + 0.07 * tier)

    if family == POTION:
        potion(picture, tier, color)
    elif family == MINERAL:
        mineral(picture, tier, color, random.Random(item_id))
    else:
        motif = RELICS[tier - 1].split()[kind - 1]
        motifs.draw(picture, motif, color, 40 if motif in ("blade", "missile", "hammer") else 0)

    if race:
        motifs.draw(picture, *(("blade", RED, 40) if kind == 1 else ("shield", CYAN, 0)), 0.42, (24, 24))
    elif family == POTION:
        motifs.draw(picture, POTIONS[kind - 1][1], lighten(color, 0.7), 0, 0.3, (0, 12))
    for sparkle in ((-29, -27, 8), (31, -20, 6), (-31, 24, 5))[:max(0, tier - 5)]:
        picture.poly(shapes.star(*sparkle, 0.25, 4), WHITE)
