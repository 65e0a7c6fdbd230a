"""The ruins of the lottery: their sky, the cards of the draws, and what glows on them."""

import random

from kit import shapes, space
from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, VIOLET, WHITE, alpha, darken, lighten, shades
from kit.svg import Svg

from recipes.common.celebrations import rays

QUALITY_GLOWS = {3: "#3f9cff", 4: "#c84cff", 5: "#ffa41c"}


def ruins_sky():
    p = space.sky(1440, 960, tints=("#b0541c", "#3a2ca8"), seed=21)
    space.planet(p, 1150, 700, 150, "#c0703a", seed=4, air="#ffb870")
    dice = random.Random(7)
    # Broken columns and arches of the old city, against the horizon.
    ground = [(0, 960), (0, 250)]
    for x in range(0, 1441, 60):
        ground.append((x, 230 + dice.uniform(-25, 25)))
    ground.append((1440, 960))
    p.poly([(x, 960 - y) if y != 960 else (x, 960) for x, y in ground], p.linear("#1a1430", "#07060f"))
    for index in range(9):
        x, height = 80 + index * 160 + dice.uniform(-30, 30), dice.uniform(120, 300)
        top = 960 - 230 - height
        p.rect(x, top, 36, height, p.linear("#3a2c4a", "#120c1c", start=(0, 0), end=(1, 0)), INK, 2)
        p.rect(x - 8, top - 14, 52, 16, "#2c2038", INK, 2)
        if index % 3 == 1:
            p.path(f"M{x + 36} {top + 20} Q{x + 80} {top - 40} {x + 124} {top + 20}", None, "#2c2038", 14)
    return p.halo(720, 960 - 230, 500, alpha(ORANGE, 0.35), 0.5, 120)


def card(edge):
    return shapes.plate(330, 240, cut=18, colors=("#1c2a4c", "#0a1224"), edge=edge, width=3)


def tall_card(edge):
    return shapes.plate(350, 520, cut=22, colors=("#25164a", "#0a0a22"), edge=edge, width=3)


def canister(scale=1.0):
    w, h = 70 * scale, 120 * scale
    p = Svg.centred(w + 40, h + 40)
    p.halo(0, 0, w, alpha(ORANGE, 0.6), 0.7)
    p.rect(-w / 2, -h / 2 + 10 * scale, w, h - 20 * scale, p.linear(*shades("#ffb040"), start=(0, 0), end=(1, 0)),
           INK, 3 * scale, rx=16 * scale)
    p.rect(-w / 4, -h / 2, w / 2, 16 * scale, "#5a6a80", INK, 2.5 * scale)
    p.rect(-w / 2 + 8 * scale, -10 * scale, w - 16 * scale, 24 * scale, "#2a1a08", INK, 2 * scale)
    p.text(0, 2 * scale, "GAS", 16 * scale, "#ffd070", None)
    return p


def crystal(scale=1.0, color=CYAN):
    p = Svg.centred(140 * scale, 180 * scale)
    p.halo(0, 0, 70 * scale, alpha(color, 0.6), 0.8)
    top, mid, bottom = -78 * scale, -30 * scale, 78 * scale
    left, right = -40 * scale, 40 * scale
    p.poly([(0, top), (right, mid), (right * 0.7, bottom * 0.6), (0, bottom)], p.linear(lighten(color, 0.5), color), INK,
           3 * scale)
    p.poly([(0, top), (left, mid), (left * 0.7, bottom * 0.6), (0, bottom)], p.linear(color, darken(color, 0.5)), INK,
           3 * scale)
    return p.poly([(0, top), (right * 0.4, mid), (0, bottom * 0.4), (left * 0.4, mid)], alpha(WHITE, 0.45))


def portal():
    p = Svg.centred(300, 300)
    p.halo(0, 0, 150, alpha(VIOLET, 0.7), 0.8)
    p.circle(0, 0, 118, None, p.linear(lighten(VIOLET, 0.4), darken(VIOLET, 0.3)), 12)
    for turn in range(0, 360, 30):
        p.poly(shapes.ngon(*shapes.polar(0, 0, 118, turn), 9, 4, turn), GOLD, INK, 1.5)
    return p


def burst(color):
    return rays(200, color, 14)


def idle(name, image, float_by=6):
    armature = Armature(name)
    armature.bone("glow", Svg.centred(320).halo(0, 0, 150, alpha(WHITE, 0.25)), additive=True)
    armature.bone("body", image)
    play = armature.animation("play1", 60, loop=True)
    play.key("body", "inOut", y=[0, float_by, 0])
    play.key("glow", "inOut", opacity=[0.4, 1, 0.4], scale=[0.9, 1.05, 0.9])
    return armature


def opening(name, image, color):
    armature = Armature(name)
    armature.bone("rays", burst(color), additive=True, opacity=0)
    armature.bone("body", image)
    armature.bone("flash", Svg.centred(360).halo(0, 0, 180, lighten(color, 0.6)), additive=True, opacity=0)
    play = armature.animation("play1", 40)
    play.key("body", "inOut", scale={0: 1, 10: 1.2, 20: 0.9, 39: 0.2}, opacity={0: 1, 30: 1, 39: 0})
    play.key("rays", rotation=[0, 90], opacity={0: 0, 12: 1, 39: 0}, scale={0: 0.4, 39: 1.6})
    play.key("flash", "out", opacity={20: 0, 30: 1, 39: 0}, scale={20: 0.3, 39: 1.8})
    return armature


def group(*parts):
    """Several pictures of one kind, side by side and overlapping."""
    p = Svg.centred(300, 200)
    for (x, y), part in parts:
        p.place(part, x - part.width / 2, y - part.height / 2)
    return p


def quality_glow(quality):
    armature = Armature(f"item_quality{quality}")
    color = QUALITY_GLOWS[quality]
    armature.bone("halo", Svg.centred(200).halo(0, 0, 96, alpha(color, 0.8), 0.8), additive=True)
    armature.bone("rays", rays(100, color, 10), additive=True)
    play = armature.animation("play1", 120, loop=True)
    play.key("rays", rotation=[0, 360])
    play.key("halo", "inOut", opacity=[0.6, 1, 0.6])
    return armature


def bake(out):
    out.picture("publish/ui/lottery/bg.png", ruins_sky())
    out.pictures("publish/ui/lottery", {"card_gas": card(GOLD), "card_spar": card(CYAN), "card_npc": tall_card(VIOLET)})
    gas_one, spar_one = canister(), crystal()
    gas_ten = group(((-70, 0), canister(0.8)), ((70, 0), canister(0.8)), ((0, 10), canister()))
    spar_ten = group(((-60, -10), crystal(0.75)), ((60, -10), crystal(0.75)), ((0, 0), crystal()))
    looks = {"lottery_gold_1": (gas_one, ORANGE), "lottery_gold_2": (gas_ten, ORANGE),
             "lottery_money_1": (spar_one, CYAN), "lottery_money_2": (spar_ten, CYAN),
             "lottery_npc": (portal(), VIOLET)}
    for name, (image, color) in looks.items():
        out.armature("effect", idle(name, image, 0 if name == "lottery_npc" else 6))
        out.armature("effect", opening(f"{name}_open", image, color))
    for quality in QUALITY_GLOWS:
        out.armature("effect", quality_glow(quality))
