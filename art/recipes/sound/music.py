"""The background music: five loops, each a round of chords under a tune."""

from kit import synth

MINOR, MAJOR = (0, 3, 7), (0, 4, 7)
ARPEGGIO = (0, 2, 3, 4, 5, 4, 3, 2)


def chord_pitches(name):
    """Two octaves of a triad such as "Bb2" or "D3m", in hertz."""
    root = synth.hertz(name.removesuffix("m"))
    return [root * 2 ** (octave + step / 12) for octave in (0, 1) for step in (MINOR if name.endswith("m") else MAJOR)]


def accompaniment(chord, beat, drums):
    """One bar. The drums are a letter to each half beat: k(ick), s(nare), h(at), or a dot for none."""
    pitches = chord_pitches(chord)
    kit = {"k": synth.tone(140, 0.2, to=42, volume=0.55), "s": synth.noise(0.16, 5000, 1500, 0.3),
           "h": synth.noise(0.04, 10000, volume=0.12), ".": []}
    pad = [synth.tone(pitch * detune, 5.5 * beat, "triangle", volume=0.07, attack=1.4 * beat, decay=0.7)
           for pitch in pitches[:3] for detune in (0.998, 1.002)]
    arpeggio = [(index * beat / 2, synth.tone(pitches[place] * 2, 1.5 * beat, volume=0.09, decay=3))
                for index, place in enumerate(ARPEGGIO)]
    if not drums:
        return synth.mix(*pad, *arpeggio, synth.tone(pitches[0] / 2, 5 * beat, volume=0.22, attack=beat, decay=0.7))
    bass = synth.tone(pitches[0] / 2, beat * 0.7, "triangle", volume=0.3)
    return synth.mix(*pad, *arpeggio,
                     *((index * beat / 2, synth.mix(bass, kit[hit])) for index, hit in enumerate(drums)))


def compose(tempo, chords, tune, wave, drums=""):
    """One chord a bar, and one note or rest a beat."""
    beat = 60 / tempo
    chords = chords.split()
    bars = {chord: accompaniment(chord, beat, drums) for chord in set(chords)}
    lead = synth.melody(tune, beat, hold=2, wave=wave, volume=0.3, attack=0.015)
    lead = synth.echo(synth.lowpass(lead, 1800), 0.75 * beat, 0.3, 2)
    backing = ((index * 4 * beat, bars[chord]) for index, chord in enumerate(chords))
    return synth.normalise(synth.mix(lead, *backing, loop=len(chords) * 4 * beat), 0.5)


PIECES = {
    "login_bg": (66, "D3m Bb2 F3 C3 G2m A2",
                 "D5 . A5 .  F5 . . D5  C5 . F5 A5  G5 . . .  Bb5 . G5 D5  E5 . C#5 .", "bell"),
    "mainpanel_bg": (84, "C3 A2m F3 G3 E3m A2m D3m G3",
                     "E5 . G5 .  A5 . E5 .  F5 E5 C5 .  D5 . . .  G5 . B5 .  C6 B5 A5 .  F5 . A5 F5  D5 . . .", "bell"),
    "paotu_bg": (100, "E3m C3 G3 D3 E3m C3 A2m B2",
                 "B4 . E5 F#5  G5 . E5 .  D5 . G5 B5  A5 . . .  B5 . G5 F#5  E5 . G5 .  A5 G5 E5 C5  D#5 . . .",
                 "triangle", "k.h.k.hh"),
    "tianti_bg": (138, "D3m D3m Bb2 C3 D3m D3m Bb2 C3 G2m Bb2 A2 A2",
                  "D4 . A4 .  G4 F4 E4 F4  D4 . Bb3 D4  E4 . C4 .  D4 . A4 .  D5 C5 A4 C5  D5 . Bb4 D5  E5 . C5 . "
                  "G5 . F5 D5  F5 . D5 Bb4  C#5 . E5 .  A4 . . .", "saw", "khshkksh"),
    "shengli_bg": (112, "C3 F3 G3 C3", "G4 C5 E5 .  F5 . A5 .  G5 F5 D5 B4  C5 . . .", "saw", "k.s.kks."),
}


def bake(out):
    for name, piece in PIECES.items():
        out.sound(f"sound/background/{name}.mp3", compose(*piece))
