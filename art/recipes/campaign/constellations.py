"""Each nebula as its chapter's page shows it: a star for each planet, where the nebula's own map has that planet."""

import json
import random

from kit.palette import GOLD, WHITE, alpha
from kit.shapes import star
from kit.svg import Svg

SCALE = (0.27, -0.33)


def stars_of(layout):
    [galaxy] = layout["children"]
    places = (node["at"].split()[1:] for node in galaxy["children"] if "button" in node)
    return [(int(x) * SCALE[0], int(y) * SCALE[1]) for x, y in places]


def figure(stars, seed):
    picture, dice = Svg.centred(250, 156), random.Random(seed)
    picture.line(stars, alpha(WHITE, 0.16), 6).line(stars, alpha(WHITE, 0.8), 1.6)
    for x, y in stars:
        color, size = (GOLD, 19) if (x, y) == stars[-1] else (WHITE, dice.uniform(9, 15))
        picture.halo(x, y, size * 1.1, color, 0.8).poly(star(x, y, size, 0.17, 4), color).circle(x, y, size / 4, WHITE)
    return picture


def bake(out):
    for nebula, row in out.table("fight_nebular")["Nebular"].items():
        layout = json.loads(out.read(f"res/{row['JsonPath']}"))
        out.picture(f"publish/ui/paotu/constellation/{nebula}.png", figure(stars_of(layout), nebula))
