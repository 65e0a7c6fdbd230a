"""Decides what is out of date, runs those recipes, rasterises their pictures and installs the results.

A recipe's run is summed up in a record, {"inputs": {path: digest}, "outputs": {path: cache key}}. It runs again only
when no record, this folder's or the cache's, still matches its inputs.
"""

import fcntl
import json
import multiprocessing
import os
import runpy
import subprocess
import sys
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .cache import Cache, digest, write_whole

TOOLS = Path(__file__).resolve().parent.parent
RECORDS_KEPT = 8  # Per recipe, so that switching between branches finds its earlier bakes.


class BakeError(Exception):
    pass


def run_recipe(root, recipe):
    """Runs in a process of its own, so the modules loaded afterwards are exactly those that the recipe needs."""
    sys.path[:0] = [str(root / "art"), str(TOOLS.parent / "art"), str(TOOLS)]
    from .output import Output
    out = Output(root)
    try:
        bake = runpy.run_path(str(root / recipe)).get("bake")
        if bake:
            bake(out)
    except Exception:
        raise BakeError(f"{recipe} failed\n{traceback.format_exc(limit=-4)}") from None
    sources = (Path(getattr(module, "__file__", None) or "/") for module in list(sys.modules.values()))
    modules = {source.relative_to(root).as_posix() for source in sources if source.is_relative_to(root)}
    return out.inputs | modules | {recipe}, out.svgs, out.files


def rasterise(source, svg):
    try:
        result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
    except FileNotFoundError:
        raise BakeError("rsvg-convert is missing: install librsvg2-bin") from None
    if result.returncode != 0:
        raise BakeError(f"{source}: {result.stderr.decode().strip()}")
    return result.stdout


class Baker:
    def __init__(self, root, out, cache):
        self._root = root
        self._out = out
        self._cache = Cache(cache)
        self._digests = {}
        self._pictures = {}  # Cache key -> (what to blame, SVG source), waiting to be rasterised.

    def bake(self):
        """Brings the output folder up to date and gives the number of files written."""
        self._out.mkdir(parents=True, exist_ok=True)
        manifest = self._out / ".manifest.json"
        with open(self._out / ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            before = json.loads(manifest.read_bytes()) if manifest.exists() else {"recipes": {}, "files": {}}
            installed = {path: key for path, key in before["files"].items() if os.path.exists(f"{self._out}/{path}")}
            records = self._update_recipes(before["recipes"], installed)
            files = self._recipe_files(records) | self._hand_made_files()
            self._rasterise_all()
            written = self._install(files, installed)
            after = {"recipes": records, "files": files}
            if after != before:
                write_whole(manifest, json.dumps(after).encode())
            return written

    def _update_recipes(self, known, installed):
        recipes = [path.relative_to(self._root).as_posix() for path in sorted(self._root.glob("art/recipes/**/*.py"))]
        records = {recipe: self._current_record(recipe, known.get(recipe), installed) for recipe in recipes}
        stale = [recipe for recipe in recipes if not records[recipe]]
        if stale:
            with multiprocessing.Pool(min(len(stale), os.cpu_count()), maxtasksperchild=1) as pool:
                results = pool.starmap(run_recipe, [(self._root, recipe) for recipe in stale], chunksize=1)
            for recipe, result in zip(stale, results):
                records[recipe] = self._record(recipe, *result)
        return records

    def _current_record(self, recipe, known, installed):
        def holds(record):
            return (all(self._digest(path) == value for path, value in record["inputs"].items()) and
                    all(installed.get(path) == key or self._cache.has(key) for path, key in record["outputs"].items()))

        if known and holds(known):
            return known
        return next(filter(holds, self._cached_records(recipe)), None)

    def _cached_records(self, recipe):
        key = digest(recipe.encode())
        return json.loads(self._cache.read(key)) if self._cache.has(key) else []

    def _record(self, recipe, inputs, pictures, files):
        outputs = {path: self._add_picture(f"{recipe}: {path}", svg) for path, svg in pictures.items()}
        outputs |= {path: self._add_file(data) for path, data in files.items()}
        record = {"inputs": {path: self._digest(path) for path in sorted(inputs)}, "outputs": outputs}
        history = [record] + self._cached_records(recipe)
        self._cache.write(digest(recipe.encode()), json.dumps(history[:RECORDS_KEPT]).encode())
        return record

    def _digest(self, path):
        """Of a file's content, or of the names that a pattern matches."""
        if path not in self._digests:
            file = self._root / path
            if file.is_file():
                content = file.read_bytes()
            else:
                content = "\n".join(sorted(str(m.relative_to(self._root)) for m in self._root.glob(path))).encode()
            self._digests[path] = digest(content)
        return self._digests[path]

    def _add_picture(self, source, svg):
        key = digest(b"picture of " + svg)
        if not self._cache.has(key):
            self._pictures[key] = source, svg
        return key

    def _add_file(self, data):
        key = digest(data)
        if not self._cache.has(key):
            self._cache.write(key, data)
        return key

    def _recipe_files(self, records):
        files, makers = {}, {}
        for recipe, record in records.items():
            for path, key in record["outputs"].items():
                if path in files:
                    raise BakeError(f"{recipe} makes {path}, which {makers[path]} makes too")
                files[path], makers[path] = key, recipe
        return files

    def _hand_made_files(self):
        art = self._root / "art"
        files = {}
        for source in sorted(art.rglob("*.svg")):
            relative = source.relative_to(art)
            if relative.parts[0] not in ("kit", "recipes"):
                path = relative.with_suffix(".png").as_posix()
                files[path] = self._add_picture(f"art/{relative}", source.read_bytes())
        return files

    def _rasterise_all(self):
        def finish(key):
            self._cache.write(key, rasterise(*self._pictures[key]))

        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(finish, self._pictures))

    def _install(self, files, installed):
        for path in installed.keys() - files.keys():
            (self._out / path).unlink()
        changed = [path for path, key in files.items() if installed.get(path) != key]
        for path in changed:
            write_whole(self._out / path, self._cache.read(files[path]))
        return len(changed)
