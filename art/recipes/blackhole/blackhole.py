"""The black hole: its drifting sky, the cards of its three rifts, and the boss that turns in the rift window."""

from kit import shapes, space
from kit.armature import Armature
from kit.palette import (GOLD, INK, RORAVED, RORAVED_LIGHT, RURADU, RURADU_LIGHT, VIOLET, VIRA, VIRA_LIGHT, WHITE, alpha,
                         darken, lighten)
from kit.shapes import polar
from kit.svg import Svg

# By rift: the race's body colour and its light.
RIFTS = {1: (RURADU[1], RURADU_LIGHT), 2: (VIRA[1], VIRA_LIGHT), 3: (RORAVED[1], RORAVED_LIGHT)}
CARD_W, CARD_H = 320, 420


def sky():
    """The backdrop drifts and repeats, here and in the lost ruins."""
    return space.tiling_sky(1440, 960, tints=("#5a1c9c", "#1c2c8c", "#7a1c6c"), seed=28)


def stars():
    """Only stars, on nothing: it drifts over the sky at twice its speed."""
    return space.star_field(Svg(1440, 960), 260, seed=29)


def vortex(picture, radius, body, light, arms=3, seed=0):
    """A disc that swallows light: arms of the race's colours wind into a black core."""
    picture.halo(0, 0, radius, alpha(body, 0.9), 0.8)
    for arm in range(arms):
        for lag in range(3):
            spiral = [polar(0, 0, radius * 0.28 + step * radius * 0.028, arm * 360 / arms + lag * 14 + step * 8 + seed)
                      for step in range(26 - 5 * lag)]
            picture.line(spiral, alpha(lighten(body, 0.35 + 0.2 * lag), 0.85 - 0.22 * lag), radius * 0.05 - lag * 1.2,
                         stroke_linecap="round")
    picture.circle(0, 0, radius * 0.3, "#020008", alpha(light, 0.95), 2.5, filter=picture.glow(light, 4))
    return picture


def rift(body, light, seed):
    picture = Svg.centred(260)
    return vortex(picture, 112, body, light, 3, seed)


def card(body, light):
    picture = shapes.plate(CARD_W, CARD_H, cut=22, colors=(darken(body, 0.55), "#070818"), edge=light, width=3)
    picture.rect(22, CARD_H - 128, CARD_W - 44, 2, alpha(light, 0.6))
    return picture


def shade():
    picture = Svg(CARD_W, CARD_H)
    return picture.poly(shapes.chamfer(2, 2, CARD_W - 4, CARD_H - 4, 21), alpha("#02030a", 0.72))


def boss_stage():
    picture = Svg(280, 280)
    picture.circle(140, 140, 136, picture.radial("#1a0e3a", "#04040e"), alpha(VIOLET, 0.8), 3)
    return space.star_field(picture, 24, seed=30)


def crest():
    picture = Svg.centred(220, 100)
    picture.halo(0, 0, 100, alpha(VIOLET, 0.7), 0.7, 42)
    for side in (-1, 1):
        picture.poly([(side * 40, -8), (side * 104, -22), (side * 84, 0), (side * 104, 22), (side * 40, 8)],
                     picture.linear(*[lighten(GOLD, 0.3), GOLD, darken(GOLD, 0.4)]), INK, 2)
    return vortex(picture, 44, VIOLET, "#ffb0f0", 2, 10)


def boss():
    """Three rings of arms that turn at their own speeds about a core that breathes."""
    armature = Armature("heidongboss")
    armature.bone("haze", Svg.centred(420).halo(0, 0, 210, alpha("#8a2cff", 0.85), 0.85), additive=True)
    for ring, (color, arms, turn) in enumerate((("#6a3cff", 3, 0), ("#d070ff", 2, 40), ("#ffb0f0", 4, 80))):
        picture = Svg.centred(400)
        radius = 190 - ring * 40
        for arm in range(arms):
            spiral = [polar(0, 0, radius * 0.3 + step * radius * 0.027, arm * 360 / arms + step * 9 + turn)
                      for step in range(27)]
            picture.line(spiral, alpha(color, 0.85), 9 - ring * 2, stroke_linecap="round")
        armature.bone(f"arms{ring}", picture, additive=True)
    core = Svg.centred(140)
    core.circle(0, 0, 56, "#020008", "#ffe6ff", 3, filter=core.glow("#ff8ae8", 6))
    armature.bone("core", core)
    armature.bone("flare", Svg.centred(160).halo(0, 0, 80, alpha(WHITE, 0.5), 0.6), additive=True)
    idle = armature.animation("idle", 240, loop=True)
    idle.key("arms0", rotation=[0, -360])
    idle.key("arms1", rotation=[0, -720])
    idle.key("arms2", rotation=[0, -1080])
    idle.key("haze", "inOut", opacity=[0.7, 1, 0.7], scale=[0.96, 1.04, 0.96])
    idle.key("core", "inOut", scale=[1, 0.92, 1])
    idle.key("flare", "inOut", opacity=[0.2, 0.7, 0.2])
    return armature


def bake(out):
    out.picture("publish/ui/black_hole/bg_sky.png", sky())
    out.picture("publish/ui/black_hole/bg_star.png", stars())
    for rift_id, (body, light) in RIFTS.items():
        out.picture(f"publish/ui/black_hole/rift_{rift_id}.png", rift(body, light, rift_id * 50))
        out.picture(f"publish/ui/black_hole/rift_card_{rift_id}.png", card(body, light))
    out.picture("publish/ui/black_hole/rift_shade.png", shade())
    out.picture("publish/ui/black_hole/boss_stage.png", boss_stage())
    out.picture("publish/ui/black_hole/result_crest.png", crest())
    out.armature("armature", boss())
