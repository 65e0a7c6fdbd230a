"""What the campaign's places are called, and what the scouts say of them."""

import random
from collections import Counter

from ..roster import cast
from .teams import base_role, race_of

# A line a chapter: each nebula's name and the stem of its layout and button names. The guide points at nebula 304 as
# "tianlangzuo", so nebula 103 has another stem.
_NEBULAE = """
天鹰座 tianyingzuo    海豚座 haitunzuo      天狼座 tianlangxing    后发座 houfazuo
水蛇座 shuishezuo     飞马座 feimazuo       乌鸦座 wuyazuo         盾牌座 dunpaizuo
长蛇座 changshezuo    北冕座 beimianzuo     大犬座 daquanzuo       波江座 tianlangzuo
小马座 xiaomazuo      天兔座 tiantuzuo      天箭座 tianjianzuo     南鱼座 nanyuzuo
武仙座 wuxianzuo      玉夫座 yufuzuo        小狮座 xiaoshizuo      三角座 sanjiaozuo
船尾座 chuanweizuo    凤凰座 fenghuangzuo   半人马座 banrenmazuo   狐狸座 hulizuo
巨爵座 jujuezuo       牧夫座 mufuzuo        天猫座 tianmaozuo      罗盘座 luopanzuo
天炉座 tianluzuo      圆规座 yuanguizuo     天琴座 tianqinzuo      仙女座 xiannvzuo
南冕座 nanmianzuo     山案座 shananzuo      鲸鱼座 jingyuzuo       剑鱼座 jianyuzuo
天燕座 tianyanzuo     巨蛇座 jushezuo       六分仪座 liufenyizuo   小犬座 xiaoquanzuo
网罟座 wangguzuo      天鹅座 tianezuo       仙后座 xianhouzuo      飞鱼座 feiyuzuo
时钟座 shizhongzuo    蛇夫座 shefuzuo       猎户座 liehuzuo        猎犬座 liequanzuo
天鸽座 tiangezuo      鹿豹座 lubaozuo       印第安座 yindianzuo    天坛座 tiantanzuo
杜鹃座 dujuanzuo      绘架座 huijiazuo      豺狼座 chailangzuo     孔雀座 kongquezuo
矩尺座 juchizuo       蝎虎座 xiehuzuo       船帆座 chuanfanzuo     船底座 chuandizuo
天鹤座 tianhezuo      望远镜座 wangyuanjingzuo  麒麟座 qilinzuo    英仙座 yingxianzuo
小熊座 xiaoxiongzuo   南十字座 nanshizizuo  大熊座 daxiongzuo      南极座 nanjizuo
雕具座 diaojuzuo      仙王座 xianwangzuo    南三角座 nansanjiaozuo  天龙座 tianlongzuo
"""
NEBULAE = {chapter * 100 + n: place
           for chapter, words in enumerate(map(str.split, _NEBULAE.strip().splitlines()), 1)
           for n, place in enumerate(zip(words[::2], words[1::2]), 1)}

# Each kind of world: its pictures' name, the words that its name starts with, and how it looks from orbit.
WORLDS = [
    ("desert", "赤砂 流沙 荒丘 枯海 黄昏", ["红色的沙暴终年不息", "干涸的海床一望无际"]),
    ("ice", "霜痕 寒渊 白夜 凛冬 冰棱", ["万年冰层下透出幽光", "暴风雪封住了每条航道"]),
    ("lava", "熔火 余烬 焦岩 炎心 硫磺", ["熔岩河照亮了整个夜面", "火山灰遮住了天空"]),
    ("forest", "翠影 藤海 青苔 雾林 荆棘", ["巨木的树冠直抵云层", "沼泽上飘着发光的孢子"]),
    ("ocean", "碧涛 深蓝 潮汐 珊瑚 沧浪", ["仅有的陆地是一串环礁", "三颗卫星掀起滔天巨浪"]),
    ("storm", "雷鸣 极光 磁暴 疾风 苍穹", ["雷暴在云海里日夜翻滚", "强磁场让雷达一片雪花"]),
    ("crystal", "紫晶 琉璃 银辉 棱光 琥珀", ["裸露的晶矿绵延千里", "水晶峡谷折射着星光"]),
    ("ruin", "残月 碎环 陨铁 尘埃 断戟", ["轨道上漂满旧日的残骸", "陨石坑一个叠着一个"]),
    ("dark", "永夜 幽影 暗潮 寂静 迷途", ["恒星的光照不到这里", "求救信号已重复了百年"]),
    ("colony", "晨曦 金穗 启明 长虹 远望", ["这里曾是富饶的殖民地", "两颗太阳轮流升起"]),
]
# By who holds it: what an ordinary planet is called, and what the last of a nebula.
SITES = {
    cast.RURADU: ("哨站 矿场 营地 船坞 驿站 工厂 补给港".split(), "要塞 堡垒 司令部".split()),
    cast.VIRA: ("虫穴 菌原 孵化场 裂谷 腐沼 猎场 洞窟".split(), "主巢 深渊 王庭".split()),
    cast.RORAVED: ("祭坛 遗迹 星门 方碑 回廊 灯塔 秘境".split(), "圣殿 神座 天宫".split()),
}
HOLDERS = {cast.RURADU: "人族叛军", cast.VIRA: "虫群", cast.RORAVED: "神族卫队"}

# What to know about a team, by the build that fills most of it.
ADVICE = {
    cast.TANK: "{holder}用{unit}筑起了防线，需要足够的火力。",
    cast.FIGHTER: "{holder}的{unit}成群结队，范围攻击最为有效。",
    cast.STRIKER: "{holder}的{unit}火力很猛，让重甲顶在前面。",
    cast.ASSASSIN: "{holder}的{unit}出手极快，保护好后排。",
    cast.ARTILLERY: "{holder}的{unit}在后方架好了阵地，要速战速决。",
    cast.MYSTIC: "{holder}的{unit}手段诡异，尽早解决它们。",
    cast.HEALER: "{holder}有{unit}不断治疗，集中火力逐个击破。",
}


def world_of(planet_name):
    """The kind of world that a planet's name speaks of; a name written by hand may speak of none."""
    return next((kind for kind, words, _ in WORLDS if planet_name.startswith(tuple(words.split()))), "colony")


class Gazetteer:
    """Names the planets, no two alike, when asked in campaign order."""

    def __init__(self):
        self._used = set()

    def describe(self, planet, teams):
        """The name and the hint of a planet whose Normal battle is fought against these teams."""
        dice = planet.dice("name")
        race = race_of(teams[-1])
        # The planets of a nebula go through the kinds of world in an order of its own.
        worlds = random.Random(f"{planet.nebula} worlds").sample(WORLDS, len(WORLDS))
        _, words, views = worlds[planet.number % len(worlds)]
        names = [word + site for word in words.split() for site in SITES[race][planet.ends_nebula]]
        name = dice.choice([name for name in names if name not in self._used])
        self._used.add(name)
        return name, f"{dice.choice(views)}。{_report(teams, HOLDERS[race])}"


def _report(teams, holder):
    records = teams[-1]["NpcDataMap"]
    units = [records[str(index)] for index in teams[-1]["TroopMap"].values()]
    roles = [base_role(unit) for unit in units]
    if len(teams) > 1:
        return f"{holder}布下了{'两三'[len(teams) - 2]}道防线，要留些余力。"
    if champion := next((unit for unit in units if unit["Scale"] > 1), None):
        return f"{holder}里有个格外巨大的{base_role(champion).name}，不可轻敌。"
    room = Counter()
    for role in roles:
        room[role] += role.cells
    [(main, _)] = room.most_common(1)
    if main.flies:
        return f"{holder}的{main.name}控制了天空，带上能对空的兵种。"
    return ADVICE[main.build].format(holder=holder, unit=main.name)
