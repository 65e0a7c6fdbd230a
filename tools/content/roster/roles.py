"""The Role sheet: how the cast grows, what growing costs, and the variants that enemy teams field."""

from ..table_file import number
from . import cast

PIECE_BASE = 600000

# The standard one-cell soldier at one star and the first quality, by level.
HP = {1: 600, 20: 1600, 40: 3000, 60: 5000, 80: 7500, 100: 10500}
ATTACK = {1: 60, 20: 190, 40: 390, 60: 680, 80: 1050, 100: 1500}
DEFENCE = {1: 30, 20: 70, 40: 120, 60: 180, 80: 250, 100: 330}
LEVELUP_EXP = {1: 30, 10: 210, 20: 810, 40: 4400, 60: 14400, 80: 38000, 100: 88000}

# What the races' equations multiply by; dividing by it leaves the races' characters to RACE_TRAITS.
HP_EQUATION = {cast.RURADU: 0.8, cast.VIRA: 0.7, cast.RORAVED: 0.6}
DEFENCE_EQUATION = {cast.RURADU: 0.42, cast.VIRA: 0.56, cast.RORAVED: 0.7}
RACE_TRAITS = {cast.RURADU: (1.05, 0.85), cast.VIRA: (1.0, 1.0), cast.RORAVED: (0.95, 1.2)}  # Hit points, defence.

HERO_WORTH = 3.5  # A hero fights like this many cells of soldiers.
SKILL_QUALITIES = {2: 1, 3: 2, 4: 4, 5: 7}  # The quality that opens each skill slot.
SUMMON_COSTS = {1: (10, 2000), 2: (30, 10000), 3: (80, 30000)}  # Pieces and gas, by the first star.
STAR_COSTS = {1: (20, 10000), 2: (50, 40000), 3: (100, 120000), 4: (150, 300000)}
QUALITY_COSTS = [1000, 3000, 8000, 15000, 25000, 40000, 60000, 90000, 130000, 180000, 250000]

# The difficulty of enemies: a variant's shares of its role's hit points and of its attack, each at levels 1 and 100.
# Variant 1 holds the campaign's Normal track, 2 its Ace track and 3 the graded series of the other modes.
# The first enemies last long and hit softly, so that a newcomer has time to watch and little to lose.
# The graded series (the zodiac's first five constellations) fights as the Ace track does, whose stars and qualities
# its teams have; they are bigger still. At nine tenths of its roles' attack, its level-26 team beat the fleet of level
# 28 and its level-34 teams that of 39.
VARIANT_STRENGTH = {
    1: ((0.98, 1.2), (0.39, 1.15)),
    2: ((1.0, 0.95), (0.45, 0.9)),
}
VARIANT_STRENGTH[3] = VARIANT_STRENGTH[2]
# The first chapter's teams field 5 to 9 cells while a newcomer's ranks grow from 6 to 13, so the Normal track's
# enemies of its levels are slowed on top: so many times the hit points and that share of the attack. A battle lasts
# longer and ends as it would have; from level 15 on the curves are as they were.
NEWCOMER_SLOWED = {1: 1.5, 2: 2, 4: 1.9, 8: 2.4, 9: 1.9, 15: 1}
# Variant 0 acts in the opening battle, where level-1 soldiers stand beside heroes at their peak, and the heroes
# must fill skills that cost tens of millions.
SHOWCASE_STRENGTH = (60, 12)
SHOWCASE_ENERGY = 2500000


def lines_through(values, digits=2):
    return [[end, 0, 0, number((high - low) / (end - start), digits)]
            for (start, low), (end, high) in zip(values, values[1:])]


def value_at(curve_values, level):
    """What a growth curve of `curve` form gives at a level, before its multiplier."""
    value, start = curve_values[0], 1
    for end, _, _, slope in curve_values[2:]:
        value += slope * (min(level, end) - start)
        if level <= end:
            break
        start = end
    return value


def curve(points, multiplier=1, strength=(1, 1), early=None):
    """A growth curve of straight lines through the points, each scaled by the strength at its level. `early` maps the
    first levels to a further factor; from the last of them on, the curve is exactly what it is without."""
    first, last = strength
    values = [(level, value * (first + (last - first) * (level - 1) / 99)) for level, value in points.items()]
    made = [number(values[0][1]), number(multiplier, 3), *lines_through(values)]
    if not early:
        return made
    end = max(early)
    bent = [(level, value_at(made, level) * factor) for level, factor in sorted(early.items())]
    lines = lines_through(bent)
    # The last early line lands where the curve without would be, to the last digit, and the curve goes on from there.
    lines[-1][3] = number((value_at(made, end) - value_at([bent[0][1], 1, *lines[:-1]], bent[-2][0]))
                          / (end - bent[-2][0]), 6)
    return [number(bent[0][1]), made[1], *lines, *(line for line in made[2:] if line[0] > end)]


def worth(role):
    return HERO_WORTH if role.is_hero else role.cells


def attack_factor(role):
    # A big unit keeps all its fire until it dies, while a squad loses it man by man; so attack grows slower than size.
    return role.build.attack * role.attack * worth(role) ** 0.7


def might(role, strength=((1, 1), (1, 1)), hp=1, attack=1, slowed=None):
    hp_strength, attack_strength = strength
    race = cast.RACE_NAMES[role.race]
    hp *= role.build.hp * RACE_TRAITS[role.race][0] * worth(role) ** 0.92 / HP_EQUATION[role.race]
    return {
        "MaxHp": {f"HpPw{race}": curve(HP, hp, hp_strength, slowed)},
        "Attack": {f"AttPw{race}": curve(ATTACK, attack * attack_factor(role), attack_strength,
                                         slowed and {level: 1 / factor for level, factor in slowed.items()})},
    }


def attributes(role):
    build = role.build
    defence = build.defence * RACE_TRAITS[role.race][1] / DEFENCE_EQUATION[role.race]
    # Damage dealt is energy gained, which a unit that only heals has to be given.
    energy = 1.5 if role.scope == cast.ALLIES else 0.5
    resist = {"Const": number(build.resist + (0.1 if role.is_hero else 0))}
    row = might(role) | {
        "Defence": {f"DefPw{cast.RACE_NAMES[role.race]}": curve(DEFENCE, defence)},
        "AttFrequence": {"AttFrequence": number(build.frequency)},
        "MoveSpeed": {"SpeedUp": number(build.speed)},
        "CriticalRate": {"CriticalRateKey": build.critical},
        "CriticalCoef": {"CriticalCoef": 0.4},
        "EvadeRate": {"EvadeRate": build.evade},
        "HarmVampireCo": {"HarmVC": 0.01 if role.race == cast.VIRA else 0},
        "HealCo": {"HealCo": 0.03 if build is cast.TANK else 0.01},
        "ReflectCo": {"Const": 0},
        "RebloodCo": {"Const": 0.2 if role.race == cast.VIRA else 0.15},
        "ReEnergyCo": {"Const": 0.15 if role.race == cast.RORAVED else 0.1},
        "EnergyGrowByAtt": {"Piecewise": curve(ATTACK, energy * attack_factor(role))},
        "EnergyGrowAtted": {"Piecewise": curve(ATTACK, 0.1)},
        "DeathEnergySupper": {"Piecewise": curve(ATTACK)},
        "DeathBloodSupper": {"Piecewise": curve(HP, 0.03)},
        "AntiStunRate": resist,
        "AntiBewitchRate": resist,
        "AntiBanskillRate": resist,
        "LevelupExp": {"Piecewise": curve(LEVELUP_EXP)},
        "Cost": {"Const": round(10 * worth(role) ** 0.9) + 2 * (role.star - 1)},
    }
    for race, name in cast.RACE_NAMES.items():
        row[f"RaceAttAdd{name}"] = {"RaceAttKey": 0.05 if race == cast.PREY[role.race] else 0.03}
        row[f"RaceAttDef{name}"] = {"Const": 0}
    return row


def skill_columns(role, rename=lambda skill: skill):
    skills = {slot: rename(role.id * 10 + slot) for slot in range(1, 6)}
    return {
        "SkillList": list(skills.values()),
        "GetCondition": {skills[slot]: quality for slot, quality in SKILL_QUALITIES.items()},
        "SkillArmature": {skills[int(slot)]: int(slot) for slot in role.animated},
    }


def fixed_skills(animated, passive):
    return {"SkillList": [*animated, *passive], "GetCondition": {}, "SkillArmature": animated}


def piece_cost(role, pieces, gas):
    return {"item": {PIECE_BASE + role.id: pieces}, "gold": gas}


def base_row(role, equipment):
    columns, rows = role.footprint
    size = role.cells**0.5
    portrait = f"publish/icons/photo/{role.id}.png"
    return {
        "Name": role.name,
        "Desc": role.desc,
        "CharType": 1 if role.is_hero else 2,
        "CharRace": role.race,
        "AirGround": 2 if role.flies else 1,
        "LandAir": role.scope,
        "AttRange": role.reach,
        "InitCapacity": [columns, rows, number(0.6 + 0.4 * size if role.flies else 1 + 0.45 * size, 1)],
        "InitStar": role.star,
        "IconPath": portrait,
        "ThumbnailPath": portrait,
        "ArmatureKey": role.armature,
        "ArmatureScale": 1,
        "DisplayScaleX": number(0.6 + 0.4 * size, 1),
        "DisplayScaleY": number(0.6 + 0.4 * size, 1),
        **skill_columns(role),
        "GradeupRequirement": [f"Skill_{slot}_UP" for slot in range(1, 6)],
        **attributes(role),
        "SummonRequirement": piece_cost(role, *SUMMON_COSTS[role.star]),
        "StarupRequirement": {star: piece_cost(role, *cost) for star, cost in STAR_COSTS.items()},
        "QualityupRequirement": {quality: {"gold": gas} for quality, gas in enumerate(QUALITY_COSTS, 1)},
        "EquipmentInfo": dict(enumerate(equipment, 1)),
    }


def showcase_row(role):
    skills = skill_columns(role, lambda skill: skill * 10 + 5 if skill in cast.SHOWCASE_SKILLS else skill)
    row = {"Like": role.id} | skills
    if role.is_hero:
        return row | {"EnergyGrowByAtt": {"Const": SHOWCASE_ENERGY}}
    return row | might(role, hp=SHOWCASE_STRENGTH[0], attack=SHOWCASE_STRENGTH[1])


def summon_row(summon, parent):
    return {
        "Like": parent.id,
        "Name": summon.name,
        "CharType": 2,
        **fixed_skills(summon.animated, summon.passive),
        **might(parent, hp=summon.hp, attack=summon.attack),
        **summon.columns,
    }


def boss_row(role_id, name, armature, race, entrance, desc):
    # A boss is there to be hit for a whole battle: the score is the damage done to it.
    portrait = f"publish/icons/photo/{role_id}.png"
    return {
        "Like": (race + 1) * 1000 + 108,
        "Name": name,
        "Desc": desc,
        "LandAir": cast.GROUND_ONLY,
        "AttRange": 12,
        "InitCapacity": [3, 3, 4],
        "IconPath": portrait,
        "ThumbnailPath": portrait,
        "ArmatureKey": armature,
        "DisplayScaleX": 2.4,
        "DisplayScaleY": 2.4,
        **fixed_skills({610101: 1} | ({entrance: 2} if entrance else {}), []),
        "MaxHp": {"Const": 50000000},
        "Attack": {"Const": 450},
        "Defence": {"Const": 200},
        "AttFrequence": {"Const": 0.4},
        **{f"Anti{state}Rate": {"Const": 1} for state in ("Stun", "Bewitch", "Banskill")},
    }


def role_sheet(loadouts):
    rows = {role.id: base_row(role, loadouts[role.id]) for role in cast.ROLES}
    for role in cast.ROLES:
        rows[role.id * 10] = showcase_row(role)
        for variant, strength in VARIANT_STRENGTH.items():
            slowed = NEWCOMER_SLOWED if variant == 1 else None
            rows[role.id * 10 + variant] = {"Like": role.id} | might(role, strength, slowed=slowed)
    rows |= {boss[0]: boss_row(*boss) for boss in cast.BOSSES}
    rows |= {summon.id: summon_row(summon, cast.BY_ID[summon.like]) for summon in cast.SUMMONS}
    return rows
