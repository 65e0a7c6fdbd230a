"""The game's colours, and ways to derive others from them."""

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#0a0e1c"  # Outlines.
TEXT = "#eaf6ff"
MUTED = "#8fa6c4"

SPACE = ("#05061a", "#14113a")  # Pairs and triples run from top to bottom, ready for Svg.linear.
PANEL = ("#16294a", "#0a1426")
EDGE = "#3cc8ff"
ICE = "#c9f4ff"
BLUE_BUTTON = ("#2f86c4", "#174a7c")
ORANGE_BUTTON = ("#ffc45c", "#e87c1a")

CYAN = "#45e8ff"
GOLD = "#ffc832"
ORANGE = "#ff9a2e"
RED = "#ff4d5a"
GREEN = "#52e06a"
BLUE = "#2f8cff"
VIOLET = "#b45cff"
PINK = "#ff6fb0"

RURADU = ("#8fbbe6", "#4a7cb0", "#23406a")
RURADU_LIGHT = "#ffb340"
VIRA = ("#c47ae0", "#8338a8", "#431a63")
VIRA_LIGHT = "#a6ff3c"
RORAVED = ("#ffe08a", "#d0a038", "#7c5716")
RORAVED_LIGHT = CYAN

QUALITY = {"white": "#d4d8de", "green": "#2ee62e", "blue": "#1a8cff", "purple": "#d23cf0", "orange": "#ff9a1a"}


def rgb(color):
    return [int(color[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, amount=0.5):
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(rgb(a), rgb(b)))


def lighten(color, amount=0.3):
    return mix(color, WHITE, amount)


def darken(color, amount=0.3):
    return mix(color, BLACK, amount)


def shades(color):
    """Lit, plain and shaded."""
    return lighten(color, 0.4), color, darken(color, 0.45)


def alpha(color, opacity):
    return f"{color[:7]}{round(opacity * 255):02x}"
