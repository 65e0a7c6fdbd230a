#!/usr/bin/env python3
"""Runs the generators on a copy of the tables: what is committed must be what they make."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def tables(root):
    return {str(path.relative_to(root)): path.read_bytes()
            for folder in ("autocode", "res/publish") for path in (root / folder).rglob("*.json")}


class ContentTest(unittest.TestCase):
    def test_running_the_generators_again_changes_nothing(self):
        copy = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("art", "autocode", "res", "tools"):
            shutil.copytree(ROOT / folder, copy / folder)
        subprocess.run([sys.executable, copy / "tools/make_content.py"], check=True)

        committed, made = tables(ROOT), tables(copy)
        changed = sorted(name for name in committed | made if committed.get(name) != made.get(name))
        self.assertEqual(changed, [], "run `make content`")


if __name__ == "__main__":
    unittest.main()
