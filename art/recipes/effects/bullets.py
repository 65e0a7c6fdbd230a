"""What flies, and the beams and tethers between two units. Everything points to the right."""

from kit.armature import Armature
from kit.palette import WHITE
from recipes.effects.lights import (ACID, ARC_A, ARC_B, BEAM, BEAM_LENGTH, BLOOD, CHARM, FIRE, FLASH, FROST, GLOW, HEAL,
                                    PILLAR, PLASMA, PSI, RING, SLASH, SPARK, STREAK, emblem, light)

FROM_START = (0, 0.5)


def with_trail(armature, color, size):
    light(armature, "trail", STREAK, color, anchor=(0.9, 0.5), scale=(0.75 * size, 0.7 * size))
    return light(armature, "glow", GLOW, color, scale=0.4 * size)


def bolt(armature, color, size=1.0):
    light(with_trail(armature, color, size * 0.8), "core", STREAK, WHITE, anchor=(0.9, 0.5),
          scale=(0.36 * size, 0.3 * size))
    armature.animation("bullet", 1, loop=True)


def orb(armature, color, size=1.0):
    light(with_trail(armature, color, size), "core", FLASH, WHITE, scale=0.36 * size)
    armature.animation("bullet", 8, loop=True).key("core", rotation=[0, 90]).key("glow", scale=[1, 1.4, 1])


def thrown(armature, color, motif, size=1.0, turn=90, spins=False):
    with_trail(armature, color, size).bone("body", emblem(motif, color, round(40 * size), turn))
    flight = armature.animation("bullet", 8, loop=True).key("trail", scaleX=[1, 1.3, 1])
    if spins:
        flight.key("body", rotation=[0, 360])


def wave(armature, color):
    for i in range(3):
        light(armature, f"crest{i}", SLASH, color, at=(-16 * i, 0), scale=0.7 - 0.15 * i, opacity=1 - 0.3 * i)
    armature.animation("bullet", 8, loop=True).key("crest0", scaleY=[1, 1.2, 1])


def beam(armature, color, width=1.0):
    light(armature, "ray", BEAM, color, anchor=FROM_START, scale=(1, width))
    light(armature, "core", BEAM, WHITE, anchor=FROM_START, scale=(1, 0.3 * width))
    light(armature, "impact", FLASH, color, at=(BEAM_LENGTH, 0), scale=0.5 * width)
    shine = armature.animation("bullet", 8, loop=True).key("impact", scale=[0.3, 1, 1.2, 0])
    for bone in ("ray", "core"):
        shine.key(bone, scaleY={0: 0.3, 2: 1.2, 5: 0.9, 8: 0.1})


def lightning(armature, color):
    light(armature, "ray", BEAM, color, anchor=FROM_START, opacity=0.6)
    armature.bone("arc", ARC_A, ARC_B, anchor=FROM_START, color=color, additive=True)
    armature.animation("bullet", 8, loop=True).key("arc", "step", image=[0, 1, 0, 1, 0])


def blessing(armature, color):
    light(armature, "pillar", PILLAR, color, anchor=(0.5, 0.15), scale=(1.2, 1))
    light(armature, "ring", RING, color, at=(0, -30), scale=(0.7, 0.24))
    play = armature.animation("bullet", 16, loop=True)
    play.key("pillar", opacity=[0, 1, 1, 0]).key("ring", scale=[0.2, 1.3], opacity=[1, 1, 0])


# By the armature's name without its ending "_bullet".
BULLETS = {
    (bolt, SPARK): "suxingzhe_skill_1 wolunjianjiji_skill_1",
    (bolt, SPARK, 1.7): "jujishou_skill_2 x1012",
    (bolt, PLASMA): "nvwushen_skill_1 tujihuweijian_skill_1 rongyuzhanjian_skill_1",
    (bolt, PLASMA, 1.6): "suxingzhe_skill_2 leitingzhanjian_skill_1",
    (bolt, ACID): "bitichong_skill_1 shouting_skill_1 cidao_skill_1",
    (bolt, ACID, 1.6): "cidao_skill_2 xijiaobaojun_skill_3",
    (orb, FIRE): "shuangshennvyao_skill_3red yanmo_skill_1",
    (orb, FROST): "shuangshennvyao_skill_3blue shuangshennvyao_skill_1",
    (orb, PLASMA): "huashe_skill_1 shenkuangxinzhe_skill_1 shenshengmujian_skill_1 x2012",
    (orb, PLASMA, 1.5): "huashe_skill_2 chuancizhe_skill_2 chuancizhe_skill_3",
    (orb, SPARK, 1.7): "shenzuzhongjia_skill_3",
    (orb, PSI): "xindie_skill_1 yifu_skill_4 muchao_skill_5",
    (orb, CHARM): "fuwenshengnv_skill_1",
    (thrown, FIRE, "missile"): "zhongjiezhe_skill_3 liupaoshou_skill_1 zhidaohongzhaji_skill_1",
    (thrown, FIRE, "bomb", 0.9, 0, True): "luxingmotuo_skill_2",
    (thrown, FIRE, "meteor", 2.2, -135): "x1002",
    (thrown, FIRE, "flame", 1.5, -90): "niepan_skill_2",
    (thrown, PLASMA, "blade", 1.4): "zhengyichengjie_skill_4",
    (thrown, ACID, "blade", 0.9, 0, True): "lianchong_skill_1",
    (thrown, BLOOD, "axe", 1.2, 0, True): "fuchong_skill_2",
    (thrown, ACID, "drop", 0.7, -90): "muchao_skill_1 nangchong_skill_1 yifu_skill_1",
    (thrown, PSI, "drop", 1.1, -90): "muchao_skill_4 nangchong_skill2",
    (thrown, ACID, "bug", 0.9): "yichonglingzhu_skill_1",
    (wave, PLASMA): "zhuxingzhe_skill_1 jiliuzhanji_skill_2",
    (beam, FROST, 1.4): "wolunjianjiji_skill_3",
    (beam, FIRE): "jianxingjian_skill_1 niepan_skill_1",
    (beam, PSI): "jumu_skill_1 shouting_skill_2",
    (beam, PLASMA, 0.8): "tansuozhe_skill_1 caijuezhe_skill_1",
    (lightning, PLASMA): "caijuezhe_skill_2 rongyuzhanjian_skill_2",
    (blessing, HEAL): "x1005",
}
TETHERS = {"muchao_skill_5_line": PSI, "xijiaobaojun_skill_3_line": ACID}


def bake(out):
    looks = {f"{name}_bullet": look for look, names in BULLETS.items() for name in names.split()}
    for name, (build, *arguments) in (looks | {name: (lightning, color) for name, color in TETHERS.items()}).items():
        armature = Armature(name)
        build(armature, *arguments)
        out.armature("armature", armature)
