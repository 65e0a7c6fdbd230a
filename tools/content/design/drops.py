"""Where things drop, read from the campaign's reward lists."""

from collections import defaultdict

from . import table_file

# The player level at which each chapter opens.
CHAPTER_LEVELS = dict(enumerate([1, 10, 15, 22, 28, 33, 39, 45, 51, 56, 61, 65, 69, 73, 76, 79, 82, 85], 1))


def campaign_drops():
    """Item id to {planet id: track}. A planet that drops an item on both tracks is listed under the cheaper one."""
    drops = defaultdict(dict)
    for track in ("Ace", "Normal"):
        for chapter in CHAPTER_LEVELS:
            for nebula in range(1, 5):
                for key, reward in table_file.read(f"reward/{track.lower()}_{chapter}_{nebula}").items():
                    # A family also holds pools and choices, whose keys are no planets of the nebula.
                    if int(key) // 100 == chapter * 100 + nebula:
                        for item in reward["DesList"]:
                            drops[item][int(key)] = track
    return {item: dict(sorted(planets.items())) for item, planets in drops.items()}


def first_chapter(planets):
    return min(planets) // 10000
