"""The lost ruins: the ruins of the map in their sheet, the clouds of the fog, the route lines, the mark of the ruin
where the player stands, the day's three challenges, the small icons of the mode and its row in the directory."""

import random

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, EDGE, GOLD, GREEN, ICE, INK, ORANGE, RED, TEXT, WHITE, alpha, darken, lighten, shades
from kit.svg import Svg
from recipes.main.chart import plate as name_plate

FOLDER = "publish/ui/lost_ruins"
WIDTH, HEIGHT = 160, 128  # A ruin's picture; its ports lie on this edge.
LINE_LENGTH = 260  # Near a route's length, so that a walked line grows in about half a second.

# By the ruin's picture: its stone and the light in it. The first is the start, the last the destinations.
STONES = {1: ("#6f88a8", CYAN), 2: ("#9a7a56", CYAN), 3: ("#7a6a8a", "#b45cff"), 4: ("#6a8a72", GREEN),
          5: ("#8a6a5a", ORANGE), 6: ("#5a7a9a", ICE), 7: ("#8a7a4a", GOLD), 8: ("#a08a5a", GOLD)}


def rock(p, points, stone):
    p.poly(points, p.linear(lighten(stone, 0.3), darken(stone, 0.45)), INK, 2.5, stroke_linejoin="round")


def ground(p, stone):
    p.ellipse(80, 104, 72, 18, p.radial(alpha(darken(stone, 0.6), 0.95), alpha(INK, 0)))
    p.path("M14 104 Q80 88 146 104 Q80 122 14 104Z", p.linear(darken(stone, 0.2), darken(stone, 0.6)), INK, 2)


def column(p, x, top, stone, broken=True):
    rock(p, [(x - 10, 102), (x - 10, top + 6), (x - 4, top), (x + 4, top + (8 if broken else 0)), (x + 10, top + 4),
             (x + 10, 102)], stone)
    for y in range(top + 16, 100, 16):
        p.line([(x - 9, y), (x + 9, y)], alpha(INK, 0.5), 1.2)


def glow_gem(p, x, y, size, light):
    p.halo(x, y, size * 2.4, light, 0.8)
    p.poly(shapes.ngon(x, y, size, 4), p.linear(WHITE, light, darken(light, 0.3)), INK, 1.5)


def ruin(index):
    stone, light = STONES[index]
    p = Svg(WIDTH, HEIGHT)
    ground(p, stone)
    dice = random.Random(index * 7)
    if index == 1:  # The camp: a beacon on a plinth.
        rock(p, [(40, 102), (46, 80), (114, 80), (120, 102)], stone)
        rock(p, [(70, 80), (74, 30), (86, 30), (90, 80)], lighten(stone, 0.1))
        p.halo(80, 24, 34, light, 0.9)
        glow_gem(p, 80, 24, 12, light)
    elif index == 8:  # A destination: a gate between two towers.
        rock(p, [(18, 102), (22, 26), (46, 18), (50, 102)], stone)
        rock(p, [(110, 102), (114, 18), (138, 26), (142, 102)], stone)
        p.path("M50 102 L50 52 A30 30 0 0 1 110 52 L110 102Z", p.linear("#101a3a", darken(light, 0.6)), INK, 3)
        p.path("M58 102 L58 56 A22 22 0 0 1 102 56 L102 102Z", p.radial(alpha(light, 0.9), alpha(light, 0.1)))
        glow_gem(p, 34, 14, 8, light)
        glow_gem(p, 126, 14, 8, light)
    elif index == 3:  # A dome split in two.
        p.path("M26 102 L26 70 A54 50 0 0 1 76 22 L70 102Z", p.linear(lighten(stone, 0.3), darken(stone, 0.4)), INK, 2.5)
        p.path("M84 102 L86 26 A54 50 0 0 1 134 70 L134 102Z", p.linear(lighten(stone, 0.2), darken(stone, 0.5)), INK,
               2.5)
        glow_gem(p, 80, 60, 10, light)
    elif index == 5:  # A stepped pyramid.
        for step, (half, top) in enumerate(((62, 80), (46, 60), (30, 40), (14, 22))):
            rock(p, [(80 - half, 102 - step * 2), (80 - half, top), (80 + half, top), (80 + half, 102 - step * 2)],
                 lighten(stone, step * 0.08))
        glow_gem(p, 80, 14, 9, light)
    elif index == 6:  # A leaning tower.
        with p.group((80, 102), 8):
            rock(p, [(-18, 0), (-16, -84), (0, -96), (16, -84), (18, 0)], stone)
            for y in (-24, -48, -72):
                p.rect(-6, y - 8, 12, 10, alpha(light, 0.85), INK, 1.2, rx=2)
        rock(p, [(24, 102), (30, 86), (48, 92), (52, 102)], stone)
    else:  # Broken columns around a stone.
        for x in (34, 64, 96, 126)[: 2 + index % 3]:
            column(p, x, dice.randint(22, 56), stone)
        rock(p, [(52, 102), (58, 84), (102, 82), (108, 102)], darken(stone, 0.1))
        glow_gem(p, 80, 74, 8, light)
    return p


def cloud(seed):
    """Room around the puffs for their blur, so that no cloud shows the square edge of its picture."""
    dice = random.Random(seed)
    p = Svg.centred(240, 180)
    with p.group(filter=p.blur(7)):
        for _ in range(7):
            x, y = dice.uniform(-46, 46), dice.uniform(-26, 26)
            p.ellipse(x, y, dice.uniform(34, 52), dice.uniform(24, 36), alpha("#9fb4d8", dice.uniform(0.55, 0.8)))
        p.ellipse(0, -8, 50, 30, alpha("#dfe9ff", 0.45))
    return p


def line(open_route):
    p = Svg(LINE_LENGTH, 24)
    if open_route:
        p.line([(4, 12), (LINE_LENGTH - 4, 12)], alpha(CYAN, 0.35), 10, stroke_linecap="round")
        p.line([(4, 12), (LINE_LENGTH - 4, 12)], ICE, 3, stroke_linecap="round", stroke_dasharray="14 10")
    else:
        p.line([(4, 12), (LINE_LENGTH - 4, 12)], alpha(EDGE, 0.5), 4, stroke_linecap="round")
    return p


def flowing_line(name, color):
    """A walked route: a steady band with lights that run along it from the first ruin."""
    armature = Armature(name)
    band = Svg(LINE_LENGTH, 20)
    band.line([(4, 10), (LINE_LENGTH - 4, 10)], alpha(color, 0.55), 7, stroke_linecap="round", filter=band.blur(2))
    band.line([(4, 10), (LINE_LENGTH - 4, 10)], lighten(color, 0.55), 2.5, stroke_linecap="round")
    armature.bone("band", band, anchor=(0, 0.5), additive=True)
    sparks = []
    for shift in range(4):
        spark = Svg(LINE_LENGTH, 20)
        for x in range(8 + shift * 13, LINE_LENGTH - 6, 52):
            spark.ellipse(x, 10, 6, 2.2, WHITE, filter=spark.glow(color, 2))
        sparks.append(spark)
    armature.bone("sparks", *sparks, anchor=(0, 0.5), additive=True)
    play = armature.animation("play1", 32, loop=True)
    play.key("sparks", "step", image=[0, 1, 2, 3, 0])
    play.key("band", "inOut", opacity=[0.8, 1, 0.8])
    return armature


def standing_mark():
    """Rings that widen under the ruin where the player stands."""
    armature = Armature("colony_mine")
    ring = Svg.centred(180, 90)
    ring.ellipse(0, 0, 84, 38, None, alpha(CYAN, 0.9), 5, filter=ring.glow(CYAN, 3))
    armature.bone("ring", ring, at=(0, -44), additive=True)
    armature.bone("ring2", ring, at=(0, -44), additive=True)
    beam = Svg.centred(90, 180)
    beam.rect(-30, -90, 60, 180, beam.linear(alpha(CYAN, 0), alpha(CYAN, 0.45), alpha(CYAN, 0)))
    armature.bone("beam", beam, at=(0, 20), additive=True)
    arrow = Svg.centred(40, 36)
    arrow.poly([(-16, -14), (16, -14), (0, 14)], arrow.linear(lighten(GOLD, 0.4), ORANGE), INK, 2)
    armature.bone("arrow", arrow, at=(0, 84))
    play = armature.animation("play1", 60, loop=True)
    play.key("ring", "out", scale=[0.4, 1.1], opacity=[1, 0])
    play.key("ring2", "out", scale={0: 0.7, 30: 1.1, 31: 0.4, 59: 0.7}, opacity={0: 0.5, 30: 0, 31: 1, 59: 0.5})
    play.key("beam", "inOut", opacity=[0.5, 1, 0.5])
    play.key("arrow", "inOut", y=[0, 10, 0])
    return armature


def mode_card(level, color):
    p = Svg(272, 340)
    p.poly(shapes.border(p, 18, 2), p.linear(darken(color, 0.55), "#0a1020"), color, 3, stroke_linejoin="miter")
    p.halo(136, 150, 110, alpha(color, 0.35), 0.8)
    p.place(ruin(8), 56, 72, 160, 128)
    for star in range(level):
        x = 136 + (star - (level - 1) / 2) * 44
        p.poly(shapes.star(x, 226, 17), p.linear(*shades(GOLD)), INK, 2)
    return p


def icon_step():
    p = Svg.centred(48)
    for x, y, turn in ((-9, 8, -12), (9, -8, 12)):
        with p.group((x, y), turn):
            p.ellipse(0, 0, 7, 11, p.linear(WHITE, CYAN), INK, 1.5)
            p.circle(0, -15, 4, p.linear(WHITE, CYAN), INK, 1.2)
    return p


def icon_credit():
    p = Svg.centred(48)
    p.circle(0, 0, 20, p.linear(*shades(GOLD)), INK, 2)
    p.poly(shapes.star(0, 0, 12), p.linear(WHITE, lighten(GOLD, 0.5)), INK, 1.2)
    return p


def emblem(size, mark):
    p = Svg.centred(size)
    r = size / 2 - 6
    p.poly(shapes.ngon(0, 0, r, 8, 22.5), p.linear("#1c3a6a", "#0a1428"), EDGE, 3, filter=p.glow(alpha(EDGE, 0.6), 3))
    p.text(0, 2, mark, size * 0.5, p.linear(lighten(GOLD, 0.4), ORANGE), INK, 2)
    return p


def directory_icon():
    p = Svg.centred(128)
    p.circle(0, 0, 58, p.radial("#2a4a7a", "#0a1428"), EDGE, 3)
    with p.group((-48, -44), scale=0.6):
        p.place(ruin(8), 0, 0, 160, 128)
    p.halo(0, 20, 40, alpha(GOLD, 0.4), 0.6)
    return p


def bake(out):
    out.sheet(f"{FOLDER}/ruins.plist", {f"ruins_{index}.png": ruin(index) for index in STONES})
    out.sheet(f"{FOLDER}/cloud.plist", {f"cloud_{index}.png": cloud(index) for index in range(1, 5)})
    out.picture(f"{FOLDER}/line.png", line(False))
    out.picture(f"{FOLDER}/line1.png", line(True))
    out.armature("effect", flowing_line("lost_ruins_line", EDGE))
    out.armature("effect", flowing_line("lost_ruins_line1", GOLD))
    out.armature("effect", standing_mark())
    for level, color in ((1, GREEN), (2, CYAN), (3, RED)):
        out.picture(f"{FOLDER}/mode_{level}.png", mode_card(level, color))
    out.picture(f"{FOLDER}/icon_step.png", icon_step())
    out.picture(f"{FOLDER}/icon_credit.png", icon_credit())
    out.picture(f"{FOLDER}/event.png", emblem(132, "!"))
    out.picture(f"{FOLDER}/question.png", emblem(72, ""))
    row = out.table("universe")["GameplayOverview"]["17"]
    out.picture(row["IconPath"].removeprefix("res/"), directory_icon())
    out.picture(row["TextIcon"].removeprefix("res/"), name_plate(row["Name"], 24, ("#16386ae6", "#0a1830e6"), GOLD,
                                                                  "#ffe9a8"))
    out.picture(row["NotOpenTextPath"].removeprefix("res/"),
                name_plate(row["Name"], 24, ("#141c34d8", "#0a1020d8"), "#4a5c80", "#9db0cc", locked=True))
