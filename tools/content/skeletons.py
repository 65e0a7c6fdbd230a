"""Writes autocode/armature.json and armature_info.json from the armatures themselves.

Every armature that a recipe makes, or that lies in res/, gets its rows: add one there, then run `make content`.
A recipe's sound that is named after a frame event, sound/armature/<armature>/<armature>_<animation>_sound_<n>.mp3,
gets its row in autocode/sound.json.
"""

import json
import re
from multiprocessing import Pool
from pathlib import PurePosixPath

from bake.baker import run_recipe

from . import table_file
from .table_file import PROJECT

ARMATURE_ENDING = ".ExportJson"
EVENT_SOUND = re.compile(r"sound/armature/\w+/(\w+_sound_\d+)\.mp3")
NORMAL_ATTACK_PRIORITY, SKILL_PRIORITY = 140, 121


def files_of(recipe):
    _, _, files = run_recipe(PROJECT, recipe.relative_to(PROJECT).as_posix())
    return {path: data for path, data in files.items() if path.endswith(ARMATURE_ENDING) or EVENT_SOUND.fullmatch(path)}


def all_files():
    """The armatures and their sounds, by resource path."""
    files = {}
    with Pool() as pool:
        for made in pool.map(files_of, sorted(PROJECT.glob("art/recipes/**/*.py")), chunksize=1):
            files |= made
    for file in (PROJECT / "res").rglob(f"*{ARMATURE_ENDING}"):
        files[file.relative_to(PROJECT / "res").as_posix()] = file.read_bytes()
    return files


def infos(armature):
    return {name: {"duration": animation["duration"], "event": dict(sorted(animation.get("event", {}).items())),
                   "scale": animation.get("scale", 0.5)}
            for name, animation in sorted(json.loads(armature)["animations"].items())}


def sound_rows(files):
    """The sheet, and the keys of its made rows. Rows that name any other kind of file are written by hand, and stay."""
    rows = {name: row for name, row in table_file.read("sound")["Armature"].items()
            if not EVENT_SOUND.fullmatch(row.get("Path", ""))}
    made = []
    for sound in filter(None, map(EVENT_SOUND.fullmatch, sorted(files))):
        priority = NORMAL_ATTACK_PRIORITY if "_skill_1_" in sound[1] else SKILL_PRIORITY
        if sound[1] not in rows:
            rows[sound[1]] = {"Battle": 1, "Path": sound[0], "Priority": priority}
            made.append(sound[1])
    return rows, made


def generate():
    files = all_files()
    paths = dict(sorted((PurePosixPath(path).stem, path) for path in files if path.endswith(ARMATURE_ENDING)))
    table_file.write("armature", {"Armature": {name: {"Path": path} for name, path in paths.items()}})
    table_file.write("armature_info", {name: infos(files[path]) for name, path in paths.items()})
    rows, made = sound_rows(files)
    table_file.update("sound", {"Armature": rows}, rows_of={"Armature": made})
