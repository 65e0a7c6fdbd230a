"""The planets of the campaign: one for each planet reward of the Ace track."""

import random
from dataclasses import dataclass

from ..roster import cast, drops
from ..roster.roles import PIECE_BASE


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


def planets_of(chapter):
    items = drops.chapter_drops("Ace", chapter)
    return [Planet(planet, index / (len(items) - 1), planet + 1 not in items, _prize(items[planet]))
            for index, planet in enumerate(sorted(items))]


def _prize(items):
    return next((cast.BY_ID[item - PIECE_BASE] for item in items if item - PIECE_BASE in cast.BY_ID), None)
