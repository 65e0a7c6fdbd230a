#!/usr/bin/env python3
"""Makes the tables and layouts that follow from rules. What they make is committed; `make content` runs this.

It also keeps tools/content/made.json, the list of what each generator makes: what it does not name is written by hand.
"""

import argparse
import sys

sys.dont_write_bytecode = True

from content import catalogue, guide_steps, made, skeletons, table_file, zhenlie
from content.campaign import tables as campaign
from content.modes import colony, lost_ruins, tianti, zodiac
from content.roster import tables as roster

# In order: the skeletons come from the art recipes, which read the other tables.
GENERATORS = {
    "campaign": campaign, "roster": roster, "zhenlie": zhenlie, "tianti": tianti, "colony": colony,
    "lost_ruins": lost_ruins,
    "zodiac": zodiac, "catalogue": catalogue, "guide_steps": guide_steps, "skeletons": skeletons,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", choices=GENERATORS, help="run this generator alone")
    only = parser.parse_args().only
    ran = [GENERATORS[name] for name in ([only] if only else GENERATORS)]
    for generator in ran:
        table_file.begin(generator)
        generator.generate()

    # The generators that did not run keep their entries as they were.
    ran_names = {made.generator_of(generator) for generator in ran}
    entries = {name: value for name, value in made.read(table_file.PROJECT).items()
               if value.split(" ")[0] not in ran_names}
    files = made.Files(table_file.PROJECT)
    for name, generator in table_file.made_here().items():
        entries[name] = f"{generator} {files.digest_of(name)}"
    made.write(table_file.PROJECT, entries)


if __name__ == "__main__":
    main()
