#!/usr/bin/env python3
"""Writes autocode/armature.json and armature_info.json from the armatures themselves.

Every armature that a recipe makes, or that lies in res/, gets its rows: add one there, then run this.
"""

import json
import sys
from multiprocessing import Pool
from pathlib import Path, PurePosixPath

PROJECT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(PROJECT / "tools"))

from bake.baker import run_recipe  # noqa: E402
from design import table_file  # noqa: E402

ENDING = ".ExportJson"


def armatures_of(recipe):
    _, _, files = run_recipe(PROJECT, recipe.relative_to(PROJECT).as_posix())
    return {path: json.loads(data) for path, data in files.items() if path.endswith(ENDING)}


def all_armatures():
    """By resource path."""
    armatures = {}
    with Pool() as pool:
        for made in pool.map(armatures_of, sorted(PROJECT.glob("art/recipes/**/*.py")), chunksize=1):
            armatures |= made
    for file in (PROJECT / "res").rglob(f"*{ENDING}"):
        armatures[file.relative_to(PROJECT / "res").as_posix()] = json.loads(file.read_text(encoding="utf-8"))
    return armatures


def info(animation):
    return {"duration": animation["duration"], "event": dict(sorted(animation.get("event", {}).items())),
            "scale": animation.get("scale", 0.5)}


def main():
    armatures = all_armatures()
    paths = dict(sorted((PurePosixPath(path).stem, path) for path in armatures))
    table_file.write("armature", {"Armature": {name: {"Path": path} for name, path in paths.items()}})
    table_file.write("armature_info", {
        name: {title: info(animation) for title, animation in sorted(armatures[path]["animations"].items())}
        for name, path in paths.items()})


if __name__ == "__main__":
    main()
