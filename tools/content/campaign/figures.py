"""Finds places for a chain of stops, so that it looks like a constellation and every name can be read."""

import math
from dataclasses import dataclass

ATTEMPTS = 20000


@dataclass(frozen=True)
class Sky:
    """Lengths are in design units, and places are measured from the middle of the sky."""
    width: int
    height: int
    room: tuple  # Two stops are at least this far apart across, or this far in height.
    stride: tuple  # The shortest and the longest link.
    clearance: int  # A link keeps this far from every stop but its own two.
    last_room: tuple = (0, 0)  # The same as `room`, for a last stop that is larger than the others.


def chain(dice, sky, count):
    """A chain that starts on the left, ends on the right, fills the sky and never crosses itself."""
    for _ in range(ATTEMPTS):
        stops = _walk(dice, sky, count)
        if len(stops) < count:
            continue
        xs, ys = zip(*stops)
        fills = max(xs) - min(xs) > 0.8 * sky.width and max(ys) - min(ys) > 0.7 * sky.height
        if fills and xs[-1] > 0.15 * sky.width:
            return [(round(x - (min(xs) + max(xs)) / 2), round(y - (min(ys) + max(ys)) / 2)) for x, y in stops]
    raise ValueError(f"{count} stops do not fit into {sky}")


def _walk(dice, sky, count):
    """Shorter than `count` when it has walked into a corner."""
    stops = [(sky.width * dice.uniform(-0.5, -0.3), sky.height * dice.uniform(-0.5, 0.5))]
    for _ in range(25 * count):
        heading, stride = dice.uniform(0, math.tau), dice.uniform(*sky.stride)
        stop = (stops[-1][0] + stride * math.cos(heading), stops[-1][1] + stride * math.sin(heading))
        if _fits(sky, stops, stop) and (len(stops) + 1 < count or _is_apart(stops, stop, sky.last_room)):
            stops.append(stop)
        if len(stops) == count:
            break
    return stops


def _fits(sky, stops, stop):
    x, y = stop
    if abs(x) > sky.width / 2 or abs(y) > sky.height / 2 or not _is_apart(stops, stop, sky.room):
        return False
    links = list(zip(stops, stops[1:]))
    return (all(_distance(stop, *link) > sky.clearance for link in links)
            and all(_distance(other, stops[-1], stop) > sky.clearance for other in stops[:-1])
            and not any(_cross(*link, stops[-1], stop) for link in links[:-1]))


def _is_apart(stops, stop, room):
    return all(abs(stop[0] - x) >= room[0] or abs(stop[1] - y) >= room[1] for x, y in stops)


def _distance(point, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    share = ((point[0] - start[0]) * dx + (point[1] - start[1]) * dy) / (dx * dx + dy * dy)
    share = min(1, max(0, share))
    return math.dist(point, (start[0] + share * dx, start[1] + share * dy))


def _cross(a, b, c, d):
    def is_left(start, end, point):
        return (end[0] - start[0]) * (point[1] - start[1]) > (end[1] - start[1]) * (point[0] - start[0])

    return is_left(a, b, c) != is_left(a, b, d) and is_left(c, d, a) != is_left(c, d, b)
