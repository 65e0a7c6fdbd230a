"""Writes src/core/guide_events.h, the hook of each event of the guide's table, and src/content/tables/guide_steps.h,
a constant for each of its steps with the engine that owns it, so that a screen names an event or a step that the
table has or does not compile; and apart from them, one for each step hook that screens fire though the table has no
row of its name yet."""

from . import step_hooks, table_file

HEADER = "src/content/tables/guide_steps.h"
EVENTS_HEADER = "src/core/guide_events.h"

# `LevelRequirement` of an event: 0 the forced guide, -1 the lessons, above 0 a level guide.
ENGINES = {0: "Forced", -1: "Optional"}


def main_name(step):
    return step.split("_")[0]


def engines_of_events(table):
    return {row["EventName"]: ENGINES.get(row["LevelRequirement"], "Level") for row in table["EventTotal"].values()}


def owners(table):
    """Each step's engine: its event's, or for a step of no event (the lessons' pass over the equipment slots), the
    engine of the step that leads into that pass."""
    events = engines_of_events(table)
    steps = table["EventSpecific"]
    owned = {step: events[main_name(step)] for step in steps if main_name(step) in events}
    entries = {owned[step] for step, row in steps.items()
               if step in owned and row.get("Next") in steps and row["Next"] not in owned}
    strays = [step for step in steps if step not in owned]
    assert not strays or len(entries) == 1, f"no one engine leads into {strays}"
    return owned | {step: next(iter(entries)) for step in strays}


def unwaited(table):
    """The step hooks that screens fire though the table has no row for them yet, each with its event's engine."""
    events = engines_of_events(table)
    unknown = sorted(event for event in step_hooks.BY_EVENT if event not in events)
    assert not unknown, f"step hooks of events that the table lacks: {unknown}"
    return {step: events[main_name(step)] for step in step_hooks.names() if step not in table["EventSpecific"]}


def events(table):
    return [f'inline constexpr Hook<> {row["EventName"]}{{"{row["EventName"]}"}};' for row in table["EventTotal"].values()]


def constants(steps):
    return [f'inline constexpr GuideStepName {step}{{"{step}", GuideEngine::{engine}}};'
            for step, engine in sorted(steps.items())]


def generate():
    table = table_file.read("newbie_guide")
    table_file.write_file(HEADER, "\n".join([
        "// Made by tools/content/guide_steps.py from the steps of autocode/newbie_guide.json and the step hooks of",
        "// tools/content/step_hooks.py: run `make content` instead of editing it. A step that the table lacks has no",
        "// name in GUIDE_STEP.",
        "#pragma once",
        "",
        '#include "content/tables/guide_step_name.h"',
        "",
        "namespace tormelix::GUIDE_STEP {",
        "",
        "// clang-format off",
        *constants(owners(table)),
        "// clang-format on",
        "",
        "}  // namespace tormelix::GUIDE_STEP",
        "",
        "// The moments that screens mark though no row of the table is made for them yet: firing one does nothing. A row",
        "// added under one of these names moves it into GUIDE_STEP.",
        "namespace tormelix::UNWAITED_STEP {",
        "",
        "// clang-format off",
        *constants(unwaited(table)),
        "// clang-format on",
        "",
        "}  // namespace tormelix::UNWAITED_STEP",
        "",
    ]))
    table_file.write_file(EVENTS_HEADER, "\n".join([
        "// Made by tools/content/guide_steps.py from the events of autocode/newbie_guide.json: run `make content`",
        "// instead of editing it. An event that the table lacks has no hook.",
        "#pragma once",
        "",
        '#include "core/hook_types.h"',
        "",
        "// The guide's events. Their steps are hooks too: the name, \"_\" and the step's number.",
        "namespace tormelix::HOOK::HookType {",
        "",
        "// clang-format off",
        *events(table),
        "// clang-format on",
        "",
        "}  // namespace tormelix::HOOK::HookType",
        "",
    ]))
