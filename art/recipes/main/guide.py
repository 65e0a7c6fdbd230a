"""What the new-player guide points with: the holes' shapes, the press ring and the swiping hand."""

from kit.armature import Armature
from kit.palette import CYAN, INK, WHITE, alpha
from kit.shapes import chamfer
from kit.svg import Svg


def rounded_hole(size):
    """Opaque where the spotlight cuts through; the soft edge keeps the cut from looking pasted on."""
    picture = Svg(size, size)
    picture.poly(chamfer(2, 2, size - 4, size - 4, size // 6), WHITE)
    return picture


def round_hole(size):
    return Svg(size, size).circle(size / 2, size / 2, size / 2 - 2, WHITE)


def press():
    """Two rings that swell out around the pressed spot, wide enough from the start to leave clear a button's label of
    four characters."""
    armature = Armature("newbie_press")
    for name in ("outer", "inner"):
        armature.bone(name, Svg.centred(120).circle(0, 0, 52, None, CYAN, 5), additive=True)
    play = armature.animation("play1", 60, loop=True)
    play.key("outer", scale=[1.1, 1.6], opacity=[1, 0], ease="out")
    play.key("inner", scale={0: 1.1, 30: 1.1, 59: 1.45}, opacity={0: 0, 30: 1, 59: 0}, ease="out")
    return armature


def hand_picture():
    """A gloved finger, its tip at its origin."""
    picture = Svg(70, 110, (-24, -10, 70, 110))
    picture.rect(-10, -6, 20, 62, picture.linear(WHITE, "#cfe6ff"), INK, 3, rx=10)
    picture.rect(-22, 40, 64, 60, picture.linear(WHITE, "#b8d6f4"), INK, 3, rx=20)
    for x in (4, 18):
        picture.line([(x, 44), (x, 62)], alpha(INK, 0.5), 2)
    return picture


def slide():
    """A finger that presses, sweeps along its length and lifts."""
    armature = Armature("newbie_slide")
    armature.bone("trail", Svg(240, 24, (-240, -12, 240, 24)).rect(-240, -6, 240, 12, alpha(CYAN, 0.35), rx=6),
                  at=(0, 0), opacity=0, additive=True)
    armature.bone("hand", hand_picture())
    play = armature.animation("play2", 72, loop=True)
    play.key("hand", x={0: 0, 12: 0, 52: -220, 71: -220}, scale={0: 1.1, 12: 1, 52: 1, 64: 1.1}, ease="inOut")
    play.key("hand", opacity={0: 0, 8: 1, 56: 1, 70: 0})
    play.key("trail", scaleX={0: 0, 12: 0, 52: 1, 71: 1}, opacity={0: 0, 12: 0.8, 60: 0.6, 71: 0})
    return armature


def bake(out):
    out.picture("publish/ui/newbie/mask_2.png", rounded_hole(96))
    out.picture("publish/ui/newbie/mask_tianlang.png", round_hole(128))
    for zone in "zrcsx":
        out.picture(f"publish/ui/newbie/mask_sl_{zone}.png", round_hole(128))
    # The arrow over the spot is the dipper's, which points the same way.
    for armature in (press(), slide()):
        out.armature("effect", armature)
