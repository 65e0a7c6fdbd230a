"""The bitmap fonts of the numbers that rise from units in a battle."""

from kit.palette import CYAN, GOLD, GREEN, ORANGE, RED, WHITE, lighten

# Small, since fifty units may show theirs at once; what matters most is the largest.
FONTS = {
    "fight_sub": (24, (WHITE, lighten(RED, 0.15))),
    "fight_crit": (32, (lighten(GOLD, 0.6), GOLD, ORANGE)),
    "fight_add": (21, (lighten(GREEN, 0.7), GREEN)),
    "fight_energy": (20, (WHITE, CYAN)),
}


def bake(out):
    for name, (size, colors) in FONTS.items():
        out.font(f"publish/font/{name}.fnt", "+-0123456789", size, colors)
