"""How hard the campaign is. Every figure that decides a fight is here; run `make content` after changing one."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Gate:
    """What the last planet of a chapter adds, so that it turns back the fleet of two chapters earlier."""

    levels: int = 0
    stars: int = 0
    heroes: int = 0  # One fewer where a second hero's skill would leave the fight to luck.


@dataclass(frozen=True)
class Chapter:
    """The Normal enemies of a chapter. A pair runs from its first planet to its last; more points are spread evenly
    between them."""

    levels: tuple
    cells: tuple  # The room that a team takes on both floors together.
    star: int
    quality: int
    heroes: int  # On an ordinary planet.
    air_share: float  # Of the cells.
    gate: Gate = Gate()


CURVE = {
    # The first nebula stays gentle for the guide's lessons; the fourth, the chapter's end, is a real fight.
    1: Chapter((2, 5.5, 10), (7, 10, 20), 1, 1, 0, 0.15, Gate(levels=4)),
    2: Chapter((10, 13), (11, 13), 1, 2, 0, 0.2),
    3: Chapter((14, 20), (13, 15), 1, 2, 0, 0.25),
    4: Chapter((22, 26), (16, 18), 1, 3, 1, 0.25),
    5: Chapter((28, 31), (20, 22), 1, 3, 1, 0.3),
    6: Chapter((33, 37), (19, 21), 1, 4, 1, 0.3, Gate(heroes=-1)),
    7: Chapter((39, 43), (24, 26), 1, 5, 1, 0.3),
    8: Chapter((45, 49), (25, 27), 2, 5, 1, 0.35),
    9: Chapter((51, 54), (30, 33), 2, 6, 1, 0.35),
    10: Chapter((56, 59), (27, 29), 2, 6, 2, 0.35),
    11: Chapter((61, 63), (33, 35), 3, 7, 2, 0.4, Gate(levels=5)),
    12: Chapter((65, 67), (33, 35), 3, 7, 2, 0.4, Gate(levels=2)),
    13: Chapter((69, 71), (37, 39), 3, 9, 2, 0.4, Gate(levels=12)),
    14: Chapter((73, 74), (37, 38), 3, 9, 2, 0.4, Gate(levels=2, stars=1)),
    15: Chapter((76, 77), (37, 38), 3, 9, 2, 0.45, Gate(levels=12)),
    16: Chapter((79, 80), (37, 38), 3, 10, 2, 0.45, Gate(levels=3, stars=1, heroes=-1)),
    17: Chapter((82, 83), (40, 42), 3, 10, 2, 0.45, Gate(levels=6, stars=1)),
    18: Chapter((85, 88), (39, 40), 3, 10, 2, 0.45, Gate(levels=8, stars=1, heroes=-1)),
}

# The last planet of a nebula.
FINALE_EXTRA_LEVELS = 1
FINALE_CELLS = 1.15
FINALE_HERO_CHAPTER = 2  # From here on it brings one more hero, up to one on each floor.

# A battle of several stages is fought by the same survivors throughout, so each of its teams is smaller.
STAGE_CELLS = {1: [1], 2: [0.5, 0.85], 3: [0.4, 0.5, 0.8]}
TWO_STAGES_CHAPTER = 3  # From here on the last planet of a chapter has two stages.
THREE_STAGES_CHAPTER = 8  # From here on it has three, and that of every other nebula has two.

# The Ace team of a planet is its Normal team, stronger.
ACE_EXTRA_LEVELS = 5
ACE_LOWEST_LEVEL = 8
ACE_EXTRA_STARS = 1
ACE_EXTRA_QUALITY = 1
ACE_FIRST_CHAPTER_QUALITY = 2

# The chapter from which roles of each rarity are met.
RARITY_CHAPTERS = {1: 1, 2: 3, 3: 6}
# The player has nothing that flies before this planet.
FIRST_AIR_PLANET = 10204
# Before this chapter Normal enemies have only their normal attack.
FIRST_SKILL_CHAPTER = 2


@dataclass(frozen=True)
class Strength:
    """One Normal team."""

    level: int
    star: int
    quality: int
    ground_cells: int
    air_cells: int
    heroes: int
    rarity: int
    skilled: bool


def stages(planet):
    """The strength of each Normal team that the planet's battle is fought against."""
    chapter = CURVE[planet.chapter]
    level = round(between(chapter.levels, planet.progress))
    cells = between(chapter.cells, planet.progress)
    heroes = chapter.heroes
    if planet.ends_nebula:
        level += FINALE_EXTRA_LEVELS
        cells *= FINALE_CELLS
        heroes = min(heroes + (planet.chapter >= FINALE_HERO_CHAPTER), 2)
    star = chapter.star
    if planet.ends_chapter:
        level += chapter.gate.levels
        star += chapter.gate.stars
        heroes += chapter.gate.heroes
    air_share = chapter.air_share if planet.id >= FIRST_AIR_PLANET else 0
    rarity = max(rarity for rarity, first in RARITY_CHAPTERS.items() if first <= planet.chapter)

    shares = STAGE_CELLS[_stage_count(planet)]
    return [
        Strength(level, star, chapter.quality,
                 ground_cells=round(cells * share * (1 - air_share)),
                 air_cells=round(cells * share * air_share),
                 heroes=heroes if stage == len(shares) else 0,
                 rarity=rarity,
                 skilled=planet.chapter >= FIRST_SKILL_CHAPTER)
        for stage, share in enumerate(shares, 1)
    ]


def _stage_count(planet):
    return (1 + (planet.ends_chapter and planet.chapter >= TWO_STAGES_CHAPTER)
            + (planet.ends_nebula and planet.chapter >= THREE_STAGES_CHAPTER))


def between(points, progress):
    """The value at that progress, from 0 to 1, of a line through points spread evenly over it."""
    place = progress * (len(points) - 1)
    step = min(int(place), len(points) - 2)
    return points[step] + (points[step + 1] - points[step]) * (place - step)
