"""Who fights: every hero and unit, what they summon, and the bosses."""

from dataclasses import dataclass, field

RURADU, VIRA, RORAVED = 1, 2, 3
RACE_NAMES = {RURADU: "Ruradu", VIRA: "Vira", RORAVED: "Roraved"}
RACE_TITLES = {RURADU: "人族", VIRA: "虫族", RORAVED: "神族"}
# Each race hits one other harder, in a ring.
PREY = {RURADU: RORAVED, RORAVED: VIRA, VIRA: RURADU}

GROUND_ONLY, ANY, ALLIES = "对地", "对地对空", "治疗友军"


@dataclass(frozen=True)
class Build:
    """A way of fighting, as factors on the standard soldier, and what its seven equipment slots ask for."""

    hp: float
    attack: float
    defence: float
    frequency: float
    speed: float
    gear: str
    critical: float = 0.03
    evade: float = 0.01
    resist: float = 0


TANK = Build(1.6, 0.7, 1.7, 0.8, 3.2, "MaxHp Defence MaxHp Attack HealCo Defence Guard", resist=0.15)
FIGHTER = Build(1.15, 1.0, 1.15, 1.1, 3.4, "MaxHp Attack Defence HarmVampireCo Attack MaxHp Hunt", resist=0.05)
STRIKER = Build(0.85, 1.15, 0.85, 1.2, 3.0, "Attack MaxHp AttFrequence CriticalRate Defence Attack Hunt", 0.04)
ASSASSIN = Build(0.75, 1.25, 0.7, 1.1, 3.8, "Attack CriticalRate MaxHp CriticalCoef EvadeRate Attack Hunt", 0.06, 0.04)
ARTILLERY = Build(0.7, 1.5, 0.7, 0.65, 2.6, "Attack CriticalCoef MaxHp CriticalRate Attack Defence Hunt", 0.05)
MYSTIC = Build(0.9, 0.95, 0.9, 0.9, 2.8, "MaxHp Attack Defence EvadeRate AttFrequence MaxHp Guard", 0.03, 0.03, 0.1)
HEALER = Build(0.95, 0.8, 1.0, 0.8, 2.8, "MaxHp Attack HealCo Defence EvadeRate AttFrequence Guard", 0.03, 0.02, 0.1)


@dataclass(frozen=True)
class Role:
    id: int
    name: str
    armature: str
    build: Build
    footprint: tuple  # Columns and rows.
    star: int  # The star at which it is summoned: its rarity.
    reach: int
    scope: str
    animated: str  # The skill slots that it acts out; slot n plays "skill_n". The others are passive.
    desc: str
    attack: float = 1  # Makes up for a normal attack that deals more or less than its Attack.

    @property
    def is_hero(self):
        return self.id < 2000

    @property
    def race(self):
        return self.id // 100 % 10 if self.is_hero else self.id // 1000 - 1

    @property
    def flies(self):
        return self.id in (1102, 1202, 1304, 1305) if self.is_hero else self.id % 100 >= 9

    @property
    def cells(self):
        return self.footprint[0] * self.footprint[1]


ROLES = [
    Role(1101, "重装上尉", "zhongjiezhe", FIGHTER, (2, 1), 1, 7, ANY, "123",
         "身经百战的老兵。转管机枪从不停歇，能量炮一响，敌人就再也站不稳。", 1.4),
    Role(1102, "小小护士", "xiaoxiaohushi", HEALER, (2, 1), 2, 7, ANY, "1234",
         "背着飞行药箱的见习军医，能一次治疗全军，对人族伤员格外上心。"),
    Role(1103, "液金骑手", "yejinqishou", STRIKER, (2, 1), 3, 9, ANY, "1234",
         "液态金属铸成的机车骑手，甩出锁链横扫地面，专挑后排下手。", 0.8),
    Role(1104, "绝地武士", "juedi", ASSASSIN, (2, 1), 3, 3, ANY, "1234",
         "独行的光刃剑士，一斩可及全场，是神族最忌惮的对手。"),
    Role(1201, "女王", "nvwang", TANK, (2, 1), 3, 3, GROUND_ONLY, "1235",
         "虫群的意志。她一跺脚大地震颤，一抬手子嗣成群。"),
    Role(1202, "双身女妖", "shuangshennvyao", ASSASSIN, (2, 1), 3, 9, ANY, "1234",
         "冰与火共用一具身躯，分身俯冲而下时，没人分得清哪个是她。"),
    Role(1205, "母巢", "muchao", MYSTIC, (2, 1), 2, 6, ANY, "1245",
         "会行走的巢穴。毒素铺满大地，触手把最虚弱的猎物拖到嘴边。"),
    Role(1301, "正义惩戒", "zhengyichengjie", FIGHTER, (2, 1), 1, 6, GROUND_ONLY, "1235",
         "神族的执法者，闪现到罪人面前，再一路撞穿整条战线。"),
    Role(1302, "神族重甲", "shenzuzhongjia", TANK, (2, 1), 2, 3, GROUND_ONLY, "123",
         "披着圣金重甲的巨人，怒吼震退前排，飞拳直取后阵。"),
    Role(1304, "女武神", "nvwushen", STRIKER, (2, 1), 3, 7, ANY, "1234",
         "展开光翼的战场裁判，神光令全军目眩，雷霆随后而至。"),
    Role(1305, "符文圣女", "fuwenshengnv", MYSTIC, (2, 1), 3, 8, ANY, "1235",
         "以符文操纵心智的圣女，让敌人倒戈，自己则藏身幻象之后。"),

    Role(2101, "机枪兵", "jiqiangbing", FIGHTER, (1, 1), 1, 5, GROUND_ONLY, "12",
         "舰队的中坚。便宜、可靠、只占一格，人越多火力越猛。"),
    Role(2102, "狙击手", "jujishou", ARTILLERY, (1, 1), 1, 9, ANY, "123",
         "总是瞄准最远的敌人。一枪致命，但需要有人挡在前面。"),
    Role(2103, "速行者", "suxingzhe", ASSASSIN, (1, 2), 1, 7, ANY, "1234",
         "装着喷射器的双足机甲，跃入敌阵空袭，电磁炮能封住技能。"),
    Role(2104, "榴炮手", "liupaoshou", ARTILLERY, (1, 2), 1, 10, ANY, "123",
         "肩扛四联榴弹炮的重火力手，急冻弹头让目标动弹不得。"),
    Role(2105, "重锤", "zhongchui", TANK, (1, 2), 1, 3, GROUND_ONLY, "1234",
         "由拆迁机甲改装而来，一锤砸晕来敌，还能加固全体陆军的护甲。"),
    Role(2106, "陆行摩托", "luxingmotuo", FIGHTER, (2, 1), 1, 6, GROUND_ONLY, "123",
         "喷着火冲在最前面的突击车，所过之处一片火海。"),
    Role(2107, "坦克", "zhongjizhuangjiache", TANK, (2, 2), 2, 5, GROUND_ONLY, "12",
         "重型装甲车。架起主炮后火力大增，炮弹成片覆盖前方地面。", 2),
    Role(2108, "暴风机甲", "baofengjijia", TANK, (3, 2), 3, 4, ANY, "1234",
         "人族最大的陆战机甲，把敌军的火力全引到自己身上，再用炮管奉还。"),
    Role(2109, "预警机", "yujingji", MYSTIC, (1, 2), 1, 9, ANY, "1234",
         "空军的眼睛，为僚机补充能量，还能把敌人变成小小的机枪兵。"),
    Role(2110, "医疗机", "yiliaoji", HEALER, (2, 1), 1, 12, ALLIES, "1234",
         "不带武器的飞行医院。平时照料人族，危急时谁都救。"),
    Role(2111, "涡轮歼击机", "wolunjianjiji", STRIKER, (2, 2), 2, 12, ANY, "1234",
         "三具涡轮各有妙用：窃取能量、引爆目标、拖慢敌军。"),
    Role(2112, "制导轰炸机", "zhidaohongzhaji", ARTILLERY, (2, 2), 2, 9, ANY, "12345",
         "挂满火焰、眩晕和寒冰飞弹，第一枚永远留给敌方英雄。"),
    Role(2113, "激流战机", "jiliuzhanji", ASSASSIN, (2, 2), 2, 12, ANY, "1234",
         "掷出回旋刃的高速战机，它的激流能让倒下的陆军再站起来。"),
    Role(2114, "歼星机", "jianxingjian", FIGHTER, (3, 2), 3, 7, ANY, "12",
         "载着整队机枪兵的突击母机，一进场就压得敌军寸步难行。"),
    Role(2115, "巡航舰队", "xunhangjiandui", ARTILLERY, (2, 3), 3, 7, ANY, "1234",
         "人族的旗舰。主炮震慑全场，牵引来的陨石碾过整条战线。"),

    Role(3101, "蠕虫", "ruchong", TANK, (1, 1), 1, 3, GROUND_ONLY, "12",
         "皮糙肉厚，边咬边孵化同伴，是虫群永远填不完的前排。"),
    Role(3102, "龙虱", "longshi", FIGHTER, (1, 1), 1, 9, ANY, "12",
         "蜷成一团滚过敌阵的甲虫，伤得越重，下口越狠。"),
    Role(3103, "囊虫", "nangchong", MYSTIC, (1, 2), 1, 6, ANY, "1235",
         "背上的毒囊既能炸开一片敌人，也能治愈身边的同类。"),
    Role(3104, "镰虫", "lianchong", ASSASSIN, (2, 1), 1, 10, ANY, "123",
         "远处掷镰，近处吸血，闪现一次就带走一条性命。"),
    Role(3105, "斧虫", "fuchong", TANK, (2, 2), 2, 3, GROUND_ONLY, "1234",
         "挥着一对巨斧的重甲虫，打在它身上的伤害会原样弹回。"),
    Role(3106, "鼻涕虫", "bitichong", ARTILLERY, (2, 1), 1, 10, ANY, "1234",
         "慢吞吞的活体迫击炮，降下酸雨，临死还要喷出最后一口。"),
    Role(3107, "刺刀", "cidao", STRIKER, (2, 1), 1, 5, GROUND_ONLY, "123",
         "昂首射出骨刺的猎手，刺上的毒让敌人麻痹、发狂。"),
    Role(3108, "犀牛暴君", "xijiaobaojun", TANK, (3, 2), 3, 4, GROUND_ONLY, "123",
         "一脚踏裂大地的巨兽。即使倒下，它的魂魄仍守在原地。"),
    Role(3109, "信蝶", "xindie", MYSTIC, (2, 1), 1, 9, ANY, "1234",
         "鳞粉令人分不清敌我，镜像令人分不清真假。"),
    Role(3110, "兽蜓", "shouting", HEALER, (1, 2), 1, 10, ANY, "1235",
         "振翅声能抚平虫群的伤口。它有两条命，第一条留给同伴。"),
    Role(3111, "阎魔", "yanmo", FIGHTER, (1, 2), 2, 7, ANY, "1235",
         "把敌人寄生成蠕虫的飞魔，它的护盾让人族的炮火全部落空。"),
    Role(3112, "异蝠", "yifu", STRIKER, (2, 2), 2, 12, ANY, "1234",
         "从高空俯冲的毒蝠，散布的瘟疫会蚀穿最厚的装甲。"),
    Role(3113, "化蛇", "huashe", ARTILLERY, (3, 1), 2, 12, ANY, "1234",
         "游弋云间的雷蛇，电球在敌群中弹跳，戾气让空军凭空消失。"),
    Role(3114, "巨目", "jumu", MYSTIC, (2, 3), 3, 7, ANY, "123",
         "一只悬在空中的巨眼。与它对视的，不是石化就是倒戈。"),
    Role(3115, "异虫领主", "yichonglingzhu", STRIKER, (3, 2), 3, 12, ANY, "12345",
         "遮天蔽日的虫群母舰，腹中的飞虫一波接一波扑向敌军。"),

    Role(4101, "信徒", "xintu", FIGHTER, (1, 1), 1, 5, GROUND_ONLY, "123",
         "手持光刃的虔诚战士，狂热会感染身边的每一个人。"),
    Role(4102, "静默者", "jingmozhe", STRIKER, (1, 1), 1, 10, ANY, "123",
         "立誓不语的术士，也让敌人念不出任何技能。"),
    Role(4103, "穿刺", "chuancizhe", TANK, (1, 2), 1, 4, GROUND_ONLY, "123",
         "背负迫击炮的四足战甲，被击毁后还能重新站起。"),
    Role(4104, "圣狂信者", "shenkuangxinzhe", ARTILLERY, (1, 2), 1, 9, ANY, "1234",
         "驾驭雷电的高阶祭司，法球与落雷一刻不停。"),
    Role(4105, "幽影狂信者", "tieyi", TANK, (2, 1), 1, 3, GROUND_ONLY, "1234",
         "以铁翼为盾的守誓者，讥讽敌人向自己开火，再把他们震开。"),
    Role(4106, "蛛行者", "zhuxingzhe", MYSTIC, (2, 2), 2, 9, ANY, "12345",
         "精密的发条蜘蛛，能把地面的敌人冻住，或者干脆送出战场。"),
    Role(4107, "极恶剑客", "jieejianke", FIGHTER, (2, 2), 2, 4, GROUND_ONLY, "1234",
         "被放逐的剑术宗师，光剑成阵困住对手，旋风斩收拾残局。"),
    Role(4108, "裁决者", "caijuezhe", FIGHTER, (2, 3), 3, 9, ANY, "1234",
         "高耸入云的审判机械，光束榨取生命，信徒应召而来。"),
    Role(4109, "探索者", "tansuozhe", HEALER, (1, 2), 1, 12, ANY, "125",
         "悬浮的棱镜探测器，用圣光修复友军，为陆军撑起护罩。"),
    Role(4110, "闪电", "shandian", ASSASSIN, (2, 1), 1, 9, ANY, "1234",
         "快如其名的截击机，用电网禁锢敌人，用电流保护战友。"),
    Role(4111, "荣誉战舰", "rongyuzhanjian", FIGHTER, (3, 1), 2, 10, ANY, "1234",
         "修长的护航舰，脉冲令敌沉默；坠毁时把最后的能量留给全军。"),
    Role(4112, "涅槃", "niepan", STRIKER, (2, 2), 2, 8, ANY, "123",
         "凤凰形的战机，虫族的天敌。击落它一次是不够的。"),
    Role(4113, "突击护卫舰", "tujihuweijian", MYSTIC, (2, 2), 2, 12, ANY, "1234",
         "英雄的贴身护卫，放出舰载机群，赐予无敌与重生。"),
    Role(4114, "雷霆战舰", "leitingzhanjian", ARTILLERY, (3, 2), 3, 12, ANY, "1235",
         "雷球贯穿沿途的一切，神之庇佑让全军片刻间刀枪不入。", 1.5),
    Role(4115, "神圣母舰", "shenshengmujian", TANK, (2, 3), 3, 8, ANY, "1235",
         "神族文明的结晶。它扭曲重力，在敌阵中央打开黑洞。", 1.5),
]
BY_ID = {role.id: role for role in ROLES}

# Skills that have a stronger copy, numbered skill x 10 + 5, for the opening battle.
SHOWCASE_SKILLS = {11011, 11012, 11021, 11022, 12011, 12012, 12051, 12052, 21071, 21081, 21101, 21121, 31011, 31021,
                   31031, 31051, 31071, 31081, 31121, 31131, 31141, 31151}


@dataclass(frozen=True)
class Summon:
    id: int
    name: str
    like: int  # The role whose looks and growth it borrows.
    hp: float
    attack: float
    animated: dict  # Skill to animation number.
    passive: list
    columns: dict = field(default_factory=dict)


def _small(armature):
    return {"ArmatureKey": armature, "InitCapacity": [1, 1, 0.8], "DisplayScaleX": 1, "DisplayScaleY": 1}


SUMMONS = [
    Summon(120201, "冰之分身", 1202, 1, 1.5, {120211: 5}, [120213, 120214]),
    Summon(120202, "火之分身", 1202, 1, 1.5, {120221: 5}, [120214]),
    Summon(130500, "符文幻象", 1305, 0.6, 0.8, {13051: 1}, [130511, 130512, 130513]),
    Summon(210100, "空降机枪兵", 2101, 1, 1, {21011: 1}, [310120, 310851]),
    Summon(310100, "幼蠕虫", 3101, 0.6, 1, {31011: 1}, [310120], {"ArmatureScale": 0.75}),
    Summon(310700, "女王近卫", 3107, 0.6, 0.8, {31071: 1}, [3107001], {"ArmatureScale": 0.8}),
    Summon(310800, "暴君之魂", 3108, 0.6, 0.6, {31081: 1}, [310850, 310851]),
    Summon(310900, "信蝶镜像", 3109, 0.3, 0.4, {31091: 1}, [3109001], {"ArmatureScale": 0.8}),
    Summon(311500, "自爆飞虫", 3115, 0.08, 0.2, {31151: 1}, [3115001, 3115002], _small("zibaofeichong")),
    Summon(410100, "质甲信徒", 4101, 1, 1, {41011: 1}, [4101001]),
    Summon(411200, "涅槃分身", 4112, 0.4, 1, {411211: 1}, [310850], {"ArmatureScale": 0.7}),
    Summon(411300, "舰载机", 4113, 0.12, 0.35, {4113001: 1}, [3115001], _small("jianzaiji")),
]

# Id, name, armature, race, entrance skill and description.
BOSSES = [
    (61010, "时空扭曲", "heidong_renzu", RURADU, None, "被黑洞吞噬的要塞，仍在扭曲的时空里向一切开火。"),
    (61020, "奇点爆炸", "heidong_chongzu", VIRA, 610103, "以奇点为食的远古巨虫，每一次呼吸都是一场爆炸。"),
    (61030, "物质毁灭", "heidong_shenzu", RORAVED, 610104, "失控的神族终极兵器，把靠近的物质还原成光。"),
]
