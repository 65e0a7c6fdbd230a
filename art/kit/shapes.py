"""Outlines, as lists of points, and the plates and bands that the interface is made of."""

import math

from .palette import EDGE, PANEL
from .svg import Svg


def polar(x, y, radius, degrees):
    """Clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def chamfer(x, y, w, h, cut):
    """A box with its top-left and bottom-right corners cut; or give four cuts, clockwise from the top left."""
    a, b, c, d = cut if isinstance(cut, tuple) else (cut, 0, cut, 0)
    right, bottom = x + w, y + h
    return [(x, y + a), (x + a, y), (right - b, y), (right, y + b), (right, bottom - c), (right - c, bottom),
            (x + d, bottom), (x, bottom - d)]


def border(picture, cut, inset=1):
    """A chamfer that runs round a whole picture."""
    return chamfer(inset, inset, picture.width - 2 * inset, picture.height - 2 * inset, cut)


def ngon(x, y, radius, sides, turn=0):
    return [polar(x, y, radius, turn + 360 * i / sides) for i in range(sides)]


def star(x, y, radius, inner=0.45, points=5, turn=0):
    return [polar(x, y, radius * (inner if i % 2 else 1), turn + 180 * i / points) for i in range(2 * points)]


def cog(inner, outer, teeth, root, tip, turn=0):
    """About the origin. A tooth spreads `root` degrees to either side at the inner radius, and `tip` at the outer."""
    return [polar(0, 0, radius, turn + 360 * tooth / teeth + side) for tooth in range(teeth)
            for radius, side in ((inner, -root), (outer, -tip), (outer, tip), (inner, root))]


def ray(radius, start, end):
    """A wedge of light from the origin, between two angles."""
    return [(0, 0), polar(0, 0, radius, start), polar(0, 0, radius, end)]


def mirrored(points, x=0):
    """Half an outline, completed by its reflection in the upright line at x."""
    return list(points) + [(2 * x - px, py) for px, py in reversed(points)]


def disc(x, y, radius):
    """A circle as path data, for clips."""
    half = f"a{radius:g} {radius:g} 0 1 0"
    return f"M{x - radius:g} {y:g}{half} {2 * radius:g} 0{half} {-2 * radius:g} 0Z"


def band(w, h, *colors, across=False):
    """A whole picture that runs through the colours, from top to bottom or from left to right."""
    picture = Svg(w, h)
    return picture.fill(picture.linear(*colors, end=(1, 0) if across else (0, 1)))


def plate(w, h, cut=12, colors=PANEL, edge=EDGE, width=2, glow=0):
    """A whole picture of a chamfered plate; `glow` is the room left around it for a light in the edge's colour."""
    picture = Svg(w, h)
    light = picture.glow(edge, glow / 2.5) if glow else None
    points = border(picture, cut, width / 2 + glow)
    return picture.poly(points, picture.linear(*colors), edge, width, filter=light, stroke_linejoin="miter")
