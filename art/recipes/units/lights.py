"""The shadows and the flares that all units share. The flares are white, and take each unit's own colour."""

from kit import shapes
from kit.palette import BLACK, RED, WHITE, alpha
from kit.svg import Svg

SPAN = 128  # The width of each picture.


def path(name):
    return f"armature/unit_lights/{name}.png"


def bake(out):
    shadow = Svg.centred(SPAN, 40)
    shadow.ellipse(0, 0, 62, 18, shadow.radial(alpha(BLACK, 0.55), (0.6, alpha(BLACK, 0.4)), alpha(BLACK, 0)))

    hostile = Svg.centred(SPAN, 40).place(shadow, -SPAN / 2, -20)
    hostile.ellipse(0, 0, 60, 17, hostile.radial((0.45, alpha(RED, 0)), alpha(RED, 0.55)), RED, 2.5)

    flash = Svg.centred(SPAN).halo(0, 0, 48, WHITE)
    flash.poly([(-16, 0), (-4, -8), (-2, -30), (9, -11), (34, -22), (25, -6), (63, 0), (25, 6), (34, 22), (9, 11),
                (-2, 30), (-4, 8)], WHITE)

    slash = Svg.centred(SPAN)
    sweep = slash.linear(alpha(WHITE, 0), WHITE, start=(0.1, 0), end=(0.9, 0.6))
    slash.path("M-44-54C30-70 92-6 22 58C52 6 22-42-44-54Z", sweep, filter=slash.glow(WHITE, 2))

    aura = Svg.centred(SPAN).halo(0, 0, 62, WHITE, 0.7)
    aura.poly(shapes.star(0, 0, 63, 0.3, 12), aura.radial(alpha(WHITE, 0.8), alpha(WHITE, 0)))

    ring = Svg.centred(SPAN, 48)
    ring.ellipse(0, 0, 60, 20, ring.radial((0.55, alpha(WHITE, 0)), alpha(WHITE, 0.6)), WHITE, 2)

    pictures = {"shadow": shadow, "hostile_shadow": hostile, "flash": flash, "slash": slash, "aura": aura, "ring": ring}
    for name, picture in pictures.items():
        out.picture(path(name), picture)
