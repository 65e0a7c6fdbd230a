"""The Ruradu who fight on foot."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Motion
from recipes.units.rigs import Soldier, face, gatling, jet, masked, visored
from recipes.units.studio import publish


def zhongjiezhe():
    """The captain: a scarred veteran in heavy armour, with a rotary gun and a shoulder cannon."""
    f = Soldier(Attack.SHOOT, m.AMBER, 1.5, m.STEEL, m.RUBBER, m.GOLD, bulk=1.35)
    f.cape(m.SIGNAL, m.GOLD)
    cannon = f.back(Motion.GUN, -16, 70).box(m.NAVY, -32, 48, 14, 46).at(-24, 98, 0.9, turn=24)
    cannon.box(m.IRON, 4, -3, 26, 8).box(m.STEEL, -14, -7, 26, 16).box(m.GOLD, 27, -5, 6, 12).neon("-8,2 6,2", 2)
    f.head.blob(m.SKIN, "-8,10 -4,21 10,21 14,12 13,0 2,-2").blob(m.ALLOY, "-7,9! 2,4 9,6 15,5! 13,-3 6,-6 -4,-1")
    f.head.seam("7,2.5 13,2.5").stripe(m.RUBBER, "-7,16 14,11", 1.4).spot(m.RUBBER, 11.5, 11, 1.2, 1.6).lamp(4, 12, 2.4)
    f.head.blob(m.NAVY, "-10,16! -13,25 4,29 17,27! 13,17!").plate(m.RUBBER, "-9,19 13,19 21,15 -9,15")
    f.head.orb(m.GOLD, 9, 23, 2.8)
    gun = f.hand(Motion.GUN).at(20, 42, 1.2)
    f.fires(gatling(gun.orb(m.GOLD, 2, -9, 7), m.NAVY, 38), 40, 0)
    f.close_hand(1.15).orb(m.GOLD, -1, 3, 2.2)
    return f


def xiaoxiaohushi():
    """The little nurse, carried by her medicine chest, with a syringe as long as she is."""
    f = Soldier(Attack.SHOOT, m.MERCY, 1.25, m.IVORY, m.STEEL, m.FLESH, bulk=0.8, flies=True)
    f.body.blob(m.IVORY, "-8,42! 8,42! 16,27! 0,25 -17,28!").stripe(m.FLESH, "-14,29.5 0,27 14,29", 2)
    wing = f.back(Motion.WING, -22, 64).veil(m.MERCY, "-22,64! -34,88 -58,98! -50,76")
    wing.veil(m.MERCY, "-22,62! -44,72 -62,66! -44,58")
    f.back().box(m.ALLOY, -34, 40, 26, 27).neon("-22,48 -22,60", 3).neon("-28,54 -16,54", 3)
    jet(f, -22, 40, 1, turn=70)
    f.part(Motion.SWAY, -10, 90, on=f.head, depth=BEHIND).blob(m.FLESH, "-8,92! -20,97 -29,86 -30,68! -20,78")
    face(f.head.at(2, 66, 1.3), m.FLESH, "#1c9c78").plate(m.IVORY, "-8,23 -10,33 3,36 13,32 11,23 2,25")
    f.head.neon("2,27.5 2,33", 1.6).neon("-1,30.2 5,30.2", 1.6)
    gun = f.hand(Motion.GUN).box(m.ALLOY, -20, 2, 18, 3).box(m.FLESH, -23, -3, 4, 13).horn(m.ALLOY, "28,4 50,4", 3)
    f.fires(gun.box(m.ALLOY, -6, -3, 36, 14).energy("0,0! 26,0! 26,8! 0,8!").seam("8,8 8,4").seam("17,8 17,4"), 50, 4)
    f.close_hand(0.9)
    f.face = (4, 79, 33)
    return f


def juedi():
    """The lone swordsman: a wide hat, a long scarf and a blade of light."""
    f = Soldier(Attack.SWING, m.MERCY, 1.45, m.ALLOY, m.RUBBER, m.SIGNAL)
    f.cape(m.NAVY, m.ALLOY)
    f.back(Motion.SWAY, -4, 68, phase=0.3).blob(m.SIGNAL, "-2,71! -22,76 -38,70 -58,78! -42,62 -24,68 -2,64!")
    masked(f.head, m.IRON).blob(m.SIGNAL, "-11,3 2,1 14,4 12,-4 -8,-4")
    f.head.blob(m.NAVY, "-28,14! -12,23 1,34! 14,24 31,17! 2,16").neon("-22,16 2,18.5 26,18", 1)
    sword = f.hand(Motion.ARM).at(12, 46, turn=38).energy("7,2.5! 40,4 70,9! 44,-2 7,-2.5!")
    f.fires(sword.box(m.IRON, -10, -2, 17, 4).box(m.GOLD, 5, -6, 3.5, 12), 30, 0)
    f.close_hand(1.2)
    return f


def jiqiangbing():
    """The rifleman."""
    f = Soldier(Attack.SHOOT, m.AMBER, 0.98, m.STEEL, m.RUBBER, m.ALLOY, bulk=1.1)
    f.back().stripe(m.IRON, "-21,66 -24,92", 1.4).lamp(-24, 92, 1.5).box(m.NAVY, -26, 44, 16, 26)
    visored(f.head, m.STEEL).stripe(m.ALLOY, "-7,21 2,25 10,22", 2.4)
    gun = f.hand(Motion.GUN).box(m.IRON, 20, 3, 18, 4).plate(m.RUBBER, "8,2 15,2 17,-9 11,-10")
    gun.plate(m.IRON, "-14,0 -14,8 2,11 24,10 27,2").box(m.ALLOY, 36, 1.5, 6, 7).neon("8,6.5 20,6.5")
    f.fires(gun, 44, 5)
    f.close_hand()
    return f


def jujishou():
    """The sniper, hooded, behind a very long barrel."""
    f = Soldier(Attack.SHOOT, m.SIGNAL, 1, m.NAVY, m.RUBBER, m.STEEL, bulk=0.85)
    f.cape("#3c7c8c", m.ALLOY)
    f.head.blob("#3c7c8c", "-12,0! -13,14 -20,27! 2,27 18,17! 13,0").blob(m.RUBBER, "0,14 15,16! 13,2 3,2")
    f.head.lamp(9, 10, 3).lamp(3.5, 8, 1.3)
    gun = f.hand(Motion.GUN).box(m.IRON, 20, 5, 42, 3).plate(m.ALLOY, "-16,0 -16,9 30,10 34,4 4,2")
    gun.box(m.RUBBER, 2, 11, 18, 5).lamp(20, 13.5, 1.6).box(m.STEEL, 57, 3.5, 9, 6).seam("34,4 44,-4")
    f.fires(gun.neon("12,6.5 28,6.5", 1), 68, 6.5)
    f.close_hand(0.9)
    return f


def liupaoshou():
    """The grenadier, under a four-barrelled launcher."""
    f = Soldier(Attack.SHOOT, m.FROST, 1.12, m.NAVY, m.IRON, m.HAZARD, bulk=1.35)
    rack = f.back(Motion.GUN, -12, 68).box(m.IRON, -30, 42, 18, 44).at(-10, 96, turn=14)
    for y in (-8, -3, 2, 7):
        rack.horn(m.SIGNAL, f"24,{y} 36,{y}", 5.5)
    rack.box(m.STEEL, -26, -12, 50, 23).box(m.HAZARD, 14, -13, 8, 25).seam("-24,0 13,0").neon("-18,5 -4,5", 2)
    f.fires(rack, 36, 0)
    visored(f.head.at(5, 66, 0.85), m.HAZARD)
    f.hand(Motion.ARM).box(m.IRON, -2, -3, 22, 10).orb(m.ALLOY, 8, -2, 6).lamp(8, -2, 1.6)
    f.close_hand()
    f.face = (3, 80, 37)
    return f


def bake(out):
    publish(out, zhongjiezhe, xiaoxiaohushi, juedi, jiqiangbing, jujishou, liupaoshou)
