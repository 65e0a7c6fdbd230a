"""The pictures of the developer's combat editor."""

from kit import shapes
from kit.palette import EDGE


def bake(out):
    # A light plate, so that the team list can darken it by tint and light the chosen team.
    out.picture("publish/ui/hero/char_upgrade_bg.png", shapes.plate(204, 48, 10, ("#5f8fc8", "#2c4f82"), EDGE, 2))
