"""A planet or a star as layers that spin, breathe or hover. One design gives its armature and its flat icon."""

from kit.armature import Armature
from kit.palette import BLACK, WHITE, alpha, darken, lighten
from kit.shapes import disc
from kit.svg import Svg

SHARPNESS = 2  # Pixels to a unit: the front planet is shown at about twice its size.
LOOP = 1200  # Frames, or 40 seconds.


class Body:
    def __init__(self, name, radius=42, reach=62):
        """Nothing may be drawn further than `reach` from the middle. A tap counts where the body is drawn opaque, and
        within `reach` where no other body is drawn."""
        self.name, self.radius, self.reach = name, radius, reach
        self.layers = []

    def layer(self, turns=0, breaths=0, hovers=0):
        """A new picture on top, which does each of the three so often in a loop."""
        side = 2 * self.reach
        picture = Svg(side * SHARPNESS, side * SHARPNESS, (-self.reach, -self.reach, side, side))
        self.layers.append((picture, turns, breaths, hovers))
        return picture

    def globe(self, color, seed, bands=False, land=None, air=None, glowing=False):
        """A sphere whose weather turns under a light that stays at the top left."""
        r, air = self.radius, air or lighten(color, 0.45)
        p = self.layer()
        edge = r / min(self.reach, r * 1.45)
        p.circle(0, 0, r / edge,
                 p.radial((edge - 0.03, alpha(air, 0.75)), (edge + 0.08, alpha(air, 0.22)), (1, alpha(air, 0))))
        p.circle(0, 0, r, color)
        grain = (0.7 / r, 4.5 / r) if bands else 2.1 / r
        with p.group(rotate=-16, clip_path=p.clip(disc(0, 0, r))):
            p.circle(0, 0, r, land or darken(color, 0.5), filter=p.clouds(grain, seed, 5 if bands else 14, 0.4))
            p.circle(0, 0, r, lighten(color, 0.6), filter=p.clouds(grain, seed + 5, 3.5, 0.05))
        p = self.layer(turns=1)
        p.circle(0, 0, r, alpha(WHITE, 0.25 if bands else 0.6), filter=p.clouds((1.6 / r, 3 / r), seed + 9, 4, 0.0))
        p = self.layer()
        night = alpha(darken(color, 0.5), 0.55) if glowing else alpha("#03020f", 0.85)
        light = p.radial(alpha(WHITE, 0.4), (0.35, alpha(WHITE, 0)), (0.5, alpha(BLACK, 0.05)), (1, night),
                         centre=(0.33, 0.28), radius=0.8)
        p.circle(0, 0, r, light)
        p.circle(0, 0, r, p.radial((0.8, alpha(air, 0)), (1, alpha(air, 0.55))), alpha(air, 0.8), 0.7)
        return self

    def ring(self, front, color, radius, width, tilt=-18, squash=0.3, y=0, **style):
        """The half of a flat ring that lies before the sphere, or behind it."""
        p = self.layer()
        with p.group((0, y), tilt):
            arc = f"M{-radius} 0A{radius} {radius * squash:g} 0 0 {0 if front else 1} {radius} 0"
            p.path(arc, None, color if front else darken(color, 0.3), width, stroke_linecap="butt", **style)
            p.path(arc, None, alpha(WHITE, 0.7 if front else 0.3), width / 5, stroke_linecap="butt")
        return p

    def armature(self):
        armature = Armature(self.name)
        play = armature.animation("play1", LOOP, loop=True)
        for index, (picture, turns, breaths, hovers) in enumerate(self.layers):
            bone = f"layer_{index}"
            armature.bone(bone, picture, scale=1 / SHARPNESS)
            if turns:
                play.key(bone, rotation=[0, 360 * turns])
            if breaths:
                play.key(bone, "inOut", opacity=[1, 0.35] * breaths + [1])
            if hovers:
                play.key(bone, "inOut", y=[-2, 2] * hovers + [-2])
        return armature

    def icon(self, side):
        picture = Svg(side, side)
        for layer, *_ in self.layers:
            picture.place(layer, 0, 0, side, side)
        return picture
