"""The Roraved's ships."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import feathers, gem, jet, nimbus, portholes
from recipes.units.studio import publish


def tansuozhe():
    """A prism in a gilded cage."""
    f = Figure(Rig.SHIP, Attack.CONJURE, m.AETHER, 1.15)
    f.body.hoop(m.GOLD, 0, 0, 34, 9, 3)
    gem(f.part(Motion.PULSE, 0, 0), 0, 0, 30)
    for side in (1, -1):
        cap = f.part(Motion.HOVER, 0, 0, phase=side / 4)
        cap.at(0, 0, turn=90 - 90 * side).blob(m.GOLD, "-22,14! -14,32 0,46! 14,32 22,14! 0,27").lamp(0, 34, 2.2)
    f.fires(f.part(Motion.GUN, 30, 0).orb(m.IVORY, 34, 0, 8).lamp(36, 0, 4), 42, 0)
    f.body.orb(m.IVORY, -34, 0, 5)
    return f


def shandian():
    """An interceptor shaped like its name."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AETHER, 1.3)
    jet(f, -30, 0, 1.2)
    f.body.plate(m.BRONZE, "12,4 -10,22 -2,24 -40,42 -26,24 -34,22 -20,2").neon("-6,10 -20,21 -14,24 -30,35", 1)
    f.body.plate(m.IVORY, "-34,6 0,11 24,7 58,-1 20,-8 -34,-6").energy("8,8! 22,7! 36,1! 14,2!")
    f.body.plate(m.GOLD, "22,-2 -4,-21 4,-24 -40,-42 -24,-23 -33,-20 -18,0").neon("0,-7 -18,-19 -11,-24 -28,-35", 1.2)
    f.fires(f.body, 57, -1)
    return f


def rongyuzhanjian():
    """A long galley under sails of light."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AETHER, 1.65)
    jet(f, -58, 0, 0.9)
    for x, scale in ((-32, 0.75), (18, 0.8), (-6, 1)):
        sail = f.part(Motion.SWAY, x, 4, depth=BEHIND, phase=x / 90).at(x, 4, scale)
        sail.veil(m.AETHER, "0,4! 3,24 -10,46! -13,24 -26,6!").horn(m.GOLD, "0,0 3,24 -11,48", 3.6)
    f.body.blob(m.ROYAL, "-36,-6! 30,-6! 4,-16 -30,-24! -22,-13")
    f.body.blob(m.GOLD, "-64,18! -46,7 30,6 52,9 70,20! 54,-4 20,-11 -48,-8").stripe(m.IVORY, "-48,4 28,3 52,6", 2.4)
    f.fires(portholes(f.body, -38, -3, 10, 7).horn(m.IVORY, "44,-5 72,-5", 5).lamp(47, 1, 2.6), 70, -5)
    return f


def niepan():
    """A fighter in the shape of a firebird."""
    f = Figure(Rig.FLYER, Attack.LUNGE, m.FIRE, 1.5)
    for index, turn in enumerate((-8, 10, 28)):
        plume = f.part(Motion.SWAY, -16, -4, depth=BEHIND, phase=index / 4).at(-16, -4, turn=turn)
        plume.energy("0,0! -22,4 -38,0 -54,6! -40,-7 -22,-2").horn(m.GOLD, "0,0 -26,1", 5)
    wing = feathers(f.part(Motion.WING, 2, 4, depth=BEHIND), 2, 4, 76, (104, 120, 136, 152, 168), m.GOLD)
    f.pair(wing, 16, 0, lag=0.06)
    f.body.blob(m.GOLD, "-26,-5! -4,8 16,10 26,20 30,6 14,-11").blob(m.IVORY, "0,-6! 18,0 28,10! 24,-3 12,-11")
    f.body.lamp(6, 0, 3.6)
    head = f.part(Motion.HEAD, 26, 14).energy("28,23! 18,36 4,38! 14,30 8,25! 22,18")
    head.blob(m.IVORY, "34,23! 46,20 50,10! 43,15 33,14!").blob(m.GOLD, "14,28! 30,26 41,22! 35,13 22,11 23,20")
    f.fires(head.plate(m.ONYX, "26,23 39,21 35,17 29,18").energy("28,22! 37,20.5! 33,18.5!", m.AETHER), 49, 13)
    return f


def tujihuweijian():
    """A frigate with a shield for a bow."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AETHER, 1.55)
    for y in (19, -19):
        jet(f, -40, y, 0.9)
        f.body.limb(m.ONYX, f"-10,0 -20,{y}", 7)
        f.body.blob(m.GOLD, f"-42,{y + 4}! -18,{y + 8} 10,{y}! -18,{y - 7} -42,{y - 4}!")
        portholes(f.body, -30, y, 4, 6)
    f.body.blob(m.IVORY, "-48,0! -14,12 26,9 36,0 26,-9 -14,-11").blob(m.ROYAL, "-14,6! 2,15 20,7! 2,3").lamp(3, 9, 2.4)
    bow = f.part(Motion.GUN, 30, 0).blob(m.GOLD, "14,38! 38,24 48,0 38,-24 14,-38! 28,-16 30,0 28,16")
    f.fires(bow.neon("28,26 38,12", 1).neon("28,-26 38,-12", 1).lamp(39, 0, 4.4), 48, 0)
    return f


def leitingzhanjian():
    """A battleship that holds a ball of thunder between its jaws."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AETHER, 1.95)
    for y in (8, -8):
        jet(f, -50, y)
    f.body.plate(m.ROYAL, "-22,14 -52,40 -42,10").plate(m.ROYAL, "-22,-14 -48,-34 -42,-10")
    f.body.box(m.ONYX, -52, -13, 70, 26)
    for side in (-1, 1):
        f.body.blob(m.GOLD, f"-46,{7 * side}! -30,{22 * side} 16,{26 * side} 46,{20 * side} 66,{7 * side}! "
                            f"36,{14 * side} 10,{8 * side}")
        f.body.stripe(m.IVORY, f"-28,{18 * side} 14,{22 * side} 44,{18 * side}", 2.2)
        portholes(f.body, -22, 13 * side, 5, 6)
    f.body.blob(m.IVORY, "-40,0! -14,8 18,0! -14,-8").lamp(-12, 0, 3.4)
    ball = f.part(Motion.PULSE, 36, 0).neon("30,13 34,8 31,4").neon("43,-13 39,-8 43,-4")
    ball.neon("18,0 23,3 26,-2 30,0", 1)
    f.fires(ball.lamp(37, 0, 7.5), 50, 0)
    return f


def shenshengmujian():
    """A temple that flies."""
    f = Figure(Rig.SHIP, Attack.CONJURE, m.AETHER, 1.9)
    nimbus(f, 0, 22, 23)
    gem(f.part(Motion.HOVER, 0, -26, depth=BEHIND), 0, -30, 16)
    for x, top in ((-38, 20), (38, 20), (-24, 32), (24, 32)):
        f.body.plate(m.IVORY, f"{x - 4},0 {x - 4},{top - 9} {x},{top} {x + 4},{top - 9} {x + 4},0")
        f.body.lamp(x, top - 12, 1.2)
    f.body.blob(m.ROYAL, "-38,-4! 38,-4! 20,-20 0,-24 -20,-20").blob(m.GOLD, "-19,2! -16,22 0,42! 16,22 19,2!")
    f.body.energy("-6,5! -6,18 0,26! 6,18 6,5!").blob(m.GOLD, "-62,6! -30,4 30,4 62,6! 36,-9 0,-12 -36,-9")
    f.fires(portholes(f.body, -36, -3, 11, 7).lamp(0, -16, 2.6), 56, 2)
    f.face = (0, 8, 48)
    return f


def jianzaiji():
    """A carrier's drone."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AETHER, 0.7)
    jet(f, -16, 0)
    f.body.blob(m.GOLD, "26,20! -6,20 -22,0 -6,-20 26,-20! 2,-10 2,10").blob(m.IVORY, "-14,0 2,8 34,0! 2,-8")
    f.fires(f.body.lamp(4, 0, 4), 34, 0)
    return f


def heidong_shenzu():
    """The last weapon: a six-winged idol with a black sun for a heart."""
    f = Figure(Rig.WALKER, Attack.CONJURE, m.AETHER, 2.6, waist=(0, 50))
    nimbus(f, 0, 100, 20)
    for turns in ((128, 152, 176), (52, 28, 4)):
        feathers(f.part(Motion.PULSE, 0, 68, depth=BEHIND), 0, 68, 72, turns, m.GOLD)
    gem(f.foot(Motion.HOVER, 0, 20, depth=BEHIND).halo(0, 10, 26, 6), 0, 22, 17)
    f.body.blob(m.IVORY, "-16,52! -22,24! -8,36 0,30! 8,36 22,24! 16,52!")
    f.body.blob(m.GOLD, "-34,92! -14,86 14,86 34,92! 24,62 0,40! -24,62").orb(m.ONYX, 0, 68, 16)
    heart = f.part(Motion.PULSE, 0, 68).spot(m.SINGULARITY, 0, 68, 10)
    f.fires(heart.halo(0, 68, 10, 10, 2).halo(0, 68, 19, 3, 0.8), 8, 68)
    head = f.part(Motion.HEAD, 0, 88).blob(m.IVORY, "-10,102 0,112 11,102 2,85!").energy("-6,101! 9,101! 2,96!")
    head.plate(m.GOLD, "-11,103 -14,118 -5,111 0,126 6,111 15,118 12,103 1,106")
    for x in (-40, 42):
        hand = f.part(Motion.HOVER, x, 46, phase=x / 160).at(x, 46)
        for finger in (-5, 0, 5):
            hand.horn(m.IVORY, f"{finger},-4 {finger * 1.5},-14 {finger},-23", 4.6)
        hand.blob(m.GOLD, "0,14! 9,0 0,-8 -9,0").lamp(0, 0, 2.6)
    f.face = (0, 88, 44)
    return f


def bake(out):
    publish(out, tansuozhe, shandian, rongyuzhanjian, niepan, tujihuweijian, leitingzhanjian, shenshengmujian,
            jianzaiji, heidong_shenzu)
