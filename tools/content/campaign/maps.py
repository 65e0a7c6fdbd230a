"""The layouts of the chapters' pages and of the nebulae's planet maps, made of the theme's star-chart templates."""

import json
import math
import random

from .. import table_file
from . import figures, names

CHAPTER_SKY = figures.Sky(width=650, height=310, room=(265, 215), stride=(295, 400), clearance=170)
RING_ROOM = (150, 152)  # The last planet of a nebula is larger, and has a ring.
# By the most planets that each is for.
NEBULA_SKIES = {
    2: figures.Sky(width=440, height=170, room=(200, 200), stride=(340, 460), clearance=150),
    3: figures.Sky(width=620, height=240, room=(200, 200), stride=(280, 380), clearance=150),
    5: figures.Sky(width=740, height=300, room=(170, 180), stride=(210, 320), clearance=140),
    9: figures.Sky(width=780, height=330, room=(150, 160), stride=(160, 250), clearance=115),
    11: figures.Sky(width=800, height=340, room=(135, 148), stride=(145, 210), clearance=100, last_room=RING_ROOM),
    15: figures.Sky(width=820, height=350, room=(124, 138), stride=(128, 175), clearance=90, last_room=RING_ROOM),
}
# The middle of each sky, above the middle of its page: clear of the top bar, with room for the names beneath.
CHAPTER_LIFT, NEBULA_LIFT = -32, -4
NAME_DROP = 71  # Below a planet, and the stars that the game puts under it.

HUES = ["#3f9cff", "#b45cff", "#2fd8c0", "#ff7a4a", "#ff5cb0", "#6a78ff", "#7ad84a", "#8a5cff", "#45d0ff"]
# How many of each art/recipes/campaign draws.
CLOUDS, GRIDS, PLANET_VARIANTS = 5, 3, 2


def write(chapters, nebulae, planets):
    """Each argument is a sheet of the chart."""
    for chapter, row in chapters.items():
        members = {nebula: member for nebula, member in nebulae.items() if member["ChapterId"] == int(chapter)}
        _write(row["JsonPath"], "map", *_chapter_page(int(chapter), members))
    for nebula, row in nebulae.items():
        members = [planet for planet in planets.values() if planet["Nebular"] == nebula]
        _write(row["JsonPath"], "galaxy_panel", *_planet_map(nebula, members))


def _chapter_page(chapter, nebulae):
    dice = random.Random(f"{chapter} page")
    stops = [(x, y + CHAPTER_LIFT) for x, y in figures.chain(dice, CHAPTER_SKY, len(nebulae))]
    routes = [_route(number, *link) for number, link in enumerate(zip(stops, stops[1:]), 1)]
    buttons = [{"constellation": _leaf(row), "id": nebula, "number": nebula % 100, "name": row["Name"],
                **_cloud_of(nebula), "at": _at(*stop)} for (nebula, row), stop in zip(nebulae.items(), stops)]
    # Over its button and not in it, so that a nebula can still be made out while it is dark.
    traces = [{"constellation_trace": f"trace_{nebula % 100}", "id": nebula, "name": row["Name"], "at": _at(*stop)}
              for (nebula, row), stop in zip(nebulae.items(), stops)]
    sky = {"grid": 1 + chapter % GRIDS, "cloud": 1 + chapter % CLOUDS, "hue": dice.choice(HUES[:2]), "light": 70}
    return sky, routes + buttons + traces


def _route(number, start, end):
    return {"image": f"route_{number}", "src": "ui/paotu/route.png", "size": [round(math.dist(start, end)) - 200, 12],
            "rotation": round(-math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))),
            "at": _at((start[0] + end[0]) // 2, (start[1] + end[1]) // 2 + 10)}


def _planet_map(nebula, planets):
    dice = random.Random(f"{nebula} map")
    sky = next(sky for most, sky in NEBULA_SKIES.items() if len(planets) <= most)
    buttons, labels = [], []
    for row, (x, y) in zip(planets, figures.chain(dice, sky, len(planets))):
        is_last = row is planets[-1]
        picture = f"{names.world_of(row['Name'])}_{'ringed' if is_last else dice.randint(1, PLANET_VARIANTS)}"
        buttons.append({"button": _leaf(row), "src": f"ui/paotu/planet/{picture}.png", "z": 1,
                        "at": _at(x, y + NEBULA_LIFT)})
        # Beside its button and not in it, so that it can still be read while the planet is dark.
        labels.append({"label": f"name_{len(buttons)}", "style": "planet_name", "text": row["Name"],
                       **({"color": "gold"} if is_last else {}), "at": _at(x, y + NEBULA_LIFT - NAME_DROP)})
    return {"grid": 1 + nebula % GRIDS, **_cloud_of(nebula), "light": 190}, buttons + labels


def _cloud_of(nebula):
    """The same on the chapter's page and behind the planets; no two of a chapter are alike."""
    dice = random.Random(f"{nebula // 100} clouds")
    place = nebula % 100 - 1
    return {"cloud": dice.sample(range(1, CLOUDS + 1), 4)[place], "hue": dice.sample(HUES, 4)[place]}


def _leaf(row):
    return row["UIName"].rpartition(".")[2]


def _at(x, y):
    return f"center {x} {y}"


def _write(path, group, sky, nodes):
    def text(node):
        return json.dumps(node, ensure_ascii=False)

    children = ",\n".join(f"    {text(node)}" for node in nodes)
    layout = (f'{text({"star_chart": ""} | sky)[:-1]}, "children": [\n'
              f'  {{"panel": "{group}", "children": [\n{children}\n  ]}}\n]}}\n')
    table_file.write_file(f"res/{path}", layout)
