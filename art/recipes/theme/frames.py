"""Window frames, panels, fields and bars. Most are stretched as nine slices, so their detail stays in the corners."""

from kit import shapes
from kit.palette import EDGE, GOLD, ICE, INK, WHITE, alpha
from kit.svg import Svg

STEEL = "#2a7fc0"


def brackets(picture, cut, color):
    """Bright pieces of edge at the four corners."""
    right, bottom = picture.width - 2, picture.height - 2
    return picture.path(f"M2 {cut + 16}V{cut + 1}L{cut + 1} 2H{cut + 16}M{right - 16} 2H{right}V18"
                        f"M{right} {bottom - cut - 15}V{bottom - cut + 1}L{right - cut + 1} {bottom}H{right - cut - 15}"
                        f"M18 {bottom}H2V{bottom - 16}", None, color, 3.5)


def window(header):
    p = Svg(256, 256)
    points = shapes.border(p, 24)
    p.poly(points, p.linear("#172f56", "#0e1d3a", "#091328"))
    if header:
        p.path("M25 1H255V64H1V25Z", p.linear("#235a94", "#17406f"))
        p.rect(1, 65, 254, 7, p.linear(alpha(INK, 0.5), alpha(INK, 0)))
        p.rect(1, 63, 254, 2, p.linear(EDGE, STEEL, "#1d5a92", end=(1, 0)))
        p.path("M22 22l5 -3v26l-5 3Z", GOLD)
    p.inner_glow(points, EDGE, 5, 0.3).poly(points, None, "#35aee8")
    p.path("M12 246l5 -6h5l-5 6ZM22 246l5 -6h5l-5 6ZM32 246l5 -6h5l-5 6Z", alpha(EDGE, 0.45))
    return brackets(p, 24, "#8fe6ff")


def box(top, bottom, edge, cut=12, glow=0.0, size=(96, 96), line=1.5):
    p = Svg(*size)
    points = shapes.border(p, cut)
    p.poly(points, p.linear(top, bottom))
    return p.inner_glow(points, edge, 4, glow).poly(points, None, edge, line)


def bar(*colors):
    p = Svg(48, 20)
    return p.poly(shapes.border(p, 4, 2), p.linear(*colors)).path("M7 4.5H44", None, alpha(WHITE, 0.45), 1.5)


def strip(width, height, color, *opacities):
    """A band that fades from left to right through the opacities."""
    return shapes.band(width, height, *(alpha(color, opacity) for opacity in opacities), across=True)


def banner():
    p = strip(512, 72, "#1c5a9a", 0, 0.9, 0.9, 0)
    return p.path("M0 0H512V2H0ZM0 70H512V72H0Z", p.linear(alpha(GOLD, 0), "#fff0b8", alpha(GOLD, 0), end=(1, 0)))


def top_bar():
    return shapes.band(128, 80, alpha("#0f2446", 0.96), alpha("#081226", 0.82)).rect(0, 78, 128, 2, STEEL)


def selection():
    p = Svg(96, 96)
    return brackets(p.inner_glow(shapes.border(p, 12), GOLD, 5, 0.8), 12, "#fff0b8")


def bake(out):
    out.pictures("publish/ui/common", {
        "window": window(header=True),
        "dialog": window(header=False),
        "panel": box(alpha("#152b4e", 0.94), alpha("#0a162d", 0.94), "#2f93cc", cut=16, glow=0.22, line=2),
        "inset": box(alpha("#060c1a", 0.62), alpha("#0a1830", 0.55), "#1d4670"),
        "card": box("#1e3f6c", "#142a4d", "#2e6ea6", glow=0.15),
        "card_gold": box("#4a4128", "#25283a", GOLD, glow=0.4, line=2),
        "plate": box("#12264a", INK, "#2c79b4", cut=10, size=(64, 40)),
        "field": box("#050b18", "#0b1a33", "#3390c8", cut=8, glow=0.2, size=(64, 48)),
        "slot": box("#1a3358", "#0a152b", "#28547f"),
        "bg06": box("#15305a", "#08122a", EDGE, cut=14, glow=0.35, size=(75, 87), line=2),
        "selected": selection(),
        "heading": strip(256, 36, STEEL, 0.6, 0.18, 0).rect(0, 0, 4, 36, EDGE),
        "banner": banner(),
        "divider": strip(256, 2, EDGE, 0, 0.55, 0.55, 0),
        "top_bar": top_bar(),
        "glow": Svg.centred(256).halo(0, 0, 128, EDGE, 0.7).halo(0, 0, 64, ICE),
        "bar_back": shapes.plate(48, 20, 5, (INK, INK), "#28547f", 1.5),
        "bar_cyan": bar("#a5efff", "#2fbdf5", "#1478c0"),
        "bar_green": bar("#c4ffb0", "#4fdc62", "#1e9440"),
        "bar_gold": bar("#fff2b0", "#ffc53d", "#e08512"),
        "bar_red": bar("#ffb9ad", "#ff5a52", "#b82232"),
        "scroll_track": Svg(8, 32).path("M4 4V28", None, "#16345a", 4),
        "scroll_thumb": Svg(8, 44).path("M4 4V40", None, EDGE, 7),
    })
