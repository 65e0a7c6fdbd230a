"""Reads and writes the tables of autocode/: {sheet: {key: row}}, a row a line.

Every write names what it makes, for the list of made content (made.py) that `make content` keeps.
"""

import json
from pathlib import Path

from . import made as made_list

PROJECT = Path(__file__).resolve().parents[2]
AUTOCODE = PROJECT / "autocode"

# Entry to the generator that made it, in this run; `begin` names the generator.
_made = {}
_generator = None


def begin(module):
    global _generator
    _generator = made_list.generator_of(module)


def made_here():
    """The generators of this run, and the entries that they made."""
    return _made


def read(name):
    path = AUTOCODE / f"{name}.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def update(name, sheets, rows_of=None):
    """Replaces the given sheets of a table. Its other sheets are written by hand, and stay as they are.

    A sheet named in `rows_of` holds rows written by hand beside the made ones: only the keys given there are made.
    """
    write(name, read(name) | sheets, made=False)
    for sheet, rows in sheets.items():
        keys = (rows_of or {}).get(sheet)
        if keys is None:
            _record(_path(name), sheet)
        else:
            for key in keys:
                _record(_path(name), sheet, str(key))


def write(name, table, made=True):
    blocks = [f'"{sheet}": {{{_lines(rows)}}}' for sheet, rows in table.items()]
    (AUTOCODE / f"{name}.json").write_text("{\n" + ",\n".join(blocks) + "\n}\n", encoding="utf-8")
    if made:
        _record(_path(name))


def write_file(path, text):
    """A file made whole, such as a team or a layout; `path` is the project's."""
    (PROJECT / path).write_text(text, encoding="utf-8")
    _record(Path(path).as_posix())


def number(value, places=4):
    """A value as a designer would write it: rounded, and without a fraction when it is whole."""
    value = round(value, places)
    return int(value) if value == int(value) else value


def _path(name):
    return f"autocode/{name}.json"


def _record(path, sheet=None, key=None):
    name = made_list.entry(path, sheet, key)
    assert _generator is not None, "a generator writes only between begin() and the end of its run"
    assert _made.get(name, _generator) == _generator, f"{name} is made by {_made[name]} and by {_generator}"
    _made[name] = _generator


def _lines(rows):
    lines = [f'"{key}": {json.dumps(row, ensure_ascii=False)}' for key, row in rows.items()]
    return "\n" + ",\n".join(lines) + "\n" if lines else ""
