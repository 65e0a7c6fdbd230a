"""The small marks of the hero screens: what a slot can do now, and the chosen slot."""

from kit import palette, shapes
from kit.palette import INK, alpha
from kit.svg import Svg


def plus(color):
    """A round badge with a plus: green when a piece can be worn or made now, amber when the hero is too low."""
    p = Svg.centred(40)
    p.circle(0, 0, 17, p.radial(palette.lighten(color, 0.35), palette.darken(color, 0.35)), INK, 2.5)
    p.rect(-10, -3, 20, 6, palette.WHITE, INK, 1)
    p.rect(-3, -10, 6, 20, palette.WHITE)
    return p


def checked():
    """Laid over a chosen slot: a bright cut frame with a tick in its corner."""
    p = Svg(104, 104)
    points = shapes.border(p, 14, 3)
    p.inner_glow(points, palette.CYAN, 8, 0.6).poly(points, None, palette.ICE, 4)
    p.circle(88, 16, 13, palette.GREEN, INK, 2)
    return p.path("M81 16L86 22L96 10", None, INK, 3.5)


def skill_point():
    """A skill point: a cyan crystal in a ring of light."""
    p = Svg.centred(88)
    p.circle(0, 0, 38, p.radial(alpha(palette.CYAN, 0.45), alpha(palette.CYAN, 0)))
    p.poly([(0, -34), (22, -4), (0, 34), (-22, -4)], p.linear("#e8fdff", palette.CYAN, "#1672f0"), INK, 3)
    p.poly([(0, -34), (8, -4), (0, 34), (-8, -4)], alpha(palette.WHITE, 0.45))
    return p


def bake(out):
    out.picture("publish/ui/hero/img_skill_point.png", skill_point())
    out.picture("publish/ui/hero/add2_1.png", plus(palette.GREEN))
    out.picture("publish/ui/hero/add2_2.png", plus(palette.ORANGE))
    out.picture("publish/ui/hero/equip_grid_checked.png", checked())
