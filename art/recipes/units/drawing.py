"""Paints the parts of units: outlines in, shaded forms out. Here y points up, and units face right.

Points are written "x,y x,y ...". In a curved outline, a point followed by "!" is a sharp corner.
"""

import math

from kit.palette import INK, WHITE, alpha, lighten, mix
from kit.svg import Svg, outline

SUNLIGHT = "#fff8e6"
SHADOW = "#120c33"
CONTOUR = 1.5  # Pixels of ink around a whole part, whatever the unit's size.
CURVE_STEPS = 6


def parse(points):
    return [tuple(map(float, word.rstrip("!").split(","))) for word in points.split()]


def curve(points, closed):
    """A smooth line through the points."""
    knots = parse(points)
    count = len(knots)

    def tangent(index, word):
        before, after = (knots[i % count if closed else min(max(i, 0), count - 1)] for i in (index - 1, index + 1))
        return (0, 0) if word.endswith("!") else ((after[0] - before[0]) / 2, (after[1] - before[1]) / 2)

    tangents = [tangent(index, word) for index, word in enumerate(points.split())]
    line = []
    for start in range(count if closed else count - 1):
        end = (start + 1) % count
        for t in (step / CURVE_STEPS for step in range(CURVE_STEPS)):
            weights = (2 * t**3 - 3 * t**2 + 1, t**3 - 2 * t**2 + t, 3 * t**2 - 2 * t**3, t**3 - t**2)
            terms = (knots[start], tangents[start], knots[end], tangents[end])
            line.append(tuple(sum(w * term[axis] for w, term in zip(weights, terms)) for axis in (0, 1)))
    return line if closed else line + knots[-1:]


def oval(x, y, rx, ry):
    return [(x + rx * math.cos(i * math.tau / 32), y + ry * math.sin(i * math.tau / 32)) for i in range(32)]


def tube(spine, first, last):
    """The outline of a limb with round ends, whose width runs from `first` to `last`."""
    def around(index, turn):
        (ax, ay), (bx, by) = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        angle = math.atan2(by - ay, bx - ax) + math.radians(turn)
        radius = (first + (last - first) * (index / (len(spine) - 1)) ** 1.4) / 2
        return spine[index][0] + radius * math.cos(angle), spine[index][1] + radius * math.sin(angle)

    along = range(len(spine))
    return ([around(i, 90) for i in along] + [around(along[-1], turn) for turn in (54, 18, -18, -54)]
            + [around(i, -90) for i in reversed(along)] + [around(0, turn) for turn in (-126, -162, 162, 126)])


def bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


class Drawing:
    """Strokes are laid one over another, and each returns the drawing so that they can be chained."""

    def __init__(self, glow):
        self.glow = glow  # The colour of lights that name none.
        self.extent = []  # Points that enclose all that is drawn.
        self._solids = []
        self._strokes = []
        self.at(0, 0)

    def at(self, x, y, scale=1, turn=0):
        """Moves the origin of the strokes that follow; `turn` is in degrees, anticlockwise."""
        self._origin, self._scale, self._turn = (x, y), scale, math.radians(turn)
        return self

    def place(self, x, y):
        """Where a point of the current origin lies in the figure."""
        cos, sin = self._scale * math.cos(self._turn), self._scale * math.sin(self._turn)
        return self._origin[0] + x * cos - y * sin, self._origin[1] + x * sin + y * cos

    # Solid forms.

    def plate(self, color, points):
        return self._solid(color, parse(points))

    def blob(self, color, points):
        return self._solid(color, curve(points, closed=True))

    def orb(self, color, x, y, rx, ry=None):
        return self._solid(color, oval(x, y, rx, ry or rx))

    def box(self, color, left, bottom, width, height):
        right, top, cut = left + width, bottom + height, min(width, height) * 0.2
        return self._solid(color, [(left + cut, bottom), (right - cut, bottom), (right, bottom + cut),
                                   (right, top - cut), (right - cut, top), (left + cut, top), (left, top - cut),
                                   (left, bottom + cut)])

    def limb(self, color, points, first, last=None):
        return self._solid(color, tube(curve(points, closed=False), first, first if last is None else last))

    def horn(self, color, points, width):
        return self.limb(color, points, width, 0)

    def hoop(self, color, x, y, rx, ry, width):
        ring = oval(x, y, rx, ry)
        for paint, breadth in ((INK, width + 1.8), (mix(color, SHADOW, 0.3), width), (lighten(color), width * 0.4)):
            self._line(ring + ring[:1], paint, breadth)
        return self

    # Markings.

    def seam(self, points):
        return self._line(parse(points), alpha(SHADOW, 0.6), 0.8)

    def stripe(self, color, points, width=2):
        return self._line(curve(points, closed=False), color, width)

    def spot(self, color, x, y, rx, ry=None):
        points = self._claim(oval(x, y, rx, ry or rx))
        return self._add(lambda svg: svg.poly(points, color))

    def veil(self, color, points):
        """A membrane that lets the light through."""
        points = self._claim(curve(points, closed=True), 1)
        return self._add(lambda svg: svg.poly(points, svg.linear(alpha(lighten(color), 0.8), alpha(color, 0.35)),
                                              lighten(color, 0.6), 0.9))

    # Lights.

    def lamp(self, x, y, radius, color=None):
        color = color or self.glow
        (x, y), radius = self._claim([(x, y)], radius * 2.2)[0], radius * self._scale
        return self._add(lambda svg: svg.circle(x, y, radius + 0.8, INK).halo(x, y, radius * 2.2, color, 0.9).circle(
            x, y, radius, svg.radial(WHITE, lighten(color, 0.35), color, centre=(0.55, 0.4), radius=0.6)))

    def neon(self, points, width=1.4, color=None):
        return self._shine(parse(points), width, color)

    def halo(self, x, y, rx, ry, width=1.4, color=None):
        ring = oval(x, y, rx, ry)
        return self._shine(ring + ring[:1], width, color)

    def energy(self, points, color=None):
        """A shape made of light: a blade, a visor or a flame."""
        color = color or self.glow
        points = self._claim(curve(points, closed=True), 4)

        def paint(svg):
            for width, strength in ((7, 0.1), (4.5, 0.16), (2.2, 0.3)):
                svg.poly(points, None, alpha(color, strength), width)
            svg.poly(points, svg.radial(WHITE, (0.45, lighten(color, 0.55)), color, radius=0.6))
        return self._add(paint)

    def picture(self, pivot, zoom):
        """The finished picture at `zoom` pixels a unit, with its origin at the pivot."""
        left, bottom, right, top = bounds(self.extent + [pivot], (CONTOUR + 3) / zoom)
        width, height = math.ceil((right - left) * zoom), math.ceil((top - bottom) * zoom)
        svg = Svg(width, height, (left - pivot[0], pivot[1] - top, width / zoom, height / zoom))
        with svg.group(at=(-pivot[0], pivot[1])):
            for points in self._solids:
                svg.poly(points, INK, INK, 0.7 + 2 * CONTOUR / zoom)
            for stroke in self._strokes:
                stroke(svg)
        return svg

    def _claim(self, points, margin=0):
        """Takes room for the points, and gives them as the picture has them, with y down."""
        points = [self.place(*point) for point in points]
        left, bottom, right, top = bounds(points, margin * max(1, self._scale))
        self.extent += [(left, bottom), (right, top)]
        return [(x, -y) for x, y in points]

    def _add(self, stroke):
        self._strokes.append(stroke)
        return self

    def _line(self, points, color, width):
        points, width = self._claim(points, width / 2), width * self._scale
        return self._add(lambda svg: svg.line(points, color, width))

    def _shine(self, points, width, color):
        color = color or self.glow
        for paint, breadth in ((alpha(color, 0.14), width + 4), (alpha(color, 0.3), width + 1.8), (color, width),
                               (lighten(color, 0.8), width * 0.4)):
            self._line(points, paint, breadth)
        return self

    def _solid(self, color, points):
        points = self._claim(points)
        self._solids.append(points)
        return self._add(lambda svg: _shade(svg, points, color, self.glow))


def _shade(svg, points, color, glow):
    """Sunlight from above, a band of shadow below, and along the back a rim in the unit's own light."""
    left, top, right, bottom = bounds(points)
    area = abs(sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))) / 2
    girth = area / math.hypot(right - left, bottom - top)

    def edge(dx, dy, paint):
        frame = [(left - 9, top - 9), (right + 9, top - 9), (right + 9, bottom + 9), (left - 9, bottom + 9)]
        svg.path(f"{outline(frame)}Z{outline([(x + dx, y + dy) for x, y in points])}Z", paint, fill_rule="evenodd")

    svg.poly(points, svg.linear(mix(color, SUNLIGHT, 0.3), (0.42, color), mix(color, SHADOW, 0.3),
                                start=(0.62, 0), end=(0.38, 1)))
    with svg.group(clip_path=svg.clip(points)):
        edge(girth * 0.2, -girth * 0.36, alpha(SHADOW, 0.34))
        svg.halo(left + (right - left) * 0.62, top + (bottom - top) * 0.24, (right - left) * 0.3, WHITE, 0.42,
                 ry=(bottom - top) * 0.17)
        edge(min(1.5, girth * 0.25), -0.3, alpha(mix(glow, color, 0.4), 0.55))
        edge(-0.4, min(1.5, girth * 0.3), alpha(mix(color, SUNLIGHT, 0.75), 0.85))
    svg.poly(points, None, mix(color, INK, 0.85), 0.8)
