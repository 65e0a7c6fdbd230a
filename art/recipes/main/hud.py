"""The HUD's buttons, plates and two effects."""

from kit import shapes
from kit.armature import Armature
from kit.palette import BLUE, CYAN, EDGE, GOLD, GREEN, ICE, INK, ORANGE, RED, VIOLET, WHITE, alpha, shades
from kit.svg import Svg, closed

PAPER = "#dcecff"


def badge(side=84, edge=EDGE):
    p = Svg.centred(side)
    points = shapes.ngon(0, 0, side / 2 - 4, 6)
    p.poly(points, p.linear("#1f4c88", "#0a1830"), filter=p.glow(alpha(edge, 0.6), 2))
    return p.inner_glow(points, edge, 4, 0.45).poly(points, None, edge, 2)


def solid(p, data, color):
    return p.path(data, p.linear(*shades(color)), INK, 1.6)


def figure(p, x, y, size, color):
    with p.group((x, y), scale=size):
        solid(p, "M-14 18Q-14 2 0 2T14 18Z", color)
        solid(p, shapes.disc(0, -8, 8.5), color)


def add_ability(p):
    solid(p, "M-17 8L0 -3L17 8V18L0 7L-17 18Z", RED)
    solid(p, "M-17 -8L0 -21L17 -8V3L0 -9L-17 3Z", GOLD)


def mail(p):
    solid(p, "M-21 -14H21V15H-21Z", PAPER).path("M-21 -14L0 4L21 -14M-21 15L-6 -1M21 15L6 -1", None, "#35507c", 1.8)
    p.circle(0, 4, 4, RED)


def rank(p):
    for data, color in (("M-21 0H-7V18H-21Z", PAPER), ("M7 5H21V18H7Z", ORANGE), ("M-7 -6H7V18H-7Z", GOLD)):
        solid(p, data, color)
    solid(p, closed(shapes.star(0, -16, 9)), GOLD)


def friend(p):
    figure(p, 9, -4, 0.85, GREEN)
    figure(p, -7, 0, 1, CYAN)


def array(p):
    for cell in range(9):
        solid(p, f"M{cell % 3 * 13 - 18.5} {cell // 3 * 13 - 18.5}h11v11h-11Z", GOLD if cell in (0, 5, 6) else BLUE)


def bag(p):
    p.path("M-8 -11V-18H8V-11", None, PAPER, 3)
    solid(p, "M-17 -12H17L21 -7V18H-21V-7Z", ORANGE).path("M-21 1H21M-12 -12V18M12 -12V18", None, alpha(INK, 0.55), 2)
    solid(p, "M-5 -3H5V7H-5Z", CYAN)


def hero(p):
    solid(p, "M-18 -2Q-18 -21 0 -21T18 -2V12L8 20H-8L-18 12Z", "#8fbbe6")
    solid(p, "M-14 -5H14V3L4 7V15H-4V7L-14 3Z", ORANGE)
    solid(p, "M-3 -24H3V-9H-3Z", RED)


def task(p):
    solid(p, "M-16 -18H16V20H-16Z", PAPER)
    solid(p, "M-8 -22H8V-14H-8Z", BLUE).path("M-11 -5l3 3l5 -6M-11 9l3 3l5 -6", None, "#14963e", 2.8)
    p.path("M2 -4H11M2 10H11", None, "#35507c", 2.4)


def achievement(p):
    p.path("M-12 -14H-20Q-20 0 -8 1M12 -14H20Q20 0 8 1", None, GOLD, 3)
    solid(p, "M-13 -20H13V-7Q13 5 3 7V12H10V19H-10V12H-3V7Q-13 5 -13 -7Z", GOLD).poly(shapes.star(0, -8, 7), WHITE)


def attendance(p):
    solid(p, "M-18 -16H18V19H-18Z", PAPER)
    solid(p, "M-18 -16H18V-6H-18Z", RED).path("M-9 -20V-13M9 -20V-13", None, WHITE, 3)
    p.path("M-8 6l6 6l11 -12", None, "#14963e", 4)


def online_rewards(p):
    solid(p, "M-16 -3H16V19H-16Z", VIOLET)
    solid(p, "M-19 -11H19V-2H-19Z", VIOLET)
    solid(p, "M-3.5 -11H3.5V19H-3.5ZM0 -11C-20 -12 -10 -30 0 -11C10 -30 20 -12 0 -11Z", GOLD)


def directory(p):
    solid(p, shapes.disc(0, 0, 14), BLUE)
    with p.group(rotate=-22):
        p.path("M-13 -5C-34 2 -14 8 0 7S34 2 13 -5", None, GOLD, 3)
    p.poly(shapes.star(15, -17, 6, 0.3, 4), WHITE)


def chat(p):
    solid(p, "M-14 -15H14Q20 -15 20 -9V5Q20 11 14 11H-2L-12 19V11H-14Q-20 11 -20 5V-9Q-20 -15 -14 -15Z", CYAN)
    p.path("M-9 -2h0.1M0 -2h0.1M9 -2h0.1", None, INK, 5)


def service(p):
    solid(p, closed(shapes.cog(15, 20, 8, 14, 9)), "#a8c4e8").circle(0, 0, 7, "#12305c", INK, 1.6)


def relogin(p):
    switch = "M-9 -12A15 15 0 1 0 9 -12M0 -19V-1"
    p.path(switch, None, INK, 8).path(switch, None, ORANGE, 4.5)


def forum(p):
    solid(p, "M-4 -4H20V12H16V19L8 12H-4Z", GREEN)
    solid(p, "M-20 -18H10V2H-8L-15 9V2H-20Z", PAPER).path("M-14 -11H4M-14 -5H-2", None, "#35507c", 2)


def support(p):
    p.path("M-15 0V-3A15 15 0 0 1 15 -3V8Q15 17 3 17", None, PAPER, 3.2)
    solid(p, "M-20 -4H-11V10H-20ZM11 -4H20V10H11ZM-4 14H5V20H-4Z", CYAN)


def button(draw, caption=None):
    p = badge()
    with p.group((0, -3 if caption else 0)):
        draw(p)
    return p.text(0, 29, caption, 19, WHITE, INK, 4.5) if caption else p


BUTTONS = {"add_ability": (add_ability, "变强"), "mail": (mail, "邮件"), "rank": (rank, "排行"), "friend": (friend, "好友"),
           "array": (array, "阵容"), "bag": (bag, "背包"), "hero": (hero, "部队"), "task": (task, "任务"),
           "achievement": (achievement, "成就"), "attendance": (attendance, "签到"), "directory": (directory, "玩法"),
           "online_rewards": (online_rewards,), "chat": (chat,), "service": (service,),
           "webview_relogin": (relogin, "重登"), "webview_bbs": (forum, "论坛"), "webview_gm": (support, "客服")}


def head_plate():
    p = Svg(300, 84)
    points = [(2, 2), (299, 2), (299, 82), (30, 82), (2, 54)]
    p.poly(points, p.linear("#1a3c70e8", "#0a1630e8"))
    p.inner_glow(points, EDGE, 4, 0.3).poly(points, None, "#35aee8", 1.5)
    p.path("M2 40V54L30 82H46", None, "#8fe6ff", 3)
    return p.rect(20, 42, 190, 1, p.linear(alpha(EDGE, 0), alpha(EDGE, 0.6), end=(1, 0)))


def quest_plate():
    p = Svg(372, 88)
    points = [(-2, 2), (370, 2), (370, 64), (348, 86), (-2, 86)]
    p.poly(points, p.linear("#3a2a30ee", "#12142cee"))
    return p.inner_glow(points, ORANGE, 5, 0.35).poly(points, None, "#ffb84c", 2)


def flex_effect():
    """Four tiles of a menu, which turn into a cross while the palette is open."""
    armature = Armature("ani_mainui_openpanel")
    tiles = Svg.centred(64)
    for x, y in ((-19, -19), (2, -19), (-19, 2), (2, 2)):
        tiles.rect(x, y, 17, 17, tiles.linear(*shades(GOLD if x > 0 > y else CYAN)), INK, 1.5, rx=3)
    cross = Svg.centred(64)
    cross.path("M-14 -14L14 14M14 -14L-14 14", None, ICE, 6, filter=cross.glow(CYAN, 3))
    armature.bone("tiles", tiles).bone("cross", cross, opacity=0)
    for name, order in (("openpanel", 1), ("closepanel", -1)):
        play = armature.animation(name, 8)
        play.key("tiles", rotation=[0, -90][::order], scale=[1, 0.4][::order], opacity=[1, 0][::order])
        play.key("cross", rotation=[90, 0][::order], scale=[0.4, 1][::order], opacity=[0, 1][::order])
    return armature


def achievement_effect():
    armature = Armature("getreward_achievement")
    rim = Svg.centred(104)
    rim.poly(shapes.ngon(0, 0, 38, 6), None, "#ffe9a8", 2.5, filter=rim.glow(GOLD, 4))
    sparks = Svg.centred(104)
    for turn in (0, 180):
        sparks.halo(*shapes.polar(0, 0, 37, turn), 13, GOLD)
        sparks.poly(shapes.star(*shapes.polar(0, 0, 37, turn), 9, 0.2, 4), WHITE)
    armature.bone("rim", rim, additive=True).bone("sparks", sparks, additive=True)
    play = armature.animation("Animation1", 48, loop=True)
    play.key("rim", "inOut", opacity=[0.3, 1, 0.3]).key("sparks", rotation=[0, 180])
    return armature


def bake(out):
    pictures = {f"btn_{name}": button(*design) for name, design in BUTTONS.items()}
    pictures |= {"btn_flex": badge(100, "#8fe6ff"), "head_plate": head_plate(), "quest_plate": quest_plate()}
    out.pictures("publish/ui/main_ui", pictures)
    for armature in (flex_effect(), achievement_effect()):
        out.armature("effect", armature)
