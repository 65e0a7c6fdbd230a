"""The Ruradu's aircraft and warships."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import engine, jet, missile, portholes
from recipes.units.studio import publish


def turbine(figure, x, y, radius, color):
    figure.body.orb(color, x, y, radius).orb(m.RUBBER, x, y, radius * 0.76)
    fan = figure.part(Motion.SPIN, x, y)
    for turn in range(0, 360, 60):
        fan.at(x, y, radius / 14, turn).plate(m.ALLOY, "1,0 9,-3 10,2")
    fan.lamp(0, 0, 2.6)


def yujingji():
    """The watcher, under its radar dish."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AMBER, 1.2)
    f.body.plate(m.NAVY, "-30,4 -46,28 -36,28 -16,8").box(m.IRON, -9, 8, 8, 18)
    engine(f, f.body, m.NAVY, -42, 0, 16, 12)
    f.body.blob(m.STEEL, "-36,4 0,13 28,10 46,-3! 24,-12 -14,-10").energy("18,8! 29,7 38,0! 22,1")
    f.body.plate(m.ALLOY, "12,-3 -14,-3 -30,-25 -16,-25").stripe(m.HAZARD, "-26,-22 -16,-22")
    f.body.box(m.IRON, 18, -16, 22, 4)
    dish = f.part(Motion.HOVER, -5, 28).orb(m.ALLOY, -5, 30, 30, 8).halo(-5, 31, 20, 3.5, 1, m.FROST)
    dish.stripe(m.IRON, "-5,34 -5,46", 1.5).lamp(-5, 46, 2, m.SIGNAL)
    f.fires(f.body, 42, -14)
    return f


def yiliaoji():
    """The flying hospital, on two ducted fans."""
    f = Figure(Rig.SHIP, Attack.CONJURE, m.MERCY, 1.3)
    f.body.limb(m.ALLOY, "-20,6 -50,14", 14, 6).plate(m.STEEL, "-44,12 -58,32 -49,32 -36,14")
    f.body.stripe(m.IRON, "-18,-26 22,-26 28,-22", 2.6).stripe(m.IRON, "-8,-16 -10,-26").stripe(m.IRON, "12,-16 14,-26")
    f.body.blob(m.IVORY, "-30,2 -18,19 16,20 38,8 42,-8 20,-19 -18,-17").stripe(m.STEEL, "-26,-8 6,-13 38,-8", 4)
    f.body.blob(m.NAVY, "18,15! 34,8 39,-2! 20,0").energy("22,12! 32,7 35,1! 23,3", m.FROST)
    f.body.orb(m.NAVY, -2, 3, 11).neon("-2,-3 -2,9", 3.6).neon("-8,3 4,3", 3.6)
    for x in (-24, 18):
        fan = f.part(Motion.HOVER, x, 26, depth=BEHIND, phase=x / 70).box(m.IRON, x - 2, 10, 4, 16)
        fan.orb(m.STEEL, x, 28, 17, 5.5).halo(x, 30, 12, 2.2, 1)
    f.fires(f.body.lamp(32, -16, 3.4), 34, -17)
    return f


def wolunjianjiji():
    """A fighter built around three turbines."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AMBER, 1.5)
    f.body.plate(m.NAVY, "6,6 -16,36 -32,36 -24,4").plate(m.NAVY, "10,-4 -12,-34 -30,-34 -24,-2")
    jet(f, -44, 0, 1.2)
    f.body.box(m.IRON, 20, -11, 32, 4).blob(m.STEEL, "-46,6! -10,13 24,11 60,-2! 22,-10 -46,-7!")
    f.body.energy("14,10! 27,10 40,3! 20,3").stripe(m.ALLOY, "4,-3 30,-3 52,-2")
    for x, y, radius in ((-22, 29, 12), (-20, -27, 13), (-14, 1, 14)):
        jet(f, x - radius + 1, y, 0.7)
        turbine(f, x, y, radius, m.HAZARD if y == 1 else m.STEEL)
    f.fires(f.body, 54, -9)
    return f


def zhidaohongzhaji():
    """A flying wing hung with missiles of three kinds."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AMBER, 1.55)
    f.body.plate(m.RUBBER, "30,6 -34,38 -50,36 -30,6").stripe(m.HAZARD, "-32,34 -44,33")
    for y in (9, -1):
        engine(f, f.body, m.IRON, -44, y, 22, 10)
    f.body.plate(m.NAVY, "-36,12 4,18 30,13 58,-1 26,-9 -36,-8").energy("24,12! 32,10! 43,3! 27,5!")
    f.body.plate(m.STEEL, "44,-1 -22,4 -30,-8 -52,-26 -30,-26").seam("10,-4 -28,-16").neon("30,-3 -30,-23", 1)
    rack = f.part(Motion.GUN, 0, -16)
    for x, y, tip in ((10, -15, m.SIGNAL), (-5, -23, m.GOLD), (-20, -31, m.FROST)):
        missile(rack, x, y, 22, tip)
    f.fires(rack, 38, -15)
    return f


def jiliuzhanji():
    """A racer whose wings sweep forward like blades."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.FROST, 1.55)
    jet(f, -42, 0, 1.4)
    f.body.blob(m.NAVY, "-34,4! -30,26 -8,38 18,38! -8,27 -12,4!").neon("-24,25 -7,35 12,37", 1)
    f.body.plate(m.STEEL, "-30,4 -52,20 -42,2").blob(m.ALLOY, "-44,5! -6,10 22,8 64,-2! 16,-8 -44,-6!")
    f.body.blob(m.NAVY, "2,8! 18,13 38,4! 18,3").energy("10,8! 19,10.5 31,5!").stripe(m.SIGNAL, "18,-3 54,-2", 1.8)
    f.body.blob(m.STEEL, "-36,-1! -32,-25 -6,-38 28,-37! -4,-26 -6,-1!").neon("-27,-22 -5,-34 20,-36", 1.2)
    f.fires(f.body.lamp(-20, -10, 2.6), 62, -2)
    return f


def jianxingjian():
    """An assault carrier with a troop bay and a forked bow."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AMBER, 1.9)
    for y in (12, -6):
        engine(f, f.body, m.NAVY, -54, y, 24, 15)
    f.body.plate(m.NAVY, "-30,16 -42,38 -28,38 -8,18").box(m.IRON, -28, -27, 46, 18)
    portholes(f.body, -21, -21, 6, 6).plate(m.NAVY, "10,-4 56,-8 62,-14 14,-17").neon("28,-2 52,-2", 3)
    f.body.plate(m.STEEL, "-40,-12 -40,16 -14,22 22,18 62,8 58,3 26,2 16,-14")
    f.body.plate(m.ALLOY, "-14,22 22,18 62,8 20,10 -18,13").energy("14,17! 24,16! 36,12! 16,12!")
    f.body.box(m.HAZARD, -34, -7, 20, 6).seam("-8,12 -8,-12").seam("-38,5 20,5").lamp(4, -4, 3)
    gun = f.part(Motion.GUN, -4, 24).box(m.IRON, -2, 25, 26, 3).box(m.STEEL, -12, 21, 17, 9)
    f.fires(f.body, 58, -2)
    gun.lamp(-3, 26, 1.3)
    return f


def xunhangjiandui():
    """The flagship, with an escort on either side."""
    f = Figure(Rig.SHIP, Attack.SHOOT, m.AMBER, 1.9)
    for y in (11, 0, -11):
        engine(f, f.body, m.IRON, -58, y, 16, 10, m.FROST)
    f.body.stripe(m.IRON, "-28,38 -28,52", 1).box(m.NAVY, -38, 14, 22, 18).plate(m.ALLOY, "-42,30 -40,39 -16,39 -9,30")
    portholes(f.body, -34, 34, 4).box(m.IRON, 40, -6, 26, 10).plate(m.NAVY, "-42,-10 30,-8 16,-21 -18,-22 -32,-32")
    f.body.plate(m.STEEL, "-48,-13 -48,16 6,15 46,9 58,4 50,-11").plate(m.ALLOY, "26,12 46,9 58,4 50,-11 34,-12")
    portholes(f.body, -40, 6, 12).stripe(m.GOLD, "-46,-3 28,-3").seam("-20,-4 -20,-12").seam("6,-4 6,-11")
    f.fires(f.body.lamp(44, 0, 2.4).lamp(66, -1, 3), 68, -1)
    for x, y in ((-4, 15), (18, 12)):
        f.part(Motion.GUN, x, y, depth=BEHIND).at(x, y).limb(m.IRON, "2,5 19,9", 2.4).box(m.NAVY, -7, -1, 14, 9)
    for x, y in ((30, 38), (34, -32)):
        escort = f.part(Motion.HOVER, x, y, phase=y / 90).at(x, y).energy("-12,2! -24,0! -12,-2!", m.FROST)
        escort.plate(m.NAVY, "-4,2 -14,9 -12,0").plate(m.STEEL, "-13,-3 -13,3 4,4 18,-1 4,-4").lamp(5, 1, 1.1)
    return f


def bake(out):
    publish(out, yujingji, yiliaoji, wolunjianjiji, zhidaohongzhaji, jiliuzhanji, jianxingjian, xunhangjiandui)
