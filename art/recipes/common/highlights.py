"""What calls the eye to good news: the rim of a card that can be unlocked, and the rays behind a success title."""

from kit import shapes
from kit.armature import Armature
from kit.palette import GOLD, WHITE
from kit.svg import Svg


def ready_rim():
    """Screens stretch it to a tenth more than their card, so the rim lies that far inside the picture."""
    side, half = 220, 100
    effect = Armature("add_starskill")
    p = Svg.centred(side)
    effect.bone("rim", p.poly(shapes.chamfer(-half, -half, 2 * half, 2 * half, 14), None, GOLD, 4,
                              filter=p.glow(GOLD, 3)))
    play = effect.animation("play1", 60, loop=True).key("rim", opacity=[1, 0.55, 1], ease="inOut")
    spark = Svg.centred(20).halo(0, 0, 10, GOLD).poly(shapes.star(0, 0, 9, 0.25, 4), WHITE)
    for name, way in (("spark_left", -half), ("spark_right", half)):
        effect.bone(name, spark, additive=True)
        play.key(name, x=[way, -way, -way, way, way], y=[way, way, -way, -way, way])
    return effect


def success_rays():
    effect = Armature("change_successful")
    p = Svg.centred(220)
    rays = p.poly(shapes.star(0, 0, 110, 0.2, 12), p.radial(GOLD + "d0", GOLD + "00"))
    effect.bone("light", Svg.centred(220, 90).halo(0, 0, 110, GOLD, 0.5, ry=45), additive=True)
    effect.bone("disc", scale=(1, 0.5))
    play = effect.animation("play1", 60, loop=True).key("light", opacity=[0.7, 1, 0.7], ease="inOut")
    for name, turn in (("rays_with", 30), ("rays_against", -30)):
        effect.bone(name, rays, parent="disc", additive=True, opacity=0.6)
        play.key(name, rotation=[0, turn])
    return effect


def bake(out):
    for effect in (ready_rim(), success_rays()):
        out.armature("effect", effect)
