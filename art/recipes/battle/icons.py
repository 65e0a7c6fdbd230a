"""The icons of the pause window and of the results."""

from kit import shapes
from kit.palette import CYAN, GOLD, GREEN, INK, ORANGE, RED, VIOLET, WHITE, alpha, shades
from kit.svg import Svg, closed
from recipes.icons.resources import body
from recipes.theme.grades import gold_star


def glyph(filled, stroked="", accent=WHITE):
    p = Svg(88, 88)
    with p.group(filter=p.glow(alpha(INK, 0.7), 2, (0, 2))):
        return p.path(filled, WHITE, WHITE, 3).path(stroked or "M0 0", None, accent if stroked else None, 6)


def pause_icons():
    speaker = "M12 34H26L44 18V70L26 54H12Z"
    return {"resume": glyph("M27 15L73 44L27 73Z"), "sound_on": glyph(speaker, "M56 33Q64 44 56 55M66 22Q82 44 66 66"),
            "sound_off": glyph(speaker, "M58 34L78 54M78 34L58 54", RED),
            "retreat": glyph("M8 44L28 26V38H52V50H28V62Z", "M44 24V14H76V74H44V64")}


def level():
    p = body("M10 26L32 8L54 26V38L32 21L10 38Z", "#fff09a", "#f08a14")
    return p.path("M10 46L32 29L54 46V58L32 41L10 58Z", p.linear("#fff09a", "#f08a14"), INK)


def hero_exp():
    p = body("M10 34Q10 7 32 7T54 34V48L42 58H22L10 48Z", "#b5dcff", "#3a6cc0")
    return p.path("M17 29H47V38L37 42V52H27V42L17 38Z", p.linear("#ffe9a8", ORANGE), INK)


def losses():
    p = body("M32 5L54 12V34Q54 50 32 59Q10 50 10 34V12Z", "#ffb0a8", "#c8283c")
    return p.line([(35, 7), (27, 23), (38, 32), (27, 43), (32, 57)], INK, 3.5)


def tries():
    p = body(closed(shapes.ngon(32, 32, 28, 6)), "#d9b0ff", "#6a2cc0").circle(32, 32, 13, None, WHITE, 3.5)
    return p.path("M32 12v11M32 52v-11M12 32h11M52 32h-11", None, WHITE, 3.5)


def loot():
    p = Svg(80, 76).halo(40, 38, 40, GOLD, 0.6)
    p.poly(shapes.chamfer(9, 34, 62, 32, (0, 0, 6, 6)), p.linear("#4a7cb0", "#1c3458"), INK)
    p.poly(shapes.chamfer(6, 14, 68, 22, (11, 11, 0, 0)), p.linear("#a9d0f4", "#4a7cb0"), INK)
    p.path("M19 14h8v52h-8ZM53 14h8v52h-8Z", p.linear(*shades(GOLD)), INK, 1.5)
    return p.poly(shapes.ngon(40, 37, 10, 4), p.linear(WHITE, CYAN), INK, filter=p.glow(CYAN, 3))


def rank_up():
    p = Svg(88, 56)
    for index in range(3):
        x = 8 + 22 * index
        p.path(f"M{x} 8h13l17 20l-17 20h-13l17 -20Z", p.linear(*shades(GREEN)), INK, opacity=0.4 + 0.3 * index)
    return p


def growth(color):
    """The medallion on which a way of growing stronger is drawn."""
    p = Svg.centred(112).halo(0, 0, 56, color, 0.6)
    return p.poly(shapes.ngon(0, 0, 46, 6), p.radial(shades(color)[2], INK, radius=0.8), color, 3)


def growth_icons():
    evolve = growth(GREEN)
    for y in (-28, -10, 8):
        evolve.path(f"M0 {y}l22 15v11l-22 -14l-22 14v-11Z", evolve.linear(*shades(GREEN)[:2]), INK, 1.5)
    skill = growth(CYAN)
    with skill.group(rotate=40):
        skill.path("M0 -38L8 -27V12H-8V-27Z", skill.linear(WHITE, CYAN, end=(1, 0)), INK, 1.5)
        skill.path("M-17 12H17L13 19H4V33H-4V19H-13Z", skill.linear(*shades(GOLD)), INK, 1.5)
    comet = growth(VIOLET)
    comet.path("M-19 1L30 -30L-1 19Z", comet.linear(alpha(VIOLET, 0.3), "#f0d0ff", start=(1, 0), end=(0, 1)))
    comet.halo(-10, 10, 26, WHITE, 0.7).poly(shapes.star(-10, 10, 24, 0.32, 4), WHITE)
    return {"grow_evolve": evolve, "grow_skill": skill, "grow_upstar": gold_star(growth(GOLD), 0, 2, 31),
            "grow_starskill": comet}


def bake(out):
    drawn = {draw.__name__: draw() for draw in (level, hero_exp, losses, tries, loot, rank_up)}
    out.pictures("publish/ui/fight", pause_icons() | growth_icons() | drawn)
