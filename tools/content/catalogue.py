"""Writes the pages of the hero catalogue and of the tabbed summon window from the role sheet: a slot for each unit
that the summon camp lists, on the page of its race, and a slot for each star skill."""

import json

from . import table_file

RACES = {"hero": None, "ren": 1, "chong": 2, "shen": 3}
HERO, NORMAL = 1, 2
NEVER_LISTED = {1104, 1201}
STAR_SKILL_BASE = 50000

WIDTH, HEIGHT = 1060, 474
PER_LINE, GAP, TITLE = 5, 8, 48
ROLE_SLOT, SKILL_SLOT = (200, 140), (200, 204)
STAR_TITLES = {1: "一星兵种", 2: "二星兵种", 3: "三星兵种"}
FLOOR_TITLES = {1: "地面部队", 2: "空中部队"}


def listed(roles):
    for key, row in sorted(roles.items(), key=lambda entry: int(entry[0])):
        role_id = int(key)
        if "Like" in row or role_id > 9999 or role_id in NEVER_LISTED or row.get("CharType") not in (HERO, NORMAL):
            continue
        yield role_id, row


def on_page(row, race):
    if race is None:
        return row["CharType"] == HERO
    return row["CharType"] != HERO and row.get("CharRace") == race


def group(number, title, slots, size):
    lines = max(1, -(-len(slots) // PER_LINE))
    height = TITLE + lines * (size[1] + GAP)
    return height, {"panel": f"gd_{number}", "size": [WIDTH, height], "children": [
        {"label": "title", "style": "subtitle", "text": title, "at": "top-left 24 8"},
        {"row": "img", "perLine": PER_LINE, "gap": GAP, "at": "top-left 20 " + str(TITLE), "children": [
            {"panel": slot, "size": size} for slot in slots]}]}


def page(groups, size, extra=()):
    top, children = 0, []
    for number, (title, slots) in enumerate(groups, 1):
        if not slots:
            continue
        height, node = group(number, title, slots, size)
        node["at"] = f"top-left 0 {top}"
        children.append(node)
        top += height
    view_height = HEIGHT - (56 if extra else 0)
    return {"panel": "", "size": [WIDTH, HEIGHT], "children": [
        {"panel": "bg", "size": "100%", "children": [
            *extra,
            {"scroll": "HeroInfoView", "size": [WIDTH, view_height], "bounce": True,
             "content": [WIDTH, max(top, view_height)], "children": children}]}]}


def write(name, layout):
    text = json.dumps(layout, ensure_ascii=False, separators=(", ", ": "))
    table_file.write_file(f"res/publish/{name}.json", text + "\n")


def generate():
    roles = table_file.read("role")["Role"]
    skills = table_file.read("skill")["StarSkill"]
    for suffix, race in RACES.items():
        units = [(role_id, row) for role_id, row in listed(roles) if on_page(row, race)]
        by_star = [(STAR_TITLES[star], [f"btn_{role_id}" for role_id, row in units if row["InitStar"] == star])
                   for star in STAR_TITLES]
        write(f"ui_hero_map_{suffix}", page(by_star, ROLE_SLOT))
        by_floor = [(FLOOR_TITLES[floor], [f"btn_{role_id}" for role_id, row in units if row["AirGround"] == floor])
                    for floor in FLOOR_TITLES]
        write(f"ui_summon_camp_{suffix}", page(by_floor, ROLE_SLOT))
    slots = [f"btn_x{int(key) - STAR_SKILL_BASE}" for key in sorted(skills, key=int)]
    tech_points = {"panel": "techpoint_panel", "style": "plate", "size": [270, 48], "at": "top-right 0 0", "children": [
        {"image": "icon", "src": "ui/main_ui/img_kjd.png", "size": 36, "at": "left 8 0"},
        {"label": "name", "style": "caption", "fontSize": 20, "text": "科技点", "at": "left 52 0"},
        {"label": "techpoint", "style": "number", "text": "0", "size": [130, 36], "shrink": True, "wrap": False,
         "align": "right", "at": "right 14 0"}]}
    write("ui_summon_camp_starskill", page([("星球技能", slots)], SKILL_SLOT, [tech_points]))
