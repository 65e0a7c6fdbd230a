#!/usr/bin/env python3
"""Makes the tables and layouts that follow from rules. What they make is committed; `make content` runs this."""

import argparse
import sys

sys.dont_write_bytecode = True

from content import catalogue, skeletons, zhenlie
from content.campaign import tables as campaign
from content.modes import colony, lost_ruins, tianti, zodiac
from content.roster import tables as roster

# In order: the skeletons come from the art recipes, which read the other tables.
GENERATORS = {
    "campaign": campaign, "roster": roster, "zhenlie": zhenlie, "tianti": tianti, "colony": colony,
    "lost_ruins": lost_ruins,
    "zodiac": zodiac, "catalogue": catalogue, "skeletons": skeletons,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", choices=GENERATORS, help="run this generator alone")
    only = parser.parse_args().only
    for name in [only] if only else GENERATORS:
        GENERATORS[name].generate()


if __name__ == "__main__":
    main()
