"""The list of what the generators make: tools/content/made.json, written by `make content`.

Each entry names a made file, a sheet made whole, or a row made among hand-written ones, with the generator that
makes it and a digest of it as made. Whatever the list does not name is written by hand. `check` compares the
committed files with the digests, so that an edit by hand of a made row is found before any generator runs again.
"""

import hashlib
import json
from pathlib import Path

LIST = "tools/content/made.json"
GENERATORS = Path(__file__).resolve().parent


def digest(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:12]


def row_text(row):
    return json.dumps(row, ensure_ascii=False)


def sheet_text(rows):
    return "\n".join(f"{json.dumps(key, ensure_ascii=False)}: {row_text(row)}" for key, row in rows.items())


def entry(path, sheet=None, key=None):
    """"autocode/battle.json Battle colony_1001": a file, a sheet of a table, or a row of a sheet."""
    parts = [path, sheet, key]
    assert all(" " not in part for part in parts if part), parts
    return " ".join(part for part in parts if part is not None)


def generator_of(module):
    """The generator's file, as the list names it: "modes/colony.py"."""
    return Path(module.__file__).resolve().relative_to(GENERATORS).as_posix()


def read(root):
    path = Path(root) / LIST
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def write(root, made):
    lines = [f"{json.dumps(name)}: {json.dumps(value)}" for name, value in sorted(made.items())]
    (Path(root) / LIST).write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")


class Files:
    """The files as they stand under `root`, each read once."""

    def __init__(self, root):
        self.root = Path(root)
        self._tables = {}

    def text(self, path):
        file = self.root / path
        return file.read_text(encoding="utf-8") if file.exists() else None

    def table(self, path):
        if path not in self._tables:
            text = self.text(path)
            self._tables[path] = json.loads(text) if text is not None else None
        return self._tables[path]

    def digest_of(self, name):
        """The digest of an entry as it stands; None when it is gone."""
        path, sheet, key = (name.split(" ") + [None, None])[:3]
        if sheet is None:
            text = self.text(path)
            return digest(text) if text is not None else None
        rows = (self.table(path) or {}).get(sheet)
        if rows is None:
            return None
        if key is None:
            return digest(sheet_text(rows))
        return digest(row_text(rows[key])) if key in rows else None


def check(root):
    """What has been edited by hand though a generator makes it, a line each; empty when nothing has."""
    files = Files(root)
    problems = []
    for name, value in sorted(read(root).items()):
        generator, made = value.split(" ")
        found = files.digest_of(name)
        if found != made:
            state = "is gone" if found is None else "was edited by hand"
            problems.append(f"{name} {state}, but tools/content/{generator} makes it: change that generator, "
                            "then run `make content`")
    return problems
