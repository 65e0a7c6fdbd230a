"""The enemy teams of the planets, in the form of autocode/team/."""

import json

from .. import table_file
from ..roster import cast
from ..roster.roles import SKILL_QUALITIES
from . import difficulty, formation

FOLDER = table_file.AUTOCODE / "team"

# These planets' teams are made by hand, and so are the Ace teams of all but the second list.
_BOTH_TRACKS = [10101, 10103, 10104, 10106, 10107, 10202, 10203, 10302, 10305, 10406,
                50103, 50107, 60201, 60302, 70408, 80303, 80414, 90201, 90206, 90401]
_NORMAL_ONLY = [10102, 10108, 10201, 10204, 10205, 10301, 10303, 10304]
HAND_MADE = {f"pt_{planet}0" for planet in _BOTH_TRACKS + _NORMAL_ONLY} | {f"pt_{planet}1" for planet in _BOTH_TRACKS}

NORMAL_VARIANT = 1  # The last digit of a Normal unit's role id; the Ace unit's is one more.
TOP_LEVEL, TOP_STAR, TOP_QUALITY = 100, 5, 12
CHAMPION_HUES = [100, 280]
SMALL_CHAMPION_SCALE, LARGE_CHAMPION_SCALE = 1.8, 1.4
HOME_RACE_SHARE = 0.6


def read(name):
    return table_file.read(f"team/{name}")


def write(name, team):
    records = ",\n".join(f'    "{index}": {json.dumps(record)}' for index, record in team["NpcDataMap"].items())
    text = f'{{\n  "NpcDataMap": {{\n{records}\n  }},\n  "TroopMap": {json.dumps(team["TroopMap"])}\n}}\n'
    table_file.write_file(f"autocode/team/{name}.json", text)


def base_role(record):
    return cast.BY_ID[record["RoleId"] // 10]


def race_of(team):
    return base_role(next(iter(team["NpcDataMap"].values()))).race


def normal_teams(planet):
    """A team for each stage."""
    stages = difficulty.stages(planet)
    return [_normal_team(planet, stage, strength, _champion(planet, strength) if stage == len(stages) else None)
            for stage, strength in enumerate(stages, 1)]


def ace_team(planet, normal):
    """The same formation of the next variant: one level for all, a star and a quality more, and every open skill."""
    fielded = {str(index) for index in normal["TroopMap"].values()}
    records = {index: record for index, record in normal["NpcDataMap"].items() if index in fielded}
    level = max(record["Level"] for record in records.values()) + difficulty.ACE_EXTRA_LEVELS
    level = min(max(level, difficulty.ACE_LOWEST_LEVEL), TOP_LEVEL)

    def promoted(record):
        quality = min(record["Quality"] + difficulty.ACE_EXTRA_QUALITY, TOP_QUALITY)
        if planet.chapter == 1:
            quality = difficulty.ACE_FIRST_CHAPTER_QUALITY
        return record | {
            "RoleId": record["RoleId"] + 1,
            "Level": level,
            "Star": min(record["Star"] + difficulty.ACE_EXTRA_STARS, TOP_STAR),
            "Quality": quality,
            "SkillGrades": _skill_grades(base_role(record), level, quality),
            "Hue": record.get("Hue", 0),
        }

    return normal | {"NpcDataMap": {index: promoted(record) for index, record in records.items()}}


def _normal_team(planet, stage, strength, champion):
    squads, champion_cell = formation.draw_up(_race(planet), strength, champion, planet.dice(f"formation {stage}"))
    units = [(_record(role, strength), cells) for role, cells in squads]
    if champion:
        scale = SMALL_CHAMPION_SCALE if champion.cells <= 2 else LARGE_CHAMPION_SCALE
        looks = {"Hue": planet.dice("hue").choice(CHAMPION_HUES), "Scale": scale}
        units.append((_record(champion, strength) | looks, [champion_cell]))
    return {
        "NpcDataMap": {str(index): record for index, (record, _) in enumerate(units, 1)},
        "TroopMap": dict(sorted((cell, index) for index, (_, cells) in enumerate(units, 1) for cell in cells)),
    }


def _champion(planet, strength):
    """The outsized unit of a planet's last team: the one whose pieces it drops, or at a nebula's end a rare one."""
    if planet.prize or not planet.ends_nebula or strength.rarity == 1:
        return planet.prize
    units = [role for role in cast.ROLES if not role.is_hero and role.race == _race(planet)]
    return planet.dice("champion").choice([role for role in units if role.star == strength.rarity])


def _race(planet):
    """The races hold the nebulae in turn, and raid one another's planets."""
    if planet.prize:
        return planet.prize.race
    races = list(cast.RACE_NAMES)
    home = races[(planet.chapter + planet.nebula % 100) % len(races)]
    dice = planet.dice("race")
    if planet.ends_nebula or dice.random() < HOME_RACE_SHARE:
        return home
    return dice.choice([race for race in races if race != home])


def _record(role, strength):
    return {
        "RoleId": role.id * 10 + NORMAL_VARIANT,
        "Level": strength.level,
        "Star": strength.star,
        "Quality": strength.quality,
        "SkillGrades": _skill_grades(role, strength.level, strength.quality if strength.skilled else 0),
        "Color": [255, 255, 255],
        "Hue": 0,
        "Scale": 1,
    }


def _skill_grades(role, level, quality):
    opened = {role.id * 10 + slot: level for slot, needed in SKILL_QUALITIES.items() if needed <= quality}
    return {role.id * 10 + 1: 1} | opened
