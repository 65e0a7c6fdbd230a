"""The get-stronger board's picture buttons: a plate with a glowing emblem and the button's name, plain and pressed."""

from kit import palette, shapes
from kit.palette import CYAN, GOLD, GREEN, INK, ORANGE, RED, VIOLET, WHITE, alpha, shades
from kit.svg import Svg

W, H = 290, 136


def solid(p, data, color):
    return p.path(data, p.linear(*shades(color)), INK, 2)


# Each emblem is drawn around the origin, about 80 across.
def star_skill(p):
    p.circle(0, 0, 26, p.radial("#c9f4ff", "#2f8cff", "#0b2a66"), INK, 2.5)
    p.ellipse(0, 0, 40, 12, None, GOLD, 3)


def star_up(p):
    p.poly(shapes.star(0, 0, 32, 0.48), p.linear("#fff09a", GOLD, ORANGE), INK, 2.5)


def evolve(p):
    solid(p, "M0 -34L26 -6H12V30H-12V-6H-26Z", GREEN)


def skill(p):
    solid(p, "M6 -34L-18 4H-2L-8 34L20 -6H4Z", CYAN)


def fleet(p):
    solid(p, "M-32 14L0 -30L32 14L12 6L0 26L-12 6Z", palette.BLUE)


def new_unit(p):
    solid(p, "M-20 30Q-20 4 0 4T20 30Z", VIOLET)
    solid(p, shapes.disc(0, -12, 13), VIOLET)


def gas(p):
    solid(p, "M0 -34C18 -12 24 0 22 10C20 26 10 32 0 32C-10 32 -20 26 -22 10C-24 0 -14 -10 -6 -20C-4 -8 2 -6 0 -34Z",
          ORANGE)


def dipper(p):
    for x, y in ((-30, -12), (-14, -18), (0, -8), (12, 6), (30, 2), (28, 22), (10, 26)):
        p.poly(shapes.star(x, y, 8, 0.45), GOLD, INK, 1.2)


def crystal(p):
    solid(p, "M0 -34L22 -8L0 34L-22 -8Z", CYAN)
    p.poly([(0, -34), (8, -8), (0, 34), (-8, -8)], alpha(WHITE, 0.4))


def energy(p):
    solid(p, "M8 -34L-20 6H0L-8 34L22 -8H2Z", GOLD)


EMBLEMS = {"btn_xqjn": (star_skill, CYAN), "btn_bztb": (star_up, GOLD), "btn_bzjh": (evolve, GREEN),
           "btn_bzjn": (skill, CYAN), "btn_jdsj": (fleet, palette.BLUE), "btn_hqbz": (new_unit, VIOLET),
           "btn_gmrq": (gas, ORANGE), "btn_zlbd": (dipper, GOLD), "btn_gmjk": (crystal, CYAN),
           "btn_gmdl": (energy, GOLD)}


def button(name, emblem, glow, pressed):
    p = Svg(W, H)
    points = shapes.chamfer(3, 3, W - 6, H - 6, 16)
    top, bottom = ("#24558f", "#0d213f") if not pressed else ("#163760", "#081426")
    p.poly(points, p.linear(top, bottom), INK, 3)
    p.inner_glow(points, glow, 8 if not pressed else 14, 0.5).poly(points, None, glow, 2.5)
    p.circle(70, H / 2, 46, p.radial(alpha(glow, 0.55), alpha(glow, 0)))
    with p.group((70, H / 2 + (3 if pressed else 0))):
        emblem(p)
    # The name fills the room right of the emblem, and no more.
    room = W - 140
    size = min(30, room / max(len(name), 1))
    return p.text(132 + room / 2, H / 2, name, size, p.linear(WHITE, palette.ICE), INK)


def bake(out):
    items = out.table("strengthen")["Item"]
    for row in items.values():
        emblem, glow = EMBLEMS[row["IconName"]]
        for suffix, pressed in (("1", False), ("2", True)):
            out.picture(f"publish/ui/add_ability/{row['IconName']}_{suffix}.png",
                        button(row["Name"], emblem, glow, pressed))
