"""The lost ruins: where the ruins stand on the map and which fog hides them, their pictures and ports, and an enemy
team for every level. The other sheets of the table are written by hand."""

import math
import random

from .. import table_file
from ..campaign import difficulty, formation, teams
from ..roster import cast

# The map and its fog grid; the client's constants say the same.
MAP_WIDTH, MAP_HEIGHT = 3200, 1800
FOG_COLUMNS, FOG_ROWS = 40, 24
CELL_WIDTH, CELL_HEIGHT = MAP_WIDTH / FOG_COLUMNS, MAP_HEIGHT / FOG_ROWS
FOG_RADIUS = 130  # A cell whose centre lies this near a ruin hides it.
MARGIN = 150

START, DESTINATIONS = 1, {6: (0.62, 0.78), 7: (0.8, 0.3), 8: (0.93, 0.85)}  # As shares of the map.
RUINS = 40
LEAST_GAP = 260

# Ruin pictures, each 160 by 128; the ports lie on the picture's edge, as offsets from its centre.
PICTURES = ["ruins_%d" % index for index in range(1, 9)]
HALF_WIDTH, HALF_HEIGHT = 72, 56

TEAM_PREFIX = "lost_ruins_"
BATTLE_PREFIX = "lr_"
BACKGROUNDS = [1004, 1006, 1015, 1022]
LEVELS = 100
# The top rank's battle is this many levels above the player, so its team is met by fleets grown this much lower.
MET_LEVELS_BELOW = 5


def ports():
    edge = [(HALF_WIDTH, 0), (-HALF_WIDTH, 0), (0, HALF_HEIGHT), (0, -HALF_HEIGHT)]
    corner = [(round(HALF_WIDTH * 0.7), round(HALF_HEIGHT * 0.7 * sign_y)) for sign_y in (1, -1)]
    corner += [(-x, y) for x, y in corner]
    return [{"x": x, "y": y} for x, y in edge + corner]


def place_ruins(dice):
    spots = {START: (MARGIN + 60, MARGIN + 80)}
    for ruin, (share_x, share_y) in DESTINATIONS.items():
        spots[ruin] = (round(MAP_WIDTH * share_x), round(MAP_HEIGHT * share_y))
    ruin = 2
    while len(spots) < RUINS:
        if ruin in spots:
            ruin += 1
            continue
        x = dice.randint(MARGIN, MAP_WIDTH - MARGIN)
        y = dice.randint(MARGIN, MAP_HEIGHT - MARGIN)
        if all(math.dist((x, y), other) >= LEAST_GAP for other in spots.values()):
            spots[ruin] = (x, y)
            ruin += 1
    return dict(sorted(spots.items()))


def fog_cells(x, y):
    cells = []
    for gx in range(1, FOG_COLUMNS + 1):
        for gy in range(1, FOG_ROWS + 1):
            centre = ((gx - 0.5) * CELL_WIDTH, (gy - 0.5) * CELL_HEIGHT)
            if math.dist(centre, (x, y)) <= FOG_RADIUS:
                cells.append(gx * 100 + gy)
    return cells


def strength(level):
    """A team of that level, as strong as a campaign planet met by the lowest player who can meet the team."""
    met_at = level - MET_LEVELS_BELOW
    chapter_number = next((number for number, chapter in difficulty.CURVE.items() if chapter.levels[-1] >= met_at),
                          max(difficulty.CURVE))
    chapter = difficulty.CURVE[chapter_number]
    cells = difficulty.between(chapter.cells, 0.5)
    air = chapter.air_share if chapter_number > 1 else 0
    rarity = max(rarity for rarity, first in difficulty.RARITY_CHAPTERS.items() if first <= chapter_number)
    return difficulty.Strength(level, chapter.star, chapter.quality, ground_cells=round(cells * (1 - air)),
                               air_cells=round(cells * air), heroes=min(chapter.heroes, 1), rarity=rarity,
                               skilled=chapter_number >= difficulty.FIRST_SKILL_CHAPTER)


def team(level):
    dice = random.Random(f"lost ruins {level}")
    race = list(cast.RACE_NAMES)[level % len(cast.RACE_NAMES)]
    power = strength(level)
    squads, _ = formation.draw_up(race, power, None, dice)
    units = [(teams._record(role, power), cells) for role, cells in squads]
    return {
        "NpcDataMap": {str(index): record for index, (record, _) in enumerate(units, 1)},
        "TroopMap": dict(sorted((cell, index) for index, (_, cells) in enumerate(units, 1) for cell in cells)),
    }


def generate():
    dice = random.Random("lost ruins map")
    spots = place_ruins(dice)
    ruins = {}
    for ruin, (x, y) in spots.items():
        picture = 1 if ruin == START else (8 if ruin in DESTINATIONS else dice.randint(2, 7))
        ruins[str(ruin)] = {"PosX": x, "PosY": y, "Resource": picture, "FogList": fog_cells(x, y)}
    resource = {str(index): {"ResourceName": name, "PortList": ports()} for index, name in enumerate(PICTURES, 1)}

    battles = table_file.read("battle")["Battle"]
    npc = {}
    for level in range(1, LEVELS + 1):
        name = f"{TEAM_PREFIX}{level}"
        teams.write(name, team(level))
        battle = f"{BATTLE_PREFIX}{level}"
        battles[battle] = {"FightBg": [BACKGROUNDS[level % len(BACKGROUNDS)]], "FightCount": 1, "NPCTeam": [name]}
        npc[str(level)] = {"BattleId": battle}
    table_file.update("battle", {"Battle": battles}, rows_of={"Battle": [row["BattleId"] for row in npc.values()]})
    table_file.update("lost_ruins", {"Ruins": ruins, "Resource": resource, "Npc": npc})
