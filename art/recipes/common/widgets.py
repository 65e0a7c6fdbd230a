"""The pictures of the common widgets: cells, portraits, tips, bubbles, digits and marks."""

from kit import shapes
from kit.palette import CYAN, EDGE, GOLD, ICE, INK, WHITE, alpha
from kit.svg import Svg
from recipes.theme.grades import SIZE, frame

BUBBLE = "#0e1d38"
WELL = ("#2b4a78", "#0b152a")


def cell_back():
    p = Svg(SIZE, SIZE)
    return p.poly(shapes.border(p, 12, 3), p.radial(*WELL, radius=0.7))


def photo_round():
    p = Svg.centred(SIZE).circle(0, 0, 44, None, INK, 7)
    return p.circle(0, 0, 44, p.radial(*WELL), p.linear(ICE, EDGE), 4)


def grid_cell():
    return Svg(58, 58).poly(shapes.chamfer(1, 1, 56, 56, 6), alpha("#12294a", 0.85), alpha(EDGE, 0.4), 1.2)


def more_below():
    p = Svg(44, 22)
    return p.line([(11, 7), (22, 15), (33, 7)], CYAN, 3, filter=p.glow(CYAN, 2))


def talk_shade():
    return shapes.band(8, 128, alpha(INK, 0), alpha(INK, 0.8))


def route_line():
    return shapes.band(16, 8, alpha(CYAN, 0.1), CYAN, ICE, CYAN, alpha(CYAN, 0.1))


def lettering(width, height, text, size, colors):
    p = Svg(width, height)
    return p.text(width / 2, height / 2, text, size, p.linear(*colors), "#3a1400", font_style="italic")


def bake(out):
    out.pictures("publish/ui/common", {
        "cell_back": cell_back(), "photo_frame": frame((ICE, EDGE)), "photo_round": photo_round(),
        "grid_cell": grid_cell(), "more_below": more_below(), "talk_shade": talk_shade(),
        "tip": shapes.plate(72, 72, 14, ("#142746", "#0a1426"), GOLD, 2, glow=5),
    })
    out.picture("publish/ui/login/cursor.png", Svg(6, 30).rect(3, 1, 2.5, 28, CYAN))
    out.picture("publish/ui/paotu/line.png", route_line())
    out.picture("publish/ui/colonize/dialog.png", shapes.plate(24, 24, 3, (BUBBLE, BUBBLE), EDGE))
    out.picture("publish/ui/colonize/arrows.png", Svg(28, 16).poly([(1, 0), (27, 0), (14, 15)], EDGE))
    for digit in "0123456789":
        out.picture(f"publish/ui/number/vip_number/{digit}.png", lettering(46, 56, digit, 52, (WHITE, GOLD, "#f08a14")))
    for multiple in range(2, 11):
        out.picture(f"publish/ui/main_ui/crit_{multiple}.png",
                    lettering(260, 76, f"暴击 ×{multiple}", 54, ("#fff09a", "#ff9a2e", "#ff4d3a")))
