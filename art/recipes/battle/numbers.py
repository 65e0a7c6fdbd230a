"""The bitmap fonts of the numbers that rise from units in a battle."""

from kit.palette import CYAN, GOLD, GREEN, ORANGE, RED, WHITE, lighten

# Large enough to read at a glance, with a heavy outline that holds on any ground; a crit is the largest.
FONTS = {
    "fight_sub": (32, (WHITE, lighten(RED, 0.15))),
    "fight_crit": (42, (lighten(GOLD, 0.6), GOLD, ORANGE)),
    "fight_add": (30, (lighten(GREEN, 0.7), GREEN)),
    "fight_energy": (26, (WHITE, CYAN)),
}


def bake(out):
    for name, (size, colors) in FONTS.items():
        out.font(f"publish/font/{name}.fnt", "+-0123456789", size, colors, outline_width=size / 4.5)
