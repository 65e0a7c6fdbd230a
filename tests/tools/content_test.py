#!/usr/bin/env python3
"""What is committed must be what the generators make, and no made row may be edited by hand."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.dont_write_bytecode = True

from content import made  # noqa: E402


def tables(root):
    files = {str(path.relative_to(root)): path.read_bytes()
             for folder in ("autocode", "res/publish") for path in (root / folder).rglob("*.json")}
    # Made files of other kinds, such as the header of the guide's steps.
    others = {name: (root / name).read_bytes() for name in made.read(root)
              if " " not in name and not name.endswith(".json")}
    return files | others | {made.LIST: (root / made.LIST).read_bytes()}


class MadeListTest(unittest.TestCase):
    """The list's check, on a table that holds a made row beside a hand-written one, and a made layout."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "autocode").mkdir()
        (self.root / "res").mkdir()
        (self.root / "tools/content").mkdir(parents=True)
        self.write("autocode/battle.json", '{\n"Battle": {\n"1": {"FightCount": 1},\n"2": {"FightCount": 2}\n}\n}\n')
        self.write("res/ui_map.json", '{"panel": ""}\n')
        files = made.Files(self.root)
        made.write(self.root, {name: f"modes/colony.py {files.digest_of(name)}"
                               for name in ("autocode/battle.json Battle 1", "res/ui_map.json")})

    def write(self, path, text):
        (self.root / path).write_text(text, encoding="utf-8")

    def test_a_hand_edit_of_a_made_row_or_file_is_named_with_its_generator(self):
        self.assertEqual(made.check(self.root), [])
        self.write("autocode/battle.json", '{\n"Battle": {\n"1": {"FightCount": 3},\n"2": {"FightCount": 5}\n}\n}\n')
        self.write("res/ui_map.json", '{"panel": "", "size": 3}\n')
        problems = made.check(self.root)
        self.assertEqual(len(problems), 2, problems)
        self.assertRegex(problems[0], r"^autocode/battle.json Battle 1 was edited by hand, but tools/content/"
                                      r"modes/colony.py makes it")
        self.assertRegex(problems[1], r"^res/ui_map.json was edited by hand")

    def test_a_made_row_that_is_gone_is_named(self):
        self.write("autocode/battle.json", '{"Battle": {"2": {"FightCount": 2}}}')
        (self.root / "res/ui_map.json").unlink()
        self.assertEqual([problem.split(",")[0] for problem in made.check(self.root)],
                         ["autocode/battle.json Battle 1 is gone", "res/ui_map.json is gone"])


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Before the generators run, which would write over the edit.
        problems = made.check(ROOT)
        if problems:
            raise AssertionError("made content was edited by hand:\n" + "\n".join(problems))

    def test_running_the_generators_again_changes_nothing(self):
        copy = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("art", "autocode", "res", "tools"):
            shutil.copytree(ROOT / folder, copy / folder)
        # The made sources, such as the guide's headers, lie among hand-written ones: only they come along.
        for name in made.read(ROOT):
            if " " not in name and name.startswith("src/"):
                (copy / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(ROOT / name, copy / name)
        subprocess.run([sys.executable, copy / "tools/make_content.py"], check=True)

        committed, made_now = tables(ROOT), tables(copy)
        changed = sorted(name for name in committed | made_now if committed.get(name) != made_now.get(name))
        self.assertEqual(changed, [], "run `make content`")


if __name__ == "__main__":
    unittest.main()
