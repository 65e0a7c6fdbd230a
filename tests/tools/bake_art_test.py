#!/usr/bin/env python3
"""Bakes a tiny project again and again, changing one thing each time."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake_art.py"
RECIPE = """
from kit.svg import Svg
from recipes.sizes import HEIGHT
def bake(out):
    for name, width in out.table("icons").items():
        out.picture(f"icon/{name}.png", Svg(width, HEIGHT).fill("#ff0000"))
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("art/recipes/icons.py", RECIPE)
        self.write("art/recipes/sizes.py", "HEIGHT = 4")
        self.write("autocode/icons.json", '{"a": 2, "b": 3}')

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def bake(self):
        return subprocess.run([sys.executable, BAKE, "--root", self.root, "--out", self.root / "out"], text=True,
                              capture_output=True, env=os.environ | {"TORMELIX_ART_CACHE": ""})

    def sizes(self):
        self.assertEqual(self.bake().stderr, "")
        return {file.stem: struct.unpack(">II", file.read_bytes()[16:24]) for file in self.root.glob("out/icon/*.png")}

    def test_output_follows_tables_helpers_and_hand_made_pictures(self):
        self.assertEqual(self.sizes(), {"a": (2, 4), "b": (3, 4)})
        self.assertEqual(self.bake().stdout, "")
        self.write("autocode/icons.json", '{"a": 2, "c": 5}')
        self.assertEqual(self.sizes(), {"a": (2, 4), "c": (5, 4)})
        self.write("art/recipes/sizes.py", "HEIGHT = 6")
        self.assertEqual(self.sizes(), {"a": (2, 6), "c": (5, 6)})
        (self.root / "out/icon/c.png").unlink()
        self.write("art/icon/a.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>')
        self.assertEqual(self.sizes(), {"a": (9, 9), "c": (5, 6)})

    def test_a_broken_source_is_named(self):
        for path, text, message in [("art/icon/bad.svg", "<svg", "art/icon/bad.svg"),
                                    ("art/recipes/bad.py", "def bake(out):\n  1 / 0", 'bad.py", line 2'),
                                    ("art/recipes/twin.py", RECIPE, "art/recipes/twin.py makes icon/a.png")]:
            self.write(path, text)
            result = self.bake()
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(message, result.stderr)
            (self.root / path).unlink()


if __name__ == "__main__":
    unittest.main()
