"""The Ruradu's walkers and vehicles."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import engine, gatling, jet, legs, masked, missile, portholes, strider, wheel
from recipes.units.studio import publish


def yejinqishou():
    """The quicksilver rider, whirling a chain over a low motorcycle."""
    f = Figure(Rig.VEHICLE, Attack.SWING, m.FROST, 1.45, waist=(0, 20))
    for x, radius in ((-36, 18), (40, 16)):
        wheel(f, x, radius, m.NAVY).halo(0, 0, 11.5, 11.5, 1)
    jet(f, -50, 32)
    f.body.limb(m.ALLOY, "24,42 40,16", 5).box(m.IRON, -20, 12, 38, 18).limb(m.ALLOY, "-4,15 -26,22 -50,32", 5, 7)
    f.body.blob(m.NAVY, "-54,47! -24,36 0,38 22,48 42,42 54,30! 26,30 12,22 -24,28").neon("-30,33 8,30 24,38 42,36")
    f.body.veil(m.FROST, "24,48! 22,60! 40,44!").limb(m.IRON, "6,62 16,52 25,49", 6)
    f.body.limb(m.ALLOY, "-14,43 -6,56 2,63", 14, 20).limb(m.ALLOY, "-13,41 4,35", 12, 9).lamp(6, 59, 2)
    f.body.limb(m.ALLOY, "4,34 -5,20", 8).plate(m.IRON, "-10,14 -9,22 0,21 6,14")
    head = f.part(Motion.HEAD, 5, 70).at(5, 70, 0.9).horn(m.STEEL, "0,20 -14,25 -30,22", 11)
    masked(head.horn(m.STEEL, "-4,12 -16,14 -26,9", 8), m.ALLOY)
    arm = f.part(Motion.ARM, -4, 63)
    for x, y in ((21, 66), (26, 72), (32, 77), (39, 80), (46, 80), (53, 77)):
        arm.hoop(m.ALLOY, x, y, 3.4, 2.6, 1.3)
    arm.energy("54,77! 58,90 72,94! 66,80 72,62! 59,66").limb(m.ALLOY, "-4,62 5,54 17,61", 8, 7)
    f.fires(arm.blob(m.STEEL, "-17,70! -2,70 4,62 -6,57"), 56, 70)
    f.face = (10, 68, 36)
    return f


def suxingzhe():
    """A scout on two long legs, with a jump jet and a rail gun."""
    f = Figure(Rig.WALKER, Attack.SHOOT, m.AMBER, 1.25, waist=(0, 56))
    f.body.plate(m.HAZARD, "-14,80 -30,102 -20,102 0,84")
    engine(f, f.body, m.NAVY, -30, 74, 20, 14)
    f.body.blob(m.STEEL, "-16,62 -14,82 6,87 24,78 34,64! 12,56").energy("8,81! 21,77 28,68! 12,71")
    f.body.stripe(m.ALLOY, "-12,74 4,68 28,63", 2.4)
    strider(f, -6, 56, m.ALLOY, m.NAVY, 9, 16)
    gun = f.part(Motion.GUN, 8, 57).plate(m.IRON, "8,61 48,59 44,56 8,56").plate(m.IRON, "8,54 44,54 48,51 8,49")
    f.fires(gun.neon("18,55 43,55").orb(m.NAVY, 10, 55, 7), 49, 55)
    f.face = (8, 70, 38)
    return f


def zhongchui():
    """A demolition machine that kept its hammer."""
    f = Figure(Rig.WALKER, Attack.SWING, m.AMBER, 1.3, waist=(0, 36))
    f.body.box(m.IRON, -26, 66, 7, 28).box(m.IRON, -18, 66, 7, 22).box(m.IRON, -12, 30, 24, 14)
    f.body.plate(m.STEEL, "-26,50 -24,76 -8,84 16,82 27,66 22,46 0,40").box(m.RUBBER, 3, 62, 22, 14)
    f.body.energy("6,65! 23,65! 20,73! 6,73!").seam("12,64 12,74").box(m.HAZARD, 2, 48, 20, 7).lamp(4, 86, 3, m.SIGNAL)
    strider(f, -8, 36, m.NAVY, m.IRON, 19, 22)
    arm = f.part(Motion.ARM, -14, 68).at(12, 44, turn=32).box(m.IRON, -14, -2.5, 52, 5).box(m.ALLOY, 28, -21, 24, 42)
    arm.box(m.HAZARD, 26, -12, 28, 24).stripe(m.RUBBER, "30,-8 38,9", 3).stripe(m.RUBBER, "41,-9 49,8", 3)
    f.fires(arm, 40, -14)
    arm.at(0, 0).limb(m.IRON, "-14,66 -12,48", 10).limb(m.STEEL, "-11,47 5,44", 12, 14).orb(m.RUBBER, 12, 44, 6)
    arm.plate(m.HAZARD, "-30,60 -28,76 -12,81 -1,73 -2,60").orb(m.IRON, -15, 69, 4)
    f.face = (14, 66, 42)
    return f


def luxingmotuo():
    """A raider's trike with a flame thrower."""
    f = Figure(Rig.VEHICLE, Attack.SHOOT, m.FIRE, 1.3, waist=(0, 18))
    wheel(f, -30, 21, m.HAZARD)
    wheel(f, 40, 13, m.HAZARD)
    jet(f, -50, 50, 0.8, turn=-25)
    f.body.limb(m.ALLOY, "-24,32 -38,44 -49,50", 5, 7).limb(m.SIGNAL, "-30,50 -16,52", 14)
    f.body.orb(m.ALLOY, 2, 45, 10).energy("3,49! 12,48! 11,42 4,43")
    f.body.plate(m.STEEL, "-46,36 -36,44 -10,42 0,35 16,41 46,30 60,19 28,24 18,12 -6,12 -14,32")
    f.body.plate(m.HAZARD, "-4,30 16,35 40,29 14,27 4,19").lamp(47, 26, 2.2, m.AMBER).seam("-34,40 -14,38")
    gun = f.part(Motion.GUN, -14, 56).box(m.IRON, -18, 58, 44, 6).box(m.NAVY, -22, 55, 22, 12)
    f.fires(gun.plate(m.ALLOY, "20,57 33,54 33,68 20,65").energy("33,58! 40,59 46,65! 38,64 33,64!"), 38, 61)
    return f


def zhongjizhuangjiache():
    """The tank."""
    f = Figure(Rig.VEHICLE, Attack.SHOOT, m.AMBER, 1.6, waist=(0, 16))
    f.frame.drawing.limb(m.RUBBER, "-42,13 42,13", 26)
    for x in (-41, -20, 0, 20, 41):
        hub = f.foot(Motion.WHEEL, x, 12).orb(m.IRON, x, 12, 9).orb(m.ALLOY, x, 12, 3.5)
        hub.spot(m.RUBBER, x + 6, 12, 1.3).spot(m.RUBBER, x - 6, 12, 1.3)
    hull = f.part(Motion.BODY, 0, 16, on=f.frame.drawing).plate(m.NAVY, "-50,28 -44,41 30,41 56,27")
    for x in (-56, -29, -2):
        hull.box(m.STEEL, x, 18, 27, 14)
    hull.plate(m.STEEL, "25,18 25,32 48,32 60,18").stripe(m.HAZARD, "-52,22 -34,22", 2.5).lamp(48, 25, 2.4)
    turret = f.part(Motion.HEAD, -8, 42, on=hull).stripe(m.IRON, "-30,58 -36,82", 1.2).box(m.IRON, -18, 60, 18, 7)
    turret.plate(m.STEEL, "-38,44 -34,60 4,63 22,54 20,41 -26,40").plate(m.ALLOY, "-14,45 -8,58 4,58 -2,45")
    portholes(turret, -30, 52, 3).lamp(12, 52, 2)
    gun = f.part(Motion.GUN, 12, 52, on=turret, depth=BEHIND).at(12, 52, turn=6).box(m.IRON, 0, -3.5, 54, 7)
    f.fires(gun.box(m.NAVY, 0, -6, 26, 12).box(m.ALLOY, 46, -6, 13, 12).seam("51,-4 51,4").seam("55,-4 55,4"), 61, 0)
    return f


def zhongjizhuangjiache_1():
    """The tank dug in: braced on outriggers, with a howitzer raised above its gun."""
    f = zhongjizhuangjiache()
    for side in (-1, 1):
        brace = f.part(Motion.BODY, 44 * side, 26, on=f.frame.drawing)
        brace.limb(m.IRON, f"{44 * side},26 {64 * side},20 {70 * side},5", 7).box(m.HAZARD, 70 * side - 9, 0, 18, 5)
    howitzer = f.part(Motion.GUN, -14, 62, on=f.frame.drawing, depth=BEHIND).at(-14, 62, turn=24)
    howitzer.box(m.IRON, 0, -5, 74, 10).box(m.NAVY, -10, -9, 44, 18).stripe(m.HAZARD, "4,0 28,0", 3)
    f.fires(howitzer.box(m.ALLOY, 64, -8, 15, 16).lamp(-2, 0, 3), 81, 0)
    return f


def baofengjijia():
    """The storm mech: rotary guns for arms and a rack of missiles on its back."""
    f = Figure(Rig.WALKER, Attack.SHOOT, m.AMBER, 1.85, waist=(0, 46))
    rack = f.part(Motion.HEAD, -20, 82, depth=BEHIND).at(-22, 96, turn=16)
    for y in (-6, 0, 6):
        missile(rack, 4, y, 14, m.SIGNAL)
    rack.box(m.NAVY, -20, -11, 34, 22).box(m.HAZARD, 6, -12, 6, 24).neon("-14,4 0,4")
    engine(f, f.body, m.IRON, -42, 66, 18, 16)
    f.body.box(m.IRON, -16, 40, 30, 16).plate(m.STEEL, "-32,58 -28,84 4,90 28,82 40,66 28,52 -10,48")
    f.body.plate(m.ALLOY, "6,87 28,82 40,66 32,62 14,70").energy("14,81! 27,78! 34,68! 19,72!").seam("25,79 26,70")
    strider(f, -12, 46, m.STEEL, m.NAVY, 20, 30)
    gun = f.part(Motion.GUN, -12, 72).limb(m.IRON, "-12,72 -8,54", 12).at(8, 52, 1.25)
    f.fires(gatling(gun, m.NAVY, 44), 46, 0)
    gun.at(0, 0).plate(m.STEEL, "-30,64 -28,82 -8,86 3,78 1,64").stripe(m.HAZARD, "-26,68 -2,68", 3).lamp(-13, 77, 2.6)
    f.pair(gun, 16, 10)
    f.face = (10, 76, 44)
    return f


def heidong_renzu():
    """A fortress that walks, around the black hole that swallowed it."""
    f = Figure(Rig.WALKER, Attack.SHOOT, m.FIRE, 2.7, waist=(0, 40))
    for x, top in ((-34, 104), (-20, 118), (14, 108)):
        f.body.stripe(m.IRON, f"{x + 5},{top} {x + 5},{top + 10}", 1).box(m.NAVY, x, 70, 12, top - 70)
        portholes(f.body, x + 3, top - 6, 2, 4).lamp(x + 5, top + 10, 1.2, m.SIGNAL)
    f.body.plate(m.IRON, "-30,26 -40,44 40,44 28,26")
    f.body.plate(m.STEEL, "-48,46 -44,82 -22,96 22,96 42,80 46,46 22,36 -24,36")
    portholes(f.body.plate(m.ALLOY, "-44,82 -22,96 22,96 42,80 20,88 -20,88"), -41, 56, 3)
    f.body.orb(m.RUBBER, 2, 64, 23).seam("-44,70 -22,70").seam("-45,48 -20,48")
    ring = f.part(Motion.SPIN, 2, 64)
    for turn in range(0, 360, 60):
        ring.at(2, 64, turn=turn).energy("8,6! 16,4 18,-9! 13,-1").box(m.HAZARD, 19, -4, 7, 8)
    f.part(Motion.PULSE, 2, 64).spot(m.SINGULARITY, 2, 64, 11).halo(2, 64, 11, 11)
    for x, y in ((32, 84), (36, 52)):
        gun = f.part(Motion.GUN, x, y, phase=y / 60).at(x + 4, y, 0.75)
        f.fires(gatling(gun, m.NAVY, 40), 42, 0)
    legs(f, m.STEEL, m.IRON, ((-26, 32, -28), (-6, 28, -8), (22, 32, 26)), 14, arch=4)
    f.face = (6, 72, 50)
    return f


def bake(out):
    publish(out, yejinqishou, suxingzhe, zhongchui, luxingmotuo, zhongjizhuangjiache, baofengjijia, heidong_renzu)
    publish(out, zhongjizhuangjiache_1, second_look_of="zhongjizhuangjiache")
