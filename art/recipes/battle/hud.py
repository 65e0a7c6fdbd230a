"""The battle's HUD: its plates and icons, the skill buttons with their ready effect, and the HP bars."""

from kit import shapes
from kit.armature import Armature
from kit.palette import BLUE_BUTTON, CYAN, EDGE, GOLD, ICE, INK, QUALITY, WHITE, alpha, darken, lighten
from kit.svg import Svg
from recipes.theme.grades import HERO_QUALITIES, MAX_STARS, frame, hero_frame, star_row

# The strip inside an HP bar's frame. The code leans it by 45 degrees, and so the frame leans too.
STRIP_LEFT, STRIP_BOTTOM, STRIP_LENGTH, STRIP_HEIGHT = 11, 6, 69, 7


def plate():
    p = Svg(48, 48)
    return p.poly(shapes.border(p, 12), p.linear("#0f2342d8", "#070e1ee0"), alpha(EDGE, 0.85), 2)


def pause_button():
    p = Svg(68, 60)
    p.poly(shapes.border(p, (12, 0, 0, 0)), p.linear(*BLUE_BUTTON), EDGE, 2)
    return p.path("M23 17h8v26h-8ZM38 17h8v26h-8Z", WHITE, INK, 1.2)


def clock_icon():
    """It lies under the pause button, and shows where a battle has none."""
    return Svg.centred(36).circle(0, 0, 15, None, ICE, 3).line([(0, -8), (0, 0), (6, 4)], ICE, 3)


def formation_icon():
    p = Svg.centred(34)
    places = [(0, -10), (-11, 9), (11, 9)]
    p.poly(places, None, ICE, 2)
    for x, y in places:
        p.poly(shapes.ngon(x, y, 6, 6), WHITE, INK, 1.2)
    return p


def auto_icon():
    p = Svg.centred(34)
    for turn in (0, 180):
        with p.group(rotate=turn):
            p.path("M-12 -3A12.4 12.4 0 0 1 8 -9.5", None, WHITE, 3.4).path("M14 -2L4 -5L12.5 -13Z", WHITE)
    return p.path("M-3 -5L5 0L-3 5Z", WHITE)


def skill_back():
    p = Svg(96, 96)
    return p.poly(shapes.border(p, 12, 2), p.radial("#2a5488", "#0a1426", radius=0.7))


def mp_bar():
    return shapes.band(88, 9, "#1f8cff", CYAN, "#d8fbff", across=True).rect(0, 0, 88, 3, alpha(WHITE, 0.35))


def ready_effect():
    rim = shapes.chamfer(-47, -47, 94, 94, 12)
    glow = Svg.centred(144)
    glow.poly(rim, None, "#ff9a1a", 12, filter=glow.blur(7))
    edge = Svg.centred(112)
    edge.poly(rim, None, "#fff0a8", 4, filter=edge.glow(GOLD, 2.5))
    spark = Svg.centred(44).halo(0, 0, 22, GOLD).poly(shapes.star(0, 0, 19, 0.16, 4), WHITE)

    effect = Armature("foco_energia_full")
    effect.bone("glow", glow, additive=True).bone("edge", edge).bone("wave", edge, additive=True)
    play = effect.animation("play1", 36, loop=True)
    play.key("glow", "inOut", opacity=[0.65, 1, 0.65])
    play.key("wave", "out", scale={0: 1, 24: 1.28}, opacity={0: 1, 24: 0})
    for name, side in (("spark1", 1), ("spark2", -1)):
        effect.bone(name, spark, additive=True)
        play.key(name, x=[-47 * side, 47 * side, 47 * side], y=[47 * side, 47 * side, -47 * side],
                 opacity=[0, 1, 1, 1, 0])
    return effect


def hp_frame(color):
    """The quality shows only in a cap at the foot of the bar, where it cannot be taken for hit points."""
    p = Svg(84, 19)
    bottom = p.height - STRIP_BOTTOM + 2
    top = bottom - STRIP_HEIGHT - 4
    left, right, lean = STRIP_LEFT - 1, STRIP_LEFT + STRIP_LENGTH + 3.5, bottom - top
    points = [(left, bottom), (right, bottom), (right - lean + 1, top), (left - lean + 1.5, top)]
    cap = [(left - 4, bottom - 4), (left - 0.5, bottom - 0.5), (left - 5, bottom - 0.5), (0.5, bottom - 5),
           (0.5, top + 2.5)]
    return p.poly(points, "#0a0e1ce6", alpha(ICE, 0.35), 1).poly(cap, color, INK, 1)


def hp_strip(color):
    return shapes.band(STRIP_LENGTH, STRIP_HEIGHT, lighten(color, 0.5), color, darken(color, 0.2))


def loading_shade():
    return shapes.band(16, 240, alpha(INK, 0), alpha(INK, 0.7), alpha(INK, 0.92))


def bake(out):
    pictures = {"plate": plate(), "btn_pause": pause_button(), "formation": formation_icon(), "auto": auto_icon(),
                "clock": clock_icon(), "skill_back": skill_back(), "skill_rim": frame((ICE, EDGE)), "mp": mp_bar(),
                "loading_shade": loading_shade(),
                "mp_back": Svg(94, 15).rect(0.75, 0.75, 92.5, 13.5, INK, "#3a5f8c", 1.5, rx=2)}
    pictures |= {f"pj_{quality}": hero_frame(*look) for quality, look in enumerate(HERO_QUALITIES, 1)}
    pictures |= {f"level_{count}": star_row(count) for count in range(MAX_STARS + 1)}
    out.pictures("publish/ui/fight", pictures)

    frames = {f"hp_bg_{index}.png": hp_frame(color) for index, color in enumerate(QUALITY.values(), 1)}
    out.sheet("share/battle_hp.plist", frames | {"hp_own.png": hp_strip("#3ce05a"), "hp_foe.png": hp_strip("#ff4048"),
                                                 "hp_mask.png": Svg(1, STRIP_HEIGHT).fill(alpha(INK, 0.7))})
    out.armature("effect", ready_effect())
