"""Reads and writes the tables of autocode/: {sheet: {key: row}}, a row a line."""

import json
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
AUTOCODE = PROJECT / "autocode"


def read(name):
    path = AUTOCODE / f"{name}.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def update(name, sheets):
    """Replaces the given sheets of a table. Its other sheets are written by hand, and stay as they are."""
    write(name, read(name) | sheets)


def write(name, table):
    blocks = [f'"{sheet}": {{{_lines(rows)}}}' for sheet, rows in table.items()]
    (AUTOCODE / f"{name}.json").write_text("{\n" + ",\n".join(blocks) + "\n}\n", encoding="utf-8")


def number(value, places=4):
    """A value as a designer would write it: rounded, and without a fraction when it is whole."""
    value = round(value, places)
    return int(value) if value == int(value) else value


def _lines(rows):
    lines = [f'"{key}": {json.dumps(row, ensure_ascii=False)}' for key, row in rows.items()]
    return "\n" + ",\n".join(lines) + "\n" if lines else ""
