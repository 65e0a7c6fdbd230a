"""The Vira that crawl."""

from recipes.units import materials as m
from recipes.units.figure import BEHIND, Attack, Figure, Motion, Rig
from recipes.units.rigs import face, legs, snout, spines, stumps
from recipes.units.studio import publish


def segments(drawing, color, rings):
    """Overlapping rings of shell, each (x, y, radius), with a light on every flank."""
    for x, y, radius in rings:
        drawing.orb(color, x, y, radius * 0.85, radius).lamp(x - radius * 0.25, y - radius * 0.1, radius * 0.12)
    return drawing


def sac(figure, x, y, radius, phase=0):
    """A throbbing bladder of venom."""
    bladder = figure.part(Motion.PULSE, x, y - radius, depth=BEHIND, phase=phase).at(x, y, radius / 10)
    bladder.orb(m.BILE, 0, 0, 10).energy("-4,2 1,6 6,2 2,-4")
    return bladder.stripe(m.NIGHT, "-6,-7 -7,1 -3,8", 0.7).stripe(m.NIGHT, "3,-9 7,-3 8,4", 0.7)


def nvwang():
    """The queen: crowned and cloaked in blades, on a spider's body."""
    f = Figure(Rig.CRAWLER, Attack.SWING, m.ACID, 1.5, waist=(0, 30))
    blades = f.part(Motion.SWAY, 2, 64, depth=BEHIND).veil(m.FLESH, "2,62! -14,104! -22,88 -40,92! -34,76 -48,68!")
    for tip in ("-10,84 -14,110", "-20,80 -44,96", "-24,68 -52,68"):
        blades.horn(m.NIGHT, f"2,62 {tip}", 5)
    spines(f.body, ((-40, 42), (-26, 46)), 14, 6, m.GOLD)
    segments(f.body, m.WINE, ((-44, 32, 13), (-28, 33, 17), (-8, 31, 15)))
    f.body.limb(m.FLESH, "6,34 8,48 8,60", 11, 14).blob(m.SHELL, "-2,64 10,66 19,58 11,46! 1,52")
    f.body.blob(m.SHELL, "-6,40 8,42 19,38 12,20! -2,26").lamp(12, 57, 2.2)
    legs(f, m.SHELL, m.NIGHT, ((-24, 26, -24), (-6, 24, -8), (10, 26, 22)), 8)
    head = f.part(Motion.HEAD, 8, 67).at(8, 66, 1.15).horn(m.NIGHT, "-6,16 -16,4 -14,-12", 13)
    face(head, m.NIGHT, "#4cae10", "#ecc8f4")
    for tip in ("-14,30 -20,40", "14,30 19,38", "-5,33 -7,45", "6,33 8,46"):
        head.horn(m.GOLD, f"1,22 {tip}", 6)
    head.lamp(3, 24, 2.8)
    arm = f.part(Motion.ARM, 2, 60).limb(m.FLESH, "2,60 6,47 22,49", 6).blob(m.GOLD, "-10,68! 4,66 8,58 -2,55")
    f.fires(arm.blob(m.BONE, "18,46! 22,58 42,62 58,40! 40,52").neon("26,55 41,58 51,47", 0.9), 50, 50)
    f.face = (10, 85, 35)
    return f


def muchao():
    """The walking hive, all chimneys, eggs and feelers."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.55, waist=(0, 14))
    for x, y, radius in ((-38, 36, 13), (-28, 58, 11)):
        sac(f, x, y, radius, x / 30)
    for x, top in ((-14, 88), (4, 98), (18, 78)):
        f.body.limb(m.WINE, f"{x},50 {x - 2},{top - 14} {x},{top}", 20, 9).orb(m.BONE, x, top + 2, 7, 3.5)
        f.body.energy(f"{x - 4},{top + 3}! {x - 1},{top + 14}! {x + 4},{top + 3}!")
    f.body.blob(m.SHELL, "-38,14 -30,46 -4,70 24,60 40,32 34,10 0,7").blob(m.NIGHT, "-32,42! -6,72 26,62 35,46! 4,54")
    f.body.orb(m.FLESH, 19, 27, 17, 15).orb(m.MAW, 21, 27, 12, 10.5).lamp(22, 27, 3.6)
    for turn in range(0, 360, 45):
        f.body.at(21, 27, turn=turn).horn(m.BONE, "11.5,0 5,0", 4)
    f.body.at(0, 0).lamp(22, 49, 3.4).lamp(10, 48, 2.6).lamp(0, 43, 2).lamp(-18, 30, 1.6).lamp(-24, 22, 1.2)
    legs(f, m.NIGHT, m.WINE, ((-26, 14, -20), (-10, 12, -8), (8, 10, 6)), 8, arch=7)
    feeler = f.part(Motion.ARM, 30, 20, depth=BEHIND).horn(m.FLESH, "30,18 50,20 58,38 50,54 58,66", 10)
    f.pair(feeler, -4, 14)
    f.fires(f.body, 34, 28)
    f.face = (8, 50, 46)
    return f


def ruchong():
    """A fat grub that rears up to bite."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.15, waist=(0, 8))
    segments(f.part(Motion.SWAY, -12, 12, depth=BEHIND), m.FLESH, ((-38, 9, 7), (-28, 11, 10)))
    spines(f.body, ((-15, 22), (-3, 30), (4, 44)), 12, 6)
    segments(f.body, m.FLESH, ((-15, 13, 13), (0, 17, 16), (10, 32, 15)))
    snout(f, 12, 48, 1.15, m.SHELL, m.NIGHT)
    f.face = (16, 42, 32)
    return f


def longshi():
    """A round beetle with one great horn."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.15, waist=(0, 16))
    f.body.orb(m.WINE, -4, 20, 26, 11).blob(m.NIGHT, "-36,14! -32,40 -8,54 16,44 22,20! -6,17")
    f.body.blob(m.SHELL, "-20,17! -19,42 -6,54 16,44 22,20!").blob(m.SHELL, "-2,18! -2,40 6,51 19,41 23,20!")
    f.body.lamp(-26, 28, 2).lamp(-11, 33, 2.6).lamp(9, 34, 2.6)
    legs(f, m.NIGHT, m.WINE, ((-18, 14, -14), (-2, 13, -3), (12, 14, 12)), 6, arch=2)
    snout(f, 20, 24, 0.85, m.WINE, m.NIGHT).horn(m.BONE, "15,8 26,20 24,42", 10).horn(m.BONE, "25,22 34,30", 5)
    return f


def nangchong():
    """A small beast under a heap of venom sacs."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.15, waist=(0, 20))
    for x, y, radius in ((-8, 74, 14), (-28, 50, 17), (4, 52, 19)):
        sac(f, x, y, radius, x / 25)
    f.body.blob(m.SHELL, "-36,28 -30,42! -20,33 -10,44! 2,35 16,44! 24,28 10,15 -20,15")
    legs(f, m.SHELL, m.NIGHT, ((-16, 20, -20), (6, 19, 12)), 7, arch=6)
    snout(f, 20, 28, 0.95, m.FLESH, m.SHELL)
    return f


def lianchong():
    """A mantis with two scythes."""
    f = Figure(Rig.CRAWLER, Attack.SWING, m.ACID, 1.25, waist=(0, 30))
    f.part(Motion.SWAY, 0, 50, depth=BEHIND).veil(m.ACID, "4,54! -24,64 -54,54! -24,44")
    f.body.blob(m.WINE, "4,34 -18,42 -52,40! -24,22").seam("-16,41 -14,26").seam("-28,41 -27,25")
    f.body.limb(m.SHELL, "0,30 6,46 10,62", 12, 15).lamp(11, 52, 2)
    legs(f, m.SHELL, m.NIGHT, ((-10, 28, -24), (0, 28, 14)), 6)
    head = snout(f, 10, 72, 0.8, m.SHELL, m.WINE)
    head.horn(m.FLESH, "6,13 0,28 -18,36", 3).horn(m.FLESH, "11,11 12,28 0,42", 3)
    arm = f.part(Motion.ARM, 6, 56).limb(m.SHELL, "6,56 18,42", 7).limb(m.SHELL, "18,42 36,60", 6, 8)
    f.fires(arm.blob(m.BONE, "31,60! 44,68 60,54 62,22! 51,49").neon("43,64 56,53 60,34", 0.9), 52, 54)
    f.pair(arm, 6, 12, lag=0.2)
    f.face = (24, 64, 38)
    return f


def fuchong():
    """A hunched crab that carries two axes."""
    f = Figure(Rig.CRAWLER, Attack.SWING, m.ACID, 1.55, waist=(0, 24))
    spines(f.body, ((-30, 50), (-16, 62), (2, 64)), 16, 9).orb(m.WINE, -4, 32, 28, 16)
    f.body.blob(m.NIGHT, "-42,26! -34,52 -6,68 20,60 28,44! -6,36")
    f.body.blob(m.SHELL, "-24,40! -16,62 4,69 22,60 30,46! 2,44")
    f.body.lamp(-28, 38, 2).neon("-12,52 -2,58 8,55 16,57", 1)
    legs(f, m.NIGHT, m.WINE, ((-22, 22, -20), (-6, 20, -6), (10, 21, 12)), 10, arch=4)
    snout(f, 20, 42, 0.8, m.SHELL, m.NIGHT)
    arm = f.part(Motion.ARM, 0, 38).limb(m.SHELL, "0,38 16,24", 13, 9).limb(m.SHELL, "16,24 46,34", 9, 11)
    arm.blob(m.BONE, "42,38! 46,48 44,62! 64,48 68,28 56,8! 52,22 44,28!").neon("52,53 62,44 64,29 58,17", 1)
    f.fires(arm.orb(m.NIGHT, 46, 33, 6), 60, 34)
    f.pair(arm, -2, 24, lag=0.2)
    return f


def bitichong():
    """A slug whose shell is a mortar."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.25, waist=(0, 2))
    mortar = f.part(Motion.GUN, -12, 30, depth=BEHIND).limb(m.NIGHT, "-16,36 -8,58 6,72", 26, 15).at(9, 75, turn=-42)
    f.fires(mortar.orb(m.BONE, 0, 0, 12, 6).energy("-8,1 0,4 8,1 0,-2"), 0, 4)
    f.body.blob(m.BILE, "-60,1! -40,5 40,5 50,0! 0,-2").blob(m.FLESH, "-56,4! -26,18 10,22 26,38 42,32 44,12 34,2! 0,2")
    f.body.orb(m.SHELL, -14, 32, 24, 22).stripe(m.NIGHT, "-34,24 -28,45 -8,47 2,32 -10,19 -22,28 -14,37 -9,31", 2.4)
    f.body.lamp(-12, 30, 2.6).blob(m.MAW, "30,20! 44,22! 39,13").horn(m.BILE, "39,15 40,4", 4)
    for x, lean in ((36, 10), (28, -1)):
        stalk = f.part(Motion.SWAY, x, 32, phase=x / 20).limb(m.FLESH, f"{x},32 {x + 1},43 {x + lean},52", 6, 3.5)
        stalk.lamp(x + lean, 54, 5).spot(m.MAW, x + lean + 1.5, 54, 1.2, 3)
    return f


def cidao():
    """A quilled hunter that runs on two legs."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 1.25, waist=(0, 32))
    tail = f.part(Motion.SWAY, -14, 36, depth=BEHIND).horn(m.SHELL, "-12,36 -38,32 -54,46 -52,62", 17)
    tail.blob(m.BONE, "-55,56! -58,70 -44,86! -47,68")
    spines(f.body, ((-18, 42), (-10, 46), (-2, 50), (6, 56), (12, 62)), 30, 5.5)
    f.body.limb(m.SHELL, "-12,36 8,42 18,60", 24, 14).stripe(m.FLESH, "-4,28 14,38 23,56", 4)
    f.body.neon("-12,42 2,46 10,55", 1)
    stumps(f, m.NIGHT, (-6,), 32, 12)
    f.part(Motion.ARM, 14, 44).limb(m.WINE, "14,44 22,35 30,38", 5).horn(m.BONE, "30,38 38,35 40,26", 4.5)
    snout(f, 20, 66, 1, m.SHELL, m.WINE).horn(m.BONE, "20,4 46,8", 6)
    f.face = (22, 62, 38)
    return f


def xijiaobaojun():
    """The horned tyrant."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.ACID, 2, waist=(0, 30))
    f.part(Motion.SWAY, -38, 36, depth=BEHIND).horn(m.WINE, "-36,38 -52,30 -64,36", 14).orb(m.BONE, -62, 35, 5)
    spines(f.body, ((-32, 54), (-18, 64), (-2, 72), (12, 70)), 15, 9)
    f.body.blob(m.WINE, "-44,34 -24,56 14,62 32,40 12,20 -26,20")
    for x, y, scale in ((-28, 44, 0.8), (-12, 50, 1), (8, 54, 1.15)):
        f.body.at(x, y, scale).blob(m.SHELL, "-17,-10! -14,10 2,18 15,10 15,-12! 0,-7").neon("-8,0 -2,7 6,5", 1)
    stumps(f, m.NIGHT, (-28, 10), 30, 16)
    head = snout(f, 28, 36, 1.2, m.SHELL, m.NIGHT).blob(m.NIGHT, "-4,4! -12,18 -8,30! 0,22 6,25! 8,12")
    head.horn(m.BONE, "10,10 14,17 12,25", 6).horn(m.BONE, "20,4 31,15 30,38", 11)
    f.face = (34, 50, 40)
    return f


def heidong_chongzu():
    """The ancient worm, coiled round the singularity that it feeds on."""
    f = Figure(Rig.CRAWLER, Attack.LUNGE, m.VOID, 2.7, waist=(0, 10))
    f.part(Motion.SWAY, 24, 12, depth=BEHIND).horn(m.NIGHT, "20,12 44,10 56,22 52,38", 18)
    spines(f.body, ((-38, 40), (-40, 58), (-32, 78), (-18, 94), (0, 102)), 22, 10)
    rings = ((22, 13, 13), (6, 15, 15), (-12, 18, 18), (-26, 34, 19), (-30, 54, 19), (-22, 74, 18), (-6, 88, 17))
    segments(f.body, m.NIGHT, rings)
    for index, (x, y) in enumerate(((-18, 44), (-18, 60), (-8, 74))):
        claw = f.part(Motion.SWAY, x, y, phase=index / 3).at(x, y)
        claw.limb(m.WINE, "0,0 10,3", 6).horn(m.BONE, "10,3 17,0 19,-9", 5)
    f.part(Motion.HOVER, 24, 50).halo(24, 50, 21, 5, 1, m.ACID).spot(m.SINGULARITY, 24, 51, 12).halo(24, 51, 12, 12, 2)
    head = snout(f, 8, 92, 1.7, m.WINE, m.NIGHT).horn(m.BONE, "2,12 -2,22 8,30", 6).horn(m.BONE, "11,10 14,18 24,21", 5)
    head.lamp(3, 3, 1.3).lamp(-1, 1, 1)
    f.face = (18, 96, 44)
    return f


def bake(out):
    publish(out, nvwang, muchao, ruchong, longshi, nangchong, lianchong, fuchong, bitichong, cidao, xijiaobaojun,
            heidong_chongzu)
