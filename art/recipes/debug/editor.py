"""The pictures of the developer's tools."""

from kit import shapes
from kit.palette import EDGE, VIRA_LIGHT, WHITE
from kit.svg import Svg


def bake(out):
    # A light plate, so that the combat editor's team list can darken it by tint and light the chosen team.
    out.picture("publish/ui/hero/char_upgrade_bg.png", shapes.plate(204, 48, 10, ("#5f8fc8", "#2c4f82"), EDGE, 2))
    # The console's sprite check plays this one-frame list; the frame's name is spelt as the check asks for it.
    bolt = Svg.centred(64, 40).halo(0, 0, 26, VIRA_LIGHT, ry=16).circle(0, 0, 7, WHITE)
    out.sheet("armature/bitichong_skill_1_bullet/bitichong_skill_1_bullet.plist", {"bitichong_skil1_bullet.png": bolt})
