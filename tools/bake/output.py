"""The `out` that a recipe receives: it collects what the recipe makes and remembers what it read."""

import json
import math
import struct
from pathlib import PurePosixPath

from kit import synth
from kit.svg import Svg, text_width

SHEET_GAP = 2


class Output:
    def __init__(self, root):
        self._root = root
        self.inputs = set()  # Paths and patterns, relative to the project.
        self.svgs = {}  # Path -> SVG source.
        self.files = {}  # Path -> finished bytes.

    def table(self, name):
        """The parsed autocode/<name>.json."""
        return json.loads(self.read(f"autocode/{name}.json"))

    def read(self, path):
        self.inputs.add(path)
        return (self._root / path).read_text(encoding="utf-8")

    def glob(self, pattern):
        """The project's files that match, sorted."""
        self.inputs.add(pattern)
        return sorted(path.relative_to(self._root).as_posix() for path in self._root.glob(pattern))

    def picture(self, path, svg):
        self.svgs[self._claim(path)] = str(svg).encode()

    def pictures(self, folder, svgs):
        """<folder>/<name>.png for each of {name: Svg}."""
        for name, svg in svgs.items():
            self.picture(f"{folder}/{name}.png", svg)

    def json(self, path, value):
        self.file(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())

    def file(self, path, data):
        self.files[self._claim(path)] = data

    def sheet(self, path, frames):
        """A sprite sheet of {frame name: Svg}: its description at `path` and one picture beside it."""
        image, boxes = self._pack(path, frames)
        self.json(path, {"image": image, "frames": boxes})

    def font(self, path, characters, size, colors, outline="#0a0e1c", outline_width=None, **text_style):
        """A bitmap font in bold outlined type, filled from top to bottom with `colors`; by default the outline is a
        sixth of the size."""
        margin = math.ceil(max(size / 7, (outline_width or 0) / 2 + 1))
        height = math.ceil(size * 1.1) + 2 * margin
        advances = {character: round(text_width(character, size)) for character in characters}
        glyphs = {}
        for character, advance in advances.items():
            glyph = glyphs[character] = Svg(advance + 2 * margin, height)
            glyph.text(glyph.width / 2, height / 2, character, size, glyph.linear(*colors), outline, outline_width,
                       **text_style)
        image, boxes = self._pack(path, glyphs)
        self.json(path, {"image": image, "lineHeight": height,
                         "glyphs": {character: box + [advances[character]] for character, box in boxes.items()}})

    def armature(self, folder, armature):
        """<folder>/<name>/<name>.ExportJson, and the pictures of its bones beside it."""
        for file, svg in armature.pictures.items():
            self.picture(f"{folder}/{armature.name}/{file}", svg)
        self.json(f"{folder}/{armature.name}/{armature.name}.ExportJson", armature.describe())

    def sound(self, path, samples):
        """Mono samples in -1..1 at synth.RATE, written as WAV data."""
        pcm = struct.pack(f"<{len(samples)}h", *(round(max(-1.0, min(1.0, s)) * 32767) for s in samples))
        header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1,
                             synth.RATE, synth.RATE * 2, 2, 16, b"data", len(pcm))
        self.file(path, header + pcm)

    def _claim(self, path):
        path = path.removeprefix("res/")
        if path.startswith("/") or ".." in PurePosixPath(path).parts:
            raise ValueError(f"{path} lies outside the resource folder")
        if path in self.svgs or path in self.files:
            raise ValueError(f"{path} is made twice")
        return path

    def _pack(self, path, frames):
        """Lays the frames out in rows, tallest first; gives the picture's name and each frame's box."""
        area = sum((frame.width + SHEET_GAP) * (frame.height + SHEET_GAP) for frame in frames.values())
        width = max(math.ceil(math.sqrt(area) * 1.2), *(frame.width for frame in frames.values()))
        boxes = {}
        x = y = bottom = 0
        for name, frame in sorted(frames.items(), key=lambda item: -item[1].height):
            if x + frame.width > width:
                x, y = 0, bottom + SHEET_GAP
            boxes[name] = [x, y, frame.width, frame.height]
            x += frame.width + SHEET_GAP
            bottom = max(bottom, y + frame.height)
        sheet = Svg(width, bottom)
        for name, box in boxes.items():
            sheet.place(frames[name], *box)
        image = PurePosixPath(path).with_suffix(".png")
        self.picture(str(image), sheet)
        return image.name, boxes
