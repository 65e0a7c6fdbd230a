"""Where things drop, read from the campaign's reward lists."""

from collections import defaultdict

from .. import table_file

# The player level at which each chapter opens.
CHAPTER_LEVELS = dict(enumerate([1, 10, 15, 22, 28, 33, 39, 45, 51, 56, 61, 65, 69, 73, 76, 79, 82, 85], 1))


def reward_family(track, nebula):
    return f"{track.lower()}_{nebula // 100}_{nebula % 100}"


def chapter_drops(track, chapter):
    """Planet id to the items that it drops."""
    drops = {}
    for nebula in range(chapter * 100 + 1, chapter * 100 + 5):
        rewards = table_file.read(f"reward/{reward_family(track, nebula)}")
        # A family also holds pools and choices, whose keys are no planets of the nebula.
        drops |= {int(key): reward["DesList"] for key, reward in rewards.items() if int(key) // 100 == nebula}
    return drops


def campaign_drops():
    """Item id to {planet id: track}. A planet that drops an item on both tracks is listed under the cheaper one."""
    drops = defaultdict(dict)
    for track in ("Ace", "Normal"):
        for chapter in CHAPTER_LEVELS:
            for planet, items in chapter_drops(track, chapter).items():
                for item in items:
                    drops[item][planet] = track
    return {item: dict(sorted(planets.items())) for item, planets in drops.items()}


def first_chapter(planets):
    return min(planets) // 10000
