"""The banner that announces a manual cast, the skills' titles on it, and the words that float up from a unit."""

from kit.armature import Armature
from kit.palette import CYAN, GOLD, INK, MUTED, ORANGE, RED, VIOLET, WHITE, alpha, lighten
from kit.svg import Svg, text_width
from recipes.effects.lights import BEAM, FLASH, light
from recipes.icons.skills import icon, names_by_icon

BANNER = "xingqiujinenglogo1_effect"
MANUAL_SKILL = 100
TITLE_SIZE, ICON_SIZE, WORD_SIZE = 54, 84, 26
WORDS = {"crit.png": ("暴击", RED), "energy.png": ("能量", CYAN), "miss.png": ("未命中", MUTED), "dodge.png": ("闪避", CYAN),
         "resist.png": ("抵抗", VIOLET)}


def title(name, emblem):
    width = text_width(name, TITLE_SIZE)
    picture = Svg(ICON_SIZE + width + 40, ICON_SIZE + 8)
    picture.place(emblem, 4, 4, ICON_SIZE, ICON_SIZE).rect(4, 4, ICON_SIZE, ICON_SIZE, None, GOLD, 3)
    return picture.text(ICON_SIZE + 26 + width / 2, 46, name, TITLE_SIZE, picture.linear(WHITE, GOLD, ORANGE))


def word(text, color):
    picture = Svg.centred(text_width(text, WORD_SIZE) + 10, 38)
    return picture.text(0, 0, text, WORD_SIZE, picture.linear(lighten(color, 0.7), color))


def banner():
    band = Svg.centred(320, 32)
    band.fill(band.linear(alpha(INK, 0), alpha("#0c2148", 0.92), alpha("#0c2148", 0.92), alpha(INK, 0), end=(1, 0)))
    armature = Armature(BANNER).bone("stage", at=(0, 90)).bone("band", band, parent="stage", scale=4)
    play = armature.animation("play1", 24).key("stage", opacity={0: 0, 2: 1, 20: 1, 23: 0})
    play.key("band", "out", scaleY={0: 0, 4: 1})
    for side in (-1, 1):
        light(armature, f"edge{side}", BEAM, CYAN, parent="stage", at=(0, 64 * side), scale=(2.9, 0.3))
        light(armature, f"glint{side}", FLASH, CYAN, parent="stage", at=(0, 64 * side), scale=0.7)
        play.key(f"glint{side}", x=[-600 * side, 600 * side])
    # The battle puts the skill's title on these three; the copies trail it as after-images.
    for lag, (name, opacity) in zip((2, 1, 0), (("Layer3_Copy3", 0.2), ("Layer3_Copy1", 0.4), ("Layer3", 1))):
        armature.bone(name, Svg(2, 2), parent="stage", opacity=opacity)
        play.key(name, x={lag: (-560, "out"), 5 + lag: -10, 19 + lag / 2: (10, "in"), 23: 460})
    return armature


def bake(out):
    out.armature("armature", banner())
    out.sheet("share/battle_float.plist", {name: word(*look) for name, look in WORDS.items()})
    table = out.table("skill")
    names = names_by_icon(table)
    for skill_id, row in table["Skill"].items():
        if row["SkillType"] == MANUAL_SKILL or skill_id in table["StarSkill"]:
            path = row.get("IconPath", "")
            emblem = icon(names.get(path, row["Name"]), path)
            out.picture(f"publish/ui/star_skill/{skill_id}.png", title(row["Name"], emblem))
