"""The sounds of the interface."""

from kit.synth import echo, lowpass, melody, mix, noise, normalise, tone


def slide(start, end, chime):
    return mix(noise(0.25, start * 2, end * 2, 0.6, attack=0.08), tone(start, 0.22, to=end, volume=0.4),
               (0.18, tone(chime, 0.3, "bell", volume=0.6)))


def fanfare():
    horns = mix(melody("G4 C5 E5", 0.13, wave="saw"), (0.42, melody("C4+C5+E5+G5", 1, wave="saw", volume=0.5, decay=1)))
    sparkle = melody("C6 E6 G6 C7", 0.08, hold=8, wave="bell", volume=0.3)
    return echo(mix(lowpass(horns, 2200), (0.42, sparkle), (0.42, noise(1, 9000, volume=0.2))), 0.14, 0.25)


def bake(out):
    out.sound("sound/ui/button_back.mp3", normalise(melody("B5 E5", 0.05, hold=2, wave="bell"), 0.35))
    out.sound("sound/ui/openpanel.mp3", normalise(slide(300, 900, "E6"), 0.4))
    out.sound("sound/ui/closepanel.mp3", normalise(slide(900, 280, "E4"), 0.4))
    out.sound("sound/ui/shengli.mp3", normalise(fanfare(), 0.6))
