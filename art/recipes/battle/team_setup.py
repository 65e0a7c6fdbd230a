"""The team set-up and the windows that show a team: cells, emblems and marks."""

from kit import shapes
from kit.palette import CYAN, EDGE, GOLD, ICE, INK, RORAVED, RURADU, VIRA, VIRA_LIGHT, WHITE, alpha, shades
from kit.svg import Svg

CELL = 100


def open_cell():
    """Pale, so that it takes a green or a red tint. It shows a place to stand, not a plus, since it takes no tap."""
    p = Svg(CELL, CELL)
    points = shapes.border(p, 12, 3)
    p.poly(points, p.linear(alpha("#8fd0ff", 0.14), alpha("#8fd0ff", 0.3)))
    p.inner_glow(points, "#9fdcff", 5, 0.4).poly(points, None, "#9fdcff", 1.5)
    return p.ellipse(50, 62, 26, 10, alpha(ICE, 0.12), alpha(ICE, 0.45), 2)


def locked_cell():
    p = Svg(CELL, CELL)
    p.poly(shapes.border(p, 12, 3), alpha(INK, 0.45), "#24405f", 1.5)
    p.path("M43 47V42a7 7 0 0 1 14 0V47", None, "#35527a", 3.5)
    return p.rect(38, 47, 24, 18, "#35527a", rx=3).path("M50 53V59", None, INK, 3)


def emblem(points, colors):
    """Half an outline, about the middle of the picture."""
    p = Svg.centred(48)
    return p.poly(shapes.mirrored(points), p.linear(*colors), INK, 1.5)


def hero():
    p = emblem([(0, -18), (7, -3), (20, -12), (15, 17), (0, 17)], shades(GOLD))
    return p.path("M-15 11H15", None, "#8a5410", 2).poly(shapes.ngon(0, 2, 5, 4), "#ff5a3c", INK, 1)


def ruradu():
    p = emblem([(0, -21), (18, -14), (17, 6), (0, 22)], RURADU)
    return p.path("M-10 1L0 -8L10 1M-8 10L0 3L8 10", None, "#ffb340", 3.5)


def vira():
    p = emblem([(0, -10), (8, -12), (12, -22), (20, -8), (15, 8), (7, 22), (5, 12), (0, 15)], VIRA)
    return p.path("M3 3L13 -4L11 5ZM-3 3L-13 -4L-11 5Z", VIRA_LIGHT)


def roraved():
    p = emblem([(0, -23), (8, -7), (21, -13), (14, 8), (0, 23)], RORAVED)
    return p.poly(shapes.ngon(0, 3, 8, 4), CYAN, WHITE, 1, filter=p.glow(CYAN, 2))


def ground():
    p = Svg.centred(48)
    steel = p.linear(ICE, "#5aa8dc")
    p.path("M-12 -2L-8 -12H5L8 -9H22V-5H9V-2Z", steel, INK, 1.5).path("M-20 5L-16 -1H15L21 5Z", steel, INK, 1.5)
    p.rect(-21, 5, 42, 11, "#2a5c8c", INK, 1.5, rx=5.5)
    for x in (-14, -5, 5, 14):
        p.circle(x, 10.5, 2.8, ICE)
    return p


def air():
    p = emblem([(0, -22), (5, -6), (21, 9), (21, 14), (5, 9), (10, 20), (0, 16)], (ICE, "#5aa8dc"))
    return p.ellipse(0, -5, 2, 5, "#17406f")


def combat():
    p = Svg.centred(48)
    for turn in (-45, 45):
        with p.group(rotate=turn):
            p.poly(shapes.mirrored([(0, -28), (4, -22), (4, 10)]), p.linear(WHITE, "#8fb4d8", end=(1, 0)), INK, 1.5)
            p.path("M-9 10H9V14H2.5V25H-2.5V14H-9Z", GOLD, INK, 1.5)
    return p


def formation():
    """Units linked into a figure."""
    p = Svg.centred(112).halo(0, 0, 56, EDGE, 0.6)
    corners = shapes.ngon(0, 5, 34, 3)
    p.poly(shapes.ngon(0, 0, 48, 6), alpha("#0c2346", 0.85), EDGE, 2).poly(corners, alpha(GOLD, 0.18), GOLD, 2.5)
    for x, y in corners:
        p.line([(0, 5), (x, y)], alpha(GOLD, 0.6), 1.5)
        p.poly(shapes.ngon(x, y, 10, 6), p.linear(*shades(CYAN)), WHITE, 1.5, filter=p.glow(CYAN, 3))
    return p.poly(shapes.star(0, 5, 11), p.linear(*shades(GOLD)), INK, 1)


def empty_skill():
    p = Svg(84, 84)
    p.poly(shapes.border(p, 11), p.linear("#14305a", "#0a152b"), "#2f7cb8", 2)
    p.circle(42, 42, 27, None, alpha(EDGE, 0.45), 1.5, stroke_dasharray="4 5")
    return p.path("M29 42H55M42 29V55", None, CYAN, 5, filter=p.glow(EDGE, 3))


def front():
    """Points from the grid toward the enemy."""
    p = Svg(24, 500).rect(1, 0, 2, 500, "#ff9a2e", opacity=0.7)
    for y in range(50, 500, CELL):
        p.path(f"M9 {y - 14}L20 {y}L9 {y + 14}", None, "#ffb85c", 4, filter=p.glow("#ff7d14", 2))
    return p


def badge():
    p = Svg.centred(40)
    return p.circle(0, 0, 17, p.linear("#6fe87e", "#1e9440"), WHITE, 2)


def bake(out):
    drawings = (open_cell, locked_cell, hero, ruradu, vira, roraved, ground, air, combat, formation, empty_skill,
                front, badge)
    out.pictures("publish/ui/arrange", {draw.__name__: draw() for draw in drawings})
    blank = Svg(96, 96)
    out.picture("publish/GUI/image.png", blank.poly(shapes.border(blank, 12, 2), alpha(WHITE, 0.5)))
