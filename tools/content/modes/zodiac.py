"""The zodiac climb: its table, the star map of each constellation, and the teams of the constellations that the graded
series of teams leaves out."""

import math
import random

from .. import table_file
from ..campaign import formation, teams
from ..campaign.difficulty import Strength
from ..roster import cast

# Constellation id to (name, the name of its files, its stars' teams). None: made here, at the levels between.
CONSTELLATIONS = {
    1: ("白羊座", "baiyang", range(101, 106)),
    2: ("金牛座", "jinniu", range(201, 217)),
    3: ("双子座", "shuangzi", range(301, 313)),
    4: ("巨蟹座", "juxie", range(401, 408)),
    5: ("狮子座", "shizi", range(501, 507)),
    6: ("处女座", "chunv", None),
    7: ("天秤座", "tiancheng", None),
    8: ("天蝎座", "tianxie", None),
    9: ("射手座", "sheshou", None),
    10: ("摩羯座", "mojie", range(1001, 1010)),
    11: ("水瓶座", "shuiping", range(1101, 1113)),
    12: ("双鱼座", "shuangyu", range(1201, 1212)),
}
# The made constellations' star counts, and the levels that they span: from above the fifth's to below the tenth's.
MADE_STARS = {6: 8, 7: 8, 8: 9, 9: 10}
MADE_LEVELS = (53, 89)
MADE_BACKGROUNDS = {6: 1005, 7: 1004, 8: 1002, 9: 1007}
# Where the made teams start: as strong as the fifth constellation's last, and rising to the tenth's first, but a star
# short of it, which the fleets of those levels do not yet have.
FROM = {"level": 52, "star": 4, "quality": 9, "cells": 24, "heroes": 1}
TO = {"level": 90, "star": 4, "quality": 12, "cells": 30, "heroes": 2}
AIR_SHARE = 0.3

# The effect of each good of the zodiac shop, and what it adds. Kinds add up in the buff tip.
BUFFS = {
    70001: (1, 5, "全体攻击提升%d%%"), 70003: (1, 15, "全体攻击提升%d%%"),
    70007: (2, 10, "全体生命上限提升%d%%"), 70009: (2, 20, "全体生命上限提升%d%%"),
    70013: (3, 15, "全体防御提升%d%%"), 70015: (3, 25, "全体防御提升%d%%"),
    70018: (4, 10, "全体暴击率提升%d%%"), 70022: (5, 20, "全体暴击伤害提升%d%%"),
    70024: (6, 20, "对人族伤害提升%d%%"), 70027: (7, 20, "对神族伤害提升%d%%"), 70030: (8, 20, "对虫族伤害提升%d%%"),
    70000: (9, 1, "阵亡后复活%d次"),
}
RESET = {"RefreshCost": 100, "RefreshTimes": 1}

# The star map: this size, the stars on a snaking grid of up to four a row, each moved a little at random.
MAP_WIDTH, MAP_HEIGHT = 680, 500
MAP_MARGIN_X, MAP_MARGIN_Y = 80, 70
PER_ROW = 4
JITTER = 22


def star_uid(constellation, index):
    return int(f"{constellation}{index:02}")


def made_strength(level):
    share = (level - FROM["level"]) / (TO["level"] - FROM["level"])

    def between(key):
        return round(FROM[key] + (TO[key] - FROM[key]) * share)

    cells = between("cells")
    air = round(cells * AIR_SHARE)
    return Strength(level=level, star=between("star"), quality=between("quality"), ground_cells=cells - air,
                    air_cells=air, heroes=between("heroes"), rarity=3, skilled=True)


def made_team(uid, level):
    dice = random.Random(f"zodiac {uid}")
    race = dice.choice(list(cast.RACE_NAMES))
    strength = made_strength(level)
    squads, _ = formation.draw_up(race, strength, None, dice)
    units = [(teams._record(role, strength), cells) for role, cells in squads]
    return {
        "NpcDataMap": {str(index): record for index, (record, _) in enumerate(units, 1)},
        "TroopMap": dict(sorted((cell, index) for index, (_, cells) in enumerate(units, 1) for cell in cells)),
    }


def made_stars():
    """Star uid to level, rising evenly through the made constellations."""
    uids = [star_uid(c, i) for c in sorted(MADE_STARS) for i in range(1, MADE_STARS[c] + 1)]
    low, high = MADE_LEVELS
    return {uid: round(low + (high - low) * index / (len(uids) - 1)) for index, uid in enumerate(uids)}


def star_places(constellation, count):
    """Centres of the stars in the map, in the order in which they are fought."""
    dice = random.Random(f"zodiac map {constellation}")
    rows = max(2, math.ceil(count / PER_ROW))
    columns = math.ceil(count / rows)
    step_x = (MAP_WIDTH - 2 * MAP_MARGIN_X) / max(columns - 1, 1)
    step_y = (MAP_HEIGHT - 2 * MAP_MARGIN_Y) / (rows - 1)
    places = []
    for index in range(count):
        row, column = divmod(index, columns)
        if row % 2:
            column = columns - 1 - column
        x = MAP_MARGIN_X + column * step_x + dice.randint(-JITTER, JITTER)
        y = MAP_HEIGHT - MAP_MARGIN_Y - row * step_y + dice.randint(-JITTER, JITTER)
        places.append((round(x), round(y)))
    return places


def star_map(constellation, name, count):
    stars = ",\n".join(
        f'    {{"image": "star_{index}", "src": "ui/zodiac/star.png", "z": 2, "at": "bottom-left {x - 36} {y - 36}"}}'
        for index, (x, y) in enumerate(star_places(constellation, count), 1))
    return (f'{{"panel": "", "size": [{MAP_WIDTH}, {MAP_HEIGHT}], "children": [\n'
            f'  {{"panel": "panel", "size": "100%", "children": [\n'
            f'    {{"image": "figure", "src": "ui/zodiac/sign_{constellation}.png", "opacity": 40, "at": "center"}},\n'
            f'    {{"label": "name", "style": "outlined", "fontSize": 26, "color": "gold", "opacity": 200, '
            f'"text": "{name}", "at": "top-right 16 10"}},\n'
            f'{stars}\n  ]}}\n]}}\n')


def generate():
    battles = table_file.read("battle")["Battle"]
    levels = made_stars()
    for uid, level in levels.items():
        teams.write(str(uid), made_team(uid, level))
        battles[str(uid)] = {"FightBg": [MADE_BACKGROUNDS[uid // 100]], "FightCount": 1, "NPCTeam": [str(uid)]}
    table_file.update("battle", {"Battle": battles}, rows_of={"Battle": levels})

    zodiac, stars = {}, {}
    for constellation, (name, file_name, given) in CONSTELLATIONS.items():
        count = MADE_STARS[constellation] if given is None else len(given)
        layout = f"publish/ui_zodiac_map_{file_name}.json"
        zodiac[str(constellation)] = {"StarNumber": count, "UIName": f"map.map_star_disk.btn_{constellation}",
                                      "JsonPath": layout}
        table_file.write_file(f"res/{layout}", star_map(constellation, name, count))
        for index in range(1, count + 1):
            uid = star_uid(constellation, index)
            row = {"Name": f"{name}第{index}星", "BattleID": str(uid), "Background": battles[str(uid)]["FightBg"]}
            if index < count:
                row["LineTo"] = [star_uid(constellation, index + 1)]
            row["UIName"] = f"panel.star_{index}"
            stars[str(uid)] = row
    trade = {str(effect): {"SkillType": effect, "Type": kind, "Value": value, "StringType": text}
             for effect, (kind, value, text) in BUFFS.items()}
    table_file.write("zodiac", {"Zodiac": zodiac, "Stars": stars, "Trade": trade,
                                "RefreshCost": {"RefreshConfig": RESET}})
