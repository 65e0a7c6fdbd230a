"""The small marks that sum a unit up: its kind, whether it flies, the room it takes, and its first stars."""

from kit import shapes
from kit.palette import CYAN, GOLD, GREEN, INK, RORAVED, RURADU, VIRA, WHITE, alpha, darken, lighten
from kit.svg import Svg
from recipes.theme.grades import gold_star

KINDS = {"y": ("英", GOLD), "r": ("人", RURADU[0]), "c": ("虫", VIRA[0]), "s": ("神", RORAVED[0]), "l": ("陆", GREEN),
         "k": ("空", CYAN)}


def mark(color):
    p = Svg.centred(56)
    return p.poly(shapes.chamfer(-26, -26, 52, 52, 10), p.linear(darken(color, 0.5), darken(color, 0.8)), color, 2)


def volume(columns, rows):
    p = mark("#6fb8ff")
    for column in range(3):
        for row in range(3):
            p.rect(column * 13 - 18.5, row * 13 - 18.5, 11, 11,
                   GOLD if column < columns and row < rows else alpha(WHITE, 0.14), rx=1.5)
    return p


def stars(count):
    p = Svg(44 * count + 4, 48)
    for index in range(count):
        gold_star(p, 24 + 44 * index, 25, 20)
    return p


def bake(out):
    pictures = {f"type_{key}": mark(color).text(0, 0, sign, 30, lighten(color, 0.6), INK)
                for key, (sign, color) in KINDS.items()}
    pictures |= {f"volume_{columns}_{rows}": volume(columns, rows) for columns in (1, 2, 3) for rows in (1, 2, 3)}
    pictures |= {f"level_{count}": stars(count) for count in range(1, 6)}
    out.pictures("publish/ui/hero", pictures)
