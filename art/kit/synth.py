"""A small synthesiser. A sound is a list of mono samples in -1..1; times are seconds."""

import math
import random

RATE = 22050

WAVES = {
    "sine": lambda phase: math.sin(phase * math.tau),
    "triangle": lambda phase: 4 * abs(phase - 0.5) - 1,
    "square": lambda phase: 0.6 if phase < 0.5 else -0.6,
    "saw": lambda phase: 1.4 * phase - 0.7,
    "bell": lambda phase: 0.7 * math.sin(phase * math.tau) + 0.3 * math.sin(phase * 3 * math.tau),
}
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(pitch):
    """Of a note such as "A4", "F#3" or "Bb2"; a number is already a frequency."""
    if not isinstance(pitch, str):
        return pitch
    semitone = _SEMITONES[pitch[0]] + {"#": 1, "b": -1}.get(pitch[1], 0) + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def envelope(samples, attack=0.005, decay=2.0):
    """Rises over `attack`, then falls to silence: evenly when `decay` is 1, sooner when it is more."""
    rise = max(1, min(int(attack * RATE), len(samples) - 1))
    fall = len(samples) - rise
    return [s * (i / rise if i < rise else (1 - (i - rise) / fall) ** decay) for i, s in enumerate(samples)]


def tone(pitch, seconds, wave="sine", to=None, volume=1.0, **shape):
    """One note, gliding to the pitch `to` if given. `shape` goes to `envelope`."""
    count = int(seconds * RATE)
    step = hertz(pitch) / RATE
    glide = (hertz(to) / hertz(pitch)) ** (1 / count) if to else 1
    oscillator, phase, samples = WAVES[wave], 0.0, []
    for _ in range(count):
        samples.append(volume * oscillator(phase))
        phase = (phase + step) % 1
        step *= glide
    return envelope(samples, **shape)


def noise(seconds, cutoff=4000, to=None, volume=1.0, seed=0, **shape):
    """A hiss, a rush or a rumble, by its cutoff."""
    dice = random.Random(seed)
    hiss = lowpass([dice.uniform(-1, 1) for _ in range(int(seconds * RATE))], cutoff, to)
    return envelope(normalise(hiss, volume), **shape)


def lowpass(samples, cutoff, to=None):
    follow = math.tau * cutoff / RATE
    glide = (to / cutoff) ** (1 / len(samples)) if to else 1
    level, result = 0.0, []
    for sample in samples:
        level += (sample - level) * follow / (1 + follow)
        follow *= glide
        result.append(level)
    return result


def mix(*parts, loop=None):
    """Each part is a sound or (start, sound). With `loop` seconds, tails wrap round so that it repeats seamlessly."""
    placed = [(int(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = [0.0] * (int(loop * RATE) if loop else max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        for i, sample in enumerate(sound, start):
            result[i % len(result)] += sample
    return result


def melody(notes, beat, hold=1.5, **voice):
    """Notes a beat apart, such as "C4 . E4 C4+G4": a dot rests and a plus makes a chord. Each rings `hold` beats."""
    steps = [(i * beat, note) for i, chord in enumerate(notes.split()) if chord != "." for note in chord.split("+")]
    tones = {note: tone(note, beat * hold, **voice) for note in {note for _, note in steps}}
    return mix(*((start, tones[note]) for start, note in steps))


def echo(samples, delay=0.18, feedback=0.35, repeats=3):
    return mix(*((delay * i, [s * feedback ** i for s in samples]) for i in range(repeats + 1)))


def normalise(samples, peak=0.8):
    gain = peak / (max(map(abs, samples)) or 1)
    return [sample * gain for sample in samples]
