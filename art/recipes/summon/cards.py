"""The cards of the summon camp: the plate of a unit that is owned or locked, the glowing one of a unit ready to be
unlocked, and the bar above the locked group."""

from kit import shapes
from kit.palette import CYAN, EDGE, GOLD, alpha, darken

CARD = (520, 134)


def card(edge, colors, glow):
    p = shapes.plate(*CARD, cut=16, colors=colors, edge=edge, width=2.5, glow=glow)
    p.rect(128, 10, 2, CARD[1] - 20, alpha(edge, 0.35))
    return p



def bake(out):
    out.pictures("publish/ui/hero", {
        "role_info_1": card(EDGE, ("#16294a", "#0a1426"), 0),
        "role_info_2": card(GOLD, ("#4a3a14", darken("#2a1e08", 0.2)), 4),
    })
    out.picture("publish/ui/summon/title_bar.png", shapes.band(960, 48, alpha(CYAN, 0), alpha(CYAN, 0.35), alpha(CYAN, 0),
                                                                across=True))
