"""What crowns a battle's result: the crests of victory and defeat, the rays behind them, and the stars."""

from kit import shapes, synth
from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, ORANGE, RED, WHITE, alpha
from kit.svg import Svg

GOLD_METAL = ("#fff6c8", "#ffc53d", "#b86a10")
DULL_METAL = ("#a9b6cc", "#5c6b88", "#2a3450")
STAR_RADIUS = 58


def wing(p, metal, light, droop, lost):
    """The right one: blades that fan out from behind the shield, but for those that are `lost`."""
    for index, (length, turn) in reversed(list(enumerate(((246, -15), (218, -3), (186, 9), (148, 21))))):
        length *= 0.62 if index in lost else 1
        tip = [(length, -15), (length - 14, -4), (length - 6, 2), (length - 22, 12)] if index in lost else \
              [(length + 18, -20), (length - 22, 12)]
        with p.group((72, 4), turn + droop):
            p.poly([(0, -13), *tip, (0, 13)], p.linear(*metal), INK, 2.5)
            p.line([(60, 0), (length - 36, -3)], light, 2.5, opacity=0.85)


def crest(word, metal, field, light, letters, droop=0, lost=()):
    p = Svg(720, 220, (-360, -112, 720, 220))
    p.halo(0, 0, 350, light if lost else ORANGE, 0.35, 108)
    for side in (1, -1):
        with p.group(scale=(side, 1)):
            wing(p, metal, light, droop, lost if side == 1 else [index + 1 for index in lost])
    shield = shapes.mirrored([(0, -98), (34, -80), (112, -72), (136, -44), (124, 40), (56, 78), (0, 100)])
    p.poly(shield, p.linear(*metal), INK, 3)
    with p.group(scale=0.9):
        p.poly(shield, p.radial(*field, radius=0.65), INK, 2)
    p.poly(shapes.ngon(0, -80, 15, 4), p.linear(WHITE, light), INK, 2, filter=p.glow(light, 5))
    if lost:
        p.line([(58, -70), (40, -40), (56, -22), (20, 20), (30, 44), (8, 86)], INK, 3.5)
    p.text(0, -4, word, 98, INK, INK, 14)
    return p.text(0, -8, word, 98, p.linear(*letters), INK, 7)


def rays():
    p = Svg.centred(512)
    fade = p.define("radialGradient", f'<stop offset="0.05" stop-color="{alpha(GOLD, 0.6)}"/>'
                    f'<stop offset="1" stop-color="{alpha(ORANGE, 0)}"/>',
                    gradientUnits="userSpaceOnUse", cx=0, cy=0, r=256)
    with p.group(filter=p.blur(1.5)):
        for index in range(18):
            spread = 2.5 if index % 2 else 5
            p.poly(shapes.ray(256, index * 20 - spread, index * 20 + spread), fade)
    return p.halo(0, 0, 220, ORANGE, 0.45)


def star_socket():
    p = Svg(128, 128, (-64, -64, 128, 128))
    p.poly(shapes.star(0, 0, STAR_RADIUS, 0.5), "#101a32", INK, 9)
    return p.poly(shapes.star(0, 0, STAR_RADIUS - 2, 0.5), p.linear("#0c1428", "#22324f"), "#8a7440", 3)


def cut_star():
    """Each point has a lit facet and a shaded one."""
    p = Svg.centred(160)
    corners = shapes.star(0, 0, STAR_RADIUS, 0.5)
    p.poly(corners, p.linear("#fff09a", GOLD, "#f08a14"), "#5a2c00", 4, filter=p.glow(GOLD, 7))
    for index in range(0, len(corners), 2):
        p.poly([(0, 0), corners[index], corners[index + 1]], alpha("#c05a00", 0.38))
        p.poly([(0, 0), corners[index], corners[index - 1]], alpha(WHITE, 0.28))
    return p


def star_effect():
    """It slams into its socket, as the window shakes."""
    star = Armature("fight_star")
    star.bone("flash", Svg.centred(200).halo(0, 0, 100, GOLD), additive=True, opacity=0)
    star.bone("ring", Svg.centred(160).circle(0, 0, 72, None, "#ffe9a0", 4), additive=True, opacity=0)
    star.bone("star", cut_star())
    play = star.animation("play1", 24)
    play.key("star", scale={0: (3, "in"), 4: 0.9, 7: 1.1, 10: 1}, rotation={0: -50, 4: 0}, opacity={0: 0, 2: 1})
    play.key("flash", opacity={3: 0, 4: 1, 22: 0.35}, scale={4: 1.8, 22: 1})
    play.key("ring", "out", opacity={3: 0, 4: 1, 18: 0}, scale={4: 0.5, 18: 1.9})
    spark = Svg.centred(32).halo(0, 0, 16, GOLD).poly(shapes.star(0, 0, 14, 0.2, 4), WHITE)
    for index in range(10):
        x, y = shapes.polar(0, 0, 110 + 40 * (index % 2), 36 * index + 18)
        star.bone(f"spark{index}", spark, additive=True, opacity=0)
        play.key(f"spark{index}", "out", x={4: 0, 22: x}, y={4: 0, 22: y}, opacity={3: 0, 4: 1, 14: (1, "in"), 22: 0})
    return star


def star_sound():
    thud = synth.tone(160, 0.18, to=60, volume=0.7)
    chime = synth.melody("G5+D6+G6", 0.5, wave="bell", volume=0.5)
    return synth.normalise(synth.echo(synth.mix((0.1, thud), (0.1, chime)), 0.1, 0.25), 0.5)


def bake(out):
    pictures = {"victory": crest("胜利", GOLD_METAL, ("#2f74c8", "#0d1f4c"), CYAN, (WHITE, "#ffe07a", "#ff9a1a")),
                "defeat": crest("失败", DULL_METAL, ("#6a1c2c", "#1c0c1c"), RED, (WHITE, "#c4cee0", "#7484a4"),
                                droop=9, lost=(0, 2)),
                "rays": rays(), "star_socket": star_socket()}
    out.pictures("publish/ui/fight", pictures)
    out.armature("effect", star_effect())
    out.sound("sound/armature/fight_star/fight_star_play1_sound_0.mp3", star_sound())
