"""The legion trial: the field of the five gates, the gates themselves and the light that fills an open one."""

from kit import shapes, space
from kit.armature import Armature
from kit.palette import CYAN, GOLD, GREEN, INK, RORAVED, RURADU, VIRA, WHITE, alpha, darken, lighten
from kit.svg import Svg

# By the zone's letter: the stone and the glow of its gate.
GATES = {"z": ("#4a6a96", CYAN), "x": ("#3f7a6a", GREEN), "r": (RURADU[1], "#ffb340"), "c": (VIRA[1], "#a6ff3c"),
         "s": (RORAVED[1], CYAN)}
WIDTH, HEIGHT = 208, 300


def field():
    p = space.sky(1440, 960, tints=("#2c4aa8", "#7a2c90"), seed=15)
    p.poly([(0, 960), (0, 700), (300, 660), (720, 640), (1140, 660), (1440, 700), (1440, 960)],
           p.linear("#1c2446", "#080a18"))
    for x in range(120, 1440, 240):
        p.halo(x, 650, 90, alpha(CYAN, 0.25), 0.6, 30)
    return p


def arch_outline(inset=0):
    """An arch whose top is round and whose feet stand on a step."""
    left, right, top, bottom = 14 + inset, WIDTH - 14 - inset, 18 + inset, HEIGHT - 22 - inset
    radius = (right - left) / 2
    return (f"M{left} {bottom} L{left} {top + radius} A{radius} {radius} 0 0 1 {right} {top + radius} "
            f"L{right} {bottom} Z")


def gate(stone, glow):
    p = Svg(WIDTH, HEIGHT)
    p.rect(2, HEIGHT - 26, WIDTH - 4, 24, p.linear(lighten(stone, 0.2), darken(stone, 0.4)), INK, 2.5, rx=4)
    p.path(arch_outline(), p.linear(lighten(stone, 0.35), darken(stone, 0.45)), INK, 3)
    p.path(arch_outline(16), p.linear("#0a0f24", darken(glow, 0.75)), alpha(glow, 0.9), 3)
    for y in range(70, HEIGHT - 40, 46):
        p.rect(8, y, 12, 26, darken(stone, 0.2), INK, 1.5)
        p.rect(WIDTH - 20, y, 12, 26, darken(stone, 0.2), INK, 1.5)
    p.poly(shapes.ngon(WIDTH / 2, 30, 13, 4), glow, INK, 2)
    return p


def door():
    armature = Armature("ui_shilian_door")
    armature.bone("haze", Svg.centred(110, 150).halo(0, 0, 55, alpha(CYAN, 0.8), 0.9, 75), additive=True)
    swirl = Svg.centred(100, 100)
    for turn in range(0, 360, 60):
        with swirl.group(rotate=turn):
            swirl.path("M0 0 Q26 -10 34 -34", None, alpha(WHITE, 0.8), 4, stroke_linecap="round")
    armature.bone("swirl", swirl, additive=True, scaleY=1.4)
    armature.bone("core", Svg.centred(60).halo(0, 0, 30, lighten(CYAN, 0.7)), additive=True)
    play = armature.animation("play1", 120, loop=True)
    play.key("swirl", rotation=[0, 360])
    play.key("haze", "inOut", opacity=[0.6, 1, 0.6], scale=[0.95, 1.05, 0.95])
    play.key("core", "inOut", opacity=[0.5, 1, 0.5])
    return armature


def bake(out):
    out.picture("publish/ui/trial/bg.png", field())
    out.pictures("publish/ui/trial", {f"gate_{letter}": gate(*colors) for letter, colors in GATES.items()})
    out.picture("publish/ui/trial/level_card.png", shapes.plate(210, 150, cut=16, edge=GOLD, width=2.5))
    out.armature("effect", door())
