"""A unit's portrait: its own parts, close up, before its race's sky."""

from kit import shapes
from kit.palette import INK, WHITE, alpha, darken, lighten
from kit.svg import Svg
from recipes.units.figure import Rig

SIZE = 96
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


def portrait(figure, pictures, race, is_hero):
    left, bottom, right, top = figure.bounds()
    width, height = right - left, top - bottom
    x, y, radius = figure.face or (left + width * 0.54, bottom + height / 2, max(width, height) * 0.48)
    # A long ship fills more of the square when it climbs.
    climb = 24 if figure.rig is Rig.SHIP and not figure.face and width > height * 1.25 else 0
    sky = HERO_SKY if is_hero else SKIES[race]
    half = SIZE / 2
    svg = Svg.centred(SIZE)
    with svg.group(clip_path=svg.clip(shapes.chamfer(2 - half, 2 - half, SIZE - 4, SIZE - 4, 12))):
        svg.fill(svg.radial(lighten(sky, 0.25), darken(sky, 0.3), darken(sky, 0.75), centre=(0.6, 0.35), radius=0.8))
        svg.poly(shapes.star(8, -12, SIZE * 1.2, 0.14, 14), alpha(WHITE, 0.14 if is_hero else 0.06))
        rim = svg.glow(alpha(figure.glow, 0.8), 3)
        with svg.group(filter=rim), svg.group(rotate=-climb, scale=half / radius), svg.group(at=(-x, y)):
            _draw_figure(svg, figure, pictures)
        svg.fill(svg.linear((0.75, alpha(INK, 0)), alpha(INK, 0.45)))
    return svg
