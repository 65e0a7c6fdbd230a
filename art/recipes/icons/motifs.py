"""The emblems that item and skill icons are made of.

Each is a stack of layers in a box from -40 to 40: path data, and whether it is body, metal, shadow, light or a line.
"""

import math

from kit import shapes
from kit.palette import INK, WHITE, darken, lighten, mix, shades
from kit.shapes import disc, mirrored, polar
from kit.svg import closed, outline

STEEL = "#a9bdd6"
BODY, METAL, DARK, LIGHT, LINE, BEAM = range(6)


def twofold(*half):
    return closed(mirrored(half))


def box(x, y, w, h, cut=2):
    return closed(shapes.chamfer(x, y, w, h, (cut,) * 4))


def spokes(count, inner, outer, turn=0):
    angles = [turn + 360 * i / count for i in range(count)]
    return "".join(outline([polar(0, 0, inner, angle), polar(0, 0, outer, angle)]) for angle in angles)


def spiral(turn):
    return outline([polar(0, 0, 5 + 30 * (i / 24) ** 1.3, turn + 11 * i) for i in range(25)])


def snowflake():
    twigs = [outline([polar(0, 0, 30, angle - 19), polar(0, 0, 19, angle), polar(0, 0, 30, angle + 19)])
             for angle in range(0, 360, 60)]
    return spokes(6, 0, 36) + "".join(twigs)


def wave(y):
    return outline([(x, y + 6 * math.sin(x / 7)) for x in range(-33, 34, 3)])


FLAME = ("M2 -38C6 -20 27 -12 27 10C27 27 14 36 0 36C-16 36 -27 25 -27 10C-27 -2 -21 -8 -17 -16C-14 -8 -11 -6 -8 -5"
         "C-11 -18 -6 -30 2 -38Z")
DROP = "M0 -37C8 -20 25 -4 25 12A25 24 0 0 1 -25 12C-25 -4 -8 -20 0 -37Z"
HEART = "M0 34C-14 22 -35 9 -35 -11C-35 -32 -8 -37 0 -17C8 -37 35 -32 35 -11C35 9 14 22 0 34Z"

MOTIFS = {
    "blade": [(METAL, box(-3.5, 20, 7, 20)), (BODY, twofold((0, -44), (9, -30), (7, 18))), (LINE, "M0 -32V14"),
              (METAL, twofold((4, 14), (19, 10), (16, 22))), (LIGHT, disc(0, 18, 3))],
    "axe": [(METAL, box(-3, -36, 6, 74)),
            (BODY, "M4 -22L24 -35Q44 -12 24 11L4 -4ZM-4 -22L-24 -35Q-44 -12 -24 11L-4 -4Z"),
            (LIGHT, disc(0, -13, 5))],
    "hammer": [(METAL, box(-4, -10, 8, 48)), (BODY, box(-28, -34, 56, 30, 6)), (DARK, box(-8, -36, 16, 34)),
               (LIGHT, disc(0, -19, 4))],
    "shield": [(METAL, "M0 -38L31 -28C31 4 24 24 0 39C-24 24 -31 4 -31 -28Z"),
               (BODY, "M0 -29L23 -22C22 2 17 18 0 29C-17 18 -22 2 -23 -22Z"),
               (LIGHT, twofold((0, -15), (9, -2), (0, 14)))],
    "heart": [(BODY, HEART), (LINE, "M-26 -2H-12L-6 -13L3 12L9 -2H26")],
    "cross": [(BODY, twofold((12, -34), (12, -12), (34, -12), (34, 12), (12, 12), (12, 34))),
              (LINE, "M0 -24V24M-24 0H24")],
    "flame": [(BODY, FLAME), (LIGHT, "M1 0C4 10 13 13 13 21C13 35 -13 35 -13 21C-13 12 -3 9 1 0Z")],
    "snow": [(BEAM, snowflake()), (LIGHT, closed(shapes.ngon(0, 0, 8, 6)))],
    "bolt": [(BODY, "M6 -39H24L8 -9H26L-16 40L-5 6H-23Z"), (LINE, "M10 -31L-9 -1")],
    "skull": [(BODY, "M-28 -6C-28 -42 28 -42 28 -6Q28 12 17 16V32H-17V16Q-28 12 -28 -6Z"),
              (DARK, disc(-12, -2, 8) + disc(12, -2, 8) + twofold((0, 8), (4, 17)) + "M-6 23V32M6 23V32")],
    "eye": [(METAL, "M-39 0Q0 -44 39 0Q0 44 -39 0Z"), (BODY, disc(0, 0, 17)), (DARK, "M0 -13Q9 0 0 13Q-9 0 0 -13Z"),
            (LIGHT, disc(-7, -7, 3))],
    "reticle": [(BEAM, disc(0, 0, 26) + spokes(4, 15, 37)), (LIGHT, disc(0, 0, 5))],
    "missile": [(LIGHT, twofold((7, 22), (0, 44))), (BODY, twofold((9, 0), (21, 18), (21, 28), (8, 21))),
                (METAL, "M0 -42Q12 -28 10 22H-10Q-12 -28 0 -42Z"), (BODY, "M0 -42Q7 -33 9 -18H-9Q-7 -33 0 -42Z")],
    "meteor": [(BODY, "M36 -38L20 -6L30 -10L4 29L-29 -2L2 -30L-1 -19Z"), (DARK, disc(-12, 14, 20)),
               (LIGHT, disc(-18, 11, 5) + disc(-6, 21, 3))],
    "burst": [(BODY, closed(shapes.star(0, 0, 39, 0.5, 9))), (LIGHT, closed(shapes.star(0, 0, 20, 0.5, 7, 20)))],
    "shout": [(BODY, closed([(-36, -9), (-24, -9), (-8, -24), (-8, 24), (-24, 9), (-36, 9)])),
              (BEAM, "M3 -11Q11 0 3 11M13 -21Q28 0 13 21M23 -31Q46 0 23 31")],
    "wing": [(BODY, "M-32 32C-36 -4 -8 -28 38 -35Q33 -18 16 -13L29 -12Q22 2 6 3L17 7Q8 18 -8 16Z"),
             (LINE, "M-25 22Q-16 -12 20 -26")],
    "claw": [(BODY, "".join(f"M{x + 12} -36Q{x + 14} 8 {x - 14} 37Q{x} 0 {x + 12} -36Z" for x in (-20, 0, 20)))],
    "fang": [(METAL, "M-18 -24C-22 6 -6 28 22 38C8 18 8 0 16 -22Z"), (BODY, box(-23, -36, 44, 16, 6)),
             (LIGHT, disc(-1, -28, 4))],
    "drop": [(BODY, DROP), (LINE, "M-15 10Q-15 23 -4 26"), (LIGHT, disc(9, 5, 4))],
    "bug": [(BEAM, "M-33 -14L-12 0L-35 8M33 -14L12 0L35 8M-12 14L-29 32M12 14L29 32M-6 -24L-15 -37M6 -24L15 -37"),
            (DARK, disc(0, -18, 11)), (BODY, "M0 -14C26 -14 22 34 0 34C-22 34 -26 -14 0 -14Z"), (LINE, "M0 -10V30")],
    "chain": [(BEAM, box(-9, -38, 18, 30, 6) + box(-9, 8, 18, 30, 6)), (METAL, box(-4, -18, 8, 36))],
    "gear": [(METAL, closed(shapes.cog(28.12, 37, 8, 12.15, 6.75, turn=12.15))), (BODY, disc(0, 0, 19)),
             (DARK, disc(0, 0, 8))],
    "bell": [(METAL, disc(0, 28, 8) + disc(0, -31, 6)),
             (BODY, "M-32 25Q-21 14 -21 -4C-21 -37 21 -37 21 -4Q21 14 32 25Z"),
             (LINE, "M-21 15H21M-12 -4Q-12 -17 -4 -20")],
    "battery": [(METAL, box(-9, -39, 18, 10) + box(-21, -31, 42, 68, 5)), (BODY, box(-15, -22, 30, 50)),
                (LIGHT, "M3 -16L-9 5H-1L-4 22L9 -1H1Z")],
    "banner": [(BODY, "M-22 -32H34L22 -13L34 6H-22Z"), (METAL, box(-28, -38, 7, 76)),
               (LIGHT, closed(shapes.star(0, -13, 11)))],
    "vortex": [(BEAM, spiral(0) + spiral(120) + spiral(240)), (DARK, disc(0, 0, 8))],
    "speed": [(BODY, "".join(f"M{x} -28h13l19 28l-19 28h-13l19 -28Z" for x in (-37, -16, 5)))],
    "rise": [(BODY, twofold((0, -38), (29, -6), (12, -6), (12, 16)) + box(-12, 22, 24, 6, 1) + box(-12, 33, 24, 4, 1))],
    "fall": [(BODY, twofold((0, 38), (29, 6), (12, 6), (12, -16)) + box(-12, -28, 24, 6, 1) + box(-12, -37, 24, 4, 1))],
    "crown": [(BODY, twofold((0, -32), (14, -2), (35, -21), (27, 19))), (METAL, box(-28, 19, 56, 11)),
              (LIGHT, disc(0, 5, 5))],
    "ghost": [(BODY, "M-26 34V-8C-26 -45 26 -45 26 -8V34L15 23L5 34L-5 23L-15 34Z"),
              (DARK, "M-18 -12L-4 -6L-13 1ZM18 -12L4 -6L13 1Z")],
    "leaf": [(BODY, "M-27 27C-42 -14 -4 -34 35 -35C36 6 14 41 -27 27Z"), (LINE, "M-33 34L20 -20M-10 10V-10M2 -2H18")],
    "hourglass": [(BODY, twofold((21, -29), (19, -14), (4, 0), (19, 14), (21, 29))), (LIGHT, twofold((0, 9), (14, 26))),
                  (METAL, box(-27, -37, 54, 9) + box(-27, 28, 54, 9))],
    "bullets": [layer for x in (-22, 0, 22) for layer in
                ((BODY, f"M{x - 8} -6Q{x - 8} -24 {x} -35Q{x + 8} -24 {x + 8} -6Z"), (METAL, box(x - 8, -6, 16, 38)))],
    "bomb": [(BEAM, "M10 -14Q14 -32 26 -27"), (DARK, disc(-5, 9, 27)), (LINE, "M-23 6Q-21 -8 -9 -11"),
             (LIGHT, closed(shapes.star(28, -28, 11, 0.45, 7)))],
    "daze": [(BEAM, "M-33 6A33 14 0 1 0 -20 -6"),
             (LIGHT, "".join(closed(shapes.star(*star)) for star in ((-18, -18, 14), (20, -12, 11), (0, 20, 16))))],
    "radar": [(DARK, disc(0, 0, 35)), (BODY, "M0 0V-35A35 35 0 0 1 30 -17Z"), (LINE, disc(0, 0, 22) + spokes(4, 0, 34)),
              (LIGHT, disc(-13, 11, 4))],
    "compass": [(METAL, disc(0, 0, 35)), (DARK, disc(0, 0, 27)), (BODY, closed(shapes.star(0, 0, 39, 0.25, 4))),
                (LIGHT, disc(0, 0, 5))],
    "core": [(METAL, closed(shapes.ngon(0, 0, 38, 6))), (DARK, closed(shapes.ngon(0, 0, 29, 6))),
             (LINE, spokes(6, 18, 36)), (BODY, disc(0, 0, 19)), (LIGHT, disc(0, 0, 9))],
    "fork": [(BEAM, "M-14 -35V0A14 14 0 0 0 14 0V-35M0 14V36"), (LINE, "M-26 -30Q-33 -18 -26 -6M26 -30Q33 -18 26 -6")],
    "waves": [(BEAM, wave(-20) + wave(0) + wave(20))],
    "horns": [(BODY, "M0 32C-4 -2 -12 -18 -21 -17C-30 -15 -27 -3 -19 -3C-34 12 -48 -26 -22 -31C-8 -32 -2 -18 0 -8"
                     "C2 -18 8 -32 22 -31C48 -26 34 12 19 -3C27 -3 30 -15 21 -17C12 -18 4 -2 0 32Z")],
    "scales": [(BEAM, "M0 -33V32M-16 33H16M-25 6V-22H25V6"),
               (BODY, "M-38 6H-12A13 13 0 0 1 -38 6ZM12 6H38A13 13 0 0 1 12 6Z")],
    "book": [(METAL, box(-25, -31, 54, 66, 3)), (BODY, box(-29, -35, 54, 64, 3)), (DARK, box(-29, -35, 9, 64)),
             (LINE, disc(3, -4, 12)), (LIGHT, disc(3, -4, 4))],
    "card": [(BODY, box(-38, -25, 76, 50, 7)), (DARK, box(-38, -16, 76, 8, 0)),
             (LIGHT, "M-14 0L0 9L-14 18ZM2 0L16 9L2 18Z")],
    "coin": [(BODY, disc(0, 0, 35)), (LINE, disc(0, 0, 27)), (LIGHT, closed(shapes.star(0, 1, 20)))],
    "medal": [(DARK, twofold((0, -8), (8, -38), (26, -38), (10, 0))), (BODY, closed(shapes.star(0, 12, 27, 0.8, 12))),
              (LIGHT, closed(shapes.star(0, 12, 14)))],
    "tank": [(METAL, box(-6, -34, 12, 12) + box(-14, -39, 28, 7)), (BODY, box(-22, -25, 44, 62, 11)),
             (DARK, box(-22, -8, 44, 28, 0)), (LIGHT, "M0 -4C9 6 9 16 0 16C-9 16 -9 6 0 -4Z")],
    "pouch": [(LIGHT, "M-14 -20L-10 -36L0 -27L9 -39L15 -20Z"),
              (BODY, "M-12 -16C-46 14 -34 36 0 36C34 36 46 14 12 -16Z"),
              (METAL, box(-17, -22, 34, 8)), (LIGHT, twofold((0, -1), (10, 12), (0, 25)))],
}


def draw(picture, name, color, rotate=0, scale=1, at=(0, 0)):
    paints = {BODY: picture.linear(*shades(color), end=(0.5, 1)),
              METAL: picture.linear(*shades(mix(STEEL, color, 0.15)), end=(0.6, 1)),
              DARK: picture.linear(darken(color, 0.5), darken(color, 0.8)),
              LIGHT: picture.linear(WHITE, lighten(color, 0.55))}
    with picture.group(at, rotate, scale):
        for kind, data in MOTIFS[name]:
            if kind == LINE:
                picture.path(data, None, lighten(color, 0.75), 2.5)
            elif kind == BEAM:
                picture.path(data, None, INK, 9).path(data, None, color, 6).path(data, None, lighten(color, 0.7), 2)
            else:
                picture.path(data, paints[kind], color if kind == LIGHT else INK, 1 if kind == LIGHT else 2.2)
