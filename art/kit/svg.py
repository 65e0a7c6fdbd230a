"""A small SVG writer. Coordinates are pixels from the top left; any other SVG attribute is a keyword argument."""

import hashlib
from contextlib import contextmanager
from html import escape

from .palette import INK, WHITE, alpha

FONT = "Noto Sans CJK SC"
_NARROW = dict.fromkeys(" .,:;!'|il", 0.33) | dict.fromkeys("-/()", 0.39) | dict.fromkeys("%MWmw", 0.95)


def text_width(text, size):
    """Close to the width of bold type, and exact for digits and Chinese."""
    return size * sum(1.0 if ord(c) > 0x2000 else _NARROW.get(c, 0.68 if c.isupper() else 0.59) for c in text)


def _format(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else escape(str(value))


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{_format(value)}"'
                   for name, value in values.items() if value is not None)


def _stops(colors):
    """Each is a colour, spread evenly, or (offset, colour)."""
    stops = [c if isinstance(c, tuple) else (i / max(1, len(colors) - 1), c) for i, c in enumerate(colors)]
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{color}"/>' for offset, color in stops)


class Svg:
    """Shapes take `fill`, `stroke` and the stroke's `width`, and return the picture so that calls can be chained."""

    def __init__(self, width, height, view=None):
        """`view` is (x, y, width, height) when the drawing's coordinates are not the picture's pixels."""
        self.width, self.height = round(width), round(height)
        self.view = view or (0, 0, self.width, self.height)
        self._definitions = {}
        self._body = []

    @classmethod
    def centred(cls, width, height=None):
        """A picture whose origin is its middle."""
        height = height or width
        return cls(width, height, (-width / 2, -height / 2, width, height))

    def __str__(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{self._view_box()}"><defs>{"".join(self._definitions.values())}</defs>'
                f'{"".join(self._body)}</svg>')

    # Shapes.

    def raw(self, markup):
        self._body.append(markup)
        return self

    def shape(self, tag, geometry, fill=None, stroke=None, width=2, **style):
        if stroke:
            edge = {"stroke": stroke, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}
            style = edge | style
        return self.raw(f'<{tag}{_attributes(geometry | {"fill": fill or "none"} | style)}/>')

    def fill(self, paint, **style):
        return self.rect(*self.view, paint, **style)

    def rect(self, x, y, w, h, *paint, **style):
        return self.shape("rect", {"x": x, "y": y, "width": w, "height": h}, *paint, **style)

    def circle(self, x, y, radius, *paint, **style):
        return self.shape("circle", {"cx": x, "cy": y, "r": radius}, *paint, **style)

    def ellipse(self, x, y, rx, ry, *paint, **style):
        return self.shape("ellipse", {"cx": x, "cy": y, "rx": rx, "ry": ry}, *paint, **style)

    def path(self, data, *paint, **style):
        return self.shape("path", {"d": data}, *paint, **style)

    def poly(self, points, *paint, **style):
        return self.path(closed(points), *paint, **style)

    def line(self, points, stroke, width=2, **style):
        return self.path(outline(points), None, stroke, width, **style)

    def text(self, x, y, text, size, fill=WHITE, stroke=INK, width=None, **style):
        """Bold outlined type, centred on the point."""
        style = {"x": x, "y": y + size * 0.37, "font_family": FONT, "font_size": size, "font_weight": "bold",
                 "text_anchor": "middle"} | style
        edge = {"stroke": stroke, "stroke_width": width or size / 6, "stroke_linejoin": "round"}
        for paint in [{"fill": stroke} | edge] * bool(stroke) + [{"fill": fill}]:
            self.raw(f"<text{_attributes(style | paint)}>{escape(text)}</text>")
        return self

    def halo(self, x, y, radius, color, strength=1.0, ry=None):
        """A soft round light; much quicker to bake than a blur."""
        light = self.radial(alpha(color, strength), (0.4, alpha(color, strength * 0.4)), alpha(color, 0))
        return self.ellipse(x, y, radius, ry or radius, light)

    def inner_glow(self, points, color, radius, opacity):
        """Light that spills inward from an outline, and so never grows the picture's bounds."""
        with self.group(clip_path=self.clip(points)):
            self.poly(points, None, color, radius * 2, opacity=opacity, filter=self.blur(radius))
        return self

    def place(self, other, x=0, y=0, w=None, h=None):
        """Draws another picture, fitted into the box."""
        self._definitions |= other._definitions
        box = {"x": x, "y": y, "width": w or other.width, "height": h or other.height, "viewBox": other._view_box()}
        return self.raw(f'<svg{_attributes(box)}>{"".join(other._body)}</svg>')

    @contextmanager
    def group(self, at=(0, 0), rotate=0, scale=1, **style):
        """`with picture.group(...)` moves, turns, scales or styles all that is drawn inside."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        transform = f"translate({at[0]:g} {at[1]:g}) rotate({rotate:g}) scale({sx:g} {sy:g})"
        self.raw(f'<g{_attributes({"transform": transform} | style)}>')
        yield self
        self.raw("</g>")

    # Paints, filters and clips: each gives the value for a `fill`, `filter` or `clip_path`.

    def define(self, tag, content, **attributes):
        # Named after its content, so that pictures can be placed in one another without clashes.
        body = f"{_attributes(attributes)}>{content}</{tag}>"
        name = "d" + hashlib.sha1(body.encode()).hexdigest()[:10]
        self._definitions[name] = f'<{tag} id="{name}"{body}'
        return f"url(#{name})"

    def linear(self, *colors, start=(0, 0), end=(0, 1)):
        return self.define("linearGradient", _stops(colors), x1=start[0], y1=start[1], x2=end[0], y2=end[1])

    def radial(self, *colors, centre=(0.5, 0.5), radius=0.5):
        return self.define("radialGradient", _stops(colors), cx=centre[0], cy=centre[1], r=radius)

    def blur(self, radius):
        return self._filter(f'<feGaussianBlur stdDeviation="{radius}"/>')

    def glow(self, color, radius=4, offset=(0, 0)):
        """A light around the shape; with a dark colour and an offset, its shadow."""
        return self._filter(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/>'
            f'<feOffset dx="{offset[0]}" dy="{offset[1]}" result="spread"/>'
            f'<feFlood flood-color="{color}"/><feComposite in2="spread" operator="in" result="light"/>'
            '<feMerge><feMergeNode in="light"/><feMergeNode in="SourceGraphic"/></feMerge>')

    def clouds(self, frequency, seed=0, contrast=3.0, cover=0.5, octaves=4):
        """Wears the shape away into wisps. `frequency` is per pixel: one number, or (across, down) for bands."""
        across, down = frequency if isinstance(frequency, tuple) else (frequency, frequency)
        return self._filter(
            f'<feTurbulence type="fractalNoise" baseFrequency="{across:g} {down:g}" '
            f'numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {contrast:g} 0 0 0 {cover - contrast / 2:g}"/>'
            '<feComposite in="SourceGraphic" operator="in"/>', {"x": 0, "y": 0, "width": 1, "height": 1})

    def clip(self, points_or_path):
        data = points_or_path if isinstance(points_or_path, str) else closed(points_or_path)
        return self.define("clipPath", f'<path d="{data}"/>')

    def _filter(self, steps, region=None):
        # By default the whole picture and more: a thin line's own box leaves no room for its glow.
        _, _, w, h = self.view
        region = region or {"filterUnits": "userSpaceOnUse", "x": -2 * w, "y": -2 * h, "width": 4 * w, "height": 4 * h}
        return self.define("filter", steps, color_interpolation_filters="sRGB", **region)

    def _view_box(self):
        return " ".join(_format(float(value)) for value in self.view)


def outline(points):
    """Path data of a line through the points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def closed(points):
    return outline(points) + "Z"
