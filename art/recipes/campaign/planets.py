"""The campaign's planets: two of each kind of world, and a larger, ringed one that ends a nebula."""

import random

from kit import space
from kit.palette import BLACK, WHITE, alpha, darken, lighten
from kit.shapes import disc, polar, star
from kit.svg import Svg


def lands(color):
    def draw(picture, radius, seed):
        picture.circle(0, 0, radius, color, filter=picture.clouds(1.5 / radius, seed, 30, -0.6))
        picture.circle(0, 0, radius, WHITE, filter=picture.clouds((1.5 / radius, 4 / radius), seed + 3, 5, -0.1))
    return draw


def ice_caps(picture, radius, _):
    for pole in (-1, 1):
        picture.halo(0, pole * radius * 0.9, radius, WHITE, 1, radius * 0.55)


def cracks(color):
    def draw(picture, radius, seed):
        dice = random.Random(seed)
        for _ in range(7):
            points, heading = [polar(0, 0, radius * dice.uniform(0.1, 0.7), dice.uniform(0, 360))], dice.uniform(0, 360)
            for _ in range(5):
                points.append(polar(*points[-1], radius * 0.2, heading + dice.uniform(-55, 55)))
            picture.line(points, alpha(color, 0.35), 5).line(points, lighten(color, 0.4), 1.4)
    return draw


def craters(picture, radius, seed):
    dice = random.Random(seed)
    for i in range(9):
        x, y = polar(0, 0, radius * dice.uniform(0.25, 0.9), i * 40)
        size = radius * dice.uniform(0.08, 0.2)
        picture.circle(x + 1, y + 1, size, alpha(WHITE, 0.35)).circle(x, y, size, alpha(BLACK, 0.4))


def lights(color, count, size):
    def draw(picture, radius, seed):
        dice = random.Random(seed)
        for _ in range(count):
            x, y = polar(0, 0, radius * dice.uniform(0.2, 0.9), dice.uniform(0, 360))
            picture.halo(x, y, size * 1.4, color, 0.7).poly(star(x, y, size * dice.uniform(0.6, 1), 0.25, 4), color)
    return draw


# Its ground, its air, whether it is banded, and what else is on its face.
WORLDS = {
    "desert": ("#e09a52", "#ffd29a", True, None),
    "ice": ("#8fd0f0", "#dff6ff", False, ice_caps),
    "lava": ("#7a2418", "#ff7a3c", False, cracks("#ffa028")),
    "forest": ("#2f9a48", "#a8ffb0", False, lands("#a6d858")),
    "ocean": ("#1f74e0", "#8fdcff", False, lands("#58c890")),
    "storm": ("#38c4bc", "#b0fff0", True, None),
    "crystal": ("#a858ec", "#f0c0ff", False, lights(WHITE, 7, 7)),
    "ruin": ("#a89c98", "#d8d4e0", False, craters),
    "dark": ("#34307c", "#8a78ff", True, cracks("#8a78ff")),
    "colony": ("#e0bc48", "#fff0b0", False, lights("#fff8d8", 14, 3)),
}


def world(picture, radius, ground, air, bands, features, seed, ring=None):
    def face():
        if features:
            with picture.group(clip_path=picture.clip(disc(0, 0, radius))):
                features(picture, radius, seed)

    return space.planet(picture, 0, 0, radius, ground, seed, bands, air, ring, face)


def bake(out):
    for number, (kind, (ground, air, *surface)) in enumerate(WORLDS.items()):
        seed = 10 * number
        pictures = {
            "1": world(Svg.centred(116), 44, ground, air, *surface, seed),
            "2": world(Svg.centred(116), 39, darken(ground, 0.08), air, *surface, seed + 1),
            "ringed": world(Svg.centred(184, 140), 53, ground, air, *surface, seed + 2, ring=air),
        }
        for variant, picture in pictures.items():
            out.picture(f"publish/ui/paotu/planet/{kind}_{variant}.png", picture)
