"""The lights around a new level, a new hero and a new star skill."""

import random

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, VIOLET, WHITE, alpha, lighten, shades
from kit.svg import Svg, closed


def rays(radius, color, count):
    p = Svg.centred(2 * radius)
    fan = "".join(closed(shapes.ray(radius, turn, turn + 150 / count)) for turn in range(0, 360, 360 // count))
    with p.group(clip_path=p.clip(fan)):
        p.halo(0, 0, radius, color, 0.9)
    return p.halo(0, 0, radius * 0.7, color, 0.5)


def sparkles(width, height, color, seed):
    p, dice = Svg.centred(width, height), random.Random(seed)
    for _ in range(9):
        x, y = dice.uniform(-0.5, 0.5) * (width - 32), dice.uniform(-0.5, 0.5) * (height - 32)
        size = dice.uniform(5, 11)
        p.halo(x, y, size * 1.4, color, 0.7).poly(shapes.star(x, y, size, 0.18, 4), WHITE)
    return p


def add_glory(armature, plays, radius, color, at=(0, 0)):
    """Two wheels of rays that turn against each other, and sparkles, in a loop of any length."""
    for bone, count, turn in (("rays_a", 12, 30), ("rays_b", 9, -40)):
        armature.bone(bone, rays(radius, color, count), at=at, additive=True, opacity=0)
        plays.key(bone, rotation=[0, turn], opacity=0.75)
    for seed, twinkle in enumerate(([1, 0, 1, 0, 1], [0, 1, 0, 1, 0])):
        armature.bone(f"sparkles_{seed}", sparkles(radius * 1.7, radius * 1.4, color, seed), at=at, additive=True,
                      opacity=0)
        plays.key(f"sparkles_{seed}", "inOut", opacity=twinkle)


def level_up():
    armature = Armature("up_grade")
    add_glory(armature, armature.animation("play1", 90, loop=True), 190, GOLD)
    p = Svg.centred(300, 170)
    for side in (-1, 1):
        with p.group(scale=(side, 1)):
            for feather in range(4):
                y, reach = feather * 19 - 36, 142 - feather * 19
                p.poly([(40, y + 6), (reach, y - 20), (reach - 14, y + 4), (40, y + 26)], p.linear(*shades(GOLD)),
                       "#5a3000", 1.5)
    p.poly(shapes.ngon(0, 0, 74, 6), p.linear(*shades(GOLD)), "#5a3000", 2, filter=p.glow(GOLD, 4))
    p.poly(shapes.ngon(0, 0, 62, 6), p.linear("#1f5ca8", "#0a1830"), INK, 2)
    return armature.bone("crest", p)


def new_hero():
    """From the figure's feet: a beam comes down on a platform and bursts."""
    armature = Armature("new_hero")
    arrive, stay = armature.animation("play1", 30), armature.animation("play2", 90, loop=True)
    add_glory(armature, stay, 260, "#3fa8ff", at=(0, 130))
    stand = Svg.centred(400, 130).halo(0, 0, 200, CYAN, 0.6, 64)
    stand.ellipse(0, 10, 150, 34, "#0a1830", "#2a7fc0", 2)
    stand.ellipse(0, 0, 150, 34, stand.radial("#3f9ce0", "#12305c"), "#8fe6ff", 2.5)
    stand.ellipse(0, 0, 116, 25, None, alpha(CYAN, 0.8), 2, stroke_dasharray="22 12")
    beam = Svg(200, 460, (-100, -440, 200, 460)).halo(0, -150, 96, CYAN, 0.9, 290).halo(0, -130, 34, WHITE, 1, 280)
    armature.bone("stand", stand).bone("beam", beam, additive=True, opacity=0)
    armature.bone("burst", Svg.centred(256).halo(0, 0, 128, lighten(CYAN, 0.7)), at=(0, 120), additive=True, opacity=0)
    arrive.key("stand", "back", scale={0: 0.2, 9: 1})
    arrive.key("beam", opacity={4: 0, 12: 1}, scaleX={4: 0.1, 20: 0.7, 29: 1.8})
    arrive.key("burst", "in", opacity={16: 0, 29: 1}, scale={16: 0.3, 29: 2.6})
    return armature


def new_star_skill():
    armature = Armature("new_starskill")
    p = Svg.centred(560, 130).halo(0, 0, 280, VIOLET, 0.7, 60)
    p.text(0, 0, "获得新星球技能", 54, p.linear(WHITE, GOLD, "#f08a14"), "#3a1c00", 7)
    armature.bone("title", p, opacity=0)
    armature.animation("play1", 60, loop=True).key("title", "inOut", opacity=1, scale=[1, 1.04, 1])
    add_glory(armature, armature.animation("play2", 90, loop=True), 240, VIOLET)
    return armature


def bake(out):
    for armature in (level_up(), new_hero(), new_star_skill()):
        out.armature("effect", armature)
