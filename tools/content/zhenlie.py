"""Writes autocode/zhenlie.json: a formation for each formation skill, named after it."""

from . import table_file
from .roster import cast

SKILL_BASE = 61000

# What each level of formation asks of all its members, and how its name is coloured.
LIMITS = {1: {}, 2: {"Quality": 2}, 3: {"Quality": 4}, 4: {"Quality": 7, "Star": 3}, 5: {"Quality": 7, "Star": 5}}
QUALITY_NAMES = {2: "绿色", 4: "蓝色", 7: "紫色"}
COLORS = {1: 0xE6F1FFFF, 2: 0x6FE27AFF, 3: 0x4FB4FFFF, 4: 0xC98BFFFF, 5: 0xFFA83DFF}

# The skills of these formations raise the recovery between stages, which no buff reaches. Each keeps its name, and
# takes the skill of another formation of its level.
STAND_INS = {4: 42, 30: 111, 68: 42, 76: 152, 153: 55, 172: 42,
             24: 58, 47: 77, 90: 17, 114: 162, 119: 125, 128: 130,
             18: 16, 57: 41, 93: 131, 112: 88, 167: 62, 170: 132}

# Formation, level and members. "2101*3" is three of that role anywhere; "2101@1,5" is one on each of those cells.
FORMATIONS = """
1 1 2101*3 | 2 1 2101*2 2102 | 3 1 2110 2101*2 | 4 1 1101 2110 | 5 2 2102*2 2104 | 6 1 2105 2101*2 | 7 1 2106*2
8 2 2105*2 | 9 3 1104 2103 | 10 4 2108 2101*4 | 11 2 2101@3 2102@13 | 12 4 2103*2 2106 | 13 2 2108 2105
14 2 2104*2 | 15 3 2105*3 | 16 3 2101*4 2102*2 | 17 2 2102*2 2110 | 18 3 2106*3 1103 | 19 4 2113 2111 2109
20 2 2103 2106 | 21 1 1101 2102 | 22 2 1104 2102 | 23 2 1103 2106 | 24 2 2106@1,5 | 25 2 1101 1102 2101
26 5 2115 2108 2101*4 | 27 4 2107 2105*2 2110 | 28 2 2104*3 | 29 3 1101 2109 2104 | 30 1 2105 2110
31 4 1101 2101*5 | 32 3 2102*3 | 33 3 2107 2108 | 34 2 2105 2106 | 35 3 2107 2105 | 36 5 1103 2106*2 2107
37 5 2113*2 2115 1104 | 38 5 1101 2114 2108 2101*3 | 39 2 2103*2 | 40 2 2109 2103 | 41 3 2107*2 2112
42 1 2109 2110 | 43 1 2107 2101*2 | 44 3 1104 1102 | 45 3 1101 2108 | 46 4 2114 2101*4 | 47 2 2108 2110
48 4 2107*3 | 49 5 2112*2 2104*2 | 50 1 1102 2101*2 | 51 1 2109 2102 | 52 2 2110*2 | 53 1 1102 2110
54 1 2102*2 | 55 1 2109*2 | 56 3 2111 2113 | 57 3 2112 2107 2110 | 58 2 2105 2107 2109 | 59 4 1102 2112 2113
60 1 2112 2104 | 61 2 2114 2110 | 62 3 2111 2112 2113 | 63 3 2115 2111*2

64 1 3102*3 | 65 1 3101*3 | 66 1 3114 3101 | 67 1 3105 3101*2 | 68 1 3101*2 3102*2 | 69 2 3102*4 | 70 2 3106 3103
71 3 3110 3103 3104 | 72 3 3107*3 | 73 4 3108 3101*4 | 74 2 3104 3102*2 | 75 1 3109 3110 | 76 1 3109 3101*2
77 2 1201 3101*3 | 78 3 3111 3112 3109 | 79 2 3108 3110 | 80 3 3112*2 3110 | 81 5 3108 3105*2 3115 | 82 1 3105 3104
83 1 1202 3109 | 84 2 3104*2 | 85 4 3106*2 3107 | 86 3 3113*2 3111 | 87 5 1201 3101*6 3102*4 | 88 3 3110*2 3103
89 4 3104*2 1202 | 90 2 3103 3107 | 91 2 3105*2 | 92 4 3108 3111 3102*2 | 93 3 3109*3 | 94 2 1205 3103*2
95 2 3105 3110 | 96 3 3105@1,4 | 97 4 3105*3 3110 | 98 3 3105 3112 3111 | 99 4 3115 3112 3109 | 100 1 1205 3101*2
101 2 3107*2 | 102 2 3104 3107 | 103 3 3115 3101*3 | 104 4 3108 3113 | 105 4 3108 3105 1205 | 106 5 3108 3114 3115
107 5 1201 3115 3108 | 108 1 3109 3112 | 109 3 3109*2 3114 | 110 1 3111 3102 | 111 1 3114 3102*2 | 112 3 1205 3115
113 2 3112 3110 | 114 2 3113 3106 | 115 4 3114 3111 3107*2 | 116 2 3101*5 3112

117 2 4101*4 | 118 1 4102*2 | 119 2 4103*2 4101*2 | 120 1 4104 4101*2 | 121 1 4105 4101 | 122 2 4106*2
123 4 4109*2 4110 | 124 3 4110*2 4111 | 125 2 4108 4107 | 126 2 4104*2 | 127 1 4109 4102 | 128 2 1301 4101*3
129 3 4102*2 4108 | 130 2 4110 4111 4109 | 131 3 4106 4115 | 132 3 4101*3 4107 | 133 5 4114 1302 4103*2
134 1 4103@2,4 | 135 1 4109*2 | 136 2 4103 4104 | 137 3 4114 4112 | 138 3 4107*2 1305 | 139 3 4115 4106 4102
140 4 1301 4108 4105*2 | 141 3 4104*2 1305 | 142 2 4104 4105 | 143 4 1304 4108 | 144 5 4115 4114 4111
145 5 4107*2 4110*2 1301 | 146 2 1302 4105 | 147 2 1305 4106 4109 | 148 4 4110*3 | 149 5 4105*2 4107 4115
150 2 4107 4101*2 | 151 1 1305 4101 | 152 1 4107 4102 | 153 1 4106 4110 | 154 2 4112*2 | 155 4 1304 4108 4114
156 5 1302 4115 4108 | 157 1 1301 4101 | 158 1 4109 4106 | 159 3 4115 4113 | 160 1 4106 4103 | 161 1 1305 4109
162 2 1304 4104 | 163 4 4111*2 4113 | 164 3 4111 4115 | 165 3 4113 4106 4102 | 166 2 4112 4103 | 167 3 4115 4109 4104
168 2 4110 4112 | 169 4 4111 4113 4114 | 170 3 4114 4110 4104 | 171 2 1302 4108 | 172 1 4106 4102*2

173 1 1205 3103 | 174 3 1205 3101*4 | 175 3 1202 3111 | 176 3 1202 3109*2 | 177 3 3112*2 | 178 2 3111 3104 3107
179 2 4107 4105 | 180 1 4107 4110 | 181 2 4102*3 | 182 1 4109 4101*2 | 183 1 4101*3 | 184 2 4110*2 | 185 2 1304 4113
186 2 4113 4112
"""


def cell_name(cell):
    floor, place = divmod(cell - 1, 25)
    return f"{'空中' if floor else '地面'}第{place // 5 + 1}排第{place % 5 + 1}格"


def limit_text(limit):
    parts = [f"{QUALITY_NAMES[limit['Quality']]}品质"] if "Quality" in limit else []
    parts += [f"{limit['Star']}星"] if "Star" in limit else []
    return f"，均需达到{'、'.join(parts)}" if parts else ""


def formation(name, skill_id, skill, level, members):
    amounts, places = [], {}
    for member in members:
        if "@" in member:
            role, cells = member.split("@")
            places[int(role)] = [int(cell) for cell in cells.split(",")]
        else:
            role, _, amount = member.partition("*")
            amounts.append([int(role), int(amount or 1)])

    # The marks count the amounts in their order, then the placed roles by id.
    conditions = [cast.BY_ID[role].name + (f"×{amount}" if amount > 1 else "") for role, amount in amounts]
    conditions += [f"{cast.BY_ID[role].name}位于{'和'.join(map(cell_name, places[role]))}" for role in sorted(places)]
    types = [role for role, _ in amounts] + sorted(places)
    limit = LIMITS[level]
    row = {
        "Name": name,
        "Level": level,
        "Condition": "、".join(f"{text}${{{n}}}" for n, text in enumerate(conditions, 1)) + limit_text(limit),
        "AllType": types,
        "AttributeLimit": {role: limit for role in types} if limit else None,
        "TypeAmount": amounts,
        "Position": {cell: role for role, cells in places.items() for cell in cells},
        # The troop casts what reaches the whole team as it enters, or each member would add a copy of it.
        "CasterType": 1 if skill["SkillType"] == 301 and skill["Target"]["Strategy"] == "all" else 0,
        "SkillId": skill_id,
    }
    return {column: value for column, value in row.items() if value or value == 0}


def generate():
    skills = table_file.read("skill")["Skill"]
    detail = {}
    for entry in FORMATIONS.replace("\n", "|").split("|"):
        if entry.strip():
            number, level, *members = entry.split()
            name = skills[str(SKILL_BASE + int(number))]["Name"]
            skill_id = SKILL_BASE + STAND_INS.get(int(number), int(number))
            detail[number] = formation(name, skill_id, skills[str(skill_id)], int(level), members)
    table_file.update("zhenlie", {"Detail": detail, "Config": {"TextColor": {"Value": COLORS}}})
