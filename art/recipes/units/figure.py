"""A unit as its designer sees it: parts that hang from one another, each with its way of moving."""

from dataclasses import dataclass
from enum import Enum

from recipes.units.drawing import Drawing, bounds

Rig = Enum("Rig", "SOLDIER WALKER VEHICLE CRAWLER FLYER SHIP")
Attack = Enum("Attack", "SHOOT SWING LUNGE CONJURE")
# FRAME is the whole figure. The motions from WING on never rest; the others are posed.
Motion = Enum("Motion", "FRAME BODY HEAD JAW GUN ARM LEG SHIN CLAW WHEEL WING SWAY SPIN JET HOVER PULSE")

# Depths. Parts of one depth are drawn in the order in which they are made, and a far side FAR_SIDE below its near side.
BEHIND, FAR_SIDE, REAR, BACKDROP, FLOOR = -1, -2, -4, -7, -8


@dataclass
class Part:
    name: str
    motion: Motion
    pivot: tuple
    parent: "Part"
    depth: int
    drawing: Drawing
    phase: float = 0  # How far it lags in a cycle, from 0 to 1.
    original: "Part" = None  # The part of which this one is the far side.

    @property
    def shift(self):
        """How far it lies from where its drawing was made."""
        x, y = (self.original or self).pivot
        return self.pivot[0] - x, self.pivot[1] - y


class Figure:
    """Designs are about 100 across; `size` scales them to the screen. Those that walk stand on y = 0."""

    def __init__(self, rig, attack, glow, size, waist=(0, 0), flies=False):
        self.rig, self.attack, self.glow, self.size = rig, attack, glow, size
        self.flies = flies or rig in (Rig.FLYER, Rig.SHIP)
        self.frame = Part("frame", Motion.FRAME, (0, 0), None, 0, Drawing(glow))
        self.parts = [self.frame]
        self.body = self.part(Motion.BODY, *waist, on=self.frame.drawing)
        self.muzzle = None  # The part that attacks leave from, and the point on it.
        self.face = None  # The middle and the radius of what the portrait shows; by default, everything.

    def part(self, motion, x, y, on=None, depth=0, phase=0):
        """Adds a part that turns about (x, y) and hangs on the body, or `on` another; gives its drawing."""
        drawing = Drawing(self.glow)
        name = f"{motion.name.lower()}{len(self.parts)}"
        self.parts.append(Part(name, motion, (x, y), self._part_of(on or self.body), depth, drawing, phase))
        return drawing

    def foot(self, motion, x, y, **options):
        """Adds a part that stays on the ground while the body bobs."""
        return self.part(motion, x, y, on=self.frame.drawing, **options)

    def pair(self, drawing, dx, dy=0, lag=0.5):
        """Repeats a part, with all that hangs on it, in the shade of the unit's far side."""
        def repeat(part, parent):
            twin = Part(f"{part.name}_far", part.motion, (part.pivot[0] + dx, part.pivot[1] + dy), parent,
                        part.depth + FAR_SIDE, part.drawing, part.phase + lag, part)
            children = [child for child in self.parts if child.parent is part and not child.original]
            self.parts.append(twin)
            for child in children:
                repeat(child, twin)

        near = self._part_of(drawing)
        repeat(near, near.parent)

    def fires(self, drawing, x, y):
        self.muzzle = self._part_of(drawing), drawing.place(x, y)

    def bounds(self):
        """Left, bottom, right and top at rest; exhaust flames do not count."""
        solid = [part for part in self.parts if part.motion is not Motion.JET]
        return bounds([(x + part.shift[0], y + part.shift[1]) for part in solid for x, y in part.drawing.extent])

    def _part_of(self, drawing):
        return next(part for part in self.parts if part.drawing is drawing)
