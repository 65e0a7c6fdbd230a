"""The marks of the reward screens: mail envelopes, the sold-out stamp, the VIP badges of the calendar and the glow of
the day that can be signed."""

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, RED, VIOLET, WHITE, alpha, darken, lighten, shades
from kit.svg import Svg
from recipes.icons import resources


def envelope(opened):
    p = Svg.centred(96).halo(0, 0, 46, CYAN if opened else GOLD, 0.45)
    if opened:
        p.poly([(-34, -14), (0, -42), (34, -14)], p.linear("#c8d6ea", "#90a4c4"), INK, 2)
        p.rect(-24, -34, 48, 36, "#fffdf2", INK, 1.5)
        for y in (-26, -18, -10):
            p.line([(-16, y), (16, y)], alpha(INK, 0.45), 2)
    p.rect(-34, -14, 68, 44, p.linear("#f4f8ff", "#b8c8e0"), INK, 2.5)
    p.line([(-34, 30), (-6, 8), (6, 8), (34, 30)], alpha(INK, 0.5), 1.5)
    if opened:
        p.line([(-34, -14), (0, 10), (34, -14)], INK, 2)
    else:
        p.poly([(-34, -14), (0, 12), (34, -14)], p.linear("#dfe8f6", "#a8bad6"), INK, 2)
        p.circle(0, 10, 9, p.radial(lighten(RED, 0.3), darken(RED, 0.3)), INK, 1.5)
        p.poly(shapes.star(0, 10, 5, 0.45), GOLD)
    return p


def pile(draw, color):
    """Three of a currency's icons heaped together."""
    p = Svg.centred(96).halo(0, 0, 46, color, 0.5)
    for x, y, scale in ((-18, 12, 0.62), (18, 12, 0.62), (0, -8, 0.8)):
        p.place(draw(), x - 32 * scale, y - 32 * scale, 64 * scale, 64 * scale)
    return p


def sold_out():
    p = Svg.centred(176, 84)
    with p.group(rotate=-14):
        p.poly(shapes.chamfer(-78, -28, 156, 56, 8), alpha("#3a0a10", 0.85), RED, 4)
        p.poly(shapes.chamfer(-70, -21, 140, 42, 5), None, alpha(RED, 0.7), 1.5)
        p.text(0, 2, "已售罄", 34, p.linear(WHITE, lighten(RED, 0.5)), "#4a0008", 4)
    return p


def vip_badge(level):
    p = Svg.centred(72, 40)
    colors = shades(GOLD) if level >= 10 else shades(VIOLET) if level >= 5 else shades(CYAN)
    p.poly(shapes.chamfer(-34, -17, 68, 34, 9), p.linear(*colors), INK, 2)
    return p.text(0, 1, f"V{level}", 24, WHITE, INK, 4)


def sign_glow():
    """A frame that breathes around the calendar's next day."""
    armature = Armature("ui_getnew")
    frame = Svg.centred(150, 150)
    frame.poly(shapes.chamfer(-68, -68, 136, 136, 14), None, alpha(GOLD, 0.9), 6, filter=frame.glow(GOLD, 5))
    frame.poly(shapes.chamfer(-62, -62, 124, 124, 11), None, alpha(WHITE, 0.7), 2)
    sparkle = Svg.centred(40).halo(0, 0, 18, GOLD, 0.8).poly(shapes.star(0, 0, 14, 0.2, 4), WHITE)
    armature.bone("frame", frame, at=(75, 75), additive=True)
    armature.bone("sparkle", sparkle, at=(130, 130), additive=True)
    play = armature.animation("play1", 60, loop=True)
    play.key("frame", "inOut", opacity=[0.55, 1, 0.55], scale=[1, 1.03, 1])
    play.key("sparkle", "inOut", opacity=[0, 1, 0], rotation=[0, 90])
    return armature


def bake(out):
    out.picture("publish/ui/mail/img_unread.png", envelope(False))
    out.picture("publish/ui/mail/img_open.png", envelope(True))
    out.picture("publish/icons/items/103.png", pile(resources.gas, "#52e06a"))
    out.picture("publish/icons/items/104.png", pile(resources.spar, CYAN))
    out.picture("publish/ui/shop/sold_out.png", sold_out())
    for level in range(1, 16):
        out.picture(f"publish/ui/dailyreward/vip{level}.png", vip_badge(level))
    out.armature("effect", sign_glow())
