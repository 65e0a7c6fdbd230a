"""A unit's portrait and its card: its own parts before its race's sky."""

from kit import shapes
from kit.palette import INK, WHITE, alpha, darken, lighten
from kit.svg import Svg
from recipes.units.figure import Rig

SIZE = 96
CELL = 100  # A cell of the team set-up's grid.
SKIES = {1: "#23508c", 2: "#2c7a62", 3: "#4a44b0"}  # By race.
HERO_SKY = "#c2542a"
_SHADE = '<feColorMatrix values=".62 0 0 0 0  0 .62 0 0 0  0 0 .72 0 0  0 0 0 1 0"/>'


def _draw_figure(svg, figure, pictures):
    """Draws the rest pose in the design's own units, with y down."""
    shade = svg.define("filter", _SHADE, color_interpolation_filters="sRGB")
    for part in sorted(figure.parts, key=lambda part: part.depth):
        picture = pictures.get(part.drawing)
        if picture:
            with svg.group(at=(part.pivot[0], -part.pivot[1]), filter=shade if part.original else None):
                svg.place(picture, *picture.view)


def _framed(figure, pictures, sky, size, focus, zoom, climb=0):
    """`focus` is the point of the design that comes to the middle."""
    width, height = size
    svg = Svg.centred(width, height)
    with svg.group(clip_path=svg.clip(shapes.chamfer(2 - width / 2, 2 - height / 2, width - 4, height - 4, 12))):
        svg.fill(svg.radial(lighten(sky, 0.25), darken(sky, 0.3), darken(sky, 0.75), centre=(0.6, 0.35), radius=0.8))
        svg.poly(shapes.star(8, -12, max(size) * 1.2, 0.14, 14), alpha(WHITE, 0.14 if sky == HERO_SKY else 0.06))
        rim = svg.glow(alpha(figure.glow, 0.8), 3)
        with svg.group(filter=rim), svg.group(rotate=-climb, scale=zoom), svg.group(at=(-focus[0], focus[1])):
            _draw_figure(svg, figure, pictures)
        svg.fill(svg.linear((0.75, alpha(INK, 0)), alpha(INK, 0.45)))
    return svg


def portrait(figure, pictures, race, is_hero):
    left, bottom, right, top = figure.bounds()
    width, height = right - left, top - bottom
    x, y, radius = figure.face or (left + width * 0.54, bottom + height / 2, max(width, height) * 0.48)
    # A long ship fills more of the square when it climbs.
    climb = 24 if figure.rig is Rig.SHIP and not figure.face and width > height * 1.25 else 0
    sky = HERO_SKY if is_hero else SKIES[race]
    return _framed(figure, pictures, sky, (SIZE, SIZE), (x, y), SIZE / 2 / radius, climb)


def card(figure, pictures, race, is_hero, columns, rows):
    """As large as the cells that the unit takes. A figure of another shape is cropped, and keeps its head."""
    left, bottom, right, top = figure.bounds()
    size = columns * CELL, rows * CELL
    fits = (size[0] - 16) / (right - left), (size[1] - 16) / (top - bottom)
    # A single cell's width or height leaves too little of a figure that is shown whole.
    zoom = min(min(fits) * (1.55 if rows == 1 else 1.3 if columns == 1 else 1.05), sum(fits) / 2)
    reach_x, reach_y = (size[0] - 16) / zoom / 2, (size[1] - 16) / zoom / 2
    middle = (left + right) / 2, (bottom + top) / 2
    x, y = figure.face[:2] if figure.face else middle
    focus = (middle[0] if 2 * reach_x >= right - left else min(max(x, left + reach_x), right - reach_x),
             middle[1] if 2 * reach_y >= top - bottom else min(max(y, bottom + reach_y), top - reach_y))
    return _framed(figure, pictures, HERO_SKY if is_hero else SKIES[race], size, focus, zoom)
