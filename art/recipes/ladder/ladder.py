"""The ladder: the planet of each bracket of ranks, its sky, the marks of the battle record, and the glow of the
player's own rank."""

from kit import space
from kit.armature import Armature
from kit.palette import CYAN, GOLD, GREEN, INK, MUTED, ORANGE, RED, VIOLET, WHITE, alpha, lighten, shades
from kit.shapes import chamfer, mirrored, ngon, plate, polar, star
from kit.svg import Svg

# From the best bracket down: gold and violet giants, then colder and smaller worlds.
PLANETS = [
    ("#ffb43c", True, GOLD), ("#c05cff", True, "#e8c8ff"), ("#ff6a3c", True, None), ("#3ca8ff", True, "#bfe8ff"),
    ("#46d0a0", False, None), ("#8a9ab8", False, None), ("#6a5a8a", False, None),
]


def planet(index, color, bands, ring):
    picture = Svg.centred(120)
    radius = 40 if ring else 44
    space.planet(picture, 0, 0, radius, color, seed=31 + index, bands=bands, ring=ring)
    return picture


def sky():
    """It tiles as it drifts, so it changes only from top to bottom."""
    picture = Svg(1280, 960)
    picture.rect(0, 0, 1280, 960, picture.linear("#1a1046", "#0a1a3c", "#05061a"))
    space.star_field(picture, 260, seed=22)
    return picture


def arrow(up):
    color = GREEN if up else RED
    picture = Svg.centred(36)
    tip = -14 if up else 14
    points = [(0, tip), (12, 0 if up else 0), (5, 0), (5, -tip), (-5, -tip), (-5, 0), (-12, 0)]
    picture.poly(points, picture.linear(*shades(color)), INK, 2, filter=picture.glow(color, 1.5))
    return picture


def attack():
    picture = Svg.centred(64)
    for turn in (-45, 45):
        with picture.group(rotate=turn, filter=picture.glow(ORANGE, 2)):
            picture.poly(mirrored([(0, -26), (4, -20), (4, 12)]), picture.linear(WHITE, "#b8d4f0", end=(1, 0)), INK, 1.5)
            picture.rect(-9, 12, 18, 4, GOLD, INK, 1.2, rx=2).rect(-2.5, 16, 5, 10, "#7a3a10", INK, 1.2)
    return picture


def guard():
    picture = Svg.centred(64)
    shield = mirrored([(0, -26), (20, -18), (20, 2), (0, 26)])
    picture.poly(shield, picture.linear(*shades(CYAN)), INK, 2, filter=picture.glow(CYAN, 2))
    picture.poly(mirrored([(0, -16), (11, -11), (11, 1), (0, 15)]), alpha(WHITE, 0.25), alpha(INK, 0.6), 1.2)
    return picture


def outcome(win):
    picture = Svg.centred(84)
    color = GOLD if win else "#8a94a8"
    picture.circle(0, 0, 34, picture.radial(*shades(color), centre=(0.35, 0.3)), INK, 2,
                   filter=picture.glow(ORANGE if win else RED, 2))
    if win:
        picture.poly(star(0, 0, 22, 0.45), WHITE, INK, 1.5)
    else:
        for turn in (-45, 45):
            with picture.group(rotate=turn):
                picture.rect(-4, -20, 8, 40, RED, INK, 1.5, rx=2)
    return picture


def arrow_button(pressed):
    picture = Svg.centred(72)
    fill = picture.linear(*shades(CYAN if pressed else "#2f86c4"))
    picture.circle(0, 0, 32, alpha("#0a1426", 0.85), CYAN, 2.5, filter=picture.glow(CYAN, 3 if pressed else 1.5))
    picture.poly([(-14, 0), (8, -16), (8, 16)], fill, INK, 2)
    return picture


def vip_badge():
    picture = Svg(96, 40)
    picture.poly(chamfer(2, 2, 92, 36, (8, 8, 8, 8)), picture.linear(*shades(GOLD)), INK, 2)
    picture.text(48, 20, "VIP", 20, INK, None)
    return picture


def own_glow():
    ring = Svg.centred(180)
    with ring.group(filter=ring.glow(GOLD, 4)):
        ring.circle(0, 0, 70, None, GOLD, 3, stroke_dasharray="30 14")
        for degrees in range(0, 360, 60):
            x, y = polar(0, 0, 80, degrees)
            ring.poly(star(x, y, 7, 0.35, 4), lighten(GOLD, 0.5))
    halo = Svg.centred(180).halo(0, 0, 80, GOLD, 0.7)
    armature = Armature("tianti_own")
    armature.bone("halo", halo, additive=True)
    armature.bone("ring", ring, additive=True)
    play = armature.animation("play1", 120, loop=True)
    play.key("ring", rotation=[0, 360])
    play.key("halo", opacity=[0.5, 1, 0.5], scale=[0.95, 1.05, 0.95], ease="inOut")
    return armature


def bake(out):
    for index, (color, bands, ring) in enumerate(PLANETS, 1):
        out.picture(f"publish/ui/tianti/planet_{index}.png", planet(index, color, bands, ring))
    out.picture("publish/map/tian_ti.png", sky())
    out.picture("publish/ui/tianti/img_up.png", arrow(True))
    out.picture("publish/ui/tianti/img_down.png", arrow(False))
    out.picture("publish/ui/tianti/img_attack.png", attack())
    out.picture("publish/ui/tianti/img_guard.png", guard())
    out.picture("publish/ui/colonize/win.png", outcome(True))
    out.picture("publish/ui/colonize/fail.png", outcome(False))
    out.picture("publish/ui/common/btn_left_1.png", arrow_button(False))
    out.picture("publish/ui/common/btn_left_2.png", arrow_button(True))
    out.picture("publish/ui/common/vip_badge.png", vip_badge())
    out.armature("effect", own_glow())
