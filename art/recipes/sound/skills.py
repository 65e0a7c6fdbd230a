"""The skill sounds of the storm mech and the slime bug."""

from kit.synth import mix, noise, normalise, tone


def shot(pitch):
    return mix(tone(pitch, 0.16, "square", to=pitch / 5, volume=0.6), noise(0.12, 6000, 600, 0.6))


def blast(seconds):
    return mix(noise(seconds, 2600, 90), tone(110, seconds, to=32))


def salvo(count, gap, sound):
    return mix(*((index * gap, sound) for index in range(count)))


def splash(pitch):
    return mix(tone(pitch, 0.2, to=pitch * 3.2, attack=0.03), (0.06, noise(0.25, 2400, 300, 0.7)))


def bake(out):
    sounds = {
        "baofengjijia": {
            "skill_1": salvo(2, 0.1, shot(900)),
            "skill_2_1": tone(120, 1.1, "saw", to=1100, attack=0.9),
            "skill_2_2": salvo(6, 0.24, mix(shot(600), blast(0.45))),
            "skill_3": mix(noise(0.4, 500, 5000, attack=0.3), (0.35, blast(0.6))),
            "skill_4": salvo(3, 0.12, tone(380, 0.35, "triangle", to=1300)),
        },
        "bitichong": {
            "skill_1": splash(220),
            "skill_2": mix(salvo(4, 0.13, splash(150)), (0.5, blast(0.5))),
            "skill_3": salvo(3, 0.09, splash(330)),
        },
    }
    for unit, skills in sounds.items():
        for skill, samples in skills.items():
            out.sound(f"sound/armature/{unit}/{unit}_{skill}.mp3", normalise(samples, 0.55))
