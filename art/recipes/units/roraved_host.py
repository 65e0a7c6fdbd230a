"""The Roraved's knights, priests and walking engines."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import Soldier, face, feathers, gem, legs, masked, nimbus
from recipes.units.studio import publish


def sword(figure, length, width, turn=45, color=None):
    """Puts a blade of light in the hand."""
    blade = figure.hand(Motion.ARM).at(12, 46, turn=turn)
    blade.energy(f"8,{width}! {length * 0.75},{width}! {length},0! {length * 0.75},{-width}! 8,{-width}!", color)
    blade.box(m.BRONZE, -9, -2, 17, 4).plate(m.GOLD, f"5,0 11,{width + 6} 10,3 16,0 10,-3 11,{-width - 6}")
    figure.fires(blade, length * 0.5, 0)


def staff(figure):
    """Puts a staff in the hand; gives its drawing with the origin at the top."""
    top = figure.hand(Motion.ARM).limb(m.BRONZE, "-2,-34 16,34", 3).at(30, 88)
    figure.fires(top, 0, 0)
    return top


def zhengyichengjie():
    """The justiciar, with a winged helm and a greatsword."""
    f = Soldier(Attack.SWING, m.AETHER, 1.45, m.GOLD, m.ONYX, m.IVORY, bulk=1.15)
    f.cape(m.ROYAL, m.GOLD)
    f.head.horn(m.SIGNAL, "2,24 -8,33 -22,28 -28,14", 10)
    feathers(masked(f.head, m.GOLD), -2, 80, 26, (125, 150, 175))
    f.body.plate(m.ROYAL, "0,39 11,39 11,22 6,17 1,22")
    sword(f, 66, 5)
    f.close_hand(1.3).horn(m.IVORY, "-4,5 -9,10 -15,11", 4).lamp(0, 3, 1.4)
    return f


def shenzuzhongjia():
    """The armoured giant, whose fists are bigger than his head."""
    f = Soldier(Attack.LUNGE, m.AETHER, 1.55, m.GOLD, m.BRONZE, m.ROYAL, bulk=1.7)
    gem(gem(f.back().blob(m.BRONZE, "-30,50 -30,76 -10,86 8,74"), -26, 86, 13), -12, 93, 15)
    masked(f.head.at(8, 70, 0.8), m.IVORY).horn(m.GOLD, "8,20 16,27 15,38", 7)
    for x, y, depth in ((24, 12, BEHIND), (0, 0, 0)):
        fist = f.part(Motion.GUN, x - 12, 62, depth=depth, phase=x / 48).at(x, y).limb(m.BRONZE, "-14,60 -10,42", 14)
        fist.limb(m.GOLD, "-8,40 10,38", 16, 25).box(m.IVORY, 12, 26, 20, 24).lamp(4, 39, 3.6)
        fist.seam("23,44 32,44").seam("23,38 32,38").seam("23,32 32,32")
    f.fires(fist.blob(m.GOLD, "-34,54! -30,72 -14,78 -1,70 1,56! -16,58").neon("-28,61 -16,64 -4,61"), 34, 38)
    f.face = (8, 68, 40)
    return f


def nvwushen():
    """The valkyrie, with wings of light and a lance."""
    f = Soldier(Attack.SHOOT, m.AETHER, 1.4, m.GOLD, m.IVORY, m.ROYAL, bulk=0.8, flies=True)
    f.pair(feathers(f.back(Motion.WING), -8, 62, 80, (112, 132, 152, 172, 192)), 20, 4, lag=0.05)
    f.body.blob(m.ROYAL, "-8,42! 8,42! 12,28! -4,26 -24,16!").horn("#ffe27a", "-6,82 -16,66 -24,46", 13)
    face(f.head.at(2, 67, 1.15), "#ffe27a", "#1c6ad8").blob(m.GOLD, "-12,15! -8,25 3,29 13,24 15,18! 3,20")
    f.head.lamp(9, 22, 1.8)
    feathers(f.head, -4, 86, 22, (115, 145))
    lance = f.hand(Motion.GUN).limb(m.GOLD, "-34,-4 28,3", 3).energy("28,3! 36,9 66,7! 37,-1")
    f.fires(lance.plate(m.GOLD, "22,2 26,12 32,3 28,-7"), 62, 7)
    f.close_hand(1.2)
    return f


def fuwenshengnv():
    """The rune saint, before her wheel of signs."""
    f = Soldier(Attack.CONJURE, m.VOID, 1.4, m.GOLD, m.IVORY, m.GOLD, bulk=0.75, robe=m.IVORY, flies=True)
    nimbus(f, 0, 82, 28)
    f.back(Motion.SWAY, -2, 84).blob("#c8b4f8", "0,92! -16,84 -22,60 -36,36! -14,48 -2,66")
    gem(face(f.head.at(2, 67, 1.15), "#c8b4f8", "#8a2cd0").stripe(m.GOLD, "-11,17 2,21 14,19", 2.2), 7, 24, 6, m.VOID)
    for x, y in ((-42, 62), (40, 78), (34, 22)):
        rune = f.part(Motion.HOVER, x, y, phase=x / 50).at(x, y)
        rune.plate(m.ONYX, "0,10 6,5 6,-5 0,-10 -6,-5 -6,5").neon("-2,-5 -2,5 3,2 -2,0 3,-4", 0.9)
    f.fires(f.hand(Motion.ARM).halo(12, 8, 9, 9, 0.8).lamp(12, 8, 4.5), 12, 8)
    f.close_hand()
    return f


def xintu():
    """The acolyte, with short sword and buckler."""
    f = Soldier(Attack.SWING, m.AETHER, 0.98, m.GOLD, m.ONYX, m.ROYAL)
    f.back(Motion.GUN, 12, 56).orb(m.GOLD, 21, 52, 11, 15).orb(m.ROYAL, 22, 52, 6, 9)
    masked(f.head.blob(m.ROYAL, "10,20! 2,35 -14,32 -20,16! -8,18"), m.GOLD)
    sword(f, 44, 3.4, turn=28)
    f.close_hand()
    return f


def jingmozhe():
    """The silent one, hooded, with a bell that never rings."""
    f = Soldier(Attack.CONJURE, m.AETHER, 0.98, m.GOLD, m.ROYAL, m.IVORY, bulk=0.85, robe=m.ROYAL)
    f.head.blob(m.ROYAL, "-13,-1! -13,16 -8,38! 8,26 17,14! 13,-1").blob(m.ONYX, "0,13 7,19 15,13! 12,1 2,2")
    f.head.lamp(6, 11, 1.6).lamp(12, 11, 1.3).plate(m.GOLD, "0,7 15,7 9,-7")
    top = staff(f).limb(m.GOLD, "-2,-8 0,6 9,9 14,3", 3).blob(m.GOLD, "6,-14! 9,-4 14,1 19,-4 22,-14!")
    top.lamp(14, -16, 2.6)
    f.close_hand()
    return f


def shenkuangxinzhe():
    """The high priest of the lightning."""
    f = Soldier(Attack.CONJURE, m.AETHER, 1.15, m.GOLD, m.IVORY, m.SIGNAL, robe=m.IVORY)
    f.cape(m.SIGNAL, m.GOLD)
    masked(f.head, m.IVORY).blob(m.GOLD, "-10,17! -11,32 1,48! 13,32 14,17!").lamp(4, 29, 3)
    top = staff(f).horn(m.GOLD, "-2,-9 -11,0 -6,15", 5).horn(m.GOLD, "-2,-9 10,-3 10,13", 5).lamp(1, 3, 5)
    top.neon("1,8 -2,15 4,17 1,25", 0.9)
    f.close_hand(1.35)
    f.face = (10, 82, 37)
    return f


def tieyi():
    """The oath keeper, behind a tower shield, with wings of iron."""
    f = Soldier(Attack.LUNGE, m.VOID, 1.25, m.BRONZE, m.ONYX, m.GOLD, bulk=1.25)
    f.pair(feathers(f.back(Motion.SWAY), -10, 60, 58, (115, 138, 161, 184), m.IRON), 12, 5)
    masked(f.head, m.ONYX).horn(m.GOLD, "-3,18 -10,28 -4,39", 6).horn(m.GOLD, "9,20 15,28 11,37", 5)
    f.hand(Motion.GUN)
    shield = f.close_hand(1.15).at(25, 42).blob(m.GOLD, "-14,26! 0,32! 14,26! 13,-10 0,-34! -13,-10")
    f.fires(gem(shield.blob(m.ONYX, "-9,22! 0,26! 9,22! 8,-8 0,-25! -8,-8"), 0, 4, 12, m.VOID), 12, 4)
    return f


def jieejianke():
    """The exiled blade master, with a ring of swords at his back."""
    f = Soldier(Attack.SWING, m.SIGNAL, 1.45, m.ONYX, m.RUBBER, m.GOLD)
    blades = f.back(Motion.HOVER)
    for turn in (95, 125, 155, 185):
        blades.at(-6, 64, turn=turn).energy("26,2.4! 54,0! 26,-2.4!").box(m.GOLD, 23, -4.5, 3, 9)
    f.body.blob(m.GOLD, "-10,40! 10,40! 14,24! 2,30 -18,20!")
    masked(f.head.horn(m.IVORY, "-4,22 -16,24 -24,8 -22,-10", 11), m.GOLD)
    f.head.blob(m.GOLD, "6,19! -6,26 -8,40! 0,29 7,25 15,29 22,39! 19,25")
    sword(f, 68, 3, turn=14)
    f.close_hand(1.3)
    return f


def chuancizhe():
    """A four-legged engine with a lance in front and a mortar behind."""
    f = Figure(Rig.WALKER, Attack.LUNGE, m.AETHER, 1.3, waist=(0, 36))
    mortar = f.part(Motion.HEAD, -8, 56, depth=BEHIND).at(-10, 56, turn=62).box(m.BRONZE, 0, -7, 34, 14)
    mortar.box(m.GOLD, 28, -9, 9, 18).neon("10,0 25,0", 2)
    f.body.orb(m.ONYX, 0, 35, 16, 9).blob(m.GOLD, "-28,42! -18,62 6,68 24,56 30,42! 2,36")
    f.body.blob(m.IVORY, "-6,66! 12,66 26,52! 8,54").lamp(15, 48, 4).neon("-20,47 2,45", 1)
    legs(f, m.GOLD, m.ONYX, ((-10, 32, -24), (6, 32, 18)), 11, arch=4)
    lance = f.part(Motion.GUN, 0, 40).horn(m.IVORY, "18,39 62,39", 10).box(m.ROYAL, 12, 32, 8, 14)
    lance.neon("24,39 48,39", 1)
    f.fires(lance, 60, 39)
    return f


def zhuxingzhe():
    """A clockwork spider, with the key still in its back."""
    f = Figure(Rig.CRAWLER, Attack.SHOOT, m.AETHER, 1.55, waist=(0, 28))
    key = f.part(Motion.SWAY, -24, 56, depth=BEHIND).limb(m.BRONZE, "-24,54 -29,74", 4)
    key.hoop(m.GOLD, -36, 76, 6, 6, 3).hoop(m.GOLD, -24, 79, 6, 6, 3)
    f.body.orb(m.GOLD, -20, 42, 24, 21).orb(m.ONYX, -20, 43, 14).orb(m.BRONZE, 8, 32, 16, 11)
    gear = f.part(Motion.SPIN, -20, 43)
    for turn in range(0, 360, 60):
        gear.at(-20, 43, turn=turn).box(m.IVORY, 5, -2.4, 7.5, 4.8)
    gear.orb(m.IVORY, 0, 0, 8).lamp(0, 0, 4)
    legs(f, m.GOLD, m.ONYX, ((-14, 24, -36), (-2, 24, -12), (8, 26, 14), (16, 28, 36)), 6.5, arch=8)
    head = f.part(Motion.HEAD, 16, 38).blob(m.IVORY, "12,40 22,52 38,48 44,38! 26,32")
    f.fires(head.lamp(34, 42, 3.2).lamp(26, 45, 2).lamp(26, 38, 1.5), 44, 40)
    return f


def caijuezhe():
    """The judge: a floating mask and a pair of scales on towering legs."""
    f = Figure(Rig.WALKER, Attack.CONJURE, m.AETHER, 1.8, waist=(0, 56))
    nimbus(f, 2, 102, 17)
    f.body.limb(m.GOLD, "-38,84 0,90 40,84", 3, 3).plate(m.ROYAL, "-7,58 9,58 8,34 1,26 -6,34")
    f.body.blob(m.GOLD, "-22,90! 0,86 24,90! 14,68 1,50! -13,68").blob(m.IVORY, "-11,83! 14,83! 2,60!").lamp(2, 76, 4.6)
    for x in (-38, 40):
        pan = f.part(Motion.SWAY, x, 84, phase=x / 150).at(x, 84).stripe(m.GOLD, "-9,-20! 0,0! 9,-20!", 0.8)
        pan.energy("-5,-20! 0,-8! 5,-20!").blob(m.GOLD, "-11,-20! 11,-20! 0,-27")
    legs(f, m.IVORY, m.BRONZE, ((-4, 54, -26), (4, 54, 18)), 9, arch=-8)
    head = f.part(Motion.HEAD, 2, 92).at(1, 92, 0.8)
    f.fires(masked(head, m.IVORY).plate(m.GOLD, "-10,18 -12,32 -4,25 2,38 7,25 15,31 13,17"), 14, 11)
    f.face = (2, 90, 36)
    return f


def bake(out):
    publish(out, zhengyichengjie, shenzuzhongjia, nvwushen, fuwenshengnv, xintu, jingmozhe, shenkuangxinzhe, tieyi,
            jieejianke, chuancizhe, zhuxingzhe, caijuezhe)
