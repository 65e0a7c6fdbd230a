"""What the campaign's star charts are drawn on and with: clouds, grids, routes and numbers."""

import random

from kit.palette import CYAN, GOLD, INK, PANEL, SPACE, WHITE, alpha
from kit.shapes import ngon, polar
from kit.svg import Svg


def cloud(seed):
    """White, for a layout to tint."""
    picture, dice = Svg.centred(600, 380), random.Random(seed)
    picture.halo(0, 0, 295, WHITE, 0.5, 185)
    for i in range(3):
        x, y = (i - 1) * 80 + dice.uniform(-20, 20), dice.uniform(-40, 40)
        wisps = picture.radial(alpha(WHITE, 0.6), (0.55, alpha(WHITE, 0.3)), alpha(WHITE, 0))
        picture.ellipse(x, y, 195, 145, wisps, filter=picture.clouds(0.011, 7 * seed + i, 3.6, 0.35, 5))
    return picture


def disc():
    """Darkens the sky behind a chart."""
    picture = Svg.centred(480, 285)
    return picture.ellipse(0, 0, 236, 138, picture.radial((0.6, alpha(SPACE[0], 0.86)), alpha(SPACE[0], 0.62)))


def grid(pole):
    """Parallels and meridians about a pole, fading towards a graduated rim."""
    picture, dice = Svg.centred(960, 570), random.Random(pole[0])
    lines = Svg.centred(960, 570)
    with lines.group(pole, scale=(1, 0.62)):
        for radius in range(110, 1400, 130):
            lines.circle(0, 0, radius, None, alpha(CYAN, 0.3), 1.4)
        for degrees in range(0, 360, 15):
            lines.line([polar(0, 0, 110, degrees), polar(0, 0, 1400, degrees)], alpha(CYAN, 0.22), 1.2)
    fade = picture.radial((0.3, WHITE), alpha(WHITE, 0))
    with picture.group(mask=picture.define("mask", f'<ellipse rx="490" ry="300" fill="{fade}"/>')):
        picture.place(lines, -480, -285)
    with picture.group(scale=(1, 0.585)):
        picture.circle(0, 0, 472, None, alpha(CYAN, 0.28), 2)
        for degrees in range(0, 360, 2):
            length = 8 if degrees % 10 else 18
            picture.line([polar(0, 0, 472, degrees), polar(0, 0, 472 - length, degrees)], alpha(CYAN, 0.3), 1.5)
    for _ in range(46):
        x, y = polar(0, 0, 450 * dice.random() ** 0.5, dice.uniform(0, 360))
        picture.circle(x, y * 0.585, dice.uniform(0.7, 1.7), alpha(WHITE, dice.uniform(0.3, 0.8)))
    return picture


def route():
    picture, count = Svg(180, 12), 11
    for i in range(count):
        x, strength = 8 + i * 16, 1 - abs(i - count // 2) / (count / 2 + 1)
        picture.line([(x - 3, 2), (x + 3, 6), (x - 3, 10)], alpha(GOLD, strength), 2.2)
    return picture


def number(value):
    picture = Svg.centred(48)
    picture.poly(ngon(0, 0, 22, 6), picture.linear(*PANEL), CYAN, 2)
    return picture.text(0, 0, str(value), 24, WHITE, INK)


def bake(out):
    for seed in range(1, 6):
        out.picture(f"publish/ui/paotu/cloud_{seed}.png", cloud(seed))
    for index, pole in enumerate([(0, 0), (-300, -170), (260, 220)], 1):
        out.picture(f"publish/ui/paotu/grid_{index}.png", grid(pole))
    for value in range(1, 5):
        out.picture(f"publish/ui/paotu/number_{value}.png", number(value))
    out.picture("publish/ui/paotu/disc.png", disc())
    out.picture("publish/ui/paotu/route.png", route())
