"""The zodiac: the disk of the twelve constellations and its pointer, the sign of each constellation, the stars of its
map, and the lights of a star being fought and of a constellation defeated."""

import math
import random

from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, WHITE, alpha, darken, lighten, shades
from kit.shapes import mirrored, polar, star
from kit.svg import Svg

# A hue for each constellation, around the colour wheel from the ram's fire.
HUES = ["#ff7a3c", "#46d0a0", "#ffd23c", "#3ca8ff", "#ff5a5a", "#b48cff", "#3cd8e8", "#e04ab0", "#ffb43c", "#7a9aff",
        "#3ce0b8", "#c05cff"]
DISK = 560
SIGN = 96


def figure(picture, number, radius, width, color):
    """The constellation's stars, joined: the same shape for a sign and for the faint figure behind its map."""
    dice = random.Random(f"zodiac sign {number}")
    count = 4 + number % 4
    points = []
    for index in range(count):
        degrees = index * 360 / count + dice.uniform(-25, 25)
        points.append(polar(0, 0, radius * dice.uniform(0.35, 0.85), degrees))
    with picture.group(filter=picture.glow(color, 2)):
        picture.line(points, alpha(lighten(color, 0.4), 0.8), width)
        for x, y in points:
            picture.poly(star(x, y, width * 3.2, 0.4, 4), lighten(color, 0.7))


def sign(number):
    color = HUES[number - 1]
    picture = Svg.centred(SIGN)
    picture.circle(0, 0, 42, picture.radial(darken(color, 0.35), "#0a1026", centre=(0.4, 0.35)), color, 3,
                   filter=picture.glow(color, 3))
    picture.circle(0, 0, 35, None, alpha(WHITE, 0.25), 1.5)
    figure(picture, number, 30, 2, color)
    return picture


def large_sign(number):
    picture = Svg.centred(440)
    picture.halo(0, 0, 200, alpha(HUES[number - 1], 0.5), 0.6)
    figure(picture, number, 190, 5, HUES[number - 1])
    return picture


def disk():
    picture = Svg.centred(DISK)
    picture.circle(0, 0, 270, picture.radial(alpha("#1a3a7a", 0.85), alpha("#0a1230", 0.9)), alpha(CYAN, 0.8), 3,
                   filter=picture.glow(CYAN, 4))
    picture.circle(0, 0, 258, None, alpha(CYAN, 0.35), 1.5)
    picture.circle(0, 0, 168, alpha("#081028", 0.8), alpha(CYAN, 0.6), 2.5)
    picture.circle(0, 0, 150, None, alpha(GOLD, 0.4), 1.5, stroke_dasharray="6 10")
    for index in range(12):
        degrees = index * 30 + 15
        picture.line([polar(0, 0, 172, degrees), polar(0, 0, 258, degrees)], alpha(CYAN, 0.45), 2)
    for degrees in range(0, 360, 6):
        picture.line([polar(0, 0, 262, degrees), polar(0, 0, 270, degrees)], alpha(CYAN, 0.5), 1.5)
    return picture.halo(0, 0, 90, alpha(CYAN, 0.35), 0.6)


def pointer():
    """A needle from the centre upwards, its hub at the origin."""
    picture = Svg(60, 200, (-30, -170, 60, 200))
    picture.poly(mirrored([(0, -165), (12, -40), (7, 0)]), picture.linear(*shades(GOLD)), INK, 2,
                 filter=picture.glow(ORANGE, 3))
    picture.poly(mirrored([(0, -150), (4, -50), (2, -10)]), alpha(WHITE, 0.6))
    return picture.circle(0, 0, 20, picture.radial(lighten(GOLD, 0.4), darken(GOLD, 0.4)), INK, 2.5)


def map_star():
    picture = Svg.centred(72)
    picture.halo(0, 0, 30, alpha(CYAN, 0.8), 0.7)
    picture.poly(star(0, 0, 20, 0.42, 4), picture.radial(WHITE, lighten(CYAN, 0.3)), INK, 1.5,
                 filter=picture.glow(CYAN, 2))
    return picture.poly(star(0, 0, 12, 0.3, 4, turn=45), alpha(WHITE, 0.7))


def star_press():
    """The lasting glow of a cleared star, and of the one to fight."""
    ring = Svg.centred(90)
    with ring.group(filter=ring.glow(CYAN, 3)):
        ring.circle(0, 0, 34, None, alpha(lighten(CYAN, 0.4), 0.9), 2.5, stroke_dasharray="18 9")
    armature = Armature("star_press")
    armature.bone("halo", Svg.centred(90).halo(0, 0, 40, alpha(CYAN, 0.8), 0.7), additive=True, scale=0.5)
    armature.bone("ring", ring, additive=True, scale=0.5)
    play = armature.animation("play1", 90, loop=True)
    play.key("ring", rotation=[0, 360])
    play.key("halo", "inOut", opacity=[0.6, 1, 0.6], scale=[0.9, 1.1, 0.9])
    return armature


def fire_blue():
    """A blue flame that burns over a defeated constellation."""
    flame = Svg(70, 110, (-35, -100, 70, 110))
    flame.path("M0 -98 C22 -60 34 -30 26 -8 C20 8 -20 8 -26 -8 C-34 -30 -22 -60 0 -98 Z",
               flame.linear(alpha(WHITE, 0.9), alpha(CYAN, 0.9), alpha("#1a5aff", 0.2), start=(0, 0), end=(0, 1)),
               filter=flame.glow(CYAN, 3))
    core = Svg(40, 60, (-20, -55, 40, 60)).path("M0 -52 C12 -30 16 -12 10 -2 C6 4 -6 4 -10 -2 C-16 -12 -12 -30 0 -52Z",
                                                alpha(WHITE, 0.85))
    armature = Armature("fireui_blue")
    armature.bone("flame", flame, additive=True, scale=0.5)
    armature.bone("core", core, parent="flame", additive=True)
    play = armature.animation("play1", 40, loop=True)
    play.key("flame", "inOut", scaleY=[1, 1.12, 0.95, 1], scaleX=[1, 0.94, 1.04, 1], opacity=[0.85, 1, 0.8, 0.85])
    play.key("core", "inOut", opacity=[0.7, 1, 0.7])
    return armature


def bake(out):
    out.picture("publish/ui/zodiac/disk.png", disk())
    out.picture("publish/ui/zodiac/pointer.png", pointer())
    out.picture("publish/ui/zodiac/star.png", map_star())
    for number in range(1, 13):
        out.picture(f"publish/ui/zodiac/cons_{number}.png", sign(number))
        out.picture(f"publish/ui/zodiac/sign_{number}.png", large_sign(number))
    out.armature("effect", star_press())
    out.armature("effect", fire_blue())
