"""The Honor sheet: the chains of achievements, each matched to the rewards of its class."""

CLASS_RADIX = 10000
# A nebula counts as passed once the next one is open, so the last of the 72 has no achievement.
NEBULAE = range(1, 72)
ARMY_QUALITIES = {2: "绿色", 4: "蓝色", 7: "紫色", 12: "橙色"}
CONSTELLATIONS = "白羊 金牛 双子 巨蟹 狮子 处女 天秤 天蝎 射手 摩羯 水瓶 双鱼".split()

# The special rewards of the Normal track, nebula by nebula: whole roles first, so that a new fleet grows quickly.
NORMAL_PRIZES = [21001, 21003, 21004, 21002, 21005, 21006, 21007, 21009, 21008, 11002, 11003, 21010,
                 *range(11004, 11011), 21011, *range(11011, 11016)]
ACE_PRIZES = [*range(12002, 12014), 21001, 21002]
ACE_STAR_PRIZES = list(range(14002, 14011))


def chain(big_class, icon, links, level=1):
    """`links` holds (little class, text, its number, the reward's number)."""
    ids = [big_class * CLASS_RADIX + link[0] for link in links]
    rows = {}
    for achievement, following, (_, desc, param, reward) in zip(ids, [*ids[1:], None], links):
        rows[achievement] = {"Desc": desc, "Icon": f"publish/icons/items/{icon}.png", "LevelRequirement": level,
                             "Param": param, "RewardId": f"honor_{big_class}.{reward}"}
        if following:
            rows[achievement]["Next"] = str(following)
    return rows


def steps(big_class, icon, descs, targets, rewards=None, level=1):
    """A chain numbered by step. Steps beyond the class's last reward repeat it."""
    descs = [descs] * len(targets) if isinstance(descs, str) else descs
    links = [(step, desc, target, big_class * CLASS_RADIX + min(step, rewards or step))
             for step, (desc, target) in enumerate(zip(descs, targets), 1)]
    return chain(big_class, icon, links, level)


def campaign(big_class, icon, desc, prizes, level=1):
    plain = big_class * 1000 + 1
    return chain(big_class, icon, [(n, desc, n, prizes[n - 1] if n <= len(prizes) else plain) for n in NEBULAE], level)


def army(big_class, heroes):
    links = [(quality, f"将%d个兵种进化到{colour}", heroes, big_class * CLASS_RADIX + step)
             for step, (quality, colour) in enumerate(ARMY_QUALITIES.items(), 1)]
    return chain(big_class, 1014, links)


def honor_sheet():
    chains = [
        steps(10, 1001, "舰队等级达到%d级", range(10, 101, 10)),
        campaign(11, 1008, "在进击星球【普通】中通关%d片星云", NORMAL_PRIZES),
        campaign(12, 1020, "在进击星球【精英】中通关%d片星云", ACE_PRIZES, 7),
        campaign(14, 1005, "在进击星球【精英】中全三星通关%d片星云", ACE_STAR_PRIZES, 7),
        *(army(big_class, heroes) for big_class, heroes in zip(range(15, 20), (1, 5, 10, 20, 50))),
        # Nobody can own sixty: the last step asks for every role that the summon camp lists.
        steps(20, 1002, "拥有%d个兵种", [5, 10, 20, 30, 45, 54]),
        steps(21, 1004, "拥有%d个五星兵种", [1, 5, 10], 1),
        steps(22, 1003, "升级兵种技能%d次", [5, 50, 200, 1000], 1),
        steps(23, 1012, "升级星球技能%d次", [3, 10, 20, 35, 50, 100, 500]),
        steps(25, 1010, [f"通关第%d宫{name}座" for name in CONSTELLATIONS], range(1, 13), 1, 25),
        steps(26, 1010, [f"以全九星通关第%d宫{name}座" for name in CONSTELLATIONS], range(1, 13), 1, 25),
        steps(27, 1011, ["通过北斗七星的第%d关", "通过北斗七星的全部%d关", "三星通过北斗七星的全部%d关"], [1, 7, 7], level=30),
        steps(28, 1018, "同时占领%d个殖民据点", [3, 6, 10], 1, 20),
        steps(29, 1019, "累计占领%d个殖民据点", [10, 50, 200], 1, 20),
        steps(30, 1024, "在天梯中获胜%d次", [1, 10, 50, 200], 1, 10),
        steps(31, 1024, "天梯排名进入前%d名", [1000, 500, 100, 10, 1], 1, 10),
        steps(32, 1009, "三星通过全部军团试炼的难度%d", range(1, 7), level=15),
        steps(33, 1007, "累计获得%d燃气", [20000, 100000, 500000, 1000000, 5000000, 20000000]),
        steps(35, 1021, "在商店购买%d次物品", [1, 20, 100], 1, 12),
        steps(38, 1006, "累计签到%d天", [3, 7, 30, 100], 1),
    ]
    return {achievement: row for rows in chains for achievement, row in rows.items()}
