"""Quality frames and stars. A frame is hollow, and is laid over the icon of its hero or item."""

from kit import shapes
from kit.palette import INK, alpha
from kit.svg import Svg

SIZE = 96
MAX_STARS = 5
# White, green, blue, purple and orange, each lit and plain.
ITEM_QUALITIES = (("#ffffff", "#9fb0c4"), ("#8dff7a", "#1fb83a"), ("#6cc8ff", "#1672f0"), ("#e69bff", "#a02cf0"),
                  ("#ffe07a", "#ff7d14"))
# A hero's quality is a colour and a step within it, shown as gems on the top edge.
HERO_QUALITIES = [(colors, step) for colors, steps in zip(ITEM_QUALITIES, (1, 2, 3, 5, 1)) for step in range(steps)]


def frame(colors, cut=12):
    p = Svg(SIZE, SIZE)
    points = shapes.border(p, cut, 2)
    p.inner_glow(points, colors[1], 4, 0.55).poly(points, None, INK, 4.5)
    return p.poly(points, None, p.linear(*colors), 3)


def fragment_frame(colors):
    """It loses the corners that the item shader clips from a fragment's icon."""
    corners = "M2 2H13L2 13ZM94 2V13L83 2ZM94 94H83L94 83ZM2 94V83L13 94Z"
    return frame(colors, (17, 17, 17, 17)).path(corners, colors[0], INK, 1.2)


def hero_frame(colors, step):
    p = frame(colors)
    for gem in range(step):
        p.poly(shapes.ngon(SIZE / 2 + (gem - (step - 1) / 2) * 14, 7.5, 7, 4), colors[0], INK, 1.5)
    return p


def gold_star(p, x, y, radius):
    p.poly(shapes.star(x, y, radius, 0.48), p.linear("#fff09a", "#ffc53d", "#f08a14"), "#4a2600", radius / 8)
    return p.poly(shapes.star(x, y, radius / 2, 0.48), alpha("#fff8d0", 0.55))


def star_row(count):
    p = Svg(90, 20)
    for index in range(count):
        gold_star(p, 45 + (index - (count - 1) / 2) * 17, 11, 9.5)
    return p


def bake(out):
    for quality, colors in enumerate(ITEM_QUALITIES, 1):
        out.picture(f"publish/ui/item/pj_{quality}.png", frame(colors))
        out.picture(f"publish/ui/item/s_pj_{quality}.png", fragment_frame(colors))
    for quality, (colors, step) in enumerate(HERO_QUALITIES, 1):
        out.picture(f"publish/ui/hero/pj_{quality}.png", hero_frame(colors, step))
    for count in range(MAX_STARS + 1):
        out.picture(f"publish/ui/hero/star_{count}.png", star_row(count))
    out.pictures("publish/ui/common", {
        "star_on": gold_star(Svg(64, 64), 32, 34, 30),
        "star_off": Svg(64, 64).poly(shapes.star(32, 34, 30, 0.48), "#33466a", "#0b1426", 3.5)
                               .poly(shapes.star(32, 34, 19, 0.48), "#22324f"),
    })
