"""The player's levels, price ladders and VIP levels."""

from ..table_file import number
from . import drops

TOP_LEVEL = 100
TOP_VIP = 15

# A battle gives its energy, 6, as experience: clearing the first chapter reaches level 10, which opens the second.
FIRST_LEVELS_EXP = [6, 6, 12, 12, 18, 18, 24, 24, 30, 40, 50, 60, 70, 80]

# The formation cells that each level opens, in order. They come in blocks that the wide and long roles fit; the first
# cells in the air come before the flying healer does.
CELLS = {
    1: [2, 4, 7, 9, 3, 8], 3: [13], 4: [12], 5: [14], 6: [28, 33], 8: [1, 6], 10: [5, 10], 12: [27, 32], 15: [29, 34],
    18: [11, 15], 21: [18, 17, 19], 25: [26, 31], 28: [30, 35], 32: [38, 37, 39], 36: [16, 20], 40: [36, 40],
    45: [23, 22, 24], 50: [43, 42, 44], 55: [21, 25], 60: [41, 45], 65: [48, 47, 49], 70: [46, 50],
}
FEATURES = {6: "空军阵位", 10: "天梯", 12: "能源制造", 15: "军团试炼", 18: "拍卖中心", 20: "殖民宇宙", 25: "黄道十二宫",
            28: "黑洞", 30: "北斗七星", 35: "装备强化"}

VIP_DEPOSITS = [1, 10, 30, 50, 100, 200, 300, 500, 700, 1000, 1500, 2000, 4000, 8000, 15000]

# Privilege to its value at a VIP level, and how the store describes it.
PRIVILEGES = {
    "EnergyReload": (lambda vip: 2 + vip, "每天可购买动力{}次"),
    "MoneyToGas": (lambda vip: 3 + 3 * vip, "每天可购买燃气{}次"),
    "AceChartReload": (lambda vip: 1 + vip // 2, "每颗精英星球每天可重置{}次"),
    "SkillPointReload": (lambda vip: max(vip - 1, 0), "每天可购买技能点{}次"),
    "SkillPointUpperLimit": (lambda vip: 20 + 5 * (vip // 5), "技能点上限{}点"),
    "TiantiReload": (lambda vip: max(vip - 2, 0), "每天可购买天梯挑战{}次"),
    "DipperReset": (lambda vip: vip // 7, "每天可额外重置北斗七星{}次"),
    "TrialTimes": (lambda vip: 0, None),
    "ColonyProduceRate": (lambda vip: number(1 + 0.05 * (vip // 3)), "殖民收益提升至{}倍"),
    "SweepFunc": (lambda vip: int(vip >= 1), "开启连续扫荡"),
    "TiantiReset": (lambda vip: int(vip >= 3), "可立即清除天梯冷却"),
    "ZodiacReset": (lambda vip: int(vip >= 4), "可重置黄道十二宫"),
    "CreateLM": (lambda vip: int(vip >= 5), None),
    "BlackHoleReset": (lambda vip: int(vip >= 6), "可重置黑洞挑战"),
    "OneKeyFumo": (lambda vip: int(vip >= 8), "开启一键强化"),
    "SpecialLottery": (lambda vip: int(vip >= 11), "开启特级淘金"),
}


def level_row(level):
    capacity = sum(len(cells) for opens, cells in CELLS.items() if opens <= level)
    exp = FIRST_LEVELS_EXP[level - 1] if level <= len(FIRST_LEVELS_EXP) else round(0.045 * level**2) * 10
    # The campaign is balanced for a full grid, so the limit covers the dearest fleet: full cells and two heroes.
    row = {"Exp": exp, "Cost": 11 * capacity + 30 + level, "Capacity": capacity, "EnergyLimit": 119 + level,
           "EnergyAdd": 10 if level < 10 else 20 if level < 30 else 40}
    opened = [FEATURES[level]] if level in FEATURES else []
    opened += [f"进击星球第{chapter}章" for chapter, opens in drops.CHAPTER_LEVELS.items() if opens == level > 1]
    return row | ({"Describe": "、".join(opened)} if opened else {})


def ladder(privilege, prices, each=lambda purchase: {}):
    """A row for each purchase that the top VIP level allows, and one more for the window to show after the last."""
    count = PRIVILEGES[privilege][0](TOP_VIP) + 1
    return {n: {"Cash": prices[min((n - 1) // 2, len(prices) - 1)], **each(n)} for n in range(1, count + 1)}


def user_sheets():
    return {
        "Level": {level: level_row(level) for level in range(1, TOP_LEVEL + 1)},
        "BuyEnergy": ladder("EnergyReload", [50, 100, 100, 200, 200, 400], lambda n: {"Energy": 120}),
        "BuyGold": ladder("MoneyToGas", [10, 20, 20, 40, 40, 40, 80], lambda n: {"Gold": 10000 + 1000 * (n - 1)}),
        "BuyAceChart": ladder("AceChartReload", [20, 50, 100, 200]),
        "BuyTianTiTimes": ladder("TiantiReload", [50, 100, 200]),
        "BuyNPCSkillP": ladder("SkillPointReload", [10, 20, 40, 80], lambda n: {"NPCSkillP": 10}),
        "StarSkillUp": {grade: {"SSPoint": 3 + 2 * grade} for grade in range(1, TOP_LEVEL + 1)},
        "CapacityOrder": {n: {"Order": cell} for n, cell in enumerate(sum(CELLS.values(), []), 1)},
    }


def privileges(vip):
    return {name: value(vip) for name, (value, _) in PRIVILEGES.items()}


def vip_desc(vip):
    lines = [f"每天可领取扫荡卡{15 + 5 * vip}张"]
    lines += [text.format(value(vip)) for value, text in PRIVILEGES.values() if text and value(vip) != value(vip - 1)]
    return "\n".join(lines + ([f"包含VIP{vip - 1}的全部特权"] if vip > 1 else []))


def vip_sheets():
    levels = range(1, TOP_VIP + 1)
    rows = {vip: {"Cost": 10 * rmb, "RMB": rmb, "SweepVoucher": f"vip.{1000 + vip}", **privileges(vip)}
            for vip, rmb in zip(levels, VIP_DEPOSITS)}
    first_levels = {name: next((vip for vip in [0, *levels] if value(vip)), 0)
                    for name, (value, _) in PRIVILEGES.items()}
    return {
        "VIP": {"BaseValue": {"SweepVoucher": ""} | privileges(0),
                "WorkCondition": {"SweepVoucher": 1} | first_levels, **rows},
        "VIPdesc": {vip: {"VIPdesc": vip_desc(vip)} for vip in levels},
    }
