"""The pictures of the chat, the rankings and the profile: speech bubbles, the VIP badge, rank medals and rows."""

from kit import shapes
from kit.palette import CYAN, EDGE, GOLD, ICE, VIOLET, alpha
from kit.svg import Svg


def vip_badge():
    p = Svg(50, 30)
    p.poly(shapes.chamfer(1, 1, 48, 28, 7), p.linear("#ffe27a", "#c9771a"), "#5a2800", 1.5)
    return p.text(25, 15, "VIP", 19, "#4a1c00", None, font_style="italic")


def medal(colors, text):
    p = Svg.centred(64)
    p.poly(shapes.ngon(0, 0, 28, 8), p.linear(*colors), "#2a1400", 2)
    return p.text(0, 0, text, 28, "#2a1400", None)


def row_back(colors, edge):
    return shapes.plate(96, 96, 12, colors, edge, 2)


def bake(out):
    out.pictures("publish/ui/common", {
        "bubble": shapes.plate(60, 44, 10, ("#1d3a66", "#102446"), alpha(CYAN, 0.7), 1.5),
        "bubble_own": shapes.plate(60, 44, 10, ("#3a2a66", "#1e1446"), alpha(VIOLET, 0.8), 1.5),
        "vip": vip_badge(),
    })
    out.pictures("publish/ui/ranking", {
        "rank_1": medal(("#fff3a0", GOLD), "1"),
        "rank_2": medal((ICE, "#8aa2c0"), "2"),
        "rank_3": medal(("#ffc99a", "#b86a2e"), "3"),
        "row": row_back(("#14284a", "#0c1730"), alpha(EDGE, 0.6)),
        "row_own": row_back(("#3a2a10", "#1e1406"), GOLD),
    })
