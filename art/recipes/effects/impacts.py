"""Effects that play once: hits, blasts, marks on the ground, and the star skills that fill the screen."""

import random

from kit.armature import Armature
from kit.palette import WHITE
from kit.shapes import polar
from recipes.effects.lights import (ACID, ARC_A, ARC_B, BLOOD, CHARM, FIRE, FLASH, FROST, GLOW, HEAL, PILLAR, PLASMA,
                                    PSI, RING, RUNES, SHARD, SLASH, SPARK, emblem, light)

FLAT = 0.33  # How much the ground foreshortens a circle.


def scatter(armature, play, image, color, count, reach, size):
    dice = random.Random(armature.name)
    for i in range(count):
        angle = 360 * (i + dice.uniform(-0.3, 0.3)) / count
        x, y = polar(0, 0, reach * dice.uniform(0.6, 1), angle)
        light(armature, f"bit{i}", image, color, rotation=round(angle), scale=size)
        play.key(f"bit{i}", "out", x=[0, x], y=[0, -y]).key(f"bit{i}", scale=[1, 0.9, 0.2], opacity=[1, 1, 0])


def spark(armature, play, color):
    light(armature, "flash", FLASH, color, scale=0.6)
    play.key("flash", scale={0: 0.4, 2: 1.1, 7: 0}, rotation=[0, 40])
    scatter(armature, play, SHARD, color, 5, 44, 0.35)


def blast(armature, play, color, size=1.0, debris=GLOW):
    # Puffs of uneven sizes, since a single round glow would look like a moon.
    armature.bone("cloud", scale=size)
    for i, (reach, puff) in enumerate(((30, 0.8), (42, 0.5), (26, 0.9), (46, 0.45), (34, 0.7), (40, 0.55))):
        armature.bone(f"puff{i}", GLOW, parent="cloud", at=polar(0, 0, reach, 60 * i + 20), color=color, scale=puff)
    light(armature, "core", FLASH, WHITE, scale=1.1 * size)
    light(armature, "ring", RING, color, scale=0.7 * size)
    play.key("cloud", "out", scale=[0.4, 1.3]).key("cloud", opacity=[1, 0.9, 0])
    play.key("core", scale=[0.6, 1.2, 0.3], opacity=[1, 0.8, 0, 0])
    play.key("ring", "out", scale=[0.1, 1.7]).key("ring", opacity=[0.7, 0.2, 0.05, 0])
    scatter(armature, play, debris, color, 8, 70 * size, (0.3 if debris == GLOW else 0.7) * size)


def cut(armature, play, color, size=1.0):
    for i, turn in enumerate((-35, 215)):
        light(armature, f"cut{i}", SLASH, color, rotation=turn, scale=size, opacity=0)
        play.key(f"cut{i}", opacity={3 * i: 0, 3 * i + 1: 1, 3 * i + 8: 0}, scale=[0.7, 1.4])


def strike(armature, play, color):
    armature.bone("arc", ARC_A, ARC_B, anchor=(0, 0.5), rotation=-90, color=color, additive=True, scale=(0.8, 1.2))
    play.key("arc", "step", image=[0, 1, 0, 1, -1])
    blast(armature, play, color, 0.6)


def shockwave(armature, play, color, size=1.0):
    for i in range(2):
        light(armature, f"ring{i}", RING, color, scale=(size * (1 - 0.35 * i), size * FLAT * (1 - 0.35 * i)))
        play.key(f"ring{i}", "out", scale=[0.1, 1.3]).key(f"ring{i}", opacity=[1, 0.8, 0])
    light(armature, "pillar", PILLAR, color, anchor=(0.5, 0), scale=(1.2, 0.7))
    play.key("pillar", scaleY=[0.2, 1, 1.2], opacity=[1, 0.7, 0])


def collapse(armature, play, color):
    armature.bone("hole", GLOW, color="#050010", scale=1.8)
    light(armature, "runes", RUNES, color, scale=1.2)
    play.key("hole", scale=[0.2, 1.2, 1, 0]).key("runes", scale=[1.4, 0.1], rotation=[0, 240], opacity=[0, 1, 1, 0.4])


def omen(armature, play, color, motif):
    """A great sigil over the battlefield, and a rain of light."""
    light(armature, "wash", GLOW, color, scale=(16, 10))
    light(armature, "runes", RUNES, color, at=(0, 60), scale=1.7)
    armature.bone("sign", emblem(motif, color, 170), at=(0, 60))
    play.key("wash", opacity=[0, 0.45, 0.3, 0])
    play.key("runes", rotation=[0, 90], scale=[0.3, 1, 1.1, 1.6], opacity=[0, 1, 1, 0])
    play.key("sign", scale={0: 2, 6: 1, 29: 1.15}, opacity=[0, 1, 1, 1, 0])
    for i in range(8):
        start = i * 7 % 8 * 2
        light(armature, f"ray{i}", PILLAR, color, at=(-525 + 150 * i, -200 - i % 3 * 40), anchor=(0.5, 0),
              scale=(0.9, 2), opacity=0)
        play.key(f"ray{i}", opacity={start: 0, start + 3: 0.8, start + 14: 0})


# The animation that the battle plays, then its length in frames and its look.
EFFECTS = {
    "smitten": {
        (8, spark, SPARK): "cidao_skill_1_smitten suxingzhe_skill_1_smitten",
        (8, spark, PLASMA): "zhuxingzhe_skill_1_smitten x1012_smitten",
        (10, spark, ACID): "nangchong_skill2_smitten yichonglingzhu_skill_1_smitten",
        (12, spark, CHARM): "fuwenshengnv_skill_1_smitten xindie_skill_3_smitten",
        (12, cut, PLASMA): "juedi_skill_2_smitten x1010_smitten",
        (12, blast, FIRE, 0.7): "daodan_smitten liupaoshou_skill_1_smitten zhongjiezhe_skill_2_smitten "
                                "luxingmotuo_skill_2_smitten",
        (14, blast, FIRE): "zhongjiezhe_skill_3_smitten zhongjizhuangjiache_skill_1_smitten",
        (16, blast, FIRE, 1.5): "x1002_smitten zibao_smitten",
        (14, blast, SPARK): "shenzuzhongjia_skill_3_smitten",
        (14, blast, PLASMA): "chuancizhe_skill_2_smitten",
        (14, blast, FROST, 0.8, SHARD): "bing_smitten",
        (12, blast, ACID, 0.7): "yifu_skill_1_smitten",
        (14, blast, ACID, 1.3): "nangchong_skill_1_smitten",
        (12, blast, PSI, 0.8): "yifu_skill_4_smitten",
        (10, strike, PLASMA): "huashe_skill_3_smitten",
        (24, collapse, PSI): "shenshengmujian_skill_3_smitten",
    },
    "ground": {
        (16, shockwave, FIRE): "jujishou_skill_3_ground liupaoshou_skill_3_ground",
        (16, shockwave, PSI, 1.3): "nvwang_skill_2_ground nvwang_skill_3_ground",
        (16, shockwave, PLASMA): "jiezhe_skill_3_ground shandian_skill_3_ground",
        (16, shockwave, SPARK): "x1011_ground",
    },
    "effect": {
        (30, omen, SPARK, "scales"): "x1010_effect", (30, omen, FROST, "snow"): "x1004_effect",
        (30, omen, HEAL, "cross"): "x1005_effect", (30, omen, PSI, "shout"): "x1007_effect",
        (30, omen, PLASMA, "blade"): "x1009_effect", (30, omen, SPARK, "eye"): "x1011_effect",
        (30, omen, PLASMA, "radar"): "x2012_effect", (30, omen, BLOOD, "reticle"): "x1012_effect",
        (30, omen, ACID, "bug"): "x1020_effect",
    },
}


def bake(out):
    for animation, looks in EFFECTS.items():
        for (frames, build, *arguments), names in looks.items():
            for name in names.split():
                armature = Armature(name)
                build(armature, armature.animation(animation, frames), *arguments)
                out.armature("armature", armature)
