"""The game's sound effects, each a small recipe on the synthesis kit.

EFFECTS lists (name, recipe, loops, what it is for); the name is the clip name the game uses.
"""
import math

from synth import (RATE, TAU, add, bandpass, decay, envelope, fade, frames, highpass, lowpass, mix_into,
                   noise, normalize, partials, scale, seamless_loop, silence, tone)

BELL = [(1.0, 1.0), (2.0, 0.35), (2.76, 0.2), (5.4, 0.08)]
METAL = [(1.0, 1.0), (2.71, 0.6), (4.43, 0.4), (6.9, 0.2)]


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def thump(freq, seconds, drop=0.5, rate=18.0):
    """A low body hit: a sine that falls in pitch as it dies away."""
    return decay(tone(freq, seconds, glide_to=freq * drop), rate, attack=0.001)


def btn_click():
    body = decay(tone(1850, 0.035, "triangle"), 140)
    tick = decay(highpass(noise(0.01, 1), 3000), 500, attack=0.0005)
    return add(scale(body, 0.8), scale(tick, 0.4))


def transition():
    n = frames(0.65)
    sweep = lambda i: 250 + 3200 * math.sin(math.pi * i / n) ** 2
    air = bandpass(noise(0.65, 2), sweep, q=1.6)
    return envelope(air, 0.25, 0.1, 0.8, 0.3)


def achievement():
    out = silence(1.3)
    for k, midi in enumerate([72, 76, 79, 84]):
        length = 0.9 if k == 3 else 0.35
        bell = partials(note(midi), length, BELL, decay=4.0 if k == 3 else 9.0)
        sparkle = decay(tone(note(midi + 12), length, "triangle"), 12)
        mix_into(out, add(bell, scale(sparkle, 0.25)), 0.11 * k, 0.5)
    return out


def error():
    out = silence(0.5)
    for at in (0.0, 0.22):
        buzz = add(tone(110, 0.18, "square"), tone(116.5, 0.18, "saw", 0.7))
        mix_into(out, envelope(lowpass(buzz, 1400), 0.005, 0.05, 0.7, 0.04), at, 0.5)
    return out


def alert():
    """The toll plaza and check-point chime: a falling three-note bell call."""
    out = silence(1.4)
    for k, midi in enumerate([76, 72, 67]):
        mix_into(out, partials(note(midi), 0.8, BELL, decay=3.5), 0.25 * k, 0.45)
    return out


def trailer_attach():
    out = silence(0.9)
    mix_into(out, thump(90, 0.35, 0.6, 16), 0.0, 0.8)
    mix_into(out, decay(lowpass(noise(0.12, 3), 2500), 40), 0.0, 0.5)
    mix_into(out, partials(310, 0.7, METAL, decay=7.0), 0.0, 0.35)
    # The latch drops home a moment after the kingpin hits the plate.
    mix_into(out, decay(highpass(noise(0.03, 4), 2000), 160), 0.18, 0.6)
    mix_into(out, partials(900, 0.25, METAL, decay=20.0), 0.18, 0.2)
    return out


def start_sound():
    """The logo sting: a swelling chord that opens into a bell."""
    out = silence(3.0)
    for midi in (48, 55, 60, 64, 67):
        pad = add(tone(note(midi), 2.6, "saw", 0.5), tone(note(midi) * 1.004, 2.6, "saw", 0.5))
        mix_into(out, envelope(lowpass(pad, lambda i: 300 + 2500 * min(1, i / 40000)), 1.6, 0.2, 0.8, 0.8), 0, 0.12)
    mix_into(out, partials(note(84), 1.6, BELL, decay=2.5), 1.4, 0.35)
    return out


def horn(chord, seconds, honks=1):
    out = silence(seconds * honks + 0.1 * (honks - 1) + 0.05)
    for h in range(honks):
        layers = [tone(f, seconds, "saw", 1.0, vibrato=0.002, vibrato_rate=6.0) for f in chord]
        blast = envelope(lowpass(add(*layers), 1800), 0.03, 0.05, 0.85, 0.08)
        mix_into(out, blast, h * (seconds + 0.1), 0.3)
    return out


def indicator_tick():
    """Relay click on at the start, softer click off at 0.38 s; the game stops it before 0.5 s."""
    out = silence(0.48)
    click = lambda seed, f: add(decay(highpass(noise(0.02, seed), 1500), 350), decay(tone(f, 0.02), 300))
    mix_into(out, click(5, 2400), 0.0, 0.7)
    mix_into(out, click(6, 1700), 0.38, 0.45)
    return out


def reverse_beeper():
    out = silence(1.0)
    mix_into(out, envelope(tone(1040, 0.45, "square", 0.5), 0.005, 0.01, 0.9, 0.01), 0.0)
    return lowpass(out, 4000)


def retry_again():
    """The gearbox refusing: a grinding rasp."""
    rasp = [s * (0.6 + 0.4 * math.sin(TAU * 31 * i / RATE)) for i, s in
            enumerate(add(tone(118, 0.5, "square", 0.5), scale(bandpass(noise(0.5, 7), 900, 3), 1.5)))]
    return envelope(lowpass(rasp, 2200), 0.01, 0.1, 0.7, 0.15)


def hand_brake():
    """Brake squeal, looping while the truck slows."""
    squeal = tone(2650, 1.6, "sine", 0.5, vibrato=0.012, vibrato_rate=5.0)
    grit = scale(bandpass(noise(1.6, 8), 2650, 6), 0.5)
    return seamless_loop(add(squeal, grit), 0.1)


def air_release(seconds, seed, brightness, body=0.0):
    hiss = highpass(noise(seconds, seed), brightness)
    out = envelope(hiss, 0.01, 0.15, 0.55, seconds * 0.6)
    if body:
        mix_into(out, thump(70, 0.2, 0.7, 25), 0.0, body)
    return out


def seat_belt_warning():
    out = silence(1.0)
    for k in range(2):
        mix_into(out, partials(note(81), 0.5, BELL, decay=6.0), 0.3 * k, 0.5)
    return out


def seat_belt_fastened():
    out = silence(0.25)
    for at, seed in ((0.0, 9), (0.07, 10)):
        mix_into(out, decay(bandpass(noise(0.04, seed), 3200, 2), 220), at, 1.0)
    mix_into(out, partials(1500, 0.15, METAL, decay=30), 0.07, 0.15)
    return out


def fuel_alarm():
    out = silence(1.5)
    for k in range(6):
        f = 880 if k % 2 == 0 else 660
        mix_into(out, envelope(tone(f, 0.2, "square", 0.4), 0.005, 0.02, 0.8, 0.02), 0.25 * k)
    return lowpass(out, 3500)


def eagle_cry():
    out = silence(1.5)
    for at, top in ((0.0, 2500), (0.6, 2300)):
        cry = tone(top, 0.7, "sine", 1.0, vibrato=0.03, vibrato_rate=28.0, glide_to=top * 0.55)
        rough = bandpass(noise(0.7, int(top)), lambda i, t=top: t - 1000 * i / frames(0.7), 5)
        mix_into(out, envelope(add(cry, scale(rough, 0.6)), 0.03, 0.1, 0.7, 0.35), at, 0.5)
    return out


def engine_loop(firing_hz, seconds, roughness, seed):
    """A diesel at a steady speed: every firing is a short pulse, so the loop length is made a whole
    number of firings and the pitch can be bent by the engine code without a seam."""
    period = int(round(RATE / firing_hz))
    firings = int(seconds * RATE / period)
    n = period * firings
    grit = lowpass(noise(n / RATE + 0.2, seed), 900)
    out = [0.0] * n
    for i in range(n):
        p = (i % period) / period
        pulse = math.exp(-6.0 * p) * math.sin(TAU * p * 2.0)
        out[i] = pulse + 0.5 * math.sin(TAU * p) + roughness * grit[i] * (1.2 - p)
    body = lowpass(out + out[:frames(0.2)], 1100 + 8 * firing_hz)
    # Filter a little past the end and wrap it, so the loop point carries the filter's state too.
    return normalize(seamless_loop(body, 0.2), 0.8)


def engine_start():
    out = silence(2.2)
    crank = [0.0] * frames(1.0)
    grind = bandpass(noise(1.0, 11), 420, 2)
    for i in range(len(crank)):
        crank[i] = grind[i] * (0.5 + 0.5 * math.sin(TAU * 7.5 * i / RATE)) + 0.3 * math.sin(TAU * 190 * i / RATE)
    mix_into(out, envelope(crank, 0.03, 0.1, 0.8, 0.1), 0.0, 0.5)
    idle = engine_loop(38, 1.3, 0.4, 12)
    mix_into(out, envelope(idle, 0.05, 0.3, 0.6, 0.4), 0.9, 0.9)
    mix_into(out, thump(60, 0.3, 0.8, 10), 0.9, 0.5)
    return out


def gear_shift():
    out = silence(0.4)
    mix_into(out, thump(140, 0.12, 0.6, 40), 0.0, 0.6)
    mix_into(out, partials(620, 0.15, METAL, decay=30), 0.0, 0.25)
    mix_into(out, air_release(0.3, 13, 2500), 0.08, 0.3)
    return out


def skid(centre, q, seed, tonal):
    n = frames(1.6)
    wobble = lambda i: centre * (1.0 + 0.08 * math.sin(TAU * 3.0 * i / RATE) + 0.04 * math.sin(TAU * 7.3 * i / RATE))
    rub = bandpass(noise(1.6, seed), wobble, q)
    squeal = tone(centre, 1.6, "sine", 1.0, vibrato=0.03, vibrato_rate=4.0)
    return seamless_loop(add(rub, scale(squeal, tonal)), 0.1)


def gravel():
    rub = lowpass(noise(1.6, 15), 1800)
    n = len(rub)
    chatter = noise(1.6, 16)
    out = [rub[i] * (0.5 + 0.5 * abs(chatter[(i // 300) * 300 % n])) for i in range(n)]
    return seamless_loop(highpass(out, 120), 0.1)


def crash():
    out = silence(1.0)
    mix_into(out, thump(55, 0.6, 0.5, 6), 0.0, 0.9)
    mix_into(out, decay(lowpass(noise(0.6, 17), 3000), 9), 0.0, 0.6)
    mix_into(out, partials(240, 0.9, METAL, decay=4), 0.01, 0.25)
    mix_into(out, partials(530, 0.6, METAL, decay=6), 0.05, 0.15)
    return out


EFFECTS = [
    ("BtnClick", btn_click, False, "every button press"),
    ("Transition", transition, False, "panel changes and the about-us story"),
    ("Achievement", achievement, False, "success: rewards, refuel, upgrades, toll paid, inspection passed"),
    ("Error", error, False, "failure: not enough gold, advert skipped, check point not stopped at"),
    ("Alert", alert, False, "toll plaza and police check-point chime"),
    ("TrailerAttach", trailer_attach, False, "the trailer coupling clunk"),
    ("StartSound", start_sound, False, "logo sting of the welcome screen"),
    ("Horn1", lambda: horn([196.0, 246.9], 1.1), False, "truck horn, two-tone"),
    ("Horn2", lambda: horn([174.6, 220.0, 261.6], 0.9), False, "truck horn, three-tone"),
    ("Horn3", lambda: horn([233.1, 293.7], 0.3, honks=2), False, "truck horn, double honk"),
    ("IndicatorTick", indicator_tick, False, "indicator relay tick"),
    ("ReverseBeeper", reverse_beeper, True, "reverse gear beeper"),
    ("RetryAgain", retry_again, False, "reverse refused during a gear change"),
    ("HandBrake", hand_brake, True, "brake squeal while the hand brake slows the truck"),
    ("HandBrakePressure", lambda: air_release(0.9, 14, 1800, body=0.4), False, "air release of the hand brake"),
    ("SeatBeltWarning", seat_belt_warning, False, "fasten-seat-belt chime"),
    ("SeatBeltFastened", seat_belt_fastened, False, "seat-belt buckle"),
    ("FuelAlarm", fuel_alarm, False, "low and empty fuel alarm"),
    ("EagleCry", eagle_cry, False, "the companion eagle's cry"),
    ("EngineStart", engine_start, False, "engine starter and catch"),
    ("EngineIdle", lambda: engine_loop(36, 2.0, 0.5, 18), True, "engine at idle"),
    ("EngineDrive", lambda: engine_loop(82, 2.0, 0.35, 19), True, "engine pulling on the road"),
    ("GearShift", gear_shift, False, "gear change"),
    ("AirBrake", lambda: air_release(0.7, 20, 3200), False, "air brake release at a stop"),
    ("Skid", lambda: skid(1150, 3.0, 21, 0.25), True, "tyre skid on asphalt"),
    ("SkidGravel", gravel, True, "wheel slip on gravel, dirt and grass"),
    ("Crash", crash, False, "collision"),
]


def render(recipe, loops):
    samples = recipe()
    # A loop must not be faded, or every pass would dip at the seam.
    return normalize(samples if loops else fade(samples), 0.85)
