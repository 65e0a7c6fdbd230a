"""The battle backgrounds. Each is large enough for every screen shape, which all see its middle."""

import random
from typing import NamedTuple

from kit import space
from kit.palette import BLACK, WHITE, alpha, darken, lighten, mix
from kit.svg import Svg

WIDTH, HEIGHT, HORIZON = 1340, 1000, 560


class World(NamedTuple):
    sky: tuple  # Its nebulae; the first also colours the horizon.
    ground: str
    planet: str
    skyline: str
    accent: str


WORLDS = {
    1001: World(("#6a2cc0", "#1478c8"), "#4a4070", "#d98a4a", "peaks", "#45e8ff"),
    1002: World(("#c8502a", "#7a2aa0"), "#7a4a38", "#e0c08a", "mesas", "#ffb340"),
    1003: World(("#1a9ac8", "#2a4ad0"), "#4a6f96", "#8ad0f0", "crystals", "#bff0ff"),
    1004: World(("#d0321e", "#a05a10"), "#3e2a30", "#b8503a", "peaks", "#ff7a2e"),
    1005: World(("#2aa06a", "#6a2cc0"), "#3e3a5c", "#7ac060", "hive", "#a6ff3c"),
    1006: World(("#b08a2a", "#1478c8"), "#66583e", "#5a9ae0", "crystals", "#ffe08a"),
    1007: World(("#1a9a6a", "#1478c8"), "#35603c", "#e0c070", "trees", "#d8ff7a"),
    1008: World(("#1a7ad0", "#20b0a8"), "#2c6478", "#c8d8f0", "mesas", "#7af0e0"),
    1009: World(("#4a4ad8", "#1a9ac8"), "#3a4666", "#58b0a0", "peaks", "#c8e0ff"),
    1018: World(("#2a3ad0", "#8a2ac0"), "#2e3058", "#6a7ad8", "crystals", "#9ab8ff"),  # The dipper's three.
    1034: World(("#1a2a8a", "#6a1aa0"), "#2a2a4a", "#c0a0e0", "peaks", "#e0c8ff"),
    1035: World(("#3a1a7a", "#c0502a"), "#40304a", "#e09a6a", "towers", "#ffc070"),
    1015: World(("#5a1a9a", "#a01a5a"), "#2c2444", "#1a1026", "crystals", "#d23cf0"),
    1021: World(("#1a6ad0", "#14a0b0"), "#34486a", "#4a9ad8", "towers", "#45e8ff"),
    1022: World(("#a02a9a", "#3a8a3a"), "#4c2c58", "#b070d8", "hive", "#ff6fb0"),
    1023: World(("#c89a2a", "#14a0b0"), "#5a4e44", "#e8b860", "towers", "#ffd060"),
    1041: World(("#d0321e", "#1a6ad0"), "#403a52", "#4a9ad8", "towers", "#ff7a2e"),  # The opening battle.
}


def landmark(kind, x, size, dice):
    """An outline that stands on the horizon."""
    lean = dice.uniform(-0.25, 0.25)
    shape = {"peaks": [(-1.5, 0), (-0.6, 0.55), (-0.35, 0.5), (lean, 1), (0.5, 0.45), (1.6, 0)],
             "mesas": [(-1.3, 0), (-0.8, 0.25), (-0.7, 0.7), (0.5 + lean, 0.72), (0.7, 0.2), (1.3, 0)],
             "crystals": [(-0.25, 0), (lean - 0.22, 1), (lean * 1.4, 1.35), (lean + 0.2, 0.9), (0.25, 0)],
             "trees": [(-0.2, 0), (-0.08, 0.5), (-0.75, 0.55), (-0.5, 0.85), (-0.25, 0.88), (-0.5, 0.95), (lean, 1.3),
                       (0.5, 0.95), (0.25, 0.88), (0.55, 0.8), (0.75, 0.55), (0.08, 0.5), (0.2, 0)],
             "hive": [(-0.8, 0), (-0.35, 0.3), (-0.2, 0.8), (lean * 2, 1.4), (0.1, 0.75), (0.3, 0.3), (0.8, 0)],
             "towers": [(-0.4, 0), (-0.4, 0.6), (-0.25, 0.7), (-0.25, 1.1), (-0.03, 1.15), (0, 1.5), (0.03, 1.15),
                        (0.25, 1), (0.25, 0.45), (0.5, 0.4), (0.5, 0)]}[kind]
    return [(x + px * size, HORIZON + 2 - py * size) for px, py in shape]


def skyline(picture, world, haze, dice):
    for count, size, depth in ((15, 105, 0.6), (11, 66, 0.25)):
        color = mix(darken(world.ground, 0.6), haze, depth * 0.7)
        for i in range(count):
            x, height = WIDTH * (i + dice.uniform(0, 0.9)) / count, size * dice.uniform(0.45, 1.1)
            paint = picture.linear(lighten(color, 0.1), (0.48, color), (0.5, darken(color, 0.25)), end=(1, 0))
            picture.poly(landmark(world.skyline, x, height, dice), paint)
            if world.skyline not in ("peaks", "mesas"):
                picture.halo(x, HORIZON - height * 0.6, 9, world.accent)
                picture.circle(x, HORIZON - height * 0.6, 1.5, world.accent)


def ground(picture, world, haze, seed, dice):
    box = (0, HORIZON, WIDTH, HEIGHT - HORIZON)
    picture.rect(*box, picture.linear(mix(world.ground, haze, 0.45), (0.25, world.ground),
                                      (1, darken(world.ground, 0.65))))
    picture.rect(*box, alpha(BLACK, 0.28), filter=picture.clouds((0.005, 0.04), seed, cover=0.35))
    picture.rect(*box, alpha(lighten(world.ground), 0.3), filter=picture.clouds((0.012, 0.07), seed + 1, cover=0.05))
    if world.skyline == "towers":
        for i in range(-14, 15):
            picture.line([(WIDTH / 2 + i * 60, HORIZON), (WIDTH / 2 + i * 260, HEIGHT)], alpha(world.accent, 0.13))
        for y in (HORIZON + 7 * row * row for row in range(1, 8)):
            picture.line([(0, y), (WIDTH, y)], alpha(world.accent, 0.13))
        return
    for _ in range(26):
        near = dice.random()
        x, y, radius = dice.uniform(0, WIDTH), HORIZON + 14 + near ** 2 * 400, (8 + 50 * near) * dice.uniform(0.4, 1)
        if dice.random() < 0.3:
            picture.halo(x, y, radius * 1.6, world.accent, 0.3, radius * 0.4)
        else:
            picture.ellipse(x, y + 2, radius * 1.08, radius * 0.28, alpha(WHITE, 0.08))
            picture.ellipse(x, y, radius, radius * 0.24, picture.linear(alpha(BLACK, 0.45), alpha(BLACK, 0.1)))


def battlefield(world, seed):
    dice = random.Random(seed)
    haze = darken(world.sky[0], 0.25)
    picture = Svg(WIDTH, HEIGHT).place(space.sky(WIDTH, HORIZON + 4, world.sky, seed))
    x = dice.choice((330, 1000))
    space.planet(picture, x, dice.uniform(300, 360), dice.uniform(85, 125), world.planet, seed,
                 ring=world.planet if seed % 2 == 0 else None)
    space.planet(picture, WIDTH - x + 90, 280, 26, "#9aa0b8", seed + 1, bands=False)
    picture.rect(0, HORIZON - 220, WIDTH, 224, picture.linear(alpha(haze, 0), alpha(haze, 0.75)))
    skyline(picture, world, haze, dice)
    ground(picture, world, haze, seed, dice)
    return picture.halo(WIDTH / 2, HORIZON, WIDTH * 0.7, lighten(haze, 0.2), 0.4, 26)


def cover(color, seed):
    """What a skill lays over the whole field."""
    picture = Svg(WIDTH, HEIGHT)
    veil = picture.linear((0.4, alpha(color, 0)), (0.62, alpha(color, 0.5)), (1, alpha(color, 0.35)))
    return picture.fill(veil, filter=picture.clouds((0.005, 0.025), seed, cover=0.7))


def bake(out):
    for number, world in WORLDS.items():
        out.picture(f"publish/map/{number}.png", battlefield(world, number))
    out.picture("publish/map/dumian.png", cover("#7ad02a", 1))
    out.picture("publish/map/x1004.png", cover("#bfe8ff", 2))
