"""Writes src/content/tables/guide_steps.h: a constant for each step of the guide's table, with the engine that owns
it, so that a screen names a step that the table has or does not compile."""

from . import table_file

HEADER = "src/content/tables/guide_steps.h"

# Moments that screens mark for the guide though no row of the table waits on them yet. Each takes its event's engine;
# a row added under one of these names is waited on at once.
UNWAITED = ["ArrangeJujishou_8", "ArrangeJujishou_11", "GetReward_3", "HeroSkillUp_8", "HeroUPStar_6", "NewJujishou_5",
            "NewStarSkill_5", "StarskillUpGrade_4"]

# `LevelRequirement` of an event: 0 the forced guide, -1 the lessons, above 0 a level guide.
ENGINES = {0: "Forced", -1: "Optional"}


def main_name(step):
    return step.split("_")[0]


def owners(table):
    """Each step's engine: its event's, or for a step of no event (the lessons' pass over the equipment slots), the
    engine of the step that leads into that pass."""
    events = {row["EventName"]: ENGINES.get(row["LevelRequirement"], "Level")
              for row in table["EventTotal"].values()}
    steps = table["EventSpecific"]
    owned = {step: events[main_name(step)] for step in steps if main_name(step) in events}
    entries = {owned[step] for step, row in steps.items()
               if step in owned and row.get("Next") in steps and row["Next"] not in owned}
    strays = [step for step in steps if step not in owned]
    assert not strays or len(entries) == 1, f"no one engine leads into {strays}"
    owned |= {step: next(iter(entries)) for step in strays}
    return owned | {step: events[main_name(step)] for step in UNWAITED if step not in owned}


def generate():
    table = table_file.read("newbie_guide")
    lines = [f'inline constexpr GuideStepName {step}{{"{step}", GuideEngine::{engine}}};'
             for step, engine in sorted(owners(table).items())]
    table_file.write_file(HEADER, "\n".join([
        "// Made by tools/content/guide_steps.py from the steps of autocode/newbie_guide.json: run `make content`",
        "// instead of editing it. A step that the table lacks has no name here.",
        "#pragma once",
        "",
        '#include "content/tables/guide_step_name.h"',
        "",
        "namespace tormelix::GUIDE_STEP {",
        "",
        "// clang-format off",
        *lines,
        "// clang-format on",
        "",
        "}  // namespace tormelix::GUIDE_STEP",
        "",
    ]))
