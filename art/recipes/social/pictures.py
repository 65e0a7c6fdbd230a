"""The pictures of the chat, the rankings and the profile: speech bubbles, the VIP badge and rows."""

from kit import shapes
from kit.palette import CYAN, EDGE, GOLD, VIOLET, alpha
from kit.svg import Svg


def vip_badge():
    p = Svg(50, 30)
    p.poly(shapes.chamfer(1, 1, 48, 28, 7), p.linear("#ffe27a", "#c9771a"), "#5a2800", 1.5)
    return p.text(25, 15, "VIP", 19, "#4a1c00", None, font_style="italic")


def row_back(colors, edge):
    return shapes.plate(96, 96, 12, colors, edge, 2)


def bake(out):
    out.pictures("publish/ui/common", {
        # Light, for the dark text that a line without a colour of its own is written in.
        "bubble": shapes.plate(60, 44, 10, ("#f4f8ff", "#d6e4f7"), alpha(CYAN, 0.9), 1.5),
        "bubble_own": shapes.plate(60, 44, 10, ("#f3eeff", "#ddd2f5"), alpha(VIOLET, 0.9), 1.5),
        "vip": vip_badge(),
    })
    out.pictures("publish/ui/ranking", {
        "row": row_back(("#14284a", "#0c1730"), alpha(EDGE, 0.6)),
        "row_own": row_back(("#3a2a10", "#1e1406"), GOLD),
    })
