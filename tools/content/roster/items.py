"""The Item sheet: goods, equipment with its pieces, the pieces and cards of roles, and star-skill debris."""

from . import cast, drops, equipment
from .roles import PIECE_BASE, SUMMON_COSTS

DEFAULT, ROLE_EXP, CASH, EQUIPMENT, EQUIPMENT_PIECE, ROLE_PIECE, ENERGY = range(1, 8)
DEBRIS, TECHNIC_BOOK, GOLD_AUTO, CASH_AUTO, ENERGY_AUTO, ROLE_AUTO, FLEET_EXP_AUTO = range(9, 16)
PLAYER_EXP = 101

CARD_BASE = 700000

# Id to name, type, quality, effect, price and description.
GOODS = {
    101: ("玩家经验", PLAYER_EXP, 1, 100, 100000, "使用增加舰队100经验值"),
    102: ("大玩家经验", PLAYER_EXP, 1, 1000, 100000, "使用增加舰队1000经验值"),
    1001: ("迷你经验体", ROLE_EXP, 1, 80, 500, "使用增加角色80经验值"),
    1002: ("初级经验体", ROLE_EXP, 2, 400, 1500, "使用增加角色400经验值"),
    1003: ("正常经验体", ROLE_EXP, 3, 2000, 5000, "使用增加角色2000经验值"),
    1004: ("高级经验体", ROLE_EXP, 4, 10000, 15000, "使用增加角色10000经验值"),
    1005: ("扫荡卡", DEFAULT, 1, None, 100, "扫荡一次已经三星通关的星球，立即获得战利品"),
    1006: ("晶石", CASH_AUTO, 1, 1, None, "全宇宙通用的珍贵货币"),
    1007: ("燃气", GOLD_AUTO, 1, 1, None, "召唤、进化和合成都离不开的能源"),
    1008: ("动力", ENERGY_AUTO, 1, 1, None, "舰队出击时消耗，会随时间恢复"),
    1009: ("舰队经验", FLEET_EXP_AUTO, 1, 1, None, "提升舰队等级"),
    1010: ("星矢币", DEFAULT, 2, None, None, "黄道十二宫的货币，可以兑换战斗增益"),
    1011: ("北斗币", DEFAULT, 2, None, None, "北斗七星的货币，可以在北斗商店使用"),
    1012: ("科技书", TECHNIC_BOOK, 2, 5, 500, "使用获得5科技点，用于升级星球技能"),
    1013: ("强化粉尘", DEFAULT, 2, None, 400, "装备强化材料，提供10点强化经验"),
    1014: ("强化结晶", DEFAULT, 3, None, 2400, "装备强化材料，提供60点强化经验"),
    1015: ("强化核心", DEFAULT, 4, None, 12000, "装备强化材料，提供300点强化经验"),
    1016: ("小型燃气瓶", DEFAULT, 1, None, 1000, "出售可获得1000燃气"),
    1017: ("中型燃气罐", DEFAULT, 2, None, 2500, "出售可获得2500燃气"),
    1018: ("大型燃气罐", DEFAULT, 3, None, 5000, "出售可获得5000燃气"),
    1019: ("巨型燃气舱", DEFAULT, 4, None, 20000, "出售可获得20000燃气"),
    1020: ("动力电池", ENERGY, 3, 60, 2000, "使用获得60点动力"),
    1021: ("晶石袋", CASH, 3, 50, 2000, "使用获得50晶石"),
    1022: ("星际矿渣", DEFAULT, 1, None, 1200, "出售可获得1200燃气，也可以用来强化装备"),
    1023: ("高级科技书", TECHNIC_BOOK, 3, 25, 2500, "使用获得25科技点，用于升级星球技能"),
    1024: ("勇士勋章", DEFAULT, 3, None, None, "天梯的荣誉，可以在天梯商店使用"),
    1025: ("科技点", DEFAULT, 2, None, None, "用于升级星球技能"),
    1026: ("黑洞磁晶", DEFAULT, 4, None, None, "从黑洞中带回的结晶，可以在黑洞商店使用"),
}
ENCHANT_POINTS = {1013: 10, 1014: 60, 1015: 300, 1022: 5}

# A star skill's debris has the skill's id. The ids between these belong to skills that cannot be gained.
STAR_SKILLS = {51001: "圣光审判", 51002: "流星火雨", 51004: "绝对零度", 51005: "基地支援", 51007: "集体沉默",
               51009: "绝地斩杀", 51010: "以眼还眼", 51011: "传感阵列", 51012: "狙击英雄", 51020: "孢子入侵"}
STAR_SKILL_ICONS = {51011: "x1014"}

# Ids that the early reward tables name, and that are no equipment.
SALVAGE = [*range(411001, 411006), *range(411101, 411106), 411202, *range(412101, 412106), 421010, 421011,
           *range(421101, 421104), *range(422101, 422104), 431010]

# What the zodiac's shop sells, by item id: a name, and the troop skill that it adds to the climb with its effect.
BLESSINGS = dict(enumerate([
    ("白羊之角", 70001, "攻击提升5%"), ("狮子之怒", 70003, "攻击提升15%"), ("金牛之躯", 70007, "生命上限提升10%"),
    ("处女之祈", 70009, "生命上限提升20%"), ("巨蟹之甲", 70013, "防御提升15%"), ("摩羯之壁", 70015, "防御提升25%"),
    ("射手之眼", 70018, "暴击率提升10%"), ("天蝎之刺", 70022, "暴击伤害提升20%"), ("双子之影", 70024, "对人族伤害提升20%"),
    ("天秤之裁", 70027, "对神族伤害提升20%"), ("水瓶之潮", 70030, "对虫族伤害提升20%"), ("双鱼之梦", 70000, "获得一次复活机会"),
], 3001))

TIER_PRICES = dict(enumerate([100, 300, 900, 2000, 4800, 9600, 18000, 30000], 1))
TIER_POINTS = dict(enumerate([2, 6, 18, 35, 80, 144, 270, 450], 1))
FAMILY_DESCS = {
    equipment.POTION: "舰队实验室调配的药剂",
    equipment.ORE: "从星球深处采出的矿物",
    equipment.RELIC: "历代文明留下的装置",
}
BENEFITS = {
    "MaxHp": "生命", "Attack": "攻击", "Defence": "防御", "CriticalRate": "暴击率", "CriticalCoef": "暴击伤害",
    "EvadeRate": "闪避", "HarmVampireCo": "吸血", "HealCo": "治疗效果", "AttFrequence": "攻击速度",
    "RebloodCo": "战后回血", "ReEnergyCo": "战后回能", "AntiStunRate": "眩晕抗性", "AntiBewitchRate": "蛊惑抗性",
    "AntiBanskillRate": "沉默抗性",
    **{f"RaceAttAdd{name}": f"对{cast.RACE_TITLES[race]}伤害" for race, name in cast.RACE_NAMES.items()},
    **{f"RaceAttDef{name}": f"对{cast.RACE_TITLES[race]}减伤" for race, name in cast.RACE_NAMES.items()},
}


def row(name, kind, quality, icon, desc, level=1, points=0, **optional):
    columns = {"Name": name, "Type": kind, "Quality": quality, "Icon": icon, "UseLevel": level, "Desc": desc}
    columns |= {"Fumoable": True, "FumoValue": points} if points else {"Fumoable": False}
    return columns | {column: value for column, value in optional.items() if value is not None}


def goods_rows():
    for item, (name, kind, quality, effect, price, desc) in GOODS.items():
        points = ENCHANT_POINTS.get(item, 0)
        yield item, row(name, kind, quality, f"items/{item}.png", desc, points=points, Effect=effect, Value=price)
    for item, (name, skill, effect) in BLESSINGS.items():
        yield item, row(name, DEFAULT, 3, f"items/{item}.png", f"本次十二宫之旅中，全体友军{effect}", Effect=skill)
    for item in SALVAGE:
        yield item, row("废弃零件", DEFAULT, 1, "items/salvage.png", "已经装不上任何东西，只能出售", Value=100)


def debris_rows():
    for item in [*range(51001, 51019), 51020]:
        if item in STAR_SKILLS:
            name, icon = f"{STAR_SKILLS[item]}碎片", f"skills/{STAR_SKILL_ICONS.get(item, f'x{item - 50000}')}.png"
            desc = f"集齐10个可以激活星球技能{STAR_SKILLS[item]}，激活后可以分解为科技点"
        else:
            name, icon, desc = "未知星球技能碎片", "items/debris.png", "记载着一种尚未破译的星球技能"
        yield item, row(name, DEBRIS, 3, icon, desc, Effect=5, Value=1000)


def equipment_rows(chapters):
    for item, kind in equipment.KINDS.items():
        icon, price, points = f"items/{item}.png", TIER_PRICES[kind.tier], TIER_POINTS[kind.tier]
        desc = f"{FAMILY_DESCS[kind.family]}，装备后提升{'、'.join(BENEFITS[name] for name in kind.attributes)}"
        parts = equipment.ingredients(kind)
        recipe = {"item": parts, "gold": equipment.TIER_GAS[kind.tier]} if parts else None
        yield item, row(kind.name, EQUIPMENT, kind.quality, icon, desc, drops.CHAPTER_LEVELS[chapters[item]], points,
                        Value=price, ManuRequirement=recipe, EquipmentID=item)
        if kind.has_pieces:
            count = equipment.TIER_PIECES[kind.tier]
            yield item + equipment.PIECE_OFFSET, row(f"{kind.name}碎片", EQUIPMENT_PIECE, kind.quality, icon,
                                                     f"集齐{count}个可以合成{kind.name}", points=points // count,
                                                     Value=price // count)


def role_rows():
    for role in cast.ROLES:
        icon, quality = f"photo/{role.id}.png", role.star + 1 + role.is_hero
        desc = f"集齐{SUMMON_COSTS[role.star][0]}个可以召唤{role.name}，也用于它的蜕变"
        yield PIECE_BASE + role.id, row(f"{role.name}碎片", ROLE_PIECE, quality, icon, desc, Value=1000)
        yield CARD_BASE + role.id, row(role.name, ROLE_AUTO, quality, icon, role.desc, Effect=role.id)


def item_sheet(campaign, chapters, sellers):
    rows = dict(sorted([*goods_rows(), *debris_rows(), *equipment_rows(chapters), *role_rows()]))
    for item, columns in rows.items():
        if item in campaign:
            columns["GainWay"] = {"fight_nebular": campaign[item]}
        elif item in sellers:
            columns["GainWay"] = {"desc": [f"在{shop}购买" for shop in sellers[item]]}
    return rows
