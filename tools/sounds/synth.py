"""Small synthesis kit: oscillators, noise, envelopes, filters and mixing on lists of floats.

Everything is deterministic: noise comes from seeded generators, so running the tool twice writes
the same samples.
"""
import math
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


def frames(seconds, rate=RATE):
    return int(round(seconds * rate))


def silence(seconds):
    return [0.0] * frames(seconds)


def _shape(wave_name, phase):
    """One sample of a periodic wave at `phase` in [0, 1)."""
    if wave_name == "sine":
        return math.sin(TAU * phase)
    if wave_name == "saw":
        return 2.0 * phase - 1.0
    if wave_name == "square":
        return 1.0 if phase < 0.5 else -1.0
    if wave_name == "triangle":
        return 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
    raise ValueError(wave_name)


def tone(freq, seconds, wave_name="sine", amp=1.0, vibrato=0.0, vibrato_rate=5.0, glide_to=None):
    """A tone whose pitch may glide linearly to `glide_to` and wobble by `vibrato` (fraction)."""
    n = frames(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * t)
        out[i] = amp * _shape(wave_name, phase)
        phase += f / RATE
        phase -= int(phase)
    return out


def partials(freq, seconds, ratios_amps, decay=3.0):
    """An inharmonic struck sound (bells, metal): each partial decays faster the higher it is."""
    n = frames(seconds)
    out = [0.0] * n
    for ratio, amp in ratios_amps:
        f = freq * ratio
        k = decay * (0.6 + 0.4 * ratio)
        w = TAU * f / RATE
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-k * i / RATE)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def envelope(samples, attack, decay, sustain, release, hold=None):
    """ADSR over the whole list; `hold` is the time the release starts (default: as late as fits)."""
    n = len(samples)
    a, d, r = frames(attack), frames(decay), frames(release)
    start_release = n - r if hold is None else frames(hold)
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < a:
            level = i / max(1, a)
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        elif i < start_release:
            level = sustain
        else:
            level = sustain * max(0.0, 1.0 - (i - start_release) / max(1, r))
        out[i] = samples[i] * level
    return out


def decay(samples, rate_per_second, attack=0.002):
    a = frames(attack)
    return [s * min(1.0, i / max(1, a)) * math.exp(-rate_per_second * i / RATE) for i, s in enumerate(samples)]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` may be a number or a function of the sample index."""
    out = [0.0] * len(samples)
    y = 0.0
    fixed = None if callable(cutoff) else 1.0 - math.exp(-TAU * cutoff / RATE)
    for i, x in enumerate(samples):
        alpha = fixed if fixed is not None else 1.0 - math.exp(-TAU * cutoff(i) / RATE)
        y += alpha * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q=2.0):
    """Resonant band-pass (state-variable filter); `centre` may be a function of the sample index."""
    out = [0.0] * len(samples)
    low = band = 0.0
    damp = 1.0 / q
    for i, x in enumerate(samples):
        c = centre(i) if callable(centre) else centre
        f = 2.0 * math.sin(math.pi * min(c, RATE / 6) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def pluck(freq, seconds, seed, brightness=0.5, amp=1.0):
    """Plucked string (Karplus-Strong): a burst of noise circulating in a damped delay line."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    line = lowpass(line, 800 + 6000 * brightness)
    n = frames(seconds)
    out = [0.0] * n
    keep = 0.996
    for i in range(n):
        j = i % period
        nxt = line[(j + 1) % period]
        out[i] = amp * line[j]
        line[j] = keep * 0.5 * (line[j] + nxt)
    return out


def mix_into(dest, src, at_seconds=0.0, gain=1.0):
    start = frames(at_seconds)
    if start + len(src) > len(dest):
        dest.extend([0.0] * (start + len(src) - len(dest)))
    for i, s in enumerate(src):
        dest[start + i] += gain * s
    return dest


def add(*layers):
    n = max(len(layer) for layer in layers)
    out = [0.0] * n
    for layer in layers:
        for i, s in enumerate(layer):
            out[i] += s
    return out


def scale(samples, gain):
    return [s * gain for s in samples]


def normalize(samples, peak=0.89):
    top = max((abs(s) for s in samples), default=0.0)
    return samples if top == 0 else [s * peak / top for s in samples]


def fade(samples, fade_in=0.003, fade_out=0.01):
    n = len(samples)
    a, b = frames(fade_in), frames(fade_out)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def seamless_loop(samples, overlap):
    """Cross-fades the last `overlap` seconds into the start, so the result loops without a click."""
    k = frames(overlap)
    body = samples[: len(samples) - k]
    tail = samples[len(samples) - k :]
    for i in range(k):
        w = i / k
        body[i] = body[i] * w + tail[i] * (1.0 - w)
    return body


def write_wav(path, channels_data, rate=RATE):
    """Writes 16-bit PCM; `channels_data` is one list (mono) or a pair of lists (stereo)."""
    if isinstance(channels_data[0], float):
        channels_data = [channels_data]
    n = len(channels_data[0])
    packed = bytearray()
    for i in range(n):
        for ch in channels_data:
            v = max(-1.0, min(1.0, ch[i]))
            packed += struct.pack("<h", int(round(v * 32767)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels_data))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(packed))


def read_wav_mono(path):
    """Reads a 16-bit WAV (first channel) as floats, with its rate."""
    with wave.open(str(path), "rb") as w:
        rate, width, chans = w.getframerate(), w.getsampwidth(), w.getnchannels()
        data = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit samples")
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    return [v / 32768.0 for v in values[::chans]], rate
