"""Short music tracks for the three playlists, composed from a few parameters each.

A track is sixteen bars: a four-bar chord loop under a melody phrase that is stated, repeated, varied
and stated again, over a bass line, a pad or drone and a percussion pattern. Every track starts and
ends on the beat, so the playlist can run them back to back.
"""
import math
import random

from effects import note, thump
from synth import (RATE, add, bandpass, decay, envelope, frames, highpass, lowpass, mix_into, noise,
                   normalize, partials, pluck, scale, tone)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HIJAZ = [0, 1, 4, 5, 7, 8, 10]
YAMAN = [0, 2, 4, 6, 7, 9, 11]
PENTATONIC = [0, 2, 4, 7, 9]

TRACKS = [
    # name, playlists, bpm, root, scale, chord degrees (one a bar), lead, pad, drums, seed
    dict(name="HighwayRun", playlists=["International", "Mix"], bpm=112, root=60, scale=MAJOR,
         chords=[0, 4, 5, 3], lead="bell", pad="saw", drums="pop", seed=1),
    dict(name="NightDrive", playlists=["International", "Mix"], bpm=96, root=57, scale=MINOR,
         chords=[0, 5, 2, 6], lead="square", pad="saw", drums="pop", seed=2),
    dict(name="OpenRoad", playlists=["International", "Mix"], bpm=86, root=55, scale=MAJOR,
         chords=[0, 2, 3, 4], lead="pluck", pad="triangle", drums="soft", seed=3),
    dict(name="SilkRoad", playlists=["Countries", "Mix"], bpm=90, root=62, scale=PENTATONIC,
         chords=[0, 3, 4, 0], lead="pluck", pad="drone", drums="soft", seed=4),
    dict(name="Bazaar", playlists=["Countries", "Mix"], bpm=104, root=52, scale=HIJAZ,
         chords=[0, 0, 6, 0], lead="pluck", pad="drone", drums="doum", seed=5),
    dict(name="Monsoon", playlists=["Countries", "Mix"], bpm=80, root=60, scale=YAMAN,
         chords=[0, 0, 4, 0], lead="flute", pad="tanpura", drums="tabla", seed=6),
    dict(name="Steppe", playlists=["Countries", "Mix"], bpm=124, root=57, scale=MINOR,
         chords=[0, 3, 4, 0], lead="tremolo", pad="triangle", drums="polka", seed=7),
]

BARS = 16


def degree_pitch(track, degree, octave=0):
    s = track["scale"]
    return track["root"] + s[degree % len(s)] + 12 * (octave + degree // len(s))


def chord_pitches(track, degree):
    return [degree_pitch(track, degree + step) for step in (0, 2, 4)]


def lead_note(kind, midi, seconds, seed):
    f = note(midi)
    if kind == "bell":
        return partials(f, seconds + 0.4, [(1, 1), (2, 0.3), (3, 0.1)], decay=4)
    if kind == "pluck":
        return pluck(f, seconds + 0.3, seed, brightness=0.6)
    if kind == "tremolo":
        out = [0.0] * frames(seconds + 0.1)
        for k in range(max(1, int(seconds / 0.07))):
            mix_into(out, pluck(f, 0.12, seed + k, brightness=0.7), 0.07 * k, 0.5)
        return out
    if kind == "flute":
        body = tone(f, seconds, "sine", 1.0, vibrato=0.006, vibrato_rate=5.5)
        breath = scale(bandpass(noise(seconds, seed), f * 2, 8), 0.3)
        return envelope(add(body, breath, tone(f * 2, seconds, "sine", 0.15)), 0.06, 0.1, 0.8, 0.12)
    wave_name = "square" if kind == "square" else "saw"
    return envelope(lowpass(tone(f, seconds, wave_name, 0.5), 2200), 0.01, 0.1, 0.6, 0.08)


def compose_phrase(track, rng, beats_per_bar=4):
    """Four bars of (start beat, length in beats, scale degree), leaning on chord tones on strong beats."""
    rhythms = [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [0.5, 0.5, 1, 2], [2, 1, 1], [1, 0.5, 0.5, 2], [3, 1]]
    phrase, degree = [], 7
    for bar, chord in enumerate(track["chords"]):
        rhythm = rng.choice(rhythms) if bar < 3 else [2, 2]
        beat = 0.0
        for length in rhythm:
            if beat in (0.0, 2.0):
                target = chord + 7 + rng.choice([0, 2, 4])
                degree = target if abs(target - degree) <= 4 else degree + (1 if target > degree else -1)
            else:
                degree += rng.choice([-2, -1, -1, 1, 1, 2])
            degree = max(3, min(13, degree))
            phrase.append((bar * beats_per_bar + beat, length, degree))
            beat += length
    phrase[-1] = (phrase[-1][0], phrase[-1][1], track["chords"][-1] + 7)
    return phrase


def vary(phrase, rng):
    """The second phrase: same rhythm, some notes moved, ending on the tonic."""
    out = [(b, l, d + rng.choice([0, 0, 1, -1, 2])) for b, l, d in phrase]
    out[-1] = (out[-1][0], out[-1][1], 7)
    return out


class Mixer:
    def __init__(self, seconds):
        self.left = [0.0] * frames(seconds)
        self.right = [0.0] * frames(seconds)

    def add(self, samples, at, gain, pan=0.5):
        mix_into(self.left, samples, at, gain * math.cos(pan * math.pi / 2))
        mix_into(self.right, samples, at, gain * math.sin(pan * math.pi / 2))


def drum_hits(style, beat_len, bar_start, rng_seed):
    """(time, sound, gain, pan) of one bar of percussion."""
    kick = lambda: thump(62, 0.3, 0.55, 14)
    snare = lambda s: add(decay(bandpass(noise(0.2, s), 2200, 1), 22), decay(tone(185, 0.2), 30))
    hat = lambda s: decay(highpass(noise(0.06, s), 6000), 70)
    doum = lambda: thump(95, 0.45, 0.8, 7)
    tek = lambda s: add(decay(bandpass(noise(0.08, s), 3500, 3), 60), decay(tone(420, 0.08), 50))
    na = lambda: partials(330, 0.4, [(1, 1), (2.0, 0.5), (3.0, 0.25)], decay=7)
    ge = lambda: decay(tone(80, 0.5, glide_to=120), 6)
    s = rng_seed
    b = beat_len
    if style == "pop":
        hits = [(0, kick(), 0.9, 0.5), (2 * b, kick(), 0.9, 0.5), (b, snare(s), 0.45, 0.55), (3 * b, snare(s + 1), 0.45, 0.55)]
        hits += [(k * b / 2, hat(s + 10 + k), 0.18, 0.7) for k in range(8)]
    elif style == "soft":
        hits = [(0, kick(), 0.6, 0.5), (2.5 * b, kick(), 0.4, 0.5)] + [(k * b, hat(s + k), 0.1, 0.3) for k in range(4)]
    elif style == "doum":
        hits = [(0, doum(), 0.9, 0.45), (1.5 * b, tek(s), 0.35, 0.6), (2 * b, doum(), 0.7, 0.45),
                (3 * b, tek(s + 1), 0.35, 0.6), (3.5 * b, tek(s + 2), 0.25, 0.6)]
    elif style == "tabla":
        hits = [(0, ge(), 0.8, 0.4), (b, na(), 0.3, 0.6), (1.5 * b, na(), 0.2, 0.6), (2 * b, ge(), 0.5, 0.4),
                (3 * b, na(), 0.3, 0.6), (3.5 * b, na(), 0.25, 0.6)]
    else:  # polka: oom-pah
        hits = [(0, kick(), 0.8, 0.5), (b, snare(s), 0.3, 0.5), (2 * b, kick(), 0.7, 0.5), (3 * b, snare(s + 1), 0.3, 0.5)]
    return [(bar_start + t, snd, g, p) for t, snd, g, p in hits]


def render(track):
    rng = random.Random(track["seed"])
    beat = 60.0 / track["bpm"]
    bar = 4 * beat
    seconds = BARS * bar
    mix = Mixer(seconds + 1.0)
    first = compose_phrase(track, rng)
    second = vary(first, rng)
    sections = [first, first, second, first]
    for section, phrase in enumerate(sections):
        start = section * 4 * bar
        for b, length, degree in phrase:
            midi = degree_pitch(track, degree)
            mix.add(lead_note(track["lead"], midi, length * beat * 0.95, rng.randrange(1 << 30)), start + b * beat, 0.32, 0.4)
    for bar_index in range(BARS):
        chord = track["chords"][bar_index % 4]
        at = bar_index * bar
        render_harmony(track, mix, chord, at, bar, beat, rng)
        # Hand drums play from the first bar; a kit comes in on the second.
        if bar_index >= 1 or track["drums"] in ("doum", "tabla"):
            for t, snd, g, p in drum_hits(track["drums"], beat, at, rng.randrange(1 << 30)):
                mix.add(snd, t, g * 0.8, p)
    left, right = finish(mix.left, seconds), finish(mix.right, seconds)
    top = max(max(map(abs, left)), max(map(abs, right)))
    return [s * 0.89 / top for s in left], [s * 0.89 / top for s in right]


def render_harmony(track, mix, chord, at, bar, beat, rng):
    pitches = chord_pitches(track, chord)
    bass = note(pitches[0] - 24)
    for k in range(4 if track["drums"] != "tabla" else 2):
        length = beat * (0.9 if track["drums"] != "tabla" else 1.9)
        line = envelope(lowpass(tone(bass if k % 2 == 0 else bass * 1.5, length, "saw", 0.6), 500), 0.01, 0.1, 0.7, 0.05)
        mix.add(line, at + k * (bar / (4 if track["drums"] != "tabla" else 2)), 0.35, 0.5)
    pad = track["pad"]
    if pad in ("saw", "triangle"):
        voices = [tone(note(p - 12) * d, bar, pad, 0.3) for p in pitches for d in (1.0, 1.003)]
        mix.add(envelope(lowpass(add(*voices), 900), 0.3, 0.2, 0.8, 0.4), at, 0.25, 0.55)
    elif pad == "drone":
        root = note(track["root"] - 12)
        mix.add(envelope(add(tone(root, bar, "saw", 0.3), tone(root * 1.5, bar, "saw", 0.2)), 0.2, 0.1, 0.9, 0.2), at, 0.12, 0.6)
    else:  # tanpura: the four strings plucked in turn, over and over
        strings = [track["root"] - 5, track["root"], track["root"], track["root"] - 12]
        for k, midi in enumerate(strings):
            mix.add(pluck(note(midi), bar / 2, rng.randrange(1 << 30), brightness=0.9), at + k * bar / 4, 0.2, 0.65)


def finish(channel, seconds):
    """A light echo for space, then cut to whole bars with the last half second faded."""
    delay = frames(0.23)
    out = list(channel)
    for i in range(delay, len(out)):
        out[i] += 0.25 * out[i - delay]
    n = frames(seconds)
    out = out[:n]
    tail = frames(0.5)
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    for i in range(frames(0.005)):
        out[i] *= i / frames(0.005)
    return out
