"""The colony's table: some forty planets around the base, from grade 20 near it to 100 at the map's edges, each with
the NPC garrison that holds it until a player takes it, and the levels' limits of invasion. Its `Config` and
`InvadeRate` sheets, and rows 1 to 20 of `LevelData`, are written by hand."""

import math
import random

from .. import table_file
from ..campaign import difficulty, formation, teams
from ..roster import cast

COLUMNS, ROWS = 16, 12  # Of the map's grid, 3200 by 2400: they agree with the client's constants.
MAIN_CELL = (8, 7)  # Where the base stands, at `MainPos`.
OPENING_COLUMNS = 3  # On each side of the base: as far as the widest screen shows when the view opens there.
FIRST_PLANET = 1001
NEAR_PLANET = 1004  # The guide points at it: by the base, grade 20.
PLANETS = 40
FIRST_GRADE, LAST_GRADE = 20, 100
FIRST_GRADE_PLANETS = 6
HAND_MADE_LEVELS = 20
LAST_LEVEL = 100
PICTURES = 12  # planet_N of the sprite sheet.
BACKGROUNDS = [1022, 1007, 1006, 1004, 1002]
HEADS = 30
# Past the campaign's last chapter a garrison gains a star and a quality every so many grades, slowly: there are no
# new planets to win there, so the fleets that meet them grow slowly too.
BEYOND_STEP = 12

_FIRST = ["赤焰", "黑曜", "苍穹", "星尘", "雷鸣", "寒霜", "流光", "深渊", "铁壁", "幽影", "烈风", "碎星"]
_SECOND = ["守军", "卫队", "舰队", "哨站", "游骑", "先锋", "军团", "巡逻队"]


def generate():
    dice = random.Random("colony")
    cells = _cells(dice)
    planets, grids, npcs = {}, {}, {}
    battles = table_file.read("battle")["Battle"]
    for index, cell in enumerate(cells):
        planet_id = FIRST_PLANET + index
        grade = _grade(index)
        planets[str(planet_id)] = {
            "IconName": f"planet_{index % PICTURES + 1}",
            "Scale": table_file.number(0.8 + dice.random() * 0.4, 2),
            "Grade": grade,
            "GoldIncome": 60 + grade * 6,
            "FightBg": {"1": BACKGROUNDS[index % len(BACKGROUNDS)]},
        }
        grids[str(planet_id)] = {"GridId": cell[0] * 100 + cell[1]}
        battle = f"colony_{planet_id}"
        name = f"{_FIRST[index % len(_FIRST)]}{_SECOND[(index * 5) % len(_SECOND)]}"
        npcs[str(planet_id)] = {"Name": name, "Level": grade, "HeadId": 1 + (index * 7) % HEADS,
                                "BattleId": battle, "Reward": f"燃气{grade * 50}，经验{grade * 4}"}
        teams.write(battle, _team(planet_id, grade))
        battles[battle] = {"FightBg": [BACKGROUNDS[index % len(BACKGROUNDS)]], "FightCount": 1, "NPCTeam": [battle]}
    old = table_file.read("colony_defender")
    levels = {key: row for key, row in old.get("LevelData", {}).items() if int(key) <= HAND_MADE_LEVELS}
    for level in range(HAND_MADE_LEVELS + 1, LAST_LEVEL + 1):
        levels[str(level)] = {"UserLevelMin": level, "UserLevelMax": min(level + 5, LAST_LEVEL), "LoseLimit": 9,
                              "DayLoseLimit": 9, "PillageLimit": 7020 + (level - HAND_MADE_LEVELS) * 540}
    table_file.update("colony_defender", {"LevelData": levels, "NPC": npcs, "Planet": planets, "PlanetGrid": grids},
                      rows_of={"LevelData": range(HAND_MADE_LEVELS + 1, LAST_LEVEL + 1)})
    table_file.update("battle", {"Battle": battles}, rows_of={"Battle": [row["BattleId"] for row in npcs.values()]})


def _grade(index):
    if index < FIRST_GRADE_PLANETS:
        return FIRST_GRADE
    step = (LAST_GRADE - FIRST_GRADE) / (PLANETS - FIRST_GRADE_PLANETS)
    return round(FIRST_GRADE + step * (index - FIRST_GRADE_PLANETS + 1))


def _cells(dice):
    """The nearest planet first, by the base; the others spread further out as their grade rises."""
    free = [(column, row) for column in range(1, COLUMNS + 1) for row in range(1, ROWS + 1)
            if max(abs(column - MAIN_CELL[0]), abs(row - MAIN_CELL[1])) > 0]
    # Beside the base on its own row: the view opens on the base, and only the rows of the base and the one above it
    # show whole, with their names, on a 16:9 screen.
    near = (MAIN_CELL[0] + 2, MAIN_CELL[1])
    free.remove(near)

    def distance(cell):
        # Little jitter: with more, the nearest-first choice packs the map so loosely that the last planets are left
        # only the rows that are kept free below.
        near_base = math.hypot(cell[0] - MAIN_CELL[0], (cell[1] - MAIN_CELL[1]) * 1.3) + dice.random() * 0.5
        # The map stops scrolling with its top at the screen's, where a planet of the top row would stand under the
        # title bar. So would one within a screen's width of the base, when the view opens there: two rows above it
        # on a wide screen, three on a 4:3 one.
        opening_top = cell[1] - MAIN_CELL[1] in (2, 3) and abs(cell[0] - MAIN_CELL[0]) <= OPENING_COLUMNS
        return math.inf if cell[1] == ROWS or opening_top else near_base

    ordered = sorted(free, key=distance)
    chosen = []
    for cell in ordered:
        # No two planets side by side, so that each keeps room for its rings and name.
        if all(max(abs(cell[0] - other[0]), abs(cell[1] - other[1])) > 1 for other in chosen + [near, MAIN_CELL]):
            chosen.append(cell)
        if len(chosen) == PLANETS - 1:
            break
    index = NEAR_PLANET - FIRST_PLANET
    return chosen[:index] + [near] + chosen[index:]


def _strength(grade):
    """The campaign's Normal strength at that level, carried on past its last chapter."""
    chapters = sorted(difficulty.CURVE.items())
    for number, chapter in chapters:
        first, last = chapter.levels[0], chapter.levels[-1]
        if grade <= last or number == chapters[-1][0]:
            break
    progress = min(max((grade - first) / max(last - first, 1), 0), 1)
    cells = difficulty.between(chapter.cells, progress)
    beyond = max(grade - last, 0)
    air = chapter.air_share
    return difficulty.Strength(grade, min(chapter.star + beyond // BEYOND_STEP, teams.TOP_STAR),
                               min(chapter.quality + beyond // BEYOND_STEP, teams.TOP_QUALITY),
                               ground_cells=round(cells * (1 - air)), air_cells=round(cells * air),
                               heroes=chapter.heroes, rarity=3, skilled=True)


def _team(planet_id, grade):
    dice = random.Random(f"colony team {planet_id}")
    race = list(cast.RACE_NAMES)[planet_id % len(cast.RACE_NAMES)]
    strength = _strength(grade)
    squads, _ = formation.draw_up(race, strength, None, dice)
    units = [(teams._record(role, strength), cells) for role, cells in squads]
    return {
        "NpcDataMap": {str(index): record for index, (record, _) in enumerate(units, 1)},
        "TroopMap": dict(sorted((cell, index) for index, (_, cells) in enumerate(units, 1) for cell in cells)),
    }
