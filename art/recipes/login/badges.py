"""The small pictures of the login: the servers' states, and the marks of the two messenger accounts."""

from kit import shapes, space
from kit.palette import BLUE, GOLD, GREEN, INK, MUTED, RED, WHITE, darken, lighten, shades
from kit.svg import Svg


def state(text, color):
    return shapes.plate(84, 38, 9, (color, darken(color, 0.5)), lighten(color, 0.5)).text(42, 19, text, 21)


def mark(color):
    picture = Svg.centred(64)
    return picture.circle(0, 0, 30, picture.linear(*shades(color)), INK)


def chat_mark():
    picture = mark(GREEN).poly([(-13, 6), (-15, 19), (0, 11)], WHITE).ellipse(0, -2, 20, 15, WHITE)
    for x in (-9, 0, 9):
        picture.circle(x, -2, 2.8, darken(GREEN))
    return picture


def horn():
    picture = Svg.centred(36)
    picture.poly([(-15, -5), (-7, -5), (4, -13), (4, 13), (-7, 5), (-15, 5)], picture.linear(*shades(GOLD)), INK, 1.5)
    return picture.path("M8 -5Q11 0 8 5M12 -10Q18 0 12 10", None, GOLD)


def bake(out):
    out.picture("publish/ui/login/img_horn.png", horn())
    for name, text, color in (("bm", "爆满", RED), ("xq", "新区", GREEN), ("wh", "维护", MUTED)):
        out.picture(f"publish/ui/login/img_{name}.png", state(text, color))
    out.picture("publish/ui/login/img_server.png",
                space.planet(Svg.centred(64), 0, 0, 17, "#e8a04a", 2, ring="#ffe9b8"))
    out.picture("publish/ui/login/image/img_qq.png", mark(BLUE).text(0, -2, "Q", 38, WHITE, None))
    out.picture("publish/ui/login/image/img_wx.png", chat_mark())
