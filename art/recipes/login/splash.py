"""The two pictures of the splash screen: the advice on healthy play, and the game's logo."""

from kit import shapes, space
from kit.palette import CYAN, EDGE, GOLD, INK, ORANGE, TEXT, WHITE, alpha
from kit.svg import Svg

ADVICE = ("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。")


def rule(picture, y, half_width):
    fade = picture.linear(alpha(EDGE, 0), CYAN, alpha(EDGE, 0), end=(1, 0))
    picture.rect(-half_width, y - 1, 2 * half_width, 2, fade)


def advice():
    picture = Svg.centred(900, 240)
    picture.text(0, -80, "健康游戏忠告", 40, GOLD, letter_spacing=6)
    rule(picture, -36, 400)
    for row, line in enumerate(ADVICE):
        picture.text(0, 12 + 52 * row, line, 28, TEXT, None, font_weight="normal")
    return picture


def logo():
    picture = Svg.centred(760, 340)
    picture.halo(0, -10, 370, "#2a5cff", 0.45, ry=155)
    space.planet(picture, 0, -52, 84, "#3a86d8", seed=4, ring="#ffd98a")
    steel = picture.linear(WHITE, (0.5, "#cfeaff"), (0.55, "#6fb4ec"), "#d8f4ff")
    with picture.group(filter=picture.glow(EDGE, 8)):
        picture.text(0, 36, "TORMELIX", 108, steel, INK, 12, letter_spacing=5, font_style="italic")
    rule(picture, 100, 330)
    picture.text(0, 130, "集结舰队 · 远征星海", 26, picture.linear(GOLD, ORANGE), letter_spacing=8)
    picture.halo(-262, -6, 30, CYAN).poly(shapes.star(-262, -6, 26, 0.1, 4), WHITE)
    return picture


def bake(out):
    out.picture("publish/ui/login/game_advice.png", advice())
    out.picture("publish/ui/login/logo.png", logo())
