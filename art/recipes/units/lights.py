"""The shadows and the flares that all units share. The flares are white, and take each unit's own colour.

A side's ring lies under each unit on the ground, and its mark floats under each unit in the air: cyan for the
player's side, red for the other. An elite's ring is doubled and studded with gold. A unit's own light can be either
side's colour, so in battle the rings that it flares are its side's, lit as the flares are.
"""

from kit import shapes
from kit.palette import BLACK, CYAN, GOLD, INK, RED, WHITE, alpha, lighten
from kit.svg import Svg

SPAN = 128  # The width of each picture.
SIDES = {"ally": CYAN, "hostile": RED}


def path(name):
    return f"armature/unit_lights/{name}.png"


def bake(out):
    shadow = Svg.centred(SPAN, 40)
    shadow.ellipse(0, 0, 62, 18, shadow.radial(alpha(BLACK, 0.55), (0.6, alpha(BLACK, 0.4)), alpha(BLACK, 0)))

    sides = {}
    for side, color in SIDES.items():
        sides[f"{side}_shadow"] = side_ring(shadow, color, elite=False)
        sides[f"{side}_elite_shadow"] = side_ring(shadow, color, elite=True)
        sides[f"{side}_mark"] = side_ring(None, color, elite=False)
        sides[f"{side}_elite_mark"] = side_ring(None, color, elite=True)
        sides[f"{side}_ring"] = flare_ring(lighten(color, 0.3))

    flash = Svg.centred(SPAN).halo(0, 0, 48, WHITE)
    flash.poly([(-16, 0), (-4, -8), (-2, -30), (9, -11), (34, -22), (25, -6), (63, 0), (25, 6), (34, 22), (9, 11),
                (-2, 30), (-4, 8)], WHITE)

    slash = Svg.centred(SPAN)
    sweep = slash.linear(alpha(WHITE, 0), WHITE, start=(0.1, 0), end=(0.9, 0.6))
    slash.path("M-44-54C30-70 92-6 22 58C52 6 22-42-44-54Z", sweep, filter=slash.glow(WHITE, 2))

    aura = Svg.centred(SPAN).halo(0, 0, 62, WHITE, 0.7)
    aura.poly(shapes.star(0, 0, 63, 0.3, 12), aura.radial(alpha(WHITE, 0.8), alpha(WHITE, 0)))

    pictures = {"shadow": shadow, "flash": flash, "slash": slash, "aura": aura, "ring": flare_ring(WHITE)} | sides
    for name, picture in pictures.items():
        out.picture(path(name), picture)


def flare_ring(color):
    """The ring that a unit flares about itself: in white it takes the light of the unit, in a side's colour it keeps it."""
    ring = Svg.centred(SPAN, 48)
    ring.ellipse(0, 0, 60, 20, ring.radial((0.55, alpha(color, 0)), alpha(color, 0.6)), color, 2)
    return ring


def side_ring(shadow, color, elite):
    """The ring of a side, on the unit's own shadow when it stands on the ground. An elite's has room for its studs."""
    width = SPAN + (20 if elite else 0)
    ring = Svg.centred(width, 52)
    if shadow:
        ring.place(shadow, -SPAN / 2, -20)
    ring.ellipse(0, 0, 60, 17, ring.radial((0.35, alpha(color, 0)), alpha(color, 0.7)), None)
    ring.ellipse(0, 0, 60, 17, None, INK, 9)
    ring.ellipse(0, 0, 60, 17, None, color, 5.5)
    if elite:
        ring.ellipse(0, 0, 48, 11, None, GOLD, 2.5)
        for x, y in ((-62, 0), (62, 0), (0, 19), (0, -19)):
            ring.poly([(x - 8, y), (x, y - 6), (x + 8, y), (x, y + 6)], GOLD, INK, 1.5)
    return ring
