#!/usr/bin/env python3
"""Bakes the sources under art/ into the finished pictures, sheets, fonts, armatures and sounds. See docs/art.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from bake.baker import Baker, BakeError


def main():
    project = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, default=project, help="the folder that holds art/ and autocode/")
    parser.add_argument("--out", type=Path, default=project / "build" / "res", help="where the finished files go")
    arguments = parser.parse_args()

    out = arguments.out.resolve()
    cache = Path(os.environ.get("TORMELIX_ART_CACHE") or out.parent / "art-cache")
    try:
        written = Baker(arguments.root.resolve(), out, cache).bake()
    except BakeError as error:
        sys.exit(f"art: error: {error}")
    if written:
        print(f"art: baked {written} files")


if __name__ == "__main__":
    main()
