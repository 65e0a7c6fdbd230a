"""What points the way on the campaign's charts, and the chest that holds a nebula's reward."""

from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, RURADU, WHITE, alpha, shades
from kit.shapes import chamfer, mirrored, polar, star
from kit.svg import Svg


def pointer():
    """Its tip is at its origin."""
    picture = Svg(44, 46, (-22, -40, 44, 46))
    picture.poly(mirrored([(0, 0), (15, -32), (0, -23)]), picture.linear(*shades(GOLD)), INK, 2,
                 filter=picture.glow(ORANGE, 2.5))
    return picture


def sights(radius):
    picture = Svg.centred(2 * radius + 20)
    with picture.group(filter=picture.glow(ORANGE, 2.5)):
        for corner in range(0, 360, 90):
            picture.line([polar(0, 0, radius, corner + degrees) for degrees in range(-28, 29, 4)], GOLD, 3)
    return picture


def marker(name, radius, scale=1):
    """Turning sights, a ripple, and a pointer that bobs above them."""
    armature = Armature(name)
    armature.bone("root", scale=scale)
    armature.bone("ripple", Svg.centred(2 * radius + 8).circle(0, 0, radius, None, GOLD, 2), parent="root",
                  additive=True)
    armature.bone("sights", sights(radius), parent="root")
    armature.bone("pointer", pointer(), parent="root", at=(0, radius - 12))
    play = armature.animation("play1", 48, loop=True)
    play.key("ripple", scale=[0.9, 1.45], opacity=[0.9, 0], ease="out")
    play.key("sights", rotation=[0, 90])
    play.key("pointer", y=[0, 10, 0], ease="inOut")
    return armature


def guard():
    """Three beacons that circle the last planet of a nebula."""
    beacons = Svg.centred(164)
    for degrees in range(0, 360, 120):
        for step in range(14):
            arc = [polar(0, 0, 66, degrees + 3 * end) for end in (step, step + 1)]
            beacons.line(arc, alpha(ORANGE, 0.7 * (1 - step / 14)), 2)
        x, y = polar(0, 0, 66, degrees)
        beacons.halo(x, y, 13, ORANGE, 0.9).poly(star(x, y, 8, 0.3, 4), WHITE)
    armature = Armature("paotu_guard")
    armature.bone("beacons", beacons, scale=0.5, additive=True)
    armature.animation("play1", 75, loop=True).key("beacons", rotation=[0, -120])
    return armature


def chest(size):
    picture = Svg(size, size, (-32, -32, 64, 64))
    picture.poly(chamfer(-25, -3, 50, 27, (0, 0, 5, 5)), picture.linear(*shades(ORANGE)[1:]), INK, 2)
    picture.poly(chamfer(-27, -22, 54, 20, (9, 9, 0, 0)), picture.linear(*shades(GOLD)[:2]), INK, 2)
    for x in (-19, 12):
        picture.rect(x, -22, 7, 46, picture.linear(*RURADU), INK, 1.5)
    return picture.poly(star(0, -1, 11), picture.linear(WHITE, CYAN), INK, 1.5)


def reward():
    """At rest while stars are missing; shining and hopping once it can be claimed."""
    rays = Svg.centred(128)
    rays.halo(0, 0, 56, GOLD, 0.9).poly(star(0, 0, 62, 0.3, 8), rays.radial(WHITE, alpha(GOLD, 0)))
    armature = Armature("shu_jinengdian")
    armature.bone("rays", rays, opacity=0, additive=True)
    armature.bone("chest", chest(72))
    armature.animation("play1", 60, loop=True).key("chest", y=[0, 2, 0], ease="inOut")
    ready = armature.animation("play2", 40, loop=True)
    ready.key("rays", rotation=[0, 45], opacity=[0.7, 1, 0.7])
    ready.key("chest", y={0: 0, 6: 8, 12: 0}, rotation={10: 0, 14: -7, 18: 7, 22: -4, 26: 0}, ease="inOut")
    return armature


def bake(out):
    out.picture("publish/ui/paotu/box_1.png", chest(48))
    # The planet map shows its marker and its effects at twice the size.
    for armature in (marker("paotu_fight", 30), marker("star_press1", 58, scale=0.5), guard(), reward()):
        out.armature("effect", armature)
