"""The armature "loading": two rings that turn against each other about a pulsing core."""

from kit import shapes
from kit.armature import Armature
from kit.palette import EDGE, GOLD, ICE, INK, alpha
from kit.svg import Svg


def ring(radius, arcs, span, color, width):
    p = Svg.centred(128).circle(0, 0, radius, None, alpha(color, 0.18), width)
    for start in range(0, 360, 360 // arcs):
        points = [shapes.polar(0, 0, radius, start + degrees) for degrees in range(0, span + 1, 5)]
        p.line(points, color, width, filter=p.glow(color, 3))
    return p


def bake(out):
    spinner = Armature("loading")
    spinner.bone("shade", Svg.centred(220).halo(0, 0, 110, INK).halo(0, 0, 90, INK))
    spinner.bone("outer", ring(52, 2, 110, EDGE, 6))
    spinner.bone("inner", ring(36, 3, 50, GOLD, 4))
    spinner.bone("core", Svg.centred(64).halo(0, 0, 32, EDGE).poly(shapes.star(0, 0, 20, 0.3, 4), ICE))
    play = spinner.animation("play1", 36, loop=True)
    play.key("outer", rotation=[0, 360])
    play.key("inner", rotation=[0, -240])
    play.key("core", scale=[0.75, 1.1, 0.75], ease="inOut")
    out.armature("effect", spinner)
