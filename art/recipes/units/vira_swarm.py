"""The Vira that fly."""

from kit.palette import INK, WHITE
from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import Soldier, face, snout, spines
from recipes.units.studio import publish


def leather_wing(figure, x, y, scale, skin, turn=0):
    wing = figure.part(Motion.WING, x, y, depth=BEHIND).at(x, y, scale, turn)
    wing.blob(skin, "0,0! 2,36! -22,50 -54,48! -42,37 -48,22! -32,19 -32,4! -16,7")
    for finger in ("-24,49 -55,48", "-26,34 -48,22", "-18,22 -32,4"):
        wing.horn(m.NIGHT, f"2,36 {finger}", 3)
    return wing.limb(m.NIGHT, "0,0 5,18 2,36", 6, 4).horn(m.BONE, "2,36 6,43 13,44", 4)


def gauze_wings(figure, x, y, scale):
    wings = figure.part(Motion.WING, x, y, depth=BEHIND)
    for turn in (0, 34):
        wings.at(x, y, scale, turn).veil(m.MERCY, "0,0! 3,30 -10,54 -15,30").stripe(m.NIGHT, "0,0 -5,26 -9,48", 0.7)
    figure.pair(wings, 12, 2, lag=0.3)


def tendrils(figure, roots, length, width, color):
    for index, (x, y) in enumerate(roots):
        tendril = figure.part(Motion.SWAY, x, y, depth=BEHIND, phase=index * 0.23).at(x, y, length / 40)
        tendril.horn(color, "0,2 1,-14 -7,-26 -5,-40", width * 40 / length).lamp(-5, -39, 1.5)


def shuangshennvyao():
    """The siren of ice and fire, with a wing of each."""
    f = Soldier(Attack.CONJURE, m.FROST, 1.4, m.SHELL, m.NIGHT, m.FLESH, bulk=0.75, robe=m.WINE, flies=True)
    leather_wing(f, -6, 58, 1, m.FROST, turn=14)
    fiery = f.back(Motion.WING, 6, 58).blob(m.FIRE, "6,58! 12,92! 34,104 60,100! 48,91 52,76! 37,76 34,62! 20,66")
    fiery.horn(m.NIGHT, "12,92 36,103 61,100", 3).horn(m.NIGHT, "12,92 34,88 52,76", 3)
    f.body.blob(m.FROST, "-4,84! -16,76 -22,46! -8,60").blob(m.FIRE, "10,84! 20,74 20,52! 12,64")
    face(f.head.at(2, 67, 1.15), m.FROST, "#d8401c", "#ecc8f4").blob(m.FIRE, "3,27! 13,23 17,11! 10,17 6,15!")
    f.head.horn(m.BONE, "-5,22 -12,29 -9,39", 5).horn(m.BONE, "9,24 14,30 11,38", 4.5)
    f.fires(f.hand(Motion.ARM).energy("8,2 14,-3 20,3 15,18!", m.FIRE).lamp(14, 3, 3), 15, 4)
    f.close_hand()
    return f


def xindie():
    """A moth with eyes on its wings."""
    f = Figure(Rig.FLYER, Attack.CONJURE, m.ACID, 1.2)
    wing = f.part(Motion.WING, 2, 4, depth=BEHIND).blob(m.SHELL, "0,2! -26,22 -50,14 -62,-8! -34,-4")
    wing.blob(m.FLESH, "4,4! 10,36 -8,62 -42,66! -36,34").blob(m.NIGHT, "-2,18 0,40 -14,53 -32,56! -25,34")
    wing.lamp(-14, 39, 6).spot(m.MAW, -14, 39, 2, 4).lamp(-38, 8, 3.4).spot(m.BONE, -2, 50, 2).spot(m.BONE, -32, 38, 2)
    f.pair(wing, 18, 0, lag=0.08)
    f.body.horn(m.WINE, "2,0 -16,-10 -32,-24", 17).seam("-10,1 -5,-12").seam("-19,-6 -14,-17").orb(m.BONE, 8, 1, 12, 11)
    f.part(Motion.CLAW, 10, -8).horn(m.NIGHT, "10,-8 18,-16 13,-26", 3.4).horn(m.NIGHT, "3,-9 8,-18 2,-27", 3.4)
    head = f.part(Motion.HEAD, 16, 4).horn(m.BONE, "24,12 32,28 46,32", 3.4).horn(m.BONE, "21,12 24,30 34,40", 3.4)
    f.fires(head.orb(m.SHELL, 24, 5, 10).lamp(27, 6, 4.4), 34, 2)
    return f


def shouting():
    """A dragonfly with a lantern in its tail."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.MERCY, 1.15)
    gauze_wings(f, 2, 6, 1)
    tail = f.part(Motion.SWAY, -4, 0, depth=BEHIND).lamp(-42, -34, 7)
    for x, y, radius in ((-44, -23, 4.5), (-41, -14, 5), (-34, -7, 6), (-24, -3, 7), (-13, -1, 8)):
        tail.orb(m.SHELL, x, y, radius * 1.15, radius)
    f.body.orb(m.NIGHT, 4, 0, 15, 12).neon("-3,5 2,-4", 1.2).neon("4,7 9,-3", 1.2)
    f.part(Motion.CLAW, 6, -9).horn(m.WINE, "10,-9 20,-17 16,-27", 4).horn(m.WINE, "1,-10 8,-20 3,-29", 4)
    head = f.part(Motion.HEAD, 16, 2).horn(m.BONE, "28,-4 36,-9 34,-16", 4).orb(m.FLESH, 25, 2, 11, 10)
    f.fires(head.lamp(33, 7, 4).lamp(25, 6, 6), 37, -4)
    return f


def yanmo():
    """A horned devil that trails a sting."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.FIRE, 1.25)
    f.pair(leather_wing(f, -6, 12, 0.8, m.SIGNAL, turn=14), 14, 4, lag=0.1)
    tail = f.part(Motion.SWAY, -2, -6, depth=BEHIND).horn(m.WINE, "0,-2 -10,-24 0,-40 16,-36", 16)
    tail.blob(m.BONE, "12,-42! 30,-30! 10,-31! 15,-36")
    f.body.blob(m.WINE, "-13,16 4,22 16,12 8,-12 -8,-10").blob(m.NIGHT, "-4,14 14,13 7,-8! -2,0").lamp(6, 6, 3.4)
    head = snout(f, 4, 28, 0.85, m.WINE, m.NIGHT)
    head.horn(m.BONE, "10,11 18,22 12,36", 7).horn(m.BONE, "0,10 -10,22 -2,38", 9)
    arm = f.part(Motion.ARM, -4, 13).limb(m.SHELL, "-4,13 2,-2 18,-2", 9, 7)
    for y in (-6, -2, 2):
        arm.horn(m.BONE, f"19,{y / 2 - 1} 27,{y} 32,{y - 5}", 3.4)
    f.face = (8, 26, 36)
    return f


def yifu():
    """A plague bat, all wings and ears."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.ACID, 1.5)
    f.pair(leather_wing(f, 0, 4, 1.15, m.FLESH, turn=8), 20, 0, lag=0.08)
    f.part(Motion.SWAY, -16, -4, depth=BEHIND).horn(m.NIGHT, "-14,-4 -34,-14 -54,-8", 8).lamp(-52, -8, 2.6)
    f.body.blob(m.SHELL, "-24,-6 -6,10 16,10 18,-8 -2,-16").orb(m.BILE, 2, -10, 11, 7).lamp(3, -10, 3)
    f.part(Motion.CLAW, -12, -10).limb(m.NIGHT, "-12,-10 -16,-22", 6, 4).horn(m.BONE, "-16,-22 -9,-25 -8,-31", 4)
    head = snout(f, 18, 4, 0.95, m.SHELL, m.NIGHT).blob(m.SHELL, "-2,8! -8,22 -4,38! 7,22 8,10!")
    head.blob(m.FLESH, "1,12! -3,22 -3,31! 4,21")
    return f


def huashe():
    """A storm serpent that swims through the air."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.FROST, 1.65)
    tail = f.part(Motion.SWAY, -16, -6, depth=BEHIND).veil(m.FROST, "-62,8! -68,26! -72,12 -84,6! -70,2")
    spines(tail, ((-48, 12), (-36, 8)), 10, 5, m.FROST).horn(m.SHELL, "-14,-8 -30,2 -46,10 -66,6", 16)
    f.part(Motion.WING, 10, 0, depth=BEHIND).veil(m.FROST, "12,0! 6,26 -16,42! -11,28 -24,24! -10,14 -14,4!")
    spines(f.body, ((-10, -6), (16, 8), (24, 18)), 12, 6, m.FROST)
    f.body.limb(m.SHELL, "-18,-6 0,-14 17,-4 24,12 36,18", 16, 15)
    f.body.stripe(m.BONE, "-16,-11 1,-19 21,-8 28,8", 3).neon("-16,-3 -8,-10 -2,-7 6,-12 13,-2 18,0 21,11", 1)
    head = snout(f, 36, 19, 1, m.SHELL, m.NIGHT).horn(m.BONE, "4,12 -6,22 -20,24", 5)
    head.horn(m.FROST, "22,0 20,-14 8,-22", 2)
    f.face = (34, 12, 36)
    return f


def jumu():
    """One great eye."""
    f = Figure(Rig.FLYER, Attack.CONJURE, m.ACID, 1.7)
    tendrils(f, ((-20, -16), (-8, -22), (6, -23), (18, -18)), 34, 9, m.FLESH)
    spines(f.body, ((-26, 10), (-18, 22), (-4, 28), (12, 26)), 17, 9).orb(m.SHELL, 0, 0, 32, 30)
    f.body.orb(m.IVORY, 10, -1, 22, 20)
    f.body.stripe(m.FLESH, "-10,2 -4,0 0,3", 0.7).stripe(m.FLESH, "-7,-11 -1,-8 2,-10", 0.7)
    iris = f.part(Motion.PULSE, 16, -1).orb(m.BILE, 16, -1, 12, 14).lamp(17, -1, 8).spot(INK, 18, -1, 2.8, 10)
    iris.spot(WHITE, 12, 4, 2.2)
    lid = f.part(Motion.HEAD, -14, 4).blob(m.NIGHT, "-24,0! -18,22 4,31 26,22 37,6! 14,13 -6,11")
    lid.lamp(-8, 19, 2).lamp(4, 23, 2.4).lamp(16, 21, 1.8)
    f.fires(f.body.blob(m.NIGHT, "-18,-8! 8,-18 33,-12! 18,-27 -6,-26"), 28, -1)
    f.face = (3, 4, 42)
    return f


def yichonglingzhu():
    """The brood lord: a whale of the sky with a belly full of eggs."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.ACID, 2)
    tendrils(f, ((-28, -8), (-12, -16), (6, -16)), 26, 5, m.WINE)
    tail = f.part(Motion.SWAY, -30, 4, depth=BEHIND).horn(m.NIGHT, "-28,4 -48,4 -62,14", 22)
    tail.blob(m.FLESH, "-54,8! -56,22 -66,32! -66,16 -76,4!")
    spines(f.body, ((-24, 18), (-8, 25), (10, 26)), 15, 8).blob(m.WINE, "-40,2 -14,20 26,18 38,0 16,-17 -20,-15")
    for x, y in ((-22, -11), (-10, -15), (3, -16), (16, -13)):
        f.body.orb(m.BILE, x, y, 6.5).lamp(x, y, 2.4)
    for x, y, scale in ((-26, 8, 0.8), (-9, 12, 1), (12, 13, 1.05)):
        f.body.at(x, y, scale).blob(m.SHELL, "-16,-9! -13,8 2,15 15,9 16,-10! 0,-6").lamp(0, 4, 1.6)
    f.part(Motion.SWAY, 8, 0, phase=0.4).blob(m.FLESH, "16,2! 2,-10 -24,-12! -8,-2 -2,3")
    snout(f, 30, 2, 1.3, m.SHELL, m.NIGHT).horn(m.BONE, "6,-4 20,-15 33,-10", 5).lamp(3, 3, 1.2)
    f.face = (20, 4, 46)
    return f


def zibaofeichong():
    """A flying bomb."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.ACID, 0.7)
    gauze_wings(f, 2, 6, 0.7)
    f.part(Motion.PULSE, -4, 0, depth=BEHIND).orb(m.BILE, -16, -6, 16, 14).lamp(-16, -6, 7)
    f.body.orb(m.NIGHT, 2, 0, 11)
    snout(f, 9, 1, 0.8, m.SHELL, m.NIGHT)
    return f


def bake(out):
    publish(out, shuangshennvyao, xindie, shouting, yanmo, yifu, huashe, jumu, yichonglingzhu, zibaofeichong)
