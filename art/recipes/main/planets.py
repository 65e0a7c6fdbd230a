"""The planets and stars of the universe. Each has an outline of its own, and shows what lies behind it."""

import random

from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, RED, VIRA, VIRA_LIGHT, WHITE, alpha, lighten, shades
from kit.shapes import cog, mirrored, ngon, polar, star
from kit.svg import Svg
from recipes.main.body import Body

STEEL = ("#dceaf8", "#7f9cc0", "#2c4266")


def ringed(body, rings, **globe):
    for ring in rings:
        body.ring(False, *ring)
    body.globe(**globe)
    for ring in rings:
        body.ring(True, *ring)
    return body


def moon(p, x, y, radius, color):
    p.circle(x, y, radius, p.radial(*shades(color), centre=(0.35, 0.3), radius=0.75), alpha(INK, 0.6), 0.6)


def campaign():
    b = Body("jinjixingqiu", 46, 68).globe("#f07a22", 4, bands=True, land="#9c2410", air="#ffb85c", glowing=True)
    p = b.layer(turns=3)
    with p.group(filter=p.glow(ORANGE, 1.5)):
        p.circle(0, 0, 56, None, "#ffe08a", 1.8, stroke_dasharray="63.96 24", stroke_dashoffset=-12)
        for turn in range(0, 360, 90):
            with p.group(rotate=turn):
                p.poly([(0, -51), (6, -63), (0, -60), (-6, -63)], "#fff2c0")
    b.layer(breaths=22).halo(0, 0, 44, "#fff0b0", 0.55)
    p = b.layer(hovers=14)
    for turn in (-42, 42):
        with p.group(rotate=turn, filter=p.glow("#5a1400", 1.5)):
            p.poly(mirrored([(0, -31), (4.2, -24), (4.2, 12)]), p.linear(WHITE, "#b8d4f0", end=(1, 0)), INK, 1.1)
            p.rect(-2.2, 15, 4.4, 11, "#7a3a10", INK, 1.1).rect(-9, 11, 18, 4.5, GOLD, INK, 1.1, rx=2)
            p.circle(0, 27, 3, GOLD, INK, 1.1)
    return b


def colony():
    b = Body("zhimin").globe("#3fb04a", 12, land="#1f7fd8", air="#a8ffd0")
    p = b.layer(turns=2).circle(0, 0, 52, None, alpha(CYAN, 0.4), 0.7, stroke_dasharray="2 3")
    for turn in (30, 150, 270):
        with p.group(polar(0, 0, 52, turn), turn):
            p.rect(-10, -2.5, 20, 5, "#3f8cff", "#cfe8ff", 0.6).rect(-3, -4, 6, 8, p.linear(*STEEL), INK, 0.6, rx=1.5)
    return b


def dipper():
    b = Body("benxiangyinhexi").globe("#2a34b0", 21, bands=True, air="#8fa6ff")
    stars = [(-50, -26), (-31, -27), (-16, -14), (0, -2), (3, 22), (32, 26), (40, 0)]
    b.layer().line(stars + [stars[3]], "#cfe0ff", 1.2)
    for group, breaths in ((stars[::2], 11), (stars[1::2], 15)):
        p = b.layer(breaths=breaths)
        for x, y in group:
            p.halo(x, y, 11, "#bcd8ff", 0.9).poly(star(x, y, 8, 0.22, 4), WHITE)
    return b


def zodiac():
    b = Body("shiergong", 36).globe("#c83ca8", 8, bands=True, air="#ffb0ee")
    p = b.layer(turns=-1).circle(0, 0, 50, None, alpha("#3a0c48", 0.75), 13)
    p.circle(0, 0, 43.5, None, GOLD, 1.2).circle(0, 0, 56.5, None, GOLD, 1.6)
    for house in range(12):
        p.line([polar(0, 0, 43.5, house * 30), polar(0, 0, 60, house * 30)], GOLD, 1.2)
        p.poly(star(*polar(0, 0, 50, house * 30 + 15), 4.6, 0.45, 3 + house % 4, house * 30), "#fff0b8")
    return b


def black_hole():
    b = Body("heidong")
    b.layer(breaths=8).halo(0, 0, 62, "#a040ff", 1)
    for turns, color, arms in ((-4, "#c070ff", 3), (-7, "#ffb0f0", 2)):
        p = b.layer(turns=turns)
        with p.group(filter=p.blur(0.9)):
            for arm in range(arms):
                for lag in range(3):
                    spiral = [polar(0, 0, 24 + step * 1.5, arm * 360 / arms + lag * 16 + step * 9)
                              for step in range(23 - 4 * lag)]
                    p.line(spiral, alpha(color, 0.8 - 0.2 * lag), 3 - lag * 0.8)
    p = b.layer()
    p.circle(0, 0, 24, "#020008", "#ffe6ff", 1.8, filter=p.glow("#ff8ae8", 3))
    return b


def ladder():
    b = Body("tianti", 38)
    steps = [("#ffd76a", radius, 4, 0, 0.26, y) for radius, y in ((56, 20), (48, 0), (36, -20))]
    ringed(b, steps, color="#1fa8a0", seed=31, bands=True, air="#9ff5e8")
    p = b.layer(hovers=12)
    crown = [(-13, -39), (-16, -55), (-7, -48), (0, -59), (7, -48), (16, -55), (13, -39)]
    p.poly(crown, p.linear(*shades(GOLD)), INK, 1)
    return b


def trial():
    b = Body("juntuanshilian")
    p = b.layer(turns=1)
    for turn in range(0, 360, 60):
        with p.group(rotate=turn):
            p.rect(-1.5, -59, 3, 14, STEEL[0], INK, 0.7)
            p.poly(mirrored([(5, -50), (9, -38)]), p.linear(*STEEL), INK, 0.8)
    b.globe("#6f88a8", 6, bands=True, air="#a8c4e8")
    p = b.layer()
    p.path("M-42 3Q0 17 42 3M-36 -21Q0 -12 36 -21M-30 29Q0 38 30 29M-14 -39Q-30 0 -14 39M18 -38Q32 0 18 38", None,
           alpha(INK, 0.6), 1.3)
    p.circle(-2, -3, 17, p.linear(*reversed(STEEL)), INK, 1.2).circle(-2, -3, 12, "#2a0810", INK, 1)
    b.layer(breaths=16).halo(-2, -3, 22, RED, 1).circle(-2, -3, 5, "#ffe0d8")
    return b


def invasion():
    b = Body("fanjiqinlue", 39)
    p = b.layer(turns=-1)
    for thorn in range(9):
        with p.group(rotate=thorn * 40, scale=1 - thorn % 3 * 0.07):
            p.path("M-8 -33Q-8 -52 8 -60Q1 -48 8 -33Z", p.linear("#f0e0c8", *VIRA[1:]), INK, 0.9)
    b.globe("#8a34b8", 17, land="#2c0c48", air="#d08aff")
    p = b.layer(breaths=13)
    for x, y, size in ((-14, -8, 6), (12, 4, 8), (-4, 20, 4), (10, -20, 3.5)):
        p.halo(x, y, size * 2.2, VIRA_LIGHT, 0.8).ellipse(x, y, size, size * 0.7, VIRA_LIGHT)
        p.ellipse(x, y, size / 5, size * 0.65, INK)
    return b


def energy_works():
    b = ringed(Body("nengyuanzhizao", 38), [("#8dffa0", 57, 3, 32), ("#8dffa0", 57, 3, -32)], color="#1fa84e", seed=3,
               bands=True, glowing=True)
    b.layer(breaths=18).halo(0, 0, 34, "#e8ffb0", 0.9)
    return b


def ruins():
    b = Body("heishi", 40).globe("#c89a58", 27, land="#6a4428", air="#7ff0ff")
    for hovers, stones in ((9, ((-46, -18, 15, -18), (44, 26, 13, 20))), (13, ((36, -36, 18, 24), (-32, 38, 10, -30)))):
        p = b.layer(hovers=hovers)
        for x, y, size, turn in stones:
            with p.group((x, y), turn, size / 10, filter=p.glow(CYAN, 1.6)):
                p.poly([(0, -11), (4.5, -4), (0, 11), (-4.5, -4)], p.linear(WHITE, CYAN, "#1060c8"))
                p.poly([(0, -11), (4.5, -4), (0, 11)], alpha("#0a3c9c", 0.45))
    p = b.layer(breaths=10)
    p.poly(ngon(0, 0, 22, 3), None, "#bffaff", 1.6, filter=p.glow(CYAN, 2)).circle(0, 0, 11, None, "#bffaff", 1.3)
    p.circle(0, 0, 3, WHITE)
    return b


def forge():
    b = Body("zhuangbeiqianghua", 38)
    p = b.layer(turns=2)
    p.poly(cog(48, 58, 12, 9, 5), p.radial((0.6, STEEL[2]), (0.85, STEEL[1]), STEEL[0]), INK, 1)
    b.globe("#ff6a1a", 14, land="#2c1410", air="#ff9a4a", glowing=True)
    return b


def members():
    b = Body("lianmengchengyuan", 38).globe("#7fc4ec", 9, land="#e8f8ff")
    p = b.layer(turns=2)
    for index, color in enumerate(("#ffc45c", "#6fe08a", "#ff7a8a", "#b48cff", "#6fb8ff")):
        moon(p, *polar(0, 0, 51, index * 72), 8 - index % 2 * 2, color)
    return b


def reserve():
    b = Body("lianmengchubei", 38).globe("#1c9aa8", 33)
    p = b.layer(turns=-1).circle(0, 0, 51, None, STEEL[1], 1.5)
    for crate in range(6):
        with p.group(polar(0, 0, 51, crate * 60), crate * 60):
            p.rect(-8, -6, 16, 12, p.linear(*shades(ORANGE)), INK, 0.9, rx=1.5)
            p.path("M-4 -6V6M4 -6V6", None, alpha(INK, 0.6), 1)
    return b


def station(name, light, **globe):
    """A star in the middle of a ring station."""
    b = Body(name, 66, 112)
    b.layer(breaths=7).halo(0, 0, 112, light, 0.9)
    ringed(b, [(STEEL[1], 98, 8, -10, 0.26)], **globe)
    p = b.layer()
    with p.group(rotate=-10):
        for turn in range(100, 261, 32):
            x, y = polar(0, 0, 98, turn)
            p.rect(x - 6, y * 0.26 - 8, 12, 16, p.linear(*STEEL), INK, 1, rx=2)
            p.rect(x - 3.5, y * 0.26 - 2, 7, 3.5, lighten(light, 0.5), filter=p.glow(light, 2))
    return b


def base():
    """A fortress world, whose cities are joined by lines of light."""
    b = station("jidizizhuan", CYAN, color="#2468d0", seed=41, land="#10306e", air="#9ff0ff")
    cities = [(-38, -26), (-12, -46), (6, -18), (36, -34), (48, -4), (-22, -2), (20, 4)]
    p = b.layer(breaths=12)
    p.line([cities[i] for i in (5, 0, 1, 2, 3, 4, 6, 2, 5)], alpha("#ffe9a8", 0.8), 1)
    for x, y in cities:
        p.halo(x, y, 11, GOLD, 0.9).poly(ngon(x, y, 3.6, 6), "#fff6d8")
    return b


def flagship():
    b = Body("feichuan", reach=112)
    b.layer().halo(0, 0, 112, "#3f8cff", 0.6)
    p = b.layer(breaths=30, hovers=8)
    with p.group(rotate=62):
        for x, y in ((-26, 78), (0, 86), (26, 78)):
            p.halo(x, y, 10, CYAN, 1, 30).halo(x, y - 8, 6, WHITE, 1, 14)
    p = b.layer(hovers=8)
    with p.group(rotate=62):
        p.poly(mirrored([(14, -10), (58, 30), (62, 62), (44, 48), (14, 50)]), p.linear(STEEL[1], STEEL[2]), INK, 1.5)
        for x in (-26, 26):
            p.rect(x - 7, 14, 14, 52, p.linear(*STEEL, end=(1, 0)), INK, 1.5, rx=4).rect(x - 7, 26, 14, 5, GOLD)
        p.poly(mirrored([(3, -104), (12, -78), (21, -10), (17, 58), (9, 72)]), p.linear(*STEEL, end=(1, 0)), INK, 1.5)
        p.path("M0 -98V-20M-12 -60H12M-16 -34H16M-17 44H17", None, alpha(INK, 0.5), 1.2)
        p.poly(mirrored([(5, -14), (11, 2), (9, 32)]), p.linear(*shades(GOLD), end=(1, 0)), INK, 1.2)
        p.rect(-6, -2, 12, 6, "#d8fbff", filter=p.glow(CYAN, 2.5), rx=2)
    return b


def lightning():
    """The column of energy on which the base rests. It is drawn upward from a point well below the star."""
    armature = Armature("lightning01")
    view = (-60, -76, 120, 96)
    pool = Svg(120, 96, view).halo(0, -34, 26, CYAN, 0.55, 42).halo(0, -14, 52, CYAN, 0.6, 14)
    pool.ellipse(0, -14, 34, 8, None, alpha("#bffaff", 0.8), 1.2).halo(0, -14, 16, WHITE, 1, 5)
    dice = random.Random(5)
    bolts = [Svg(120, 96, view) for _ in range(4)]
    for p in bolts:
        for spread in (-24, 0, 24):
            p.line([(spread * step / 6 + dice.uniform(-4, 4), -14 - step * 8.5) for step in range(7)], "#e0fcff", 1.1,
                   filter=p.glow(CYAN, 2))
    armature.bone("pool", pool, additive=True).bone("bolts", *bolts, additive=True)
    play = armature.animation("play1", 48, loop=True).key("pool", "inOut", opacity=[1, 0.6, 1])
    play.key("bolts", "step", image=[0, 1, 2, 3, 1, 0, 3, 2] * 2 + [0]).key("bolts", opacity=[0.9, 0.3, 0.8, 0.2, 0.9])
    return armature


def bodies():
    return [campaign(), colony(), dipper(), zodiac(), black_hole(), ladder(), trial(), invasion(), energy_works(),
            ruins(), forge(), members(), reserve(), flagship(),
            ringed(Body("paimaizhongxin", 36), [("#ffe08a", 49, 6), ("#e8b050", 58, 3)], color="#e8a82c", seed=19,
                   bands=True),
            ringed(Body("lianmenghuizhan", 38), [("#ff8a6a", 56, 4, 24)], color="#c8303c", seed=23),
            base(),
            station("maoyizhongxin", GOLD, color="#ffb82c", seed=7, land="#f07a14", air="#fff0a0", glowing=True)]


def bake(out):
    by_name = {body.name: body for body in bodies()}
    for armature in [body.armature() for body in by_name.values()] + [lightning()]:
        out.armature("effect", armature)

    table = out.table("universe")
    by_plate = {row["OpenIconPath"]: by_name[row["ArmatureName"]] for sheet in ("Planet", "Star")
                for row in table[sheet].values()}
    # A row whose name is no planet's brings its own pictures.
    for row in table["GameplayOverview"].values():
        if row["TextIcon"] in by_plate:
            out.picture(row["IconPath"], by_plate[row["TextIcon"]].icon(128))
