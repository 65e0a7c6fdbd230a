"""The white pictures that every battle effect is made of. A bone tints them, so all effects share one small set."""

from kit import shapes
from kit.palette import CYAN, GOLD, GREEN, ORANGE, PINK, RED, VIOLET, VIRA_LIGHT, WHITE, alpha
from kit.svg import Svg
from recipes.icons import motifs

BEAM_LENGTH = 450  # The battle stretches a beam or tether from this length.

FIRE, SPARK, BLOOD, HEAL, ACID, PSI, PLASMA, FROST, CHARM = (
    ORANGE, GOLD, RED, GREEN, VIRA_LIGHT, VIOLET, CYAN, "#9fdcff", PINK)

GLOW, RING, FLASH, STREAK, SLASH, BUBBLE, PILLAR, BEAM, ARC_A, ARC_B, SHARD, RUNES = (
    f"armature/lights/{name}.png"
    for name in "glow ring flash streak slash bubble pillar beam arc_a arc_b shard runes".split())


def light(armature, name, image, color, **rest):
    """Adds a bone that brightens what is behind it."""
    return armature.bone(name, image, color=color, additive=True, **rest)


def emblem(motif, color, size=40, rotate=0):
    picture = Svg.centred(size)
    motifs.draw(picture, motif, color, rotate, size / 92)
    return picture


def _soft_band(picture, end):
    return picture.linear(alpha(WHITE, 0), (0.38, alpha(WHITE, 0.55)), (0.5, WHITE), (0.62, alpha(WHITE, 0.55)),
                          (1, alpha(WHITE, 0)), end=end)


def _arc(bends):
    picture = Svg(BEAM_LENGTH, 64)
    points = [(4 + (BEAM_LENGTH - 8) * i / (len(bends) - 1), 32 + bend) for i, bend in enumerate(bends)]
    return picture.line(points, WHITE, 3.5, filter=picture.glow(WHITE, 4))


def bake(out):
    out.picture(GLOW, Svg.centred(128).halo(0, 0, 64, WHITE))
    out.picture(FLASH, Svg.centred(128).halo(0, 0, 40, WHITE).poly(shapes.star(0, 0, 62, 0.14, 4), WHITE)
                .poly(shapes.star(0, 0, 34, 0.25, 4, 45), WHITE))
    out.picture(SHARD, Svg.centred(24, 48).poly([(0, -23), (9, 0), (0, 23), (-9, 0)], WHITE))
    out.picture(ARC_A, _arc((0, -14, 9, -20, 4, 18, -8, 13, -17, 6, -9, 0)))
    out.picture(ARC_B, _arc((0, 12, -6, 19, -15, -2, 16, -19, 8, -11, 14, 0)))

    ring = Svg.centred(192)
    rim = ring.radial((0.55, alpha(WHITE, 0)), (0.86, alpha(WHITE, 0.4)), (0.93, WHITE), (1, alpha(WHITE, 0)))
    out.picture(RING, ring.circle(0, 0, 96, rim))
    bubble = Svg.centred(160)
    bubble.circle(0, 0, 76, bubble.radial((0.4, alpha(WHITE, 0.04)), (1, alpha(WHITE, 0.5))), alpha(WHITE, 0.8))
    out.picture(BUBBLE, bubble.path("M-54 -30A62 62 0 0 1 -18 -59", None, WHITE, 5))
    runes = Svg.centred(192).circle(0, 0, 92, None, WHITE, 4).circle(0, 0, 78, None, WHITE, 7, stroke_dasharray="4 16")
    out.picture(RUNES, runes.poly(shapes.ngon(0, 0, 66, 6), alpha(WHITE, 0.15), WHITE, 3))

    streak = Svg.centred(128, 32)
    out.picture(STREAK, streak.path("M-64 0L48 -11A12 11 0 0 1 48 11Z",
                                    streak.linear(alpha(WHITE, 0), WHITE, end=(1, 0))))
    slash = Svg.centred(128)
    out.picture(SLASH, slash.path("M-22 -56Q74 0 -22 56Q34 0 -22 -56Z", WHITE, filter=slash.glow(WHITE, 3)))
    beam = Svg(BEAM_LENGTH, 40)
    out.picture(BEAM, beam.fill(_soft_band(beam, (0, 1))))
    pillar = Svg.centred(96, 256)
    shine = pillar.radial(WHITE, (0.4, alpha(WHITE, 0.45)), (1, alpha(WHITE, 0)))
    # The upper half of a tall glow on the lower half of a flat one, so that its foot is round.
    for reach, edge in ((232, -128), (24, 128)):
        half = pillar.clip([(-48, 104), (48, 104), (48, edge), (-48, edge)])
        pillar.ellipse(0, 104, 48, reach, shine, clip_path=half)
    out.picture(PILLAR, pillar)
