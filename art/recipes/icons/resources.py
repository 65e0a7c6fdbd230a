"""The icons of currencies and rewards, each with an outline and a colour of its own."""

from kit import shapes
from kit.palette import BLACK, INK, WHITE, alpha
from kit.svg import Svg, closed


def body(data, light, dark):
    """An icon's main shape, over a glow of its own colour."""
    p = Svg(64, 64)
    return p.path(data, p.linear(light, dark), INK, filter=p.glow(dark, 2.2))


def gas():
    p = body("M21 14H43L48 20V51L43 57H21L16 51V20Z", "#9dff8a", "#14963e")
    p.path("M25 6H39V14H25ZM15 19H49V24H15ZM15 48H49V53H15Z", "#9db4cc", INK, 1.5)
    p.path("M32 26c2 5 8 8 8 13a8 7 0 0 1 -16 0c0 -3 2 -4 3 -7c1 2 2 2 2 3c2 -2 3 -5 3 -9Z", "#f2ffd8")
    return p.rect(19, 26, 2.5, 20, alpha(WHITE, 0.5))


def spar():
    p = body("M32 5L43 19L42 32L53 25L56 37L43 57H21L8 39L10 28L22 34L21 19Z", "#b5f6ff", "#1580e8")
    p.path("M32 5L43 19L40 57H32Z", alpha("#0d5fc4", 0.5)).path("M32 5L21 19L32 24Z", alpha(WHITE, 0.8))
    return p.path("M10 28L22 34L24 56L15 39Z", alpha(WHITE, 0.35)).path("M22 34L24 57M42 32L40 57", None, INK, 1.5)


def zodiac_coin():
    p = body(shapes.disc(32, 32, 26), "#ffc2ee", "#c02c96").circle(32, 32, 20, "#5a1458", "#ffd9f5", 1.5)
    return p.path("M21 43L43 21M32 21H43V32M23 32l9 9", None, "#fff0b8", 4)


def dipper_coin():
    stars = [(14, 25), (22, 23), (28, 28), (34, 33), (35, 42), (46, 43), (49, 32)]
    p = body(closed(shapes.ngon(32, 32, 28, 8, 22.5)), "#b9c8ff", "#4050d8")
    p.poly(shapes.ngon(32, 32, 23, 8, 22.5), "#131a58").line(stars + [stars[3]], "#8fb4ff", 1.6)
    for x, y in stars:
        p.circle(x, y, 2.6, WHITE)
    return p


def ladder_medal():
    p = body("M32 5L54 12V34Q54 50 32 59Q10 50 10 34V12Z", "#ffd98a", "#d8641a")
    p.path("M32 11L49 16V34Q49 46 32 53Q15 46 15 34V16Z", "#7a2418")
    return p.path("M22 28l10 -8l10 8M22 37l10 -8l10 8M25 44l7 -6l7 6", None, "#ffe9a8", 3.6)


def black_hole_crystal():
    p = body("M32 4L52 32L32 60L12 32Z", "#dba0ff", "#5a1cc0").path("M32 4L12 32H32Z", alpha(WHITE, 0.25))
    p.circle(32, 32, 11, p.radial((0.66, BLACK), (1, "#ff9df0")))
    return p.path("M20 29C-4 42 18 44 34 37S66 19 43 25", None, "#ffd0fa", 2.6)


def energy():
    return body("M38 4L13 36H28L23 60L51 25H35L42 4Z", "#fff7a8", "#ff9a14").path("M38 7L18 33H24Z", alpha(WHITE, 0.6))


def experience():
    p = body(closed(shapes.ngon(32, 32, 28, 6)), "#8ff5e0", "#0f8f9c").poly(shapes.ngon(32, 32, 22, 6), "#08404f")
    letters = "M22 24h-7v16h7M15 32h6M27 24l9 16M36 24l-9 16M42 40v-16h3a4.5 4.5 0 0 1 0 9h-3"
    return p.path(letters, None, "#eafff8", 2.8)


def technology():
    p = body("M15 7H57V49L49 57H7V15Z", "#2f7fd0", "#12306e")
    for turn in (30, 90, 150):
        with p.group((32, 32), turn):
            p.ellipse(0, 0, 19, 7.5, None, "#b5f6ff")
    return p.poly(shapes.star(32, 32, 7, points=4), "#ffe07a")


ICONS = {"rq": gas, "jk": spar, "xs": zodiac_coin, "shiergong": zodiac_coin, "bd": dipper_coin, "beidou": dipper_coin,
         "tianti": ladder_medal, "bh": black_hole_crystal, "dl": energy, "exp": experience, "kjd": technology}


def bake(out):
    for name, draw in ICONS.items():
        out.picture(f"publish/ui/main_ui/img_{name}.png", draw())
