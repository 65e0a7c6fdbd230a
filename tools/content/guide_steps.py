"""Writes src/core/guide_events.h, the hook of each event of the guide's table, and src/content/tables/guide_steps.h,
a constant for each of its steps, so that a screen names an event or a step that the table has or does not compile;
apart from them, one for each step hook that screens fire though the table has no row of its name yet, and the list of
every step that screens fire."""

from . import step_hooks, table_file

HEADER = "src/content/tables/guide_steps.h"
EVENTS_HEADER = "src/core/guide_events.h"

# `LevelRequirement` of an event's lessons.
OPTIONAL = -1


def main_name(step):
    return step.split("_")[0]


def unwaited(table):
    """The step hooks that screens fire though the table has no row for them yet."""
    events = {row["EventName"] for row in table["EventTotal"].values()}
    unknown = sorted(event for event in step_hooks.BY_EVENT if event not in events)
    assert not unknown, f"step hooks of events that the table lacks: {unknown}"
    return sorted(step for step in step_hooks.names() if step not in table["EventSpecific"])


def events(table):
    return [row["EventName"] for row in table["EventTotal"].values()]


def lessons(table):
    return [row["EventName"] for row in table["EventTotal"].values() if row["LevelRequirement"] == OPTIONAL]


def hooks(names):
    return [f'inline constexpr Hook<> {name}{{"{name}"}};' for name in names]


def constants(steps):
    return [f'  static constexpr GuideStepName {step}{{"{step}"}};' for step in steps]


def names(steps):
    return [f'      "{step}",' for step in steps]


def fired(table):
    """Each step hook that screens fire, by the name under which code knows it."""
    missing = set(unwaited(table))
    return [f"      {'UNWAITED_STEP' if step in missing else 'GUIDE_STEP'}::{step}," for step in step_hooks.names()]


def generate():
    table = table_file.read("newbie_guide")
    table_file.write_file(HEADER, "\n".join([
        "// Made by tools/content/guide_steps.py from the steps of autocode/newbie_guide.json and the step hooks of",
        "// tools/content/step_hooks.py: run `make content` instead of editing it. These two tables are the only makers",
        "// of a `GuideStepName`, so that a step that the table lacks has no name.",
        "#pragma once",
        "",
        '#include "content/tables/guide_step_name.h"',
        "",
        "namespace tormelix {",
        "",
        "// The moments that screens mark though no row of the table is made for them yet: firing one does nothing. A row",
        "// added under one of these names moves it into GUIDE_STEP.",
        "struct UNWAITED_STEP {",
        "  // clang-format off",
        *constants(unwaited(table)),
        "",
        "  // Their names, in order.",
        "  static constexpr std::string_view kNames[] = {",
        *names(unwaited(table)),
        "  };",
        "  // clang-format on",
        "};",
        "",
        "// A name for each row of sheet `EventSpecific`.",
        "struct GUIDE_STEP {",
        "  // clang-format off",
        *constants(sorted(table["EventSpecific"])),
        "",
        "  // Their names, in order.",
        "  static constexpr std::string_view kNames[] = {",
        *names(sorted(table["EventSpecific"])),
        "  };",
        "",
        "  // Every step that screens and the guide's overlays fire, each at the moment at which it can be shown.",
        "  static constexpr GuideStepName kFiredByScreens[] = {",
        *fired(table),
        "  };",
        "  // clang-format on",
        "};",
        "",
        "}  // namespace tormelix",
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
        *hooks(events(table)),
        "// clang-format on",
        "",
        "// What starts a lesson again after a login: the lesson's name and \"_Login\".",
        "// clang-format off",
        *hooks(f"{lesson}_Login" for lesson in lessons(table)),
        "// clang-format on",
        "",
        "}  // namespace tormelix::HOOK::HookType",
        "",
        "namespace tormelix::HOOK {",
        "",
        "// clang-format off",
        "inline constexpr Hook<> kGuideEvents[] = {",
        *(f"    HookType::{event}," for event in events(table)),
        "};",
        "",
        "struct LessonLogin {",
        "  Hook<> lesson;",
        "  Hook<> login;",
        "};",
        "inline constexpr LessonLogin kLessonLogins[] = {",
        *(f"    {{HookType::{lesson}, HookType::{lesson}_Login}}," for lesson in lessons(table)),
        "};",
        "// clang-format on",
        "",
        "}  // namespace tormelix::HOOK",
        "",
    ]))
