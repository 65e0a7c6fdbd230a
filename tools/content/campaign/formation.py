"""Draws up a team: mirrored ranks, armour in front, guns and healers behind, no unit on another."""

from collections import defaultdict

from ..roster import cast

SIDE = 5  # A floor has this many columns and rows.
MIDDLE_ROW = SIDE // 2

# From the front: the builds that hold each line, and its share of a floor's cells.
LINES = [
    ((cast.TANK, cast.FIGHTER), 0.4),
    ((cast.FIGHTER, cast.STRIKER, cast.ASSASSIN, cast.MYSTIC), 0.35),
    ((cast.ARTILLERY, cast.STRIKER, cast.MYSTIC, cast.HEALER), 0.25),
]
MOST_HEALERS = 2

# By a unit's width in rows: the sets of rows in which it may stand together, each as near symmetry as it can be.
RANKS = {1: [(2,), (1, 3), (0, 4)], 2: [(0, 3), (1,), (2,)], 3: [(1,)]}


class Floor:
    """The ground or the air, while it is being filled."""

    def __init__(self, flies, room):
        self.flies = flies
        self.room = room
        self.taken = set()
        self.cells = defaultdict(list)  # Role to the cells of its units.

    def place(self, role, rows, first_column=0):
        """Puts a unit in each of the rows, in the foremost column that has room for all. Answers their cells."""
        depth, width = role.footprint
        for column in range(first_column, SIDE - depth + 1):
            area = {(column + x, row + y) for row in rows for x in range(depth) for y in range(width)}
            if not area & self.taken:
                self.taken |= area
                return [self.flies * SIDE * SIDE + column * SIDE + row + 1 for row in rows]
        return []

    def add_squad(self, role, room, first_column, dice):
        """Adds ranks of one role until the floor holds `room` cells or the role fits no more."""
        while ranks := [rows for rows in RANKS[role.footprint[1]] if self._affords(role, len(rows), room)]:
            # A lone wide unit stands off centre, so it is only used where a pair cannot be.
            if role.footprint[1] == 1:
                dice.shuffle(ranks)
                ranks.sort(key=lambda rows: (self._foremost(role, rows, first_column), rows == (0, 4)))
            cells = next(filter(None, (self.place(role, rows, first_column) for rows in ranks)), None)
            if not cells:
                return
            self.cells[role] += cells

    def _affords(self, role, count, room):
        if role.build is cast.HEALER and len(self.cells.get(role, [])) + count > MOST_HEALERS:
            return False
        return len(self.taken) + count * role.cells <= room

    def _foremost(self, role, rows, first_column):
        free = (column for column in range(first_column, SIDE)
                if not any((column + x, row) in self.taken for row in rows for x in range(role.footprint[0])))
        return next(free, SIDE)


def draw_up(race, strength, champion, dice):
    """The squads of a team as (role, cells), and the cell of its champion, if it has one."""
    floors = [Floor(False, strength.ground_cells), Floor(True, strength.air_cells)]
    roles = [role for role in cast.ROLES if role.race == race]
    champion_cell = None
    if champion:
        row = MIDDLE_ROW - champion.footprint[1] // 2
        [champion_cell] = floors[champion.flies].place(champion, [row], 0 if champion.build is cast.TANK else 2)

    for floor in floors[:strength.heroes]:
        hero = dice.choice([role for role in roles if role.is_hero and role.flies == floor.flies])
        column = 0 if hero.build is cast.TANK else 1
        floor.cells[hero] = floor.place(hero, [MIDDLE_ROW], column) or floor.place(hero, [MIDDLE_ROW])

    units = [role for role in roles if not role.is_hero and role.star <= strength.rarity]
    for floor in floors:
        _fill(floor, [role for role in units if role.flies == floor.flies], champion, dice)
    return [(role, sorted(cells)) for floor in floors for role, cells in floor.cells.items()], champion_cell


def _fill(floor, units, champion, dice):
    leaders = len(floor.taken)
    share_so_far = 0
    for first_column, (builds, share) in enumerate(LINES):
        share_so_far += share
        room = round(leaders + (floor.room - leaders) * share_so_far)
        candidates = [role for role in units if role.build in builds]
        dice.shuffle(candidates)
        candidates.sort(key=lambda role: (role in floor.cells, role != champion))
        for role in candidates:
            floor.add_squad(role, room, first_column, dice)
    # The smallest units close whatever gaps the lines have left.
    for role in sorted(units, key=lambda role: (role.cells, role not in floor.cells)):
        floor.add_squad(role, floor.room, 0, dice)
