"""The colony: the relay planets and the base on their sheet, the map's nine tiles of sky, the rings under planets
held by an enemy or by the player, the mark of a commander's planet, and the flash of a win. The base's glow,
"colony_mine", is the lost ruins' mark of the player."""

import random

from kit import space
from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, RED, WHITE, alpha, lighten
from kit.shapes import polar, star
from kit.svg import Svg

FOLDER = "publish/ui/colonize"
TILE_W, TILE_H = 1024, 800

# Colour, banded like a gas giant, ring colour.
PLANETS = [
    ("#d8703c", True, None), ("#3c8cd8", False, "#bfe0ff"), ("#8a4cd8", True, None), ("#46b07a", False, None),
    ("#d8b23c", True, "#ffe6a0"), ("#c04a5a", False, None), ("#3cbcc0", True, None), ("#7a8aa8", False, "#dfe8ff"),
    ("#e08ac0", True, None), ("#5a6ad8", False, None), ("#a0c040", True, None), ("#c08050", False, "#ffd8b0"),
]


def planet(index, color, bands, ring):
    picture = Svg.centred(200)
    space.planet(picture, 0, 0, 56 if ring else 70, color, seed=70 + index, bands=bands, ring=ring)
    return picture


def base():
    """The home world: a green planet girdled by a lit station ring."""
    picture = Svg.centred(170)
    space.planet(picture, 0, 0, 52, "#2f9a5a", seed=5, bands=False, air="#a8ffd0", ring=CYAN)
    for degrees in range(0, 360, 45):
        x, y = polar(0, 0, 30, degrees)
        picture.circle(x, y * 0.6, 2.2, alpha(lighten(GOLD, 0.4), 0.9), filter=picture.glow(GOLD, 1.5))
    return picture


def tile(seed):
    """It meets its neighbours at the edges, so the nebulae keep to its middle."""
    picture = Svg(TILE_W, TILE_H)
    picture.rect(0, 0, TILE_W, TILE_H, alpha("#060a22", 0.78))
    dice = random.Random(seed)
    for tint in ("#5a2cb0", "#1468b8", "#0e8a8a")[: 1 + seed % 3]:
        x, y = dice.uniform(300, TILE_W - 300), dice.uniform(260, TILE_H - 260)
        space.nebula(picture, x, y, dice.uniform(160, 240), dice.uniform(100, 160), tint, seed=seed * 7, strength=0.45)
    space.star_field(picture, 170, seed=seed + 40)
    return picture


def ring(color, front):
    """Half of a disc of light seen at a slant: the far half goes behind the planet, the near half before it."""
    picture = Svg.centred(200, 124)
    with picture.group(filter=picture.glow(color, 3)):
        sweep = 0 if front else 1  # y points down: the near half is the lower arc.
        for rx, ry, width, opacity in ((88, 50, 5, 0.95), (74, 40, 2.5, 0.6)):
            picture.path(f"M{-rx} 0A{rx} {ry} 0 0 {sweep} {rx} 0", None, alpha(color, opacity), width,
                         stroke_linecap="round")
    if front:
        picture.ellipse(0, 0, 92, 54, picture.radial(alpha(color, 0), (0.7, alpha(color, 0)), (1, alpha(color, 0.12))))
    return picture


def user_mark():
    picture = Svg.centred(40)
    picture.circle(0, 0, 17, picture.radial(*(lighten(RED, 0.3), RED)), INK, 2, filter=picture.glow(RED, 2))
    picture.circle(0, -5, 5, WHITE)
    picture.path("M-9 10Q0 -2 9 10Z", WHITE)
    return picture


def cloud():
    picture = Svg.centred(220, 120)
    for x, y, r in ((-60, 10, 34), (-20, -8, 44), (30, -2, 40), (70, 14, 28), (0, 22, 38)):
        picture.circle(x, y, r, alpha(WHITE, 0.16), filter=picture.blur(10))
    return picture


def win():
    flash = Armature("colony_win")
    flash.bone("halo", Svg.centred(240).halo(0, 0, 110, GOLD, 0.9), additive=True)
    burst = Svg.centred(240)
    with burst.group(filter=burst.glow(ORANGE, 3)):
        burst.circle(0, 0, 96, None, lighten(GOLD, 0.4), 6)
        for degrees in range(0, 360, 30):
            x, y = polar(0, 0, 104, degrees)
            burst.poly(star(x, y, 9, 0.35, 4), lighten(GOLD, 0.5))
    flash.bone("burst", burst, additive=True)
    flash.bone("flag", Svg.centred(80).poly(star(0, 0, 34, 0.42), GOLD, INK, 2), parent="halo")
    play = flash.animation("play1", duration=40)
    play.key("halo", opacity={0: 0, 6: 1, 39: 0}, scale={0: 0.3, 12: 1.1, 39: 1.2}, ease="out")
    play.key("burst", scale=[0.2, 1.3], opacity={0: 1, 28: 0.8, 39: 0}, rotation=[0, 40], ease="out")
    play.key("flag", opacity={0: 0, 8: 1, 30: 1, 39: 0}, scale={0: 0.2, 10: 1.2, 16: 1}, ease="back")
    return flash


def bake(out):
    frames = {f"planet_{index}.png": planet(index, *look) for index, look in enumerate(PLANETS, 1)}
    frames["own.png"] = base()
    out.sheet(f"{FOLDER}/jd.plist", frames)
    for n in range(1, 10):
        out.picture(f"{FOLDER}/bg_{n}.png", tile(n))
    out.picture(f"{FOLDER}/jd_bg01_1.png", ring(RED, False))
    out.picture(f"{FOLDER}/jd_bg01_2.png", ring(RED, True))
    out.picture(f"{FOLDER}/jd_bg_1.png", ring(CYAN, False))
    out.picture(f"{FOLDER}/jd_bg_2.png", ring(CYAN, True))
    out.picture(f"{FOLDER}/img_user.png", user_mark())
    out.picture(f"{FOLDER}/cloud.png", cloud())
    out.armature("effect", win())
