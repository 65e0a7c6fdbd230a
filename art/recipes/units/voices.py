"""What a unit sounds like when a skill fires: its race's kind of weapon, the deeper the bigger it is."""

from kit.synth import melody, mix, noise, normalise, tone
from recipes.units.figure import Attack
from recipes.units.timing import ENEMIES, NORMAL_ATTACK

VOICED_BY_HAND = {"baofengjijia", "bitichong"}


def gunshot(pitch, seconds):
    return mix(tone(pitch, seconds, "square", to=pitch / 6, volume=0.5), noise(seconds, pitch * 8, pitch))


def snarl(pitch, seconds):
    growl = tone(pitch / 3, seconds * 1.2, "saw", to=pitch / 8, attack=0.02)
    return mix(growl, tone(pitch / 2, seconds, to=pitch * 1.5), noise(seconds, 2400, 300, 0.6))


def ray(pitch, seconds):
    return mix(tone(pitch * 2.5, seconds * 1.2, "bell", to=pitch / 1.5), tone(pitch * 2.6, seconds, to=pitch / 2))


def slash(pitch, seconds):
    return mix(noise(seconds, pitch * 9, pitch, attack=0.03), (0.03, tone(pitch * 2, seconds, "bell", volume=0.4)))


WEAPONS = {1: gunshot, 2: snarl, 3: ray}  # By race.


def of(figure, race, skill):
    """Normal attacks are quiet, since dozens of them overlap."""
    if skill["Camp"] != ENEMIES:
        return normalise(melody("E5 G5 C6", 0.06, hold=4, wave="bell"), 0.25)
    weapon = slash if figure.attack is Attack.SWING else WEAPONS[race]
    pitch = 800 / figure.size ** 1.5
    if skill["SkillType"] == NORMAL_ATTACK:
        return normalise(weapon(pitch, 0.14), 0.22)
    return normalise(mix(weapon(pitch * 0.7, 0.35), tone(110, 0.45, to=36)), 0.45)
