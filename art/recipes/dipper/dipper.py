"""The dipper: its seven stars, the line that joins the stars taken, the box of each star, and the arrow over the star
that can be attacked."""

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, GOLD, ICE, INK, ORANGE, WHITE, alpha, darken, lighten
from kit.svg import Svg

from recipes.common.celebrations import rays

STAR = 132
WOOD, METAL = "#5a3a8a", "#e0b040"


def star():
    p = Svg.centred(STAR)
    p.halo(0, 0, 64, alpha(ICE, 0.55), 0.9)
    p.poly(shapes.star(0, 0, 58, inner=0.22, points=4, turn=0), alpha(CYAN, 0.5))
    p.poly(shapes.star(0, 0, 40, inner=0.3, points=4, turn=45), alpha(WHITE, 0.5))
    p.circle(0, 0, 24, p.radial(WHITE, lighten(GOLD, 0.5), GOLD), darken(GOLD, 0.3), 3, filter=p.glow(GOLD, 4))
    return p.circle(-7, -7, 7, alpha(WHITE, 0.85))


def progress_line():
    """Wide, so that the line from one star to the next grows in a fraction of a second."""
    return shapes.band(240, 24, alpha(GOLD, 0), alpha(GOLD, 0.45), "#fff4c8", alpha(GOLD, 0.45), alpha(GOLD, 0))


def arrow():
    armature = Armature("newbie_arrow")
    p = Svg.centred(56, 68)
    p.poly([(-13, -30), (13, -30), (13, 0), (25, 0), (0, 29), (-25, 0), (-13, 0)],
           p.linear(lighten(ORANGE, 0.4), ORANGE), INK, 3, filter=p.glow(ORANGE, 3))
    armature.bone("arrow", p, at=(0, 24))
    play = armature.animation("play1", 40, loop=True)
    play.key("arrow", "inOut", y=[0, 14, 0])
    return armature


def chest(open_lid=False):
    p = Svg.centred(220, 200)
    p.rect(-90, -10, 180, 90, p.linear(lighten(WOOD, 0.25), darken(WOOD, 0.45)), INK, 4, rx=10)
    for x in (-60, 44):
        p.rect(x, -10, 16, 90, p.linear(lighten(METAL, 0.3), darken(METAL, 0.3)), INK, 2.5)
    p.rect(-18, 4, 36, 34, p.linear(lighten(METAL, 0.4), METAL), INK, 3, rx=6)
    p.circle(0, 20, 6, INK)
    if open_lid:
        p.halo(0, -14, 80, alpha(lighten(GOLD, 0.4), 0.9), 0.9, 40)
    return p


def lid(open_lid=False):
    p = Svg.centred(220, 120)
    top = -70 if open_lid else -50
    p.path(f"M-94 10 L-94 {top + 30} Q0 {top - 30} 94 {top + 30} L94 10 Z",
           p.linear(lighten(WOOD, 0.35), darken(WOOD, 0.3)), INK, 4)
    for x in (-60, 44):
        p.rect(x, top + 8, 16, 10 - top - 8, p.linear(lighten(METAL, 0.3), darken(METAL, 0.3)), INK, 2.5)
    return p


def treasure_box():
    armature = Armature("treasure_box")
    armature.bone("aura", Svg.centred(300).halo(0, 0, 140, alpha(CYAN, 0.5), 0.7), additive=True)
    armature.bone("rays", rays(160, lighten(GOLD, 0.3), 12), additive=True, opacity=0)
    armature.bone("body", chest(), chest(True))
    armature.bone("lid", lid(), at=(0, 20), parent="body")
    armature.bone("flash", Svg.centred(300).halo(0, 0, 150, lighten(GOLD, 0.6)), additive=True, opacity=0)

    shut = armature.animation("play1", 60, loop=True)
    shut.key("body", "inOut", y=[0, 6, 0], rotation={0: 0, 10: -3, 20: 3, 30: 0, 59: 0})
    shut.key("aura", "inOut", opacity=[0.4, 0.9, 0.4])

    opening = armature.animation("play2", 36)
    opening.key("body", "inOut", scaleY={0: 1, 8: 0.85, 16: 1.1, 35: 1}, image={0: 0, 16: 1})
    opening.key("lid", "out", y={0: 0, 16: 0, 24: 40, 35: 14}, rotation={16: 0, 35: -12}, x={16: 0, 35: -10})
    opening.key("flash", "out", opacity={14: 0, 20: 1, 35: 0}, scale={14: 0.3, 35: 1.8})
    opening.key("rays", opacity={16: 0, 24: 1, 35: 1}, rotation=[0, 30])

    shown = armature.animation("play3", 120, loop=True)
    shown.key("body", image=1)
    shown.key("lid", y=14, rotation=-12, x=-10)
    shown.key("rays", opacity=[0.7, 1, 0.7], rotation=[30, 390])
    shown.key("aura", "inOut", opacity=[0.5, 1, 0.5])
    return armature


def bake(out):
    out.picture("publish/ui/dipper/star.png", star())
    out.picture("publish/ui/paotu/line02.png", progress_line())
    out.armature("effect", arrow())
    out.armature("effect", treasure_box())
