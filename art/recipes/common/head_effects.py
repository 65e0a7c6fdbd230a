"""What plays over a hero's head: gained experience, a new level, and a place in a formation bonus."""

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, GOLD, GREEN, WHITE
from kit.svg import Svg
from recipes.theme.grades import SIZE


def rim(color):
    p = Svg.centred(SIZE)
    return p.poly(shapes.chamfer(-43, -43, 86, 86, 11), None, color, 5, filter=p.glow(color, 3))


def gain(name, color, duration, sparks):
    """A flash of the rim, and sparks that rise through it."""
    effect = Armature(name)
    play = effect.animation("play1", duration)
    last = duration - 1
    effect.bone("light", Svg.centred(128).halo(0, 0, 64, color, 0.8), additive=True)
    effect.bone("rim", rim(color), additive=True)
    play.key("light", opacity={0: 0, 3: 1, last: 0})
    play.key("rim", scale=[1, 1.25], opacity=[1, 0], ease="out")
    spark = Svg.centred(24).halo(0, 0, 12, color).poly(shapes.star(0, 0, 9, 0.25, 4), WHITE)
    for index in range(sparks):
        start = index * 3 % 5
        effect.bone(f"spark{index}", spark, at=(-36 + 72 * index / (sparks - 1), -40), additive=True)
        play.key(f"spark{index}", y={start: 0, last: 70 + 6 * start}, opacity={start: 0, start + 2: 1, last: 0})
    return effect


def level_up():
    effect = gain("levelup_full", GOLD, 24, 7)
    effect.bone("word", Svg.centred(96, 48).text(0, 0, "升级", 34, GOLD))
    effect.animations["play1"].key("word", y=[-12, 22], opacity={0: 0, 3: 1, 17: 1, 23: 0}, ease="out")
    return effect


def highlight():
    effect = Armature("zhenlie_zh")
    effect.bone("rim", rim(GOLD))
    effect.bone("light", Svg.centred(SIZE).halo(0, 0, SIZE / 2, CYAN, 0.6), additive=True)
    play = effect.animation("play1", 30, loop=True)
    play.key("rim", opacity=[1, 0.5, 1], ease="inOut")
    play.key("light", opacity=[0.8, 0, 0.8], ease="inOut")
    return effect


def bake(out):
    for effect in (gain("levelup_unfull", GREEN, 14, 5), level_up(), highlight()):
        out.armature("effect", effect)
