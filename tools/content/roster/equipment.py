"""The kinds of equipment, their recipes, and which of them each role wears at each quality."""

from collections import Counter
from dataclasses import dataclass

from ..table_file import number
from . import cast, drops

PIECE_OFFSET = 100000
POTION, ORE, RELIC = 1, 2, 3

TIER_QUALITY = dict(enumerate([1, 2, 3, 3, 4, 4, 4, 5], 1))
TIER_PIECES = {3: 3, 4: 5, 5: 8, 6: 12, 7: 18, 8: 25}
TIER_GAS = {2: 300, 3: 1000, 4: 2500, 5: 6000, 6: 12000, 7: 20000, 8: 35000}

# The full value of an attribute in tiers 1 to 8; 0 where the tier does not offer it.
VALUES = {
    "MaxHp": [50, 120, 250, 400, 800, 1300, 1800, 2400],
    "Attack": [5, 15, 30, 55, 110, 160, 220, 280],
    "Defence": [4, 12, 25, 45, 75, 110, 150, 200],
    "CriticalRate": [0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07],
    "CriticalCoef": [0, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5],
    "EvadeRate": [0, 0, 0, 0.01, 0.02, 0.03, 0.04, 0.05],
    "HarmVampireCo": [0, 0.014, 0.02, 0.026, 0.032, 0.038, 0.044, 0.05],
    "HealCo": [0, 0.03, 0.045, 0.06, 0.075, 0.09, 0.105, 0.12],
    "AttFrequence": [0, 0, 0.06, 0.08, 0, 0.12, 0.14, 0.16],
    **dict.fromkeys(["RebloodCo", "ReEnergyCo"], [0, 0, 0, 0.02, 0.04, 0.06, 0, 0.1]),
    **{f"RaceAttAdd{race}": [0, 0, 0.2, 0.26, 0.32, 0.38, 0.44, 0.5] for race in cast.RACE_NAMES.values()},
    **{f"RaceAttDef{race}": [0, 0, 0.025, 0.04, 0.055, 0.07, 0.085, 0.1] for race in cast.RACE_NAMES.values()},
    **dict.fromkeys(["AntiStunRate", "AntiBewitchRate", "AntiBanskillRate"], [0, 0, 0, 0, 0.12, 0, 0.24, 0]),
}

# Each serial is a line of goods: the attributes that it gives, as far as a tier offers them, and its name by tier.
LINES = {
    POTION: [
        ("MaxHp Defence RebloodCo", "- 生命合剂 回复药剂 活力血清 再生原液 巨人血清 不朽合剂 创世甘露"),
        ("Attack MaxHp AntiBanskillRate", "- 力量合剂 战斗药剂 狂怒血清 猛攻原液 泰坦血清 毁灭合剂 战神之血"),
        ("Defence MaxHp AntiStunRate", "- 硬化合剂 铁肤药剂 坚甲血清 磐石原液 壁垒血清 金刚合剂 不破圣水"),
        ("CriticalRate Attack CriticalCoef", "- 专注合剂 鹰眼药剂 锐感血清 洞察原液 猎神血清 天启合剂 全知灵药"),
        ("HealCo MaxHp AntiBewitchRate", "- 急救合剂 愈合药剂 复苏血清 清心原液 圣愈血清 涅槃合剂 永生之泉"),
    ],
    ORE: [
        ("MaxHp", "针铁矿 赤铁矿 红玉髓 石榴石 血珀晶 红巨星核 生命晶簇 恒星之心"),
        ("Attack", "黄铜矿 硫磺晶 火蛋白石 熔岩钻 烈阳石 耀斑结晶 聚变晶簇 超新星核"),
        ("Defence", "锡石 钨锰矿 钛铁矿 黑曜石 陨铁精 白矮星岩 简并晶簇 中子星壳"),
        ("CriticalRate MaxHp", "菱镁矿 虎眼石 猫眼石 金绿玉 鹰眼晶 脉冲星砂 聚焦晶簇 类星体眼"),
        ("CriticalCoef Attack", "燧石 雷汞晶 电气石 爆裂锆石 裂变晶 伽马结晶 湮灭晶簇 反物质核"),
        ("HarmVampireCo Defence", "云母片 辰砂 鸡血石 血滴石 噬光晶 吸积盘尘 暗蚀晶簇 黑洞残片"),
        ("HealCo MaxHp", "石英砂 孔雀石 绿松石 翡翠原石 祖母绿 星云凝露 极光晶簇 星海之泪"),
        ("AttFrequence Attack", "磁铁矿 闪锌矿 压电水晶 蓝晶石 雷纹晶 彗尾冰晶 超导晶簇 快子结晶"),
        ("EvadeRate Defence", "方解石 萤石 月光石 幻影水晶 雾隐晶 暗物质尘 相位晶簇 虚空棱镜"),
    ],
    RELIC: [
        ("MaxHp Attack RebloodCo", "旧式电池 储能电芯 生化心脏 聚能核心 先驱火种 星舰之心 远古熔炉 远古星火"),
        ("Attack CriticalRate AttFrequence", "合金短刃 高频战刃 离子战刃 相位长刀 先驱战矛 裂星之刃 远古锋芒 远古天罚"),
        ("Defence MaxHp AntiStunRate", "防爆护板 复合装甲 偏导护盾 力场护盾 先驱壁垒 星环之盾 远古甲胄 远古天幕"),
        ("AttFrequence EvadeRate MaxHp", "传动齿轮 伺服马达 矢量喷口 曲率线圈 先驱之翼 跃迁引擎 远古罗盘 远古时轮"),
        ("HarmVampireCo Attack Defence", "异兽尖牙 汲能导管 寄生利爪 噬能獠牙 先驱之握 吞星之颚 远古图腾 远古血契"),
        ("CriticalCoef HealCo ReEnergyCo Defence", "信号铃铛 谐振音叉 共鸣水晶 灵能竖琴 先驱号角 星辰圣钟 远古回响 远古耐歌"),
    ],
}

# The hundreds digit of a race piece's serial names the race; its last digit is 1 to hunt it and 2 to guard against it.
SERIAL_RACES = {1: cast.RORAVED, 2: cast.RURADU, 3: cast.VIRA}
RACE_WORDS = {101: "弑神", 102: "御神", 201: "破军", 202: "御军", 301: "灭虫", 302: "御虫"}
RACE_GOODS = {POTION: "药剂 血清 原液 精粹 秘药 圣水".split(), ORE: "矿石 晶石 晶核 星钻 晶簇 星魂".split()}

# The last chapter that a player should need for the equipment of each quality.
QUALITY_CHAPTERS = [1, 2, 3, 5, 7, 9, 11, 12, 14, 16, 17, 18]
LATE_CHAPTER = 15
# The first unit evolves on what the first seven planets drop.
FIRST_LOADOUTS = {2101: list(range(421001, 421008)), 1101: list(range(421003, 421010))}


def type_id(family, tier, serial):
    return 400000 + family * 10000 + tier * 1000 + serial


@dataclass(frozen=True)
class Kind:
    family: int
    tier: int
    serial: int
    name: str
    attributes: tuple

    @property
    def id(self):
        return type_id(self.family, self.tier, self.serial)

    @property
    def quality(self):
        return TIER_QUALITY[self.tier]

    @property
    def has_pieces(self):
        return self.tier in TIER_PIECES and self.family != POTION


def line_kind(family, tier, serial):
    wanted, names = LINES[family][serial - 1]
    offered = [name for name in wanted.split() if VALUES[name][tier - 1]]
    count = 1 if family == ORE or tier <= 2 else 2 if tier <= 4 else 3
    return Kind(family, tier, serial, names.split()[tier - 1], tuple(offered[:count]))


def race_kind(family, tier, serial):
    race = cast.RACE_NAMES[SERIAL_RACES[serial // 100]]
    hunts = serial % 10 == 1
    attributes = ("Attack", f"RaceAttAdd{race}", "MaxHp") if hunts else ("MaxHp", f"RaceAttDef{race}", "Defence")
    name = RACE_WORDS[serial] + RACE_GOODS[family][tier - 3]
    return Kind(family, tier, serial, name, attributes if family == POTION else attributes[:2])


def all_kinds():
    kinds = []
    for family, lines in LINES.items():
        for tier in range(2 if family == POTION else 1, 9):
            kinds += [line_kind(family, tier, serial) for serial in range(1, len(lines) + 1)]
            if family != RELIC and tier >= 3:
                kinds += [race_kind(family, tier, serial) for serial in RACE_WORDS]
    return {kind.id: kind for kind in kinds}


KINDS = all_kinds()


def equipment_sheet():
    def effect(kind, index, name):
        return {"attr": name, "value": number(VALUES[name][kind.tier - 1] / (2 if index else 1)), "percent": False}

    return {
        kind.id: {
            "Name": kind.name,
            "Quality": kind.quality,
            "SourceItem": kind.id,
            "Effect": [effect(kind, index, name) for index, name in enumerate(kind.attributes)],
        }
        for kind in KINDS.values()
    }


def ingredients(kind):
    """What one is made of; nothing for the kinds that drop whole."""
    if kind.has_pieces:
        return {kind.id + PIECE_OFFSET: TIER_PIECES[kind.tier]}
    if kind.family == RELIC and kind.tier == 2:
        return {type_id(RELIC, 1, kind.serial): 2, type_id(ORE, 1, kind.serial): 1}
    if kind.family == POTION and kind.tier >= 3:
        # A potion is an ore of its tier, dissolved in the plain potion of its line and stirred with an older relic.
        line = kind.serial if kind.serial < 100 else 3 - kind.serial % 10
        ore = 7 if kind.serial == 5 else kind.serial
        return {type_id(ORE, kind.tier, ore): 1, type_id(RELIC, kind.tier - 2, line): 1, type_id(POTION, 2, line): 1}
    return {}


def first_chapters(campaign):
    """Equipment id to the chapter from which a player can have it."""

    def chapter(item):
        if item in campaign:
            return drops.first_chapter(campaign[item])
        # Whatever has to be crafted waits until the first chapter has taught plain equipping.
        return max(2, *(chapter(part) for part in ingredients(KINDS[item])))

    return {item: chapter(item) for item in KINDS}


def suits(kind, want):
    if want == "Hunt":
        return any(name.startswith("RaceAttAdd") for name in kind.attributes)
    if want == "Guard":
        return any(name.startswith("RaceAttDef") for name in kind.attributes)
    return kind.serial < 100 and want == kind.attributes[0]


def loadouts(chapters):
    """Role id to its seven pieces at each quality.

    Four slots ask for the newest goods and three for older ones, so that a new quality starts half within reach.
    A kind that suits the slot is favoured until it is much in demand, which spreads the roster's needs over the chart.
    """
    used = Counter()

    def pick(want, last_chapter, worn):
        reachable = [kind for kind in KINDS.values() if chapters[kind.id] <= last_chapter]
        top = max(kind.tier for kind in reachable)
        choices = [kind for kind in reachable if kind.tier >= top - 1 and kind.id not in worn]

        # The last tiers follow each other so closely that a late kind could be outdated before its turn has come.
        overlooked = [kind for kind in reachable if chapters[kind.id] >= LATE_CHAPTER and not used[kind.id]]

        def reluctance(kind):
            demand = used[kind.id] or -20  # No kind should go unworn.
            return demand + 12 * (top - kind.tier) - 30 * suits(kind, want)

        best = min(overlooked or choices, key=reluctance)
        used[best.id] += 1
        return best.id

    def loadout(role, quality):
        if quality == 0 and role.id in FIRST_LOADOUTS:
            return FIRST_LOADOUTS[role.id]
        worn = []
        for slot, want in enumerate(role.build.gear.split()):
            worn.append(pick(want, QUALITY_CHAPTERS[max(quality - slot % 2, 0)], worn))
        return worn

    return {role.id: [loadout(role, quality) for quality in range(len(QUALITY_CHAPTERS))] for role in cast.ROLES}
