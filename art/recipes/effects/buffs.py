"""What a unit wears while a buff lasts: a sign over its head, a shell around it, or a light at its feet."""

import math

from kit.armature import Armature
from recipes.effects.lights import (ACID, BLOOD, BUBBLE, CHARM, FIRE, FLASH, FROST, GLOW, HEAL, PLASMA, PSI, RING,
                                    RUNES, SPARK, emblem, light)

FRAMES = 24
STUN_FRAMES, STUN_SCALE = 13, 0.417


def sign(armature, color, motif):
    armature.bone("sign", emblem(motif, color, 32), at=(0, 26))
    armature.animation("buff", FRAMES, loop=True).key("sign", "inOut", y=[0, 6, 0])


def dizzy(armature, color):
    play = armature.animation("buff", STUN_FRAMES, loop=True, scale=STUN_SCALE)
    for i in range(3):
        turns = [math.tau * (step / 6 + i) / 3 for step in range(7)]
        light(armature, f"star{i}", FLASH, color, scale=0.24)
        play.key(f"star{i}", x=[24 * math.cos(turn) for turn in turns], y=[10 + 7 * math.sin(turn) for turn in turns])


def shell(armature, color, lift=0):
    light(armature, "shell", BUBBLE, color, at=(0, lift), scale=0.8)
    armature.animation("buff", FRAMES, loop=True).key("shell", "inOut", scale=[1, 1.05, 1], opacity=[0.55, 0.85, 0.55])


def aura(armature, color):
    armature.bone("floor", scale=(0.6, 0.2))
    light(armature, "runes", RUNES, color, parent="floor")
    light(armature, "pulse", RING, color, parent="floor")
    play = armature.animation("buff", FRAMES, loop=True)
    play.key("runes", rotation=[0, 60]).key("pulse", scale=[0.4, 1.2], opacity=[0, 0.8, 0])


def rising(armature, color, motif=None, lift=0):
    play = armature.animation("buff", FRAMES, loop=True)
    mote = emblem(motif, color, 20) if motif else GLOW
    for i, x in enumerate((-26, 4, 26, -10)):
        armature.bone(f"mote{i}", mote, at=(x, lift), opacity=0,
                      **({} if motif else {"color": color, "additive": True, "scale": 0.3}))
        play.key(f"mote{i}", y={3 * i: 0, 3 * i + 14: 64}, opacity={3 * i: 0, 3 * i + 4: 1, 3 * i + 14: 0})


BUFFS = {
    (dizzy, SPARK): "buff_stun_default yunxuan_buff",
    (sign, BLOOD, "shout"): "chaofeng_buff", (sign, PSI, "chain"): "chenmo_buff", (sign, CHARM, "heart"): "guhuo_buff",
    (sign, FIRE, "flame"): "kuangbao_buff", (sign, PSI, "fall"): "de_buff", (sign, SPARK, "rise"): "zengjiagongsu_buff",
    (sign, BLOOD, "reticle"): "ui_jiantou",
    (shell, SPARK, 44): "x1011_hudun_buff", (shell, PLASMA, 44): "rongyuzhanjian_skill_3_buff tansuozhe_skill_2_buff",
    (shell, FROST, 44): "jiezhe_skill_3_buff", (shell, PSI): "yanmo_skill_4_buff yifu_skill_4_buff",
    (shell, CHARM): "fuwenshengnv_skill_3_buff xindie_skill_2_buff",
    (shell, PLASMA): "chuancizhe_skill_3_buff zhuxingzhe_skill_2_buff",
    (aura, PLASMA): "hujia_buff shenkuangxinzhe_skill_2_buff",
    (aura, FIRE): "jujishou_skill_3_buff liupaoshou_skill_3_buff",
    (aura, ACID): "fuchong_skill_3_buff ruchong_skill_2_buff", (aura, SPARK): "fuhuoroot_buff",
    (rising, HEAL, "cross", 20): "jiaxue_buff", (rising, PSI, None, 10): "disappear_buff",
    (rising, ACID, None, -30): "muchao_skill_5_buff xijiaobaojun_skill_3_buff",
}


def bake(out):
    for (build, *arguments), names in BUFFS.items():
        for name in names.split():
            armature = Armature(name)
            build(armature, *arguments)
            out.armature("armature", armature)
