"""The title screen: dawn over a planet, between the cliff of the fleet and that of the swarm."""

import random

from kit import shapes, space
from kit.palette import CYAN, GOLD, INK, ORANGE, VIOLET, VIRA_LIGHT, WHITE, alpha, darken, mix
from kit.svg import Svg

WIDTH, HEIGHT = 1440, 960


def sunrise(picture, x, y, size):
    with picture.group((x, y)):
        for angle in range(-80, 81, 16):
            picture.poly(shapes.ray(size * 1.5, angle - 2.5, angle + 2.5), alpha(GOLD, 0.05), filter=picture.blur(7))
    picture.halo(x, y, size * 1.5, "#ff5a3c", 0.5, ry=size * 0.7).halo(x, y, size * 0.6, ORANGE, 0.9, ry=size * 0.4)


def world(picture, x, top, radius):
    """The night side of a planet that fills the bottom of the picture."""
    y = top + radius
    picture.circle(x, y, radius + 60, picture.radial((1 - 64 / (radius + 60), alpha(CYAN, 0.75)),
                                                     (1 - 42 / (radius + 60), alpha("#2a7cff", 0.3)),
                                                     (1, alpha("#2a7cff", 0))))
    picture.circle(x, y, radius,
                   picture.radial((0.72, "#061028"), (0.93, "#0f3572"), (0.99, "#2f8ede"), (1, "#d8f8ff")))
    with picture.group(clip_path=picture.clip(shapes.disc(x, y, radius))):
        haze = picture.linear(alpha("#cfeaff", 0.55), alpha("#6fb4ec", 0))
        picture.rect(0, top, picture.width, picture.height - top, haze,
                     filter=picture.clouds((0.005, 0.03), 5, cover=0.2))


def flare(picture, x, y, size):
    picture.halo(x, y, size * 1.6, "#ffe9b8", 0.9, ry=size * 0.03).halo(x, y, size * 0.3, GOLD)
    picture.halo(x, y, size * 0.14, WHITE)
    picture.poly(shapes.star(x, y, size * 0.2, 0.07, 4), WHITE)


def sky():
    picture = space.sky(WIDTH, HEIGHT, ("#1478c8", "#8a2cc0"), seed=11)
    sunrise(picture, WIDTH / 2, 530, 420)
    space.planet(picture, 1075, 215, 36, "#e0864a", seed=3)
    world(picture, WIDTH / 2, 530, 1300)
    flare(picture, WIDTH / 2, 528, 420)
    return picture


def cliff(rock, light, seed):
    """Rises from the bottom left corner. Figures stand on its top, from 70 to 130 above the bottom."""
    picture, dice = Svg(480, 190), random.Random(seed)
    back = [(0, 40), (70, 30), (150, 44), (250, 48), (330, 66), (392, 96), (410, 112)]
    brink = [(410, 112), (370, 132), (290, 140), (200, 134), (110, 146), (0, 138)]
    picture.poly(brink + [(0, 190), (440, 190), (424, 150)], picture.linear(darken(rock, 0.55), INK), INK, 3)
    for x, y in brink[1:-1]:
        picture.poly([(x, y), (x + dice.uniform(14, 40), 190), (x - dice.uniform(10, 30), 190)], alpha(INK, 0.55))
    picture.poly(back + brink[1:], picture.linear(mix(rock, light, 0.2), darken(rock, 0.35)), INK, 3)
    picture.line(back + [(424, 150), (440, 190)], alpha(light, 0.9), 2.5, filter=picture.glow(light, 5))
    for _ in range(14):
        x, y, size = dice.uniform(10, 330), dice.uniform(76, 126), dice.uniform(5, 16)
        picture.ellipse(x, y, size, size * 0.28, alpha(INK, 0.3))
    return picture


def poster():
    picture = space.sky(744, 372, ("#1478c8", "#c8862c", "#8a2cc0"), seed=5)
    for x, color in ((140, CYAN), (372, GOLD), (604, VIOLET)):
        picture.halo(x, 210, 170, color, 0.45).halo(x, 318, 130, color, 0.8, ry=34)
        picture.ellipse(x, 318, 96, 20, alpha(INK, 0.75), color, 3, filter=picture.glow(color, 6))
        picture.ellipse(x, 318, 72, 13, None, alpha(color, 0.5), 1.5)
    return picture.rect(1, 1, 742, 370, None, alpha(CYAN, 0.45))


def bake(out):
    out.picture("publish/ui/login/title_sky.png", sky())
    out.picture("publish/ui/login/cliff_fleet.png", cliff("#34507c", CYAN, 1))
    out.picture("publish/ui/login/cliff_swarm.png", cliff("#4c2c6c", VIRA_LIGHT, 2))
    out.picture("publish/ui/login/poster.png", poster())
