"""The deep-space backdrop of full-screen pages, large enough for every screen shape from 4:3 to 2:1."""

from kit import space
from kit.palette import EDGE, alpha


def bake(out):
    p = space.sky(1440, 960, seed=7)
    horizon = p.radial((0.9, "#050a1c"), (0.945, "#12447e"), (0.953, EDGE), (0.96, alpha(EDGE, 0.25)),
                       (1, alpha(EDGE, 0)))
    out.picture("publish/ui/common/space.png", p.circle(1250, 1620, 960, horizon))
