"""The hero window's effects: a star-up that is ready, the bar of a hero at the top star, the star-up itself, a piece
put on, and an evolve that is ready."""

from kit import shapes
from kit.armature import Armature
from kit.palette import CYAN, GOLD, GREEN, ORANGE, WHITE, alpha
from kit.svg import Svg


def ring(radius, color, width=4):
    p = Svg.centred(radius * 2 + 24)
    return p.circle(0, 0, radius, None, color, width, filter=p.glow(color, 4))


def button_glow(name, color, w, h, shown_at=1):
    """A looping shine around a button of w × h that can be pressed now. The screen shows it at the scale `shown_at`,
    so it is drawn that much smaller and frames the button exactly."""
    effect = Armature(name)
    w, h, unit = w / shown_at, h / shown_at, 1 / shown_at
    frame = Svg.centred(w + 24 * unit, h + 24 * unit)
    frame.poly(shapes.chamfer(-w / 2, -h / 2, w, h, 12 * unit), None, color, 4 * unit, filter=frame.glow(color, 5 * unit))
    effect.bone("frame", frame, additive=True)
    effect.bone("sweep", Svg.centred(40 * unit, h).rect(-8 * unit, -h / 2, 16 * unit, h, alpha(WHITE, 0.55)),
                additive=True)
    play = effect.animation("play1", 48, loop=True)
    play.key("frame", opacity=[1, 0.35, 1], ease="inOut")
    play.key("sweep", x=[-w / 2, w / 2], opacity={0: 0, 8: 1, 40: 1, 47: 0})
    return effect


def bar_flash():
    """Runs once along a full bar: the hero cannot rise further."""
    effect = Armature("tuibiantiaozi_ui")
    effect.bone("band", Svg.centred(220, 30).rect(-105, -10, 210, 20, alpha(GOLD, 0.7)), additive=True)
    effect.bone("spark", Svg.centred(48).halo(0, 0, 24, WHITE).poly(shapes.star(0, 0, 14, 0.3, 4), WHITE),
                additive=True)
    play = effect.animation("play1", 30)
    play.key("band", opacity={0: 0, 6: 1, 29: 0})
    play.key("spark", x=[-100, 100], opacity={0: 0, 4: 1, 26: 1, 29: 0})
    return effect


def burst(name, color, duration, rays):
    """A flash with rays and a widening ring, centred on what it praises."""
    effect = Armature(name)
    last = duration - 1
    effect.bone("light", Svg.centred(160).halo(0, 0, 80, color, 0.9), additive=True)
    ray = Svg.centred(24, 120).poly([(0, -58), (7, 0), (0, 58), (-7, 0)], alpha(WHITE, 0.8))
    for index in range(rays):
        effect.bone(f"ray{index}", ray, rotation=index * 180 / rays, additive=True)
    effect.bone("ring", ring(40, color), additive=True)
    play = effect.animation("play1", duration)
    play.key("light", scale=[0.4, 1.3], opacity={0: 0, 3: 1, last: 0}, ease="out")
    for index in range(rays):
        play.key(f"ray{index}", scale=[0.2, 1.2], opacity={0: 0, 4: 1, last: 0}, ease="out")
    play.key("ring", scale=[0.3, 1.8], opacity=[1, 0], ease="out")
    return effect


def bake(out):
    for effect in (button_glow("tuibianfull_ui", GOLD, 110, 56, shown_at=2), bar_flash(), burst("role_tuibian", GOLD, 36, 6),
                   burst("ui_equip", GREEN, 20, 4), button_glow("jinghuafull_ui", ORANGE, 200, 60)):
        out.armature("effect", effect)
