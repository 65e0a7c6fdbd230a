"""A picture for every icon under icons/items that the item and store tables name."""

from kit.palette import BLUE, CYAN, GOLD, GREEN, ORANGE, RED, VIOLET
from kit.shapes import ngon
from kit.svg import Svg
from recipes.icons import equipment, motifs

SIZE = 96
GREY = "#8f9bb8"

# Emblem, colour and scale. The larger of two kindred things is drawn larger.
GOODS = {
    "101": ("rise", GREEN, 0.8), "102": ("rise", GOLD, 1), "1009": ("rise", CYAN, 1),
    "1001": ("core", GREY, 0.7), "1002": ("core", GREEN, 0.8), "1003": ("core", BLUE, 0.9), "1004": ("core", VIOLET, 1),
    "1005": ("card", ORANGE, 1), "1007": ("tank", GREEN, 1), "1008": ("bolt", GOLD, 1),
    "1010": ("coin", VIOLET, 1), "1011": ("coin", BLUE, 1), "1024": ("medal", GOLD, 1), "1026": ("vortex", VIOLET, 1),
    "1012": ("book", GREEN, 0.9), "1023": ("book", BLUE, 1), "1025": ("gear", CYAN, 1),
    "1013": ("burst", GREEN, 0.75), "1014": ("burst", BLUE, 0.9), "1015": ("burst", VIOLET, 1),
    "1016": ("tank", GREY, 0.7), "1017": ("tank", CYAN, 0.8), "1018": ("tank", BLUE, 0.9), "1019": ("tank", VIOLET, 1),
    "1020": ("battery", GOLD, 1), "1021": ("pouch", CYAN, 1),
    "debris": ("meteor", BLUE, 1), "salvage": ("gear", GREY, 0.9),
}
GEMS = {"1006": (CYAN, 6), "1022": ("#77706a", 7)}
ZODIAC_EMBLEMS = "horns crown skull leaf claw shield reticle fang ghost scales waves drop".split()
ZODIAC_COLORS = [RED, GOLD, ORANGE, GREEN, CYAN, BLUE]
FIRST_ZODIAC = 3001
PILE = [(0, 12), (-19, 4), (19, 4), (0, -14), (-24, -18), (24, -18)]


def zodiac(picture, sign):
    color = ZODIAC_COLORS[sign % len(ZODIAC_COLORS)]
    picture.poly(ngon(0, 0, 41, 12, 15), picture.radial("#3a2f86", "#120e36"), GOLD, 3)
    motifs.draw(picture, ZODIAC_EMBLEMS[sign], color, scale=0.72)


def crystal_pile(count):
    picture = Svg.centred(SIZE).halo(0, 0, 47, CYAN, 0.5)
    for place in reversed(PILE[:count]):
        with picture.group(place, scale=0.75 - 0.05 * count):
            equipment.gem(picture, ngon(0, 0, 36, 6), CYAN)
    return picture


def icon(name):
    picture = Svg.centred(SIZE)
    if name in GOODS:
        motif, color, scale = GOODS[name]
        motifs.draw(picture.halo(0, 0, 47, color, 0.45), motif, color, scale=scale)
    elif name in GEMS:
        color, sides = GEMS[name]
        equipment.gem(picture.halo(0, 0, 47, color, 0.5), ngon(0, 0, 36, sides), color)
    elif int(name) - FIRST_ZODIAC in range(len(ZODIAC_EMBLEMS)):
        zodiac(picture, int(name) - FIRST_ZODIAC)
    else:
        equipment.draw(picture, int(name))
    return picture


def bake(out):
    for path in sorted({row["Icon"] for row in out.table("item")["Item"].values()}):
        if path.startswith("items/"):
            out.picture(f"publish/icons/{path}", icon(path.removeprefix("items/").removesuffix(".png")))

    packs = {row["IconPath"] for sheet in out.table("store").values() for row in sheet.values() if "IconPath" in row}
    for count, path in enumerate(sorted(packs), 1):
        out.picture(f"publish/icons/{path}", crystal_pile(count))
