"""Outlines, as lists of points, and the chamfered plate that the interface is made of."""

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


def ngon(x, y, radius, sides, turn=0):
    return [polar(x, y, radius, turn + 360 * i / sides) for i in range(sides)]


def star(x, y, radius, inner=0.45, points=5, turn=0):
    return [polar(x, y, radius * (inner if i % 2 else 1), turn + 180 * i / points) for i in range(2 * points)]


def mirrored(points, x=0):
    """Half an outline, completed by its reflection in the upright line at x."""
    return list(points) + [(2 * x - px, py) for px, py in reversed(points)]


def disc(x, y, radius):
    """A circle as path data, for clips."""
    return f"M{x - radius:g} {y:g}a{radius:g} {radius:g} 0 1 0 {2 * radius:g} 0a{radius:g} {radius:g} 0 1 0 {-2 * radius:g} 0Z"


def plate(w, h, cut=12, colors=PANEL, edge=EDGE, width=2, glow=0):
    """A whole picture of a chamfered plate; `glow` is the room left around it for a light in the edge's colour."""
    picture = Svg(w, h)
    inset = width / 2 + glow
    light = picture.glow(edge, glow / 2.5) if glow else None
    points = chamfer(inset, inset, w - 2 * inset, h - 2 * inset, cut)
    return picture.poly(points, picture.linear(*colors), edge, width, filter=light, stroke_linejoin="miter")
