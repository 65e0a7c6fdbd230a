"""What the theme's pictures share."""

from kit import shapes

EDGE = "#3cc8ff"
ICE = "#c9f4ff"


def outline(picture, cut, inset=1):
    return shapes.chamfer(inset, inset, picture.width - 2 * inset, picture.height - 2 * inset, cut)


def inner_glow(picture, points, color, radius, opacity):
    """Light that spills inward from an outline, and so never grows the picture's bounds."""
    with picture.group(clip_path=picture.clip(points)):
        picture.poly(points, None, color, radius * 2, opacity=opacity, filter=picture.blur(radius))
    return picture


def save(out, pictures):
    for name, picture in pictures.items():
        out.picture(f"publish/ui/common/{name}.png", picture)
