"""What the seven shops sell. The rules of the sell table say how many slots each group of goods fills."""

from collections import defaultdict

from .. import table_file
from . import cast, drops, equipment, items
from .roles import PIECE_BASE

GAS, CRYSTAL, ZODIAC_COIN, DIPPER_COIN, MEDAL, BLACK_HOLE_CRYSTAL = range(1, 7)
SUPPLIES, DEBRIS, GEAR, PIECES = range(1, 5)

# The roles whose pieces no planet drops are the prizes of the modes.
PRIZES = {
    "Normal": [1101, 1301, 1102],
    "Auction": [1103, 1202, 1304, 1305],
    "Black": [1205, 1302, 1202, 1103],
    "TianTi": [1101, 1205, 1302, 2108, 2114, 3114],
    "Dipper": [1102, 1304, 1301, 4108, 2115, 4114],
    "BlackHole": [1103, 1202, 1305, 3108, 3115, 4115],
}


def goods(item, amount, price, currency, group, levels=(1, 100)):
    return {"ItemType": item, "Amount": amount, "Value": price, "ResourceType": currency, "Type": group,
            "LowerLimit": levels[0], "UpperLimit": levels[1]}


def gear(chapters, currency, markup):
    """Whatever a planet drops, from the level of its chapter until the player has long outgrown it."""
    for item, kind in equipment.KINDS.items():
        opens = drops.CHAPTER_LEVELS[chapters[item]]
        levels = (opens, 100 if kind.tier >= 7 else min(opens + 25, 100))
        price = items.TIER_PRICES[kind.tier] * markup
        if kind.has_pieces:
            price = price * 2 / equipment.TIER_PIECES[kind.tier]
            yield goods(item + equipment.PIECE_OFFSET, 2, round(price), currency, GEAR, levels)
        elif not equipment.ingredients(kind):
            yield goods(item, 1, round(price), currency, GEAR, levels)


def prizes(shop, price, currency):
    return [goods(PIECE_BASE + role, 5, price, currency, PIECES) for role in PRIZES[shop]]


def normal(chapters):
    yield from [goods(1001, 5, 4000, GAS, SUPPLIES, (1, 30)), goods(1002, 3, 8000, GAS, SUPPLIES, (10, 60)),
                goods(1003, 2, 20000, GAS, SUPPLIES, (30, 100)), goods(1005, 10, 20, CRYSTAL, SUPPLIES),
                goods(1013, 3, 6000, GAS, SUPPLIES, (35, 100)), goods(1012, 2, 5000, GAS, SUPPLIES)]
    yield from gear(chapters, GAS, 5)
    yield from prizes("Normal", 100, CRYSTAL)
    yield from (goods(PIECE_BASE + role.id, 2, 12000, GAS, PIECES)
                for role in cast.ROLES if role.star == 1 and not role.is_hero)


def auction():
    yield from [goods(1001, 5, 5000, GAS, SUPPLIES), goods(1001, 10, 9000, GAS, SUPPLIES),
                goods(1002, 5, 16000, GAS, SUPPLIES), goods(1002, 10, 30000, GAS, SUPPLIES),
                goods(1003, 10, 200, CRYSTAL, SUPPLIES)]
    skills = list(items.STAR_SKILLS)
    for batch in (skills[:8], skills[8:]):
        for price, currency in ((40000, GAS), (80, CRYSTAL)):
            yield from (goods(skill, 2, price, currency, DEBRIS) for skill in batch)
    yield from prizes("Auction", 200, CRYSTAL)


def black(chapters):
    yield from [goods(1004, 2, 160, CRYSTAL, SUPPLIES), goods(1015, 1, 120, CRYSTAL, SUPPLIES),
                goods(1020, 1, 40, CRYSTAL, SUPPLIES), goods(1023, 2, 80, CRYSTAL, SUPPLIES)]
    yield from gear(chapters, CRYSTAL, 0.02)
    yield from prizes("Black", 160, CRYSTAL)


def mode_shop(shop, currency):
    yield from [goods(1003, 2, 150, currency, SUPPLIES), goods(1014, 1, 150, currency, SUPPLIES),
                goods(1018, 2, 200, currency, SUPPLIES), goods(1023, 1, 200, currency, SUPPLIES)]
    yield from prizes(shop, 500, currency)


def zodiac():
    prices = [10, 30, 10, 25, 10, 20, 20, 15, 15, 15, 15, 90]
    return [goods(item, 1, price, ZODIAC_COIN, SUPPLIES) for item, price in zip(items.BLESSINGS, prices)]


def goods_sheets(chapters):
    shops = {
        "Normal": normal(chapters),
        "Auction": auction(),
        "Black": black(chapters),
        "TianTi": mode_shop("TianTi", MEDAL),
        "BlackHole": mode_shop("BlackHole", BLACK_HOLE_CRYSTAL),
        "Dipper": mode_shop("Dipper", DIPPER_COIN),
        "Zodiac": zodiac(),
    }
    return {shop: dict(enumerate(rows, 1)) for shop, rows in shops.items()}


def sellers(sheets):
    """Item id to the titles of the shops that sell it."""
    rules = table_file.read("sell")["Rule"]
    titles = defaultdict(list)
    for shop, rows in sheets.items():
        for item in {row["ItemType"] for row in rows.values()}:
            titles[item].append(rules[shop]["Title"])
    return titles
