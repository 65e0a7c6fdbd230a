"""The planets of the campaign: one for each planet reward of the Ace track."""

import random
from dataclasses import dataclass

from design import cast, table_file
from design.roles import PIECE_BASE

ROLES = {role.id: role for role in cast.ROLES}


@dataclass(frozen=True)
class Planet:
    id: int
    progress: float  # Through its chapter, from 0 to 1.
    ends_nebula: bool
    prize: cast.Role | None  # The unit whose pieces its Ace track drops.

    @property
    def number(self):
        return self.id % 100

    @property
    def nebula(self):
        return self.id // 100

    @property
    def chapter(self):
        return self.id // 10000

    @property
    def ends_chapter(self):
        return self.progress == 1

    def dice(self, purpose):
        """A generator for one decision about this planet, so that changing one rule leaves all else as it was."""
        return random.Random(f"{self.id} {purpose}")


def reward_family(track, nebula):
    return f"{track.lower()}_{nebula // 100}_{nebula % 100}"


def planets_of(chapter):
    drops = {}
    for nebula in range(chapter * 100 + 1, chapter * 100 + 5):
        rewards = table_file.read(f"reward/{reward_family('Ace', nebula)}")
        drops |= {int(key): reward["DesList"] for key, reward in rewards.items() if int(key) // 100 == nebula}
    return [Planet(planet, index / (len(drops) - 1), planet + 1 not in drops, _prize(drops[planet]))
            for index, planet in enumerate(sorted(drops))]


def _prize(items):
    return next((ROLES[item - PIECE_BASE] for item in items if item - PIECE_BASE in ROLES), None)
