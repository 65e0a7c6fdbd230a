"""A picture for every icon that the skill table names. The skill's name chooses the emblem."""

import random

from kit.palette import BLUE, CYAN, GOLD, GREEN, INK, ORANGE, PINK, RED, VIOLET, VIRA_LIGHT, alpha, darken, mix
from kit.shapes import polar, ray
from kit.svg import Svg
from recipes.icons import motifs

SIZE = 96

# The first row with a word that occurs in the name wins.
EMBLEMS = [
    ("普通攻击 激射 扫射 散射 群轰 狂轰", "bullets", GOLD), ("流星 陨石 空袭", "meteor", ORANGE),
    ("冰 冷 零度", "snow", CYAN), ("眩晕 震慑 麻痹 呆滞", "daze", GOLD), ("雷 电磁 磁爆 闪击", "bolt", CYAN),
    ("火 燃 余温 狂热", "flame", ORANGE), ("叶", "leaf", GREEN), ("愈 治疗 回复 修养 祈愿", "cross", GREEN),
    ("凤 重生 空中 俯冲", "wing", GOLD), ("血 心 强身 不屈", "heart", RED), ("毒 腐 液 酸 瘟疫 剂", "drop", VIRA_LIGHT),
    ("盾 甲 守 防 钢化 坚持 神域 隐忍", "shield", BLUE), ("斧 镰刀", "axe", RED), ("斩 剑 刺", "blade", CYAN),
    ("锤 拆迁 重碾 裂地 碎击", "hammer", ORANGE), ("链 禁锢 钳制", "chain", VIOLET), ("狙击 擒王 凝神", "reticle", RED),
    ("眼 眸 洞悉 视角", "eye", VIOLET), ("隐没 潜 镜像 幻象 分身 梦 游离", "ghost", VIOLET), ("炮 制导", "missile", ORANGE),
    ("吼 哮 嘲 讽 声波 吟 谗言 沉默", "shout", GOLD), ("女王 神威 高傲 自我", "crown", GOLD), ("虫 孵化 寄生 孢子", "bug", VIRA_LIGHT),
    ("爆", "bomb", ORANGE), ("黑洞 吸引 控制 激流 涡轮 滚", "vortex", VIOLET), ("迅捷 疾奔 闪烁 冲 突击 出击 舞", "speed", CYAN),
    ("警 传感", "radar", GREEN), ("令 战队 支援 起誓 信仰 光环", "banner", RED), ("改造 机车 变形 装置 架起 着陆", "gear", ORANGE),
    ("末日 最后 戾气 灭", "skull", PINK), ("审判 惩戒 制裁", "scales", GOLD), ("食 榨取", "fang", RED),
    ("削弱 流失 消磨", "fall", VIOLET), ("能量", "battery", CYAN), ("怒 暴 打击 宣泄 凌弱", "claw", RED), ("强化 狂化 不懈", "rise", GOLD),
]
TILTED = {"blade": 40, "missile": 45, "hammer": 30, "chain": 45, "bullets": 25, "axe": 20}
BACKDROPS = ["#1c4fa8", "#5a2aa8", "#0f6f8a", "#8a2a5a", "#8a4416", "#1f7a52"]


def emblem_of(name):
    return next(((motif, color) for words, motif, color in EMBLEMS if any(word in name for word in words.split())),
                ("burst", ORANGE))


def icon(name, seed):
    dice = random.Random(seed)
    motif, color = emblem_of(name)
    backdrop = mix(dice.choice(BACKDROPS), color, 0.2)
    picture = Svg.centred(SIZE)
    picture.fill(picture.radial(backdrop, darken(backdrop, 0.75), radius=0.72))
    rays, turn = dice.choice((6, 9, 14)), dice.uniform(0, 60)
    for angle in (turn + 360 * i / rays for i in range(rays)):
        picture.poly(ray(80, angle, angle + 130 / rays), alpha(color, 0.13))
    picture.halo(0, 0, 46, color, 0.55)
    for _ in range(6):
        picture.circle(*polar(0, 0, dice.uniform(34, 52), dice.uniform(0, 360)), dice.uniform(0.8, 1.8),
                       alpha(color, 0.9))
    motifs.draw(picture, motif, color, TILTED.get(motif, 0), 0.92)
    return picture.rect(-47, -47, 94, 94, None, alpha(INK, 0.6), 2)


def names_by_icon(table):
    """Skills share icons. A shared one is drawn for a star skill, or else for the first skill that has it."""
    names = {}
    for _, row in sorted(table["Skill"].items(), key=lambda entry: entry[0] not in table["StarSkill"]):
        if "IconPath" in row:
            names.setdefault(row["IconPath"], row.get("Name", ""))
    return names


def bake(out):
    for path, name in names_by_icon(out.table("skill")).items():
        out.picture(path, icon(name, path))
