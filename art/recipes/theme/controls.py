"""Buttons, tabs, check boxes and badges, each in all its states."""

from kit import shapes
from kit.palette import EDGE, GOLD, ICE, INK, TEXT, WHITE, alpha
from kit.svg import Svg

# The top, middle and bottom of the face, and the edge.
FACES = {
    "blue": ("#3b9fdc", "#2373b0", "#17508a", "#7fdcff"),
    "orange": ("#ffd06a", "#f9a234", "#e5761a", "#fff0c0"),
    "green": ("#5fd47a", "#2fa355", "#1b7440", "#b5ffc4"),
    "red": ("#ee6a62", "#c43c42", "#8c2232", "#ffb9ad"),
    "dark": ("#1d3c66", "#142a4c", "#0d1c36", "#3390c8"),
}
DISABLED = ("#4a586e", "#374358", "#283246", "#6c7c94")
# Light enough for the dark title of the main action.
ORANGE_DISABLED = ("#a3adbc", "#8590a3", "#6a768c", "#c4ccd8")

# Line drawings on a square of 56.
GLYPHS = {
    "close": "M17 17L39 39M39 17L17 39",
    "back": "M25 17L14 28L25 39M15 28H42",
    "plus": "M28 16V40M16 28H40",
    "minus": "M16 28H40",
    "prev": "M33 15L20 28L33 41",
    "next": "M23 15L36 28L23 41",
    "help": "M21 22a7 7 0 1 1 11 5.7c-3 2 -4 3 -4 6M28 41v.1",
    "refresh": "M39 23a12 12 0 1 0 .5 8M40 14v9h-9",
}


def face(colors, pressed=False, size=(96, 64), cut=12):
    top, middle, bottom, edge = colors
    p = Svg(*size)
    points = shapes.border(p, cut)
    p.poly(points, p.linear(bottom, middle, middle) if pressed else p.linear(top, middle, bottom))
    p.inner_glow(points, edge, 3, 0.6 if pressed else 0.25)
    if not pressed:
        p.path(f"M{cut + 2} 4.5H{p.width - 5}", None, alpha(WHITE, 0.35), 1.5)
    return p.poly(points, None, edge, 1.6)


def inked(picture, data, color, width):
    return picture.path(data, None, alpha(INK, 0.6), width + 3.5).path(data, None, color, width)


def icon_button(name, pressed):
    plate = Svg(56, 56) if name == "close" else face(FACES["blue"], pressed, (56, 56), 10)
    return inked(plate, GLYPHS[name], GOLD if pressed else TEXT, 4.5)


def check_box():
    return Svg(56, 56).poly(shapes.chamfer(10, 10, 36, 36, 7), INK, EDGE)


def badge(mark):
    p = Svg(32, 32).halo(16, 16, 16, "#ff4a3d").halo(16, 16, 16, "#ff4a3d")
    return p.circle(16, 16, 10.5, p.linear("#ff8a70", "#e01f2d"), "#ffe9e0", 1.5).path(mark, None, WHITE, 2.8)


def knob():
    p = Svg.centred(40)
    return p.poly(shapes.ngon(0, 0, 18, 6), p.linear(ICE, "#2a8fd0"), INK).poly(shapes.ngon(0, 0, 7, 6), "#12386a")


def lock():
    p = inked(Svg(56, 56), "M18 26v-7a10 10 0 0 1 20 0v7", "#c9d8ea", 5)
    return p.path("M11 25H45V45L40 50H11Z", p.linear("#ffe28a", "#d98a1c"), INK).path("M28 34v8", None, INK, 5)


def arrow():
    p = Svg(56, 56)
    return p.path("M6 21H28V9L51 28L28 47V35H6Z", p.linear(ICE, EDGE), INK)


def bake(out):
    out.pictures("publish/ui/common", {
        "tab": face(FACES["dark"]),
        "tab_on": face(FACES["blue"]).rect(16, 56, 64, 4, GOLD),
        "check": check_box(),
        "check_on": inked(check_box(), "M18 28l8 8l14 -17", "#6dff8c", 5),
        "tick": inked(Svg(56, 56), "M10 29l13 13l24 -28", "#5cf07e", 7),
        "knob": knob(),
        "lock": lock(),
        "arrow": arrow(),
        "warn": badge("M16 10.5v6M16 21.3v.1"),
        "warn2": badge("M16 21.5v-10M12 15l4 -4l4 4"),
        "btn_disabled": face(DISABLED),
        "btn_orange_disabled": face(ORANGE_DISABLED),
    })
    for suffix, pressed in (("", False), ("_down", True)):
        out.pictures("publish/ui/common",
                     {f"btn_{name}{suffix}": face(colors, pressed) for name, colors in FACES.items()})
        out.pictures("publish/ui/common", {f"btn_{name}{suffix}": icon_button(name, pressed) for name in GLYPHS})
