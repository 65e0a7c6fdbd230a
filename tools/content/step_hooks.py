"""The step hooks that screens and the guide's overlays fire, by event: the event's name, "_" and each number.

A screen marks each of these moments whether or not a row of the guide's table waits on it. Those that the table has
no row for yet are written apart in src/content/tables/guide_steps.h, so that a screen can mark them while no code
can name a step that the table lacks.
"""

BY_EVENT = {
    "LotteryGold": [3, 4, 5, 7, 8],
    "LotteryMoney": [1, 2, 3, 4, 5, 7, 8],
    "StartFB": [1, 2, 3, 4, 5, 7, 8, 9, 11, 13],
    "SecondBattle": [1, 2, 3, 4, 5, 6, 7],
    "UseEquip": [2, 3, 4, 5, 7, 8, 9],
    "ThirdBattle": [3, 4, 5, 6],
    "HeroUpGrade": [2, 3, 5, 6, 7],
    "HeroSkillUp": [2, 3, 4, 5, 8, 9, 10, 11],
    "FourthBattle": [3, 4, 5, 6],
    "NewJujishou": [2, 3, 4, 5, 6, 7],
    "ArrangeJujishou": [1, 2, 3, 4, 6, 8, 9, 10, 11],
    "FifthBattle": [3, 4, 5, 6],
    "NewStarSkill": [2, 3, 4, 5, 6, 7],
    "SetStarSkill": [1, 2, 3, 4, 5, 6, 7, 8, 10],
    "HeroUPStar": [2, 3, 4, 6, 7, 8, 9],
    "StarskillUpGrade": [1, 2, 3, 4, 7],
    "GetReward": [1, 2, 3],
    "HeroEvolve": [2, 3, 4, 5, 6],
    "ArrangeNewYiLiaoJi": [2, 3, 4, 5, 7, 8, 10],
    "StartHeroic": [1, 2, 5, 8],
    "ArrangeFuwen": [2, 3, 4, 5, 7, 8],
    "StartTianTi": [2, 3, 5],
    "OpenShop": [4, 5, 7],
    "StartShiLian": [2, 3, 4, 6],
    "OpenPaiMai": [2, 6],
    "StartEnchantment": [2, 4],
    "StartZodiac": [2, 3, 5],
    "StartBeiDou": [2, 3, 4],
    "StartColony": [2, 3, 5, 6],
}

# The hero window's pass over the equipment slots, inside the evolve lesson: a slot's entry from the third on, and the
# last step of each slot from the second.
SLOT_STEPS = [f"UseEquip{slot}" for slot in range(3, 8)] + [f"UseEquip{slot}_1" for slot in range(2, 8)]


def names():
    return [f"{event}_{number}" for event, numbers in BY_EVENT.items() for number in numbers] + SLOT_STEPS
